#pragma once

#include <QDialog>

class QComboBox;

/// "Selección del controlador para la etiqueta": the car-controller model whose terminals a car's label
/// shows. The models 1 to 5 are listed by name, model 2 preselected.
class ControllerModelDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ControllerModelDialog(QWidget* parent = nullptr);

    /// The model chosen, 0 when none is selected.
    int SelectedModel() const;
    QComboBox* List() const { return m_list; }

    void accept() override;

private:
    QComboBox* m_list;
};
