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
    /// `current` is preselected and the list locked when an edition is already fixed; otherwise the first
    /// edition is proposed.
    explicit EditionDialog(Edition current, QWidget* parent = nullptr);

    Edition SelectedEdition() const;
    QComboBox* List() const { return m_list; }

    void accept() override;

private:
    QComboBox* m_list;
};
