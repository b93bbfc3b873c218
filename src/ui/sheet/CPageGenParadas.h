#pragma once

#include "ui/sheet/CSheetPage.h"

class SheetListView;
class StopNamesModel;

/// "Paradas": the names of the job's stops, edited in place (F2, or a click on the selected row). The
/// column widths are read when the list is created and stored when the page saves.
class CPageGenParadas : public CSheetPage
{
    Q_OBJECT

public:
    CPageGenParadas(SheetContext context, QWidget* parent = nullptr);
    ~CPageGenParadas() override;

    void LoadData() override;
    bool SaveData() override;

    SheetListView* View() const { return m_view; }

private:
    StopNamesModel* m_model;
    SheetListView* m_view;
};
