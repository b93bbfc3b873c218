#include "ui/JobNumberDialog.h"

#include "support/TextFormat.h"
#include "ui/UiText.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kSerialNumberLabel = 1020; // "Número de serie:"
constexpr int kIntegerRangeText = 34550; // "El valor de '%s' debe ser un entero entre %d y %d"
constexpr const char* kParameterName = "Número de serie";
// What the integer binding reads of the edit at most.
constexpr int kMaxDigits = 31;

} // namespace

JobNumberDialog::JobNumberDialog(int number, QWidget* parent)
    : QDialog(parent), m_edit(new QLineEdit(QString::number(number), this)), m_number(number)
{
    setWindowTitle(QStringLiteral("Ingrese el número de la obra"));
    m_edit->setMaxLength(kMaxDigits);
    m_edit->selectAll();

    auto* form = new QFormLayout;
    auto* label = new QLabel(TableText(kSerialNumberLabel), this);
    label->setBuddy(m_edit);
    form->addRow(label, m_edit);

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("Aceptar"), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(QStringLiteral("Cancelar"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &JobNumberDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &JobNumberDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void JobNumberDialog::accept()
{
    bool ok = false;
    const qlonglong value = m_edit->text().trimmed().toLongLong(&ok);
    if (!ok) {
        ShowMessage(this, QStringLiteral("Escriba un número entero."), QMessageBox::Warning);
        m_edit->setFocus();
        m_edit->selectAll();
        return;
    }
    if (value < kMinimum || value > kMaximum) {
        ShowMessage(this,
                    DisplayText(StrPrintf(
                        "%s.", TextPrintf(kIntegerRangeText, kParameterName, kMinimum, kMaximum).c_str())),
                    QMessageBox::Warning);
        m_edit->setFocus();
        m_edit->selectAll();
        return;
    }
    m_number = static_cast<int>(value);
    QDialog::accept();
}
