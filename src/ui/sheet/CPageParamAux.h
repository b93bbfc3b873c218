#pragma once

#include "ui/sheet/CSheetPage.h"

class AuxParamGroup;
class AuxParamTableModel;
class SheetListView;

/// The auxiliary parameters of the coordinator or of one car controller: "LV_PARAM_AUX", one row per
/// parameter of the program definition that the group holds. A double click, the key C or "Editar..."
/// of the right-click menu edits the selected rows: one row with bit names in the "Bits" dialog, any
/// other selection in the "Parámetros auxiliares" dialog, whose value goes to every selected row.
class CPageParamAux : public CSheetPage
{
    Q_OBJECT

public:
    CPageParamAux(SheetContext context, AuxParamGroup& group, QWidget* parent = nullptr);
    ~CPageParamAux() override;

    void LoadData() override;
    /// Also keeps the list's column widths.
    bool SaveData() override;

    SheetListView* List() const { return m_list; }
    AuxParamTableModel* Model() const { return m_model; }
    /// Opens the dialog the selection asks for and stores its value; nothing without a selection.
    void EditSelection();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<int> SelectedRows() const;
    void ShowMenu(const QPoint& position);

    AuxParamGroup& m_group;
    SheetListView* m_list;
    AuxParamTableModel* m_model = nullptr;
};
