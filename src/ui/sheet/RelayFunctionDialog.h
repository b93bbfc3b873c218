#pragma once

#include <QDialog>

class ProgramDefinition;
class RelayFunctionListModel;
class SheetListView;

/// The relay-function dialog: the definition's relay functions in "LV_FUNC_RELES", the caption counting
/// the relay rows it will set; the list keeps its column widths. "Aceptar" is offered once a function is
/// chosen; ChosenCode() gives it.
class RelayFunctionDialog : public QDialog
{
    Q_OBJECT

public:
    /// `selectedRows` relay rows are being set; `currentCode` is chosen at the start when listed.
    RelayFunctionDialog(const ProgramDefinition& definition, int selectedRows, int currentCode,
                        QWidget* parent = nullptr);

    /// The chosen function code, -1 when none is chosen.
    int ChosenCode() const;
    SheetListView* List() const { return m_list; }

    /// Stores the list's column widths whichever way the dialog closes.
    void done(int result) override;

private:
    RelayFunctionListModel* m_model;
    SheetListView* m_list;
};
