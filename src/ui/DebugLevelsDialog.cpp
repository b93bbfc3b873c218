/*
 * Shows a log-level bit mask as check boxes and turns the boxes back into a mask. The constructor
 * walks a constant table of level and control id, creates a box for each entry and records it in
 * m_boxes, which the other methods then search or loop over. The dialog stores no mask of its own
 * and applies nothing: the caller reads LevelMask() after the dialog was accepted.
 */
#include "ui/DebugLevelsDialog.h"

#include "support/StringTable.h"
#include "support/TV_LogHub.h"
#include "ui/comm/DialogTitle.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Ties a level bit to a control id, which serves both as the string-table id of the caption and as
// the object name of the box.
struct LevelControl
{
    uint32_t level;
    int id;
};
// In the order the dialog shows them.
constexpr std::array<LevelControl, 6> kLevelControls{{{kLogError, DebugLevelsDialog::kIdError},
                                                      {kLogWarning, DebugLevelsDialog::kIdWarning},
                                                      {kLogLog, DebugLevelsDialog::kIdLog},
                                                      {kLogInfo1, DebugLevelsDialog::kIdInfo1},
                                                      {kLogInfo2, DebugLevelsDialog::kIdInfo2},
                                                      {kLogGeneral, DebugLevelsDialog::kIdGeneral}}};

} // namespace

DebugLevelsDialog::DebugLevelsDialog(uint32_t mask, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Niveles de Debug"));

    auto* boxes = new QVBoxLayout;
    // The index is needed because entry i also fills m_boxes[i]; both arrays have six entries and
    // must grow together.
    for (size_t i = 0; i < kLevelControls.size(); ++i) {
        const LevelControl& control = kLevelControls[i];
        auto* box = new QCheckBox(QString::fromStdString(LoadText(control.id)), this);
        box->setObjectName(QString::number(control.id));
        box->setChecked((mask & control.level) != 0);
        boxes->addWidget(box);
        m_boxes[i] = {control.level, box};
    }
    boxes->addStretch();

    m_accept = new QPushButton(QStringLiteral("Aceptar"), this);
    // Enter accepts the dialog.
    m_accept->setDefault(true);
    m_cancel = new QPushButton(QStringLiteral("Cancelar"), this);
    m_checkAll = new QPushButton(QString::fromStdString(LoadText(kIdCheckAll)), this);
    m_checkAll->setObjectName(QString::number(kIdCheckAll));
    // The table's 1008 belongs to another dialog's control; this button's caption is its own.
    m_uncheckAll = new QPushButton(QStringLiteral("Desmarcar todos"), this);
    m_uncheckAll->setObjectName(QString::number(kIdUncheckAll));

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(m_accept);
    buttons->addWidget(m_cancel);
    buttons->addSpacing(12);
    buttons->addWidget(m_checkAll);
    buttons->addWidget(m_uncheckAll);
    buttons->addStretch();

    auto* layout = new QGridLayout(this);
    layout->addLayout(boxes, 0, 0);
    layout->addLayout(buttons, 0, 1);

    connect(m_accept, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    // The bulk buttons change just the boxes and leave the dialog open, so Cancelar still discards
    // their effect.
    connect(m_checkAll, &QPushButton::clicked, this, [this] { SetAll(true); });
    connect(m_uncheckAll, &QPushButton::clicked, this, [this] { SetAll(false); });
    PrepareDialogFrame(*this);
}

// Built from the boxes alone, so bits of the initial mask that have no box are not returned.
uint32_t DebugLevelsDialog::LevelMask() const
{
    uint32_t mask = 0;
    for (const LevelBoxEntry& entry : m_boxes) {
        if (entry.box->isChecked()) {
            mask |= entry.level;
        }
    }
    return mask;
}

QCheckBox* DebugLevelsDialog::LevelBox(uint32_t level) const
{
    for (const LevelBoxEntry& entry : m_boxes) {
        // Tests equality, not a shared bit, so two levels ORed together find no box and give null.
        if (entry.level == level) {
            return entry.box;
        }
    }
    return nullptr;
}

void DebugLevelsDialog::SetAll(bool checked)
{
    for (const LevelBoxEntry& entry : m_boxes) {
        entry.box->setChecked(checked);
    }
}
