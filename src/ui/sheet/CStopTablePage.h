#pragma once

#include "sheet/StopFlagTable.h"
#include "ui/sheet/CSheetPage.h"
#include "ui/sheet/SelectedStopsDialog.h"

#include <vector>

class SheetListView;
class StopFlagsModel;

/// A page made of one stop table with check columns. Every edit applies to all selected rows: keys 1 to
/// 8 invert that column's flag in each selected row; F2, a double click or "Editar..." (right click, with
/// a selection) opens "Paradas seleccionadas". The flags are written into the working copy at once; the
/// column widths are read when the list is created and stored when the page saves.
class CStopTablePage : public CSheetPage
{
    Q_OBJECT

public:
    struct Layout
    {
        /// The list's name, also its object name.
        QString listName;
        /// String-table numbers of the headings, the stop column first.
        std::vector<int> headings;
        std::vector<int> widths;
        std::vector<SelectedStopsDialog::Group> dialogGroups;
    };

    CStopTablePage(SheetContext context, StopFlagTable table, Layout layout, QWidget* parent = nullptr);
    ~CStopTablePage() override;

    void LoadData() override;
    bool SaveData() override;

    SheetListView* View() const { return m_view; }
    StopFlagsModel* Model() const { return m_model; }
    /// Opens "Paradas seleccionadas" over the selected rows (nothing without a selection).
    void EditSelected();

private:
    void ShowMenu(const QPoint& position);

    Layout m_layout;
    StopFlagsModel* m_model;
    SheetListView* m_view;
};
