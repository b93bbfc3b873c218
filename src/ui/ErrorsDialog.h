#pragma once

#include <QDialog>

class ErrorReport;
class QPlainTextEdit;
class QPushButton;

/// "Errores": the lines of an error report in a read-only text, one per line, with an "OK" button centred
/// under it. The window can be resized (the text fills it, the button stays centred) and has a size grip.
class ErrorsDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ErrorsDialog(const ErrorReport& report, QWidget* parent = nullptr);

    QPlainTextEdit* TextField() const { return m_text; }
    QPushButton* OkButton() const { return m_ok; }

private:
    QPlainTextEdit* m_text;
    QPushButton* m_ok;
};
