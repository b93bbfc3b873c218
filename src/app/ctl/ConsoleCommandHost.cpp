#include "ConsoleCommandHost.h"

#include "CtlAccessCode.h"
#include "TerminalText.h"

#include "comm/CommandResult.h"

#include <QAbstractEventDispatcher>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

ConsoleCommandHost::ConsoleCommandHost(bool yes, std::optional<int> code, std::FILE* out)
    : m_yes(yes), m_code(code), m_out(out)
{
}

void ConsoleCommandHost::Print(const std::string& text)
{
    std::string line;
    for (char c : text) {
        if (c != '\r') {
            line.push_back(c);
        }
    }
    // A message may quote what a controller answered.
    std::fprintf(m_out, "%s\n", EscapeControlsInLines(line).c_str());
    std::fflush(m_out);
}

void ConsoleCommandHost::ShowProgress(const std::string& text)
{
    Print(text);
}

void ConsoleCommandHost::ShowMessage(const std::string& text, MessageKind /*kind*/,
                                     const std::string& caption)
{
    ++m_messages;
    Print(caption.empty() ? text : caption + ": " + text);
}

bool ConsoleCommandHost::AskYesNo(const std::string& text, const std::string& caption)
{
    Print((caption.empty() ? text : caption + ": " + text) + (m_yes ? " Sí" : " No"));
    return m_yes;
}

std::optional<int> ConsoleCommandHost::AskAccessCode()
{
    // The code itself is never written. Without one given, a terminal may be asked, without echo.
    if (!m_code) {
        // A typed code is handed back without being stored in m_code, so a later question asks the
        // terminal again.
        if (const std::optional<int> typed = ReadAccessCodeFromTerminal("Ingrese código de acceso: ")) {
            return typed;
        }
    }
    Print(m_code ? "Ingrese código de acceso: ****" : "Ingrese código de acceso: (no se indicó el código)");
    return m_code;
}

int ConsoleCommandHost::RunModal(CommandRun& command)
{
    m_ended = false;
    m_result = 0;
    command.Begin();
    // EndModal may already have been called inside Begin; then the loop is skipped, since nothing
    // would be left to quit it.
    if (!m_ended && !RunLoopUntilEnded()) {
        // Nothing more can happen: end the command as the user would.
        command.Cancel();
        // Cancel may report its own result through EndModal, and that one is kept; Cancelled fills
        // in only when it did not.
        if (!m_ended) {
            m_result = static_cast<int>(CommandResult::Cancelled);
        }
    }
    return m_result;
}

void ConsoleCommandHost::EndModal(int result)
{
    m_ended = true;
    m_result = result;
    // Null while no loop runs, as during Begin or Cancel; m_ended alone then carries the news.
    if (m_loop != nullptr) {
        m_loop->quit();
    }
}

bool ConsoleCommandHost::RunLoopUntilEnded()
{
    QEventLoop loop;
    // The idle guard runs only while the loop waits: it starts each time the loop is about to block and
    // stops as soon as anything wakes it.
    QTimer idle;
    idle.setSingleShot(true);
    idle.setTimerType(Qt::PreciseTimer);
    idle.setInterval(static_cast<int>(m_idleLimit.count()));
    bool gaveUp = false;
    QObject::connect(&idle, &QTimer::timeout, &loop, [&] {
        gaveUp = true;
        loop.quit();
    });
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance(QThread::currentThread());
    QMetaObject::Connection blocking, awake;
    if (dispatcher != nullptr) {
        blocking = QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, &idle,
                                    [&idle] { idle.start(); });
        awake = QObject::connect(dispatcher, &QAbstractEventDispatcher::awake, &idle, [&idle] {
            // A timer with no time left has expired but not yet reported it. Stopping it here
            // would lose the timeout and the loop would never give up.
            if (idle.isActive() && idle.remainingTime() > 0) {
                idle.stop();
            }
        });
    }
    m_loop = &loop;
    while (!m_ended && !gaveUp) {
        loop.exec();
    }
    m_loop = nullptr;
    QObject::disconnect(blocking);
    QObject::disconnect(awake);
    return m_ended;
}
