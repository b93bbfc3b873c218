#pragma once

#include "ui/sheet/CSheetPage.h"

class QTableView;
class RelayTableModel;

/// The coordinator's relays: one row per relay with its function, car and station codes edited in place
/// and the description recomputed from them.
class CPageCooSalidas : public CSheetPage
{
    Q_OBJECT

public:
    CPageCooSalidas(SheetContext context, QWidget* parent = nullptr);

    void LoadData() override;

    QTableView* List() const { return m_list; }
    RelayTableModel* Model() const { return m_model; }

private:
    RelayTableModel* m_model;
    QTableView* m_list;
};
