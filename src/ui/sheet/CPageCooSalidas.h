#pragma once

#include "ui/sheet/CSheetPage.h"

class RelayTableModel;
class SheetListView;

/// The coordinator's relays: one row per relay with its function, car and station codes edited in place
/// and the description recomputed from them.
class CPageCooSalidas : public CSheetPage
{
    Q_OBJECT

public:
    CPageCooSalidas(SheetContext context, QWidget* parent = nullptr);

    void LoadData() override;
    /// Also stores the list's column widths.
    bool SaveData() override;

    SheetListView* List() const { return m_list; }
    RelayTableModel* Model() const { return m_model; }

private:
    RelayTableModel* m_model;
    SheetListView* m_list;
};
