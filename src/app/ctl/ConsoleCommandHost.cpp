#include "ConsoleCommandHost.h"

#include "ConsoleEventQueue.h"
#include "comm/CommandResult.h"

ConsoleCommandHost::ConsoleCommandHost(ConsoleEventQueue& queue, bool yes, std::optional<int> code,
                                       std::FILE* out)
    : m_queue(queue), m_yes(yes), m_code(code), m_out(out)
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
    std::fprintf(m_out, "%s\n", line.c_str());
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
    // The code itself is never written.
    Print(m_code ? "Ingrese código de acceso: ****" : "Ingrese código de acceso: (no se indicó --code)");
    return m_code;
}

int ConsoleCommandHost::RunModal(CommandRun& command)
{
    m_ended = false;
    m_result = 0;
    command.Begin();
    if (!m_queue.RunUntil([this] { return m_ended; }, kIdleLimit)) {
        // Nothing more can happen: end the command as the user would.
        command.Cancel();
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
}
