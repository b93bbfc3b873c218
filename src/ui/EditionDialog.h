#pragma once

#include "support/Edition.h"

#include <QDialog>

class QComboBox;

/// "Selección de programa": asks which product edition the program runs as, when the command line does
/// not tell.
class EditionDialog : public QDialog
{
    Q_OBJECT
public:
    /// `current` is preselected (the first edition when none is chosen yet).
    explicit EditionDialog(Edition current, QWidget* parent = nullptr);

    Edition SelectedEdition() const;

    void accept() override;

private:
    QComboBox* m_list;
};
