#pragma once

#include "ui/sheet/CSheetPage.h"

#include <array>

class QLabel;
class RelayTableModel;
class SheetListView;

/// A car controller's outputs: the base-board relays, the expansion-board relays, the auxiliary
/// terminals and the auxiliary relays of the "Decenas" strip, each a list of function codes with the
/// function's mnemonic and description. The selected row's description shows in the "Función" group; a
/// double click or "Editar..." picks the function of every selected row from the definition's list.
class CPageCntSalidas : public CSheetPage
{
    Q_OBJECT

public:
    /// The lists in page order.
    enum List
    {
        kBase,
        kExpansion,
        kAux,
        kUnitRelays,
        kListCount
    };

    CPageCntSalidas(SheetContext context, QWidget* parent = nullptr);

    void LoadData() override;
    /// Also stores the lists' column widths.
    bool SaveData() override;

    SheetListView* ListView(int list) const { return m_lists[static_cast<size_t>(list)]; }
    RelayTableModel* Model(int list) const { return m_models[static_cast<size_t>(list)]; }
    QLabel* FunctionDescription() const { return m_description; }

    /// Stores `code` in every selected row of `list`.
    void StoreInSelectedRows(int list, int code);
    /// Opens the relay-function dialog for the selected rows of `list` and stores the chosen function.
    void EditSelectedRows(int list);

private:
    void ShowDescription(int list);

    std::array<RelayTableModel*, kListCount> m_models{};
    std::array<SheetListView*, kListCount> m_lists{};
    QLabel* m_description;
};
