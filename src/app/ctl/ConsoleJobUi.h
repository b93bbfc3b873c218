#pragma once

#include "document/JobUi.h"

#include <cstdio>
#include <string>

/// The job document's questions and messages on a console: what the desktop shows in boxes goes to
/// standard error, questions are answered No unless the tool was told --yes, and the read and write errors
/// of a job file are always listed (their detail question is answered Yes).
class ConsoleJobUi : public JobUi
{
public:
    explicit ConsoleJobUi(bool yes, std::FILE* out = stderr) : m_yes(yes), m_out(out) {}

    bool AskYesNo(const std::string& text) override;
    void ShowError(const std::string& text) override;
    void ShowErrorReport(const ErrorReport& report) override;
    SaveChoice AskSaveChanges(const std::string& title) override;
    bool AskFolder(const std::string& title, std::string& folder) override;

    /// Whether `text` is the question that offers the details of a job file's read or write errors.
    static bool IsErrorDetailQuestion(const std::string& text);

private:
    void Print(const std::string& text);
    bool Answer(const std::string& question, bool answer);

    bool m_yes;
    std::FILE* m_out;
};
