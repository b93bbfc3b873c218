#pragma once

#include "sheet/SelectedStopsBoxes.h"

#include <QDialog>
#include <QString>

#include <vector>

class QCheckBox;

/// "Paradas seleccionadas": one tri-state box per flag column of a stop table, in column order, set out in
/// titled groups, over the rows selected in the table. The caption counts the selected rows. On "Aceptar"
/// Boxes() holds what the user chose; the caller applies it to the table.
class SelectedStopsDialog : public QDialog
{
    Q_OBJECT

public:
    struct Group
    {
        QString title;
        std::vector<QString> boxes;
    };

    SelectedStopsDialog(SelectedStopsBoxes boxes, const std::vector<Group>& groups,
                        QWidget* parent = nullptr);

    const SelectedStopsBoxes& Boxes() const { return m_boxes; }
    /// The box of flag column `column`, for tests.
    QCheckBox* Box(int column) const { return m_checks.at(column); }

    /// The groups of the car's dialog: doors, cancelled calls in group service and alone (8 boxes).
    static std::vector<Group> CarGroups();
    /// The coordinator's: the cancelled up and down calls.
    static std::vector<Group> CoordinatorGroups();

private:
    SelectedStopsBoxes m_boxes;
    std::vector<QCheckBox*> m_checks;
};
