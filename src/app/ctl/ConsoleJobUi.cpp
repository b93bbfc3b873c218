#include "ConsoleJobUi.h"

#include "TerminalText.h"

#include "model/ErrorReport.h"
#include "support/StringTable.h"
#include "support/TextFormat.h"

namespace {

// The questions of the job file that offer the details of its errors: "Hubo ... el archivo\r\n%s\r\n
// ¿Desea ver un detalle ...?", written and read, one and several errors.
constexpr int kErrorDetailQuestions[] = {34532, 34533, 34534, 34535};

// A message as the console shows it: the boxes' line breaks ("\r\n", "\n\r") as single line feeds.
std::string ConsoleText(const std::string& text)
{
    std::string shown;
    shown.reserve(text.size());
    for (char c : text) {
        if (c != '\r') {
            shown.push_back(c);
        }
    }
    return shown;
}

// The text after the last "%s" of a table text: what every filled-in copy of it ends with.
std::string FixedTail(int id)
{
    const std::string text = LoadText(id);
    const size_t placeholder = text.rfind("%s");
    return placeholder == std::string::npos ? text : text.substr(placeholder + 2);
}

bool EndsWith(const std::string& text, const std::string& tail)
{
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

} // namespace

bool ConsoleJobUi::IsErrorDetailQuestion(const std::string& text)
{
    for (int id : kErrorDetailQuestions) {
        const std::string tail = FixedTail(id);
        if (!tail.empty() && EndsWith(text, tail)) {
            return true;
        }
    }
    return false;
}

bool ConsoleJobUi::AskYesNo(const std::string& text)
{
    if (IsErrorDetailQuestion(text)) {
        // Say what happened, without the question, and let the report follow.
        std::string summary = text;
        const size_t lastBreak = summary.rfind("\r\n");
        if (lastBreak != std::string::npos) {
            summary.erase(lastBreak);
        }
        Print(summary);
        return true;
    }
    return Answer(text, m_yes);
}

void ConsoleJobUi::ShowError(const std::string& text)
{
    Print(text);
}

void ConsoleJobUi::ShowErrorReport(const ErrorReport& report)
{
    for (const std::string& line : report.Lines()) {
        Print(line);
    }
}

JobUi::SaveChoice ConsoleJobUi::AskSaveChanges(const std::string& title)
{
    return Answer(StrPrintf(kSaveChangesText, title.c_str()), m_yes) ? SaveChoice::Save : SaveChoice::Discard;
}

bool ConsoleJobUi::AskFolder(const std::string& title, std::string& /*folder*/)
{
    // There is no folder browser here: the choice counts as cancelled.
    Print(title);
    Print("(no se eligió ninguna carpeta)");
    return false;
}

void ConsoleJobUi::Print(const std::string& text)
{
    // The messages quote what files hold (a value that could not be read, a file name).
    const std::string shown = EscapeControlsInLines(ConsoleText(text));
    std::fprintf(m_out, "%s\n", shown.c_str());
    std::fflush(m_out);
}

bool ConsoleJobUi::Answer(const std::string& question, bool answer)
{
    Print(question + (answer ? " Sí" : " No"));
    return answer;
}
