#include "ui/ControllerModelDialog.h"

#include "support/Edition.h"
#include "ui/UiText.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int kControllerLabel = 3648; // "Controlador"
} // namespace

ControllerModelDialog::ControllerModelDialog(QWidget* parent) : QDialog(parent), m_list(new QComboBox(this))
{
    setWindowTitle(QStringLiteral("Selección del controlador para la etiqueta"));
    for (int model = kFirstModel; model <= kLastModel; ++model) {
        m_list->addItem(ToQString(ModelName(model)), model);
    }
    m_list->setCurrentIndex(m_list->findData(kDefaultModel));

    auto* label = new QLabel(TableText(kControllerLabel), this);
    label->setBuddy(m_list);
    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(m_list, 1);

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("Aceptar"), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(QStringLiteral("Cancelar"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &ControllerModelDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &ControllerModelDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

int ControllerModelDialog::SelectedModel() const
{
    return m_list->currentIndex() < 0 ? 0 : m_list->currentData().toInt();
}

void ControllerModelDialog::accept()
{
    if (m_list->currentIndex() < 0) {
        ShowMessage(this, QStringLiteral("Debe seleccionar un controlador"), QMessageBox::Warning,
                    QStringLiteral("ERROR"));
        return;
    }
    QDialog::accept();
}
