#pragma once

#include "ui/sheet/CSheetPage.h"

class QLabel;
class SheetListView;
class TimesTableModel;

/// The times of one car controller: "LV_TIEMPOS", one row per time parameter of the program definition,
/// the value edited in place (a click on the selected row's value or F2) within the time's range; the
/// selected row's description is shown in the "Descripción" group below the list.
class CPageCntTiempos : public CSheetPage
{
    Q_OBJECT

public:
    CPageCntTiempos(SheetContext context, QWidget* parent = nullptr);
    ~CPageCntTiempos() override;

    void LoadData() override;
    /// Also keeps the list's column widths.
    bool SaveData() override;

    SheetListView* List() const { return m_list; }
    TimesTableModel* Model() const { return m_model; }
    QLabel* Description() const { return m_description; }
    /// Opens the in-place editor on the value of `row` (made the current row).
    void EditValue(int row);

private:
    void ShowDescription();

    SheetListView* m_list;
    QLabel* m_description;
    TimesTableModel* m_model = nullptr;
};
