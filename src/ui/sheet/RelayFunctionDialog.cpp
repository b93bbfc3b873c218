#include "ui/sheet/RelayFunctionDialog.h"

#include "support/TextFormat.h"
#include "ui/UiText.h"
#include "ui/sheet/RelayFunctionListModel.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

constexpr int kSelectedCaptionText = 35500;
constexpr int kColumnWidths[] = {30, 50, 150};

} // namespace

RelayFunctionDialog::RelayFunctionDialog(const ProgramDefinition& definition, int selectedRows,
                                         int currentCode, QWidget* parent)
    : QDialog(parent), m_model(new RelayFunctionListModel(definition, this)), m_list(new QTableView(this))
{
    setWindowTitle(ToQString(TextPrintf(kSelectedCaptionText, selectedRows)));
    m_list->setObjectName(QStringLiteral("LV_FUNC_RELES"));
    m_list->setModel(m_model);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->verticalHeader()->hide();
    m_list->verticalHeader()->setDefaultSectionSize(m_list->fontMetrics().height() + 4);
    // The default widths are narrower than the style's smallest section.
    m_list->horizontalHeader()->setMinimumSectionSize(1);
    m_list->horizontalHeader()->setStretchLastSection(true);
    for (int column = 0; column < 3; ++column) {
        m_list->setColumnWidth(column, kColumnWidths[column]);
    }

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    ok->setText(QStringLiteral("Aceptar"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Cancelar"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_list, &QTableView::doubleClicked, this, &QDialog::accept);
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this, ok] { ok->setEnabled(ChosenCode() >= 0); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    layout->addWidget(buttons);
    resize(420, 360);

    const int row = m_model->RowOf(currentCode);
    if (row >= 0) {
        m_list->selectRow(row);
        m_list->scrollTo(m_model->index(row, 0));
    }
    ok->setEnabled(ChosenCode() >= 0);
}

int RelayFunctionDialog::ChosenCode() const
{
    const QModelIndexList rows = m_list->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : m_model->CodeAt(rows.front().row());
}
