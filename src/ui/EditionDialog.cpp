#include "ui/EditionDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

EditionDialog::EditionDialog(Edition current, QWidget* parent) : QDialog(parent), m_list(new QComboBox(this))
{
    setWindowTitle(QStringLiteral("Selección de programa"));
    for (Edition edition : kSelectableEditions) {
        m_list->addItem(QString::fromStdString(EditionName(edition)), static_cast<int>(edition));
    }
    int index = m_list->findData(static_cast<int>(current == Edition::None ? Edition::BAS : current));
    m_list->setCurrentIndex(index < 0 ? 0 : index);

    auto* label = new QLabel(QStringLiteral("Programa"), this);
    label->setBuddy(m_list);
    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(m_list, 1);

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("Aceptar"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("Cancelar"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &EditionDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &EditionDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(buttons);
}

Edition EditionDialog::SelectedEdition() const
{
    return m_list->currentIndex() < 0 ? Edition::None : static_cast<Edition>(m_list->currentData().toInt());
}

void EditionDialog::accept()
{
    if (m_list->currentIndex() < 0) {
        QMessageBox::warning(this, QStringLiteral("ERROR"), QStringLiteral("Debe seleccionar un programa"));
        return;
    }
    QDialog::accept();
}
