/*
 * Finds the controller's access code without letting it show more than needed. The sources given
 * in advance are tried in a fixed order, and the first one present decides: if it holds no usable
 * code the lookup fails rather than moving on. Asking at the terminal is a separate step, which
 * ConsoleCommandHost takes when it was given no code. File, variable and typed text all pass
 * through the same parser, so they obey the same rules.
 */
#include "CtlAccessCode.h"

#include "CtlDeviceSession.h"
#include "CtlTexts.h"
#include "support/TextRules.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

std::optional<int> ParseAccessCode(const std::string& text)
{
    const std::string_view trimmed = TrimBlanks(text);
    // The limit is on digits as well as value: "0042" gives 42, but "00042" is refused. Four
    // digits also keep the sum below far inside an int.
    if (trimmed.empty() || trimmed.size() > 4) {
        return std::nullopt;
    }
    int code = 0;
    for (const char c : trimmed) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        code = code * 10 + (c - '0');
    }
    return code <= kMaxAccessCode ? std::optional<int>(code) : std::nullopt;
}

bool ResolveAccessCode(const std::string& codeFile, std::optional<int> commandLine, std::optional<int>& code,
                       std::string& error)
{
    // Cleared first so that a value left by the caller can't pass for a found code.
    code.reset();
    if (!codeFile.empty()) {
        struct stat info
        {
        };
        if (::stat(codeFile.c_str(), &info) != 0) {
            error = QuotedName(codeFile) + ": " + SystemErrorText(errno);
            return false;
        }
        if (!S_ISREG(info.st_mode)) {
            error = QuotedName(codeFile) + ": no es un archivo normal";
            return false;
        }
        // 077 covers every group and other permission bit: 0640 leaves 040 and is refused, 0600
        // leaves 0.
        if ((info.st_mode & 077) != 0) {
            error = QuotedName(codeFile) + ": otros usuarios pueden leerlo o cambiarlo; hágalo privado antes "
                                           "(chmod 600)";
            return false;
        }
        std::ifstream file(codeFile);
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        code = ParseAccessCode(text);
        // A file that could not be opened fails here, before its empty text is reported as a
        // missing code.
        if (!file.good() && !file.eof()) {
            error = QuotedName(codeFile) + ": no se pudo leer";
            return false;
        }
        if (!code) {
            error = QuotedName(codeFile) + ": no tiene un código de acceso de 0 a 9999";
            return false;
        }
        return true;
    }
    // A variable that is set but empty still counts as present, and ends in the error below.
    if (const char* variable = std::getenv(kAccessCodeVariable)) {
        code = ParseAccessCode(variable);
        if (!code) {
            error = std::string(kAccessCodeVariable) + " no tiene un código de acceso de 0 a 9999";
            return false;
        }
        return true;
    }
    if (commandLine) {
        std::fprintf(stderr,
                     "vtx73ctl: aviso: un código de acceso dado con --code lo ve cualquier usuario de esta "
                     "máquina; use --code-file o %s en su lugar\n",
                     kAccessCodeVariable);
        code = commandLine;
    }
    return true;
}

std::optional<int> ReadAccessCodeFromTerminal(const std::string& prompt)
{
    if (::isatty(STDIN_FILENO) == 0) {
        return std::nullopt;
    }
    termios saved{};
    if (::tcgetattr(STDIN_FILENO, &saved) != 0) {
        return std::nullopt;
    }
    // Only the copy is changed, so the saved settings can be put back exactly after the read.
    termios quiet = saved;
    quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    std::fprintf(stderr, "%s", prompt.c_str());
    std::fflush(stderr);
    ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
    char line[64] = {};
    const bool read = std::fgets(line, sizeof line, stdin) != nullptr;
    ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved);
    // The user's Enter was not echoed, so the line is ended here.
    std::fprintf(stderr, "\n");
    return read ? ParseAccessCode(line) : std::nullopt;
}
