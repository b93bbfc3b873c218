#pragma once

#include "comm/CommandHost.h"

#include <chrono>
#include <cstdio>
#include <optional>
#include <string>

class QEventLoop;

/// The device commands on a console: the progress texts and the message boxes go to standard error, the
/// questions are answered as --yes says (No without it), the access code is the one given with --code
/// (none: the prompt counts as cancelled), and the modal run is Qt's event loop of this thread (a
/// QCoreApplication) running until the command ends.
class ConsoleCommandHost : public CommandHost
{
public:
    /// How long the loop may wait without any event before it gives the command up; a command always
    /// keeps its reply timer armed while it waits, so this only guards against a fault.
    static constexpr std::chrono::milliseconds kIdleLimit{60000};

    ConsoleCommandHost(bool yes, std::optional<int> code, std::FILE* out = stderr);

    void ShowProgress(const std::string& text) override;
    void ShowMessage(const std::string& text, MessageKind kind, const std::string& caption) override;
    bool AskYesNo(const std::string& text, const std::string& caption) override;
    std::optional<int> AskAccessCode() override;
    int RunModal(CommandRun& command) override;
    void EndModal(int result) override;

    /// Gives RunModal another idle limit than kIdleLimit.
    void SetIdleLimit(std::chrono::milliseconds limit) { m_idleLimit = limit; }

    /// Message boxes shown since the host was made (the tool prints a result's message itself only when
    /// the command showed none).
    int MessagesShown() const { return m_messages; }

private:
    /// Writes `text` as one or more lines, the carriage returns of the boxes' texts dropped.
    void Print(const std::string& text);
    /// Runs the event loop until the command ends (true) or the loop has waited the idle limit for nothing.
    bool RunLoopUntilEnded();

    bool m_yes;
    std::optional<int> m_code;
    std::FILE* m_out;
    std::chrono::milliseconds m_idleLimit = kIdleLimit;
    /// The loop of RunModal while it runs.
    QEventLoop* m_loop = nullptr;
    bool m_ended = false;
    int m_result = 0;
    int m_messages = 0;
};
