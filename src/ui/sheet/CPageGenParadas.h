#pragma once

#include "ui/sheet/CSheetPage.h"

class QTableView;
class StopNamesModel;

/// "Paradas": the names of the job's stops, edited in place (F2, or a click on the selected row).
class CPageGenParadas : public CSheetPage
{
    Q_OBJECT

public:
    CPageGenParadas(SheetContext context, QWidget* parent = nullptr);
    ~CPageGenParadas() override;

    void LoadData() override;

    QTableView* View() const { return m_view; }

private:
    StopNamesModel* m_model;
    QTableView* m_view;
};
