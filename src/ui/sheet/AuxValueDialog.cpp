#include "ui/sheet/AuxValueDialog.h"

#include "model/AuxParamGroup.h"
#include "sheet/BindingChecks.h"
#include "support/StringTable.h"
#include "ui/UiText.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kNewValueLabel = 3540; // "Nuevo Valor"

} // namespace

AuxValueDialog::AuxValueDialog(int value, QWidget* parent)
    : QDialog(parent), m_value(LoadText(kNewValueLabel), value, 0, AuxParamGroup::kMaxValue),
      m_edit(new QLineEdit(QString::number(value), this))
{
    setWindowTitle(TableText(155));
    m_edit->setMaxLength(static_cast<int>(kIntegerTextLimit));
    m_edit->selectAll();

    auto* form = new QFormLayout;
    auto* label = new QLabel(TableText(kNewValueLabel), this);
    label->setBuddy(m_edit);
    form->addRow(label, m_edit);

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("Aceptar"), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(QStringLiteral("Cancelar"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &AuxValueDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &AuxValueDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void AuxValueDialog::accept()
{
    const std::optional<long long> value = ParseIntegerText(m_edit->text().toStdString());
    std::optional<std::string> message;
    if (!value) {
        message = NotAnIntegerMessage();
    } else {
        message = RangeMessage(m_value, *value);
    }
    if (message) {
        ShowMessage(this, DisplayText(*message), QMessageBox::Warning);
        m_edit->setFocus();
        m_edit->selectAll();
        return;
    }
    m_value.SetValue(static_cast<int32_t>(*value));
    QDialog::accept();
}
