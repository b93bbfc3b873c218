#include "ui/ErrorsDialog.h"

#include "model/ErrorReport.h"
#include "ui/comm/DialogTitle.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The margin around the text, which the button keeps too.
constexpr int kMargin = 7;
} // namespace

ErrorsDialog::ErrorsDialog(const ErrorReport& report, QWidget* parent)
    : QDialog(parent), m_text(new QPlainTextEdit(this)), m_ok(new QPushButton(QStringLiteral("OK"), this))
{
    setWindowTitle(QStringLiteral("Errores"));
    setSizeGripEnabled(true);

    // The lines are indented with blanks, so they read best in a fixed-pitch font.
    m_text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_text->setReadOnly(true);
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    QString text;
    for (const std::string& line : report.Lines()) {
        text += QString::fromStdString(line);
        text += QLatin1Char('\n');
    }
    m_text->setPlainText(text);

    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &ErrorsDialog::accept);

    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch(1);
    buttonRow->addWidget(m_ok);
    buttonRow->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    layout->setSpacing(kMargin);
    layout->addWidget(m_text, 1);
    layout->addLayout(buttonRow);
    resize(560, 320);
    PrepareDialogFrame(*this);
}
