#include "ui/QtCommandHost.h"

#include "ui/UiText.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {
constexpr int kAccessCodeLabel = 1038; // "Código de Acceso"
constexpr int kMaxAccessCode = 9999;
} // namespace

QtCommandHost::~QtCommandHost() = default;

void QtCommandHost::SetIndicatorHandlers(IndicatorHandler tx, IndicatorHandler rx)
{
    m_tx = std::move(tx);
    m_rx = std::move(rx);
}

QWidget* QtCommandHost::BoxParent() const
{
    return m_dialog ? static_cast<QWidget*>(m_dialog.data()) : m_parent.data();
}

void QtCommandHost::ShowProgress(const std::string& text)
{
    if (m_text) {
        m_text->setText(DisplayText(text));
    }
}

void QtCommandHost::ShowMessage(const std::string& text, MessageKind kind, const std::string& caption)
{
    QMessageBox::Icon icon = QMessageBox::Critical;
    if (kind == MessageKind::Warning) {
        icon = QMessageBox::Warning;
    } else if (kind == MessageKind::Information) {
        icon = QMessageBox::Information;
    }
    QString shown = DisplayText(text);
    if (const QString detail = m_detail ? m_detail(text) : QString(); !detail.isEmpty()) {
        shown += QLatin1Char('\n') + detail;
    }
    ::ShowMessage(BoxParent(), shown, icon, ToQString(caption));
}

bool QtCommandHost::AskYesNo(const std::string& text, const std::string& caption)
{
    return ::AskYesNo(BoxParent(), DisplayText(text), ToQString(caption));
}

std::optional<int> QtCommandHost::AskAccessCode()
{
    QInputDialog input(BoxParent());
    input.setWindowTitle(QStringLiteral("Ingrese código de acceso"));
    input.setLabelText(TableText(kAccessCodeLabel));
    input.setInputMode(QInputDialog::IntInput);
    input.setIntRange(0, kMaxAccessCode);
    input.setIntValue(0);
    input.setOkButtonText(QStringLiteral("Aceptar"));
    input.setCancelButtonText(QStringLiteral("Cancelar"));
    if (input.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return input.intValue();
}

int QtCommandHost::RunModal(CommandRun& command)
{
    QDialog dialog(m_parent);
    dialog.setWindowTitle(QStringLiteral("Comunicándose con el equipo"));
    dialog.setWindowFlag(Qt::WindowCloseButtonHint, false);
    auto* text = new QLabel(&dialog);
    text->setMinimumWidth(320);
    auto* buttons = new QDialogButtonBox(&dialog);
    QPushButton* cancel = buttons->addButton(QStringLiteral("Cancelar"), QDialogButtonBox::RejectRole);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(text);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // "Cancelar" (and Escape) only ask the command to end; the command closes the dialog itself.
    QObject::connect(cancel, &QPushButton::clicked, &dialog, [&command] { command.Cancel(); });

    m_dialog = &dialog;
    m_text = text;
    m_endRequested = false;
    QTimer::singleShot(0, &dialog, [this, &command] { command.Begin(); });

    // The dialog's own reject (Escape) is turned into a cancel request as well.
    class Filter : public QObject
    {
    public:
        explicit Filter(CommandRun& run) : m_run(run) {}
        bool eventFilter(QObject* /*watched*/, QEvent* event) override
        {
            if (event->type() == QEvent::KeyPress &&
                static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
                m_run.Cancel();
                return true;
            }
            return false;
        }

    private:
        CommandRun& m_run;
    } filter(command);
    dialog.installEventFilter(&filter);

    int result = 0;
    if (!m_endRequested) {
        result = dialog.exec();
    }
    if (m_endRequested) {
        result = m_endResult;
    }
    m_text = nullptr;
    m_dialog = nullptr;
    return result;
}

void QtCommandHost::EndModal(int result)
{
    m_endRequested = true;
    m_endResult = result;
    if (m_dialog) {
        m_dialog->done(result);
    }
}

void QtCommandHost::SetTxIndicator(bool on)
{
    if (m_tx) {
        m_tx(on);
    }
}

void QtCommandHost::SetRxIndicator(bool on)
{
    if (m_rx) {
        m_rx(on);
    }
}
