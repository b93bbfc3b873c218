/*
 * Turns an error thrown by the CLI11 parser into a Spanish message by matching the English text it
 * carries. ParseErrorMessage first decides which command the error belongs to, then Message adds
 * the command's name and help line around what Translate returns. Translate pairs the exception's
 * class with fixed fragments of its text, cuts out the names and numbers between them, and looks
 * the names up again in the parser to choose how they are shown. The matching is exact, so a
 * changed fragment does not break anything visibly: the error just drops to the general sentence
 * at the end of Translate.
 */
#include "CtlParseErrors.h"

#include "CtlHelpFormatter.h"

#include <string_view>
#include <utility>

namespace {

// The texts of the library's errors this file reads (CLI11 2.x).
constexpr std::string_view kIsRequired = " is required";
// What is left of "A subcommand is required" once the ending above is cut off, so it is compared
// with the whole remainder and not searched for.
constexpr std::string_view kASubcommand = "A subcommand";
constexpr std::string_view kCouldNotConvert = "Could not convert: ";
constexpr std::string_view kNotAllowedValue = "The value ";
constexpr std::string_view kNotAllowedValueFor = " is not an allowed value for ";
constexpr std::string_view kTooManyInputsFlag = ": too many inputs for a flag";
constexpr std::string_view kTrueFalse = ": Should be true/false or a number";
constexpr std::string_view kMissingValue = " missing";
constexpr std::string_view kRequiredType = " required ";
// The comparison is case-sensitive: the library writes "least" in lower case here but "Most" with
// a capital in the next one.
constexpr std::string_view kAtLeast = ": At least ";
constexpr std::string_view kAtMost = ": At Most ";
constexpr std::string_view kRequiredButReceived = " required but received ";
constexpr std::string_view kExpectedExactly = "Expected exactly ";
constexpr std::string_view kExpectedAtLeast = "Expected at least ";
constexpr std::string_view kArgumentsTo = " arguments to ";
constexpr std::string_view kGot = ", got ";
constexpr std::string_view kFlagOverride = " was given a disallowed flag override";
constexpr std::string_view kRequires = " requires ";
constexpr std::string_view kExcludes = " excludes ";
constexpr std::string_view kNotExpectedOne = "The following argument was not expected: ";
constexpr std::string_view kNotExpectedMany = "The following arguments were not expected: ";

bool EndsWith(std::string_view text, std::string_view tail)
{
    // The size test must come first: with a shorter text the subtraction would wrap around and
    // substr would throw.
    return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

bool StartsWith(std::string_view text, std::string_view head)
{
    // substr clamps the length, so a text shorter than `head` just compares unequal.
    return text.substr(0, head.size()) == head;
}

// The two sides of `text` around the first `separator`; nothing when it is not there.
bool SplitAt(std::string_view text, std::string_view separator, std::string& before, std::string& after)
{
    // Only the first separator counts, so later ones stay in `after`: "--x: a: b" split at ": "
    // gives "--x" and "a: b". On failure both outputs keep their old contents. `text` must not
    // view `before`, which is overwritten while `text` is still needed.
    const size_t at = text.find(separator);
    if (at == std::string_view::npos) {
        return false;
    }
    before = std::string(text.substr(0, at));
    after = std::string(text.substr(at + separator.size()));
    return true;
}

// The subcommand being parsed when the error came: the innermost one chosen, else the tool itself.
const CLI::App& FailingApp(const CLI::App& app)
{
    const CLI::App* where = &app;
    // Called without arguments, get_subcommands gives the subcommands met on the command line, not
    // those defined, so the walk stops at the first level where none was chosen.
    while (!where->get_subcommands().empty()) {
        where = where->get_subcommands().front();
    }
    return *where;
}

// The option called `name` where the error came, or among the tool's own options.
const CLI::Option* FindOption(const CLI::App& where, const CLI::App& top, const std::string& name)
{
    // The subcommand is asked first, so its own option wins over one of the tool with the same
    // name. The result may be null, since the name was cut out of a message.
    if (const CLI::Option* option = where.get_option_no_throw(name)) {
        return option;
    }
    return top.get_option_no_throw(name);
}

// An option by its name, an argument by the placeholder the help shows for it.
std::string Shown(const CLI::App& where, const CLI::App& top, const std::string& name)
{
    // nonpositional() is true for an option with a dashed name; such names, and those not found,
    // are shown as the library wrote them.
    const CLI::Option* option = FindOption(where, top, name);
    return option != nullptr && !option->nonpositional() ? CtlHelpFormatter::ArgumentName(*option) : name;
}

// "1 valor", "2 valores".
std::string Values(const std::string& count)
{
    return count == "1" ? "1 valor" : count + " valores";
}

bool TakesAnInteger(const CLI::Option* option)
{
    // Tested as a prefix because CLI11 appends the descriptions of an option's checks to its type
    // name, after a colon.
    return option != nullptr && StartsWith(option->get_type_name(), "INT");
}

// What a required option or argument that is missing is told.
std::string Missing(const CLI::App& where, const CLI::App& top, const std::string& name)
{
    // An argument has no dashes for the user to recognise it by, so it gets its own sentence with
    // its help placeholder.
    const CLI::Option* option = FindOption(where, top, name);
    if (option != nullptr && !option->nonpositional()) {
        return "falta el argumento " + CtlHelpFormatter::ArgumentName(*option);
    }
    return "falta la opción obligatoria " + name;
}

// Tries each error class in turn, and inside it each known wording. A class that matches with an
// unknown wording falls through to the last return, so every error gets some text. `a` and `b` are
// reused between attempts: each branch that reads them has just filled them with its own
// successful split.
std::string Translate(const CLI::App& top, const CLI::App& where, const CLI::ParseError& error)
{
    const std::string what = error.what();
    std::string a, b;

    if (dynamic_cast<const CLI::RequiredError*>(&error) != nullptr && EndsWith(what, kIsRequired)) {
        const std::string name = what.substr(0, what.size() - kIsRequired.size());
        // A mistyped subcommand also ends up here, because no subcommand was recognised. The
        // unrecognised word is then among the leftovers and is named; with no leftovers the user
        // gave none at all.
        if (name == kASubcommand) {
            const std::vector<std::string> extra = top.remaining();
            return extra.empty() ? "falta el subcomando"
                                 : "'" + extra.front() + "' no es un subcomando de vtx73ctl";
        }
        return Missing(where, top, name);
    }
    if (dynamic_cast<const CLI::ExtrasError*>(&error) != nullptr) {
        if (StartsWith(what, kNotExpectedOne)) {
            return "no se esperaba el argumento " + what.substr(kNotExpectedOne.size());
        }
        if (StartsWith(what, kNotExpectedMany)) {
            return "no se esperaban los argumentos " + what.substr(kNotExpectedMany.size());
        }
    }
    if (dynamic_cast<const CLI::ValidationError*>(&error) != nullptr) {
        // "<option>: " and the check's own message, which is ours and Spanish.
        return SplitAt(what, ": ", a, b) ? Shown(where, top, a) + ": " + b : what;
    }
    if (dynamic_cast<const CLI::ConversionError*>(&error) != nullptr) {
        // "Could not convert: --n = abc" leaves "--n = abc" after the head, which splits into the
        // option "--n" and the value "abc".
        if (StartsWith(what, kCouldNotConvert) &&
            SplitAt(std::string_view(what).substr(kCouldNotConvert.size()), " = ", a, b)) {
            return Shown(where, top, a) + ": '" + b + "' " +
                   (TakesAnInteger(FindOption(where, top, a)) ? "no es un número entero"
                                                              : "no es un valor admitido");
        }
        // The order is reversed in this wording: the value comes first, so `a` is the value and
        // `b` the option.
        if (StartsWith(what, kNotAllowedValue) &&
            SplitAt(std::string_view(what).substr(kNotAllowedValue.size()), kNotAllowedValueFor, a, b)) {
            return Shown(where, top, b) + ": '" + a + "' no es un valor admitido";
        }
        if (EndsWith(what, kTooManyInputsFlag)) {
            return what.substr(0, what.size() - kTooManyInputsFlag.size()) + " no lleva valor";
        }
        if (EndsWith(what, kTrueFalse)) {
            return what.substr(0, what.size() - kTrueFalse.size()) +
                   ": el valor debe ser true, false o un número";
        }
    }
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&error) != nullptr) {
        // For "--output: 1 required SALIDA missing", `a` is "--output" and `b` is "1 required
        // SALIDA missing". Looking for " required " in `b` keeps other texts that end in "
        // missing" out of this branch.
        if (EndsWith(what, kMissingValue) && SplitAt(what, ": ", a, b) &&
            b.find(kRequiredType) != std::string::npos) {
            const CLI::Option* option = FindOption(where, top, a);
            return Shown(where, top, a) + ": falta su valor" +
                   (option != nullptr ? ", " + CtlHelpFormatter::ValueKind(*option) : std::string());
        }
        // Two splits are needed: "--x: At least 2 required but received 1" gives "--x" and the
        // rest, then the rest gives "2" and "1", shown as "--x: necesita al menos 2 valores y
        // recibió 1".
        if (SplitAt(what, kAtLeast, a, b)) {
            std::string wanted, got;
            if (SplitAt(b, kRequiredButReceived, wanted, got)) {
                return Shown(where, top, a) + ": necesita al menos " + Values(wanted) + " y recibió " + got;
            }
        }
        if (SplitAt(what, kAtMost, a, b)) {
            std::string wanted, got;
            if (SplitAt(b, kRequiredButReceived, wanted, got)) {
                return Shown(where, top, a) + ": admite a lo sumo " + Values(wanted) + " y recibió " + got;
            }
        }
        // Both wordings differ only in their head. "Expected exactly 2 arguments to --x, got 1"
        // loses the head, then splits into "2" and "--x, got 1", and that into "--x" and "1".
        for (const auto& [head, words] :
             {std::pair{kExpectedExactly, "exactamente "}, std::pair{kExpectedAtLeast, "al menos "}}) {
            std::string wanted, rest, name, got;
            if (StartsWith(what, head) &&
                SplitAt(std::string_view(what).substr(head.size()), kArgumentsTo, wanted, rest) &&
                SplitAt(rest, kGot, name, got)) {
                return Shown(where, top, name) + ": necesita " + words + Values(wanted) + " y recibió " + got;
            }
        }
        if (EndsWith(what, kFlagOverride)) {
            return what.substr(0, what.size() - kFlagOverride.size()) + " no admite ese valor";
        }
    }
    // Both names go out as the library gives them, without passing through Shown.
    if (dynamic_cast<const CLI::RequiresError*>(&error) != nullptr && SplitAt(what, kRequires, a, b)) {
        return a + " necesita también " + b;
    }
    if (dynamic_cast<const CLI::ExcludesError*>(&error) != nullptr && SplitAt(what, kExcludes, a, b)) {
        return a + " no se puede usar junto con " + b;
    }
    // The English text is kept in brackets so that the cause is not lost.
    return "la línea de órdenes no es válida (" + what + ")";
}

// The message, with the command it concerns and the way to its help.
std::string Message(const CLI::App& app, const CLI::App& where, const CLI::ParseError& error)
{
    // The addresses are compared because `where` refers to the same object as `app` when the tool
    // itself is at fault; its name would otherwise appear twice.
    const std::string command = &where == &app ? app.get_name() : app.get_name() + " " + where.get_name();
    return command + ": " + Translate(app, where, error) + "\nAyuda: " + command + " --help\n";
}

} // namespace

std::string ParseErrorMessage(const CLI::App& app, const CLI::ParseError& error)
{
    const CLI::App* where = &FailingApp(app);
    // An option of the tool itself, refused after the subcommand was read, is the tool's.
    const std::string what = error.what();
    // The text up to the first colon or space, or all of it if there is neither. "--edition: ..."
    // gives "--edition", while "Could not convert: ..." gives "Could", which names no option and
    // leaves the choice above as it was.
    const std::string first = what.substr(0, what.find_first_of(": "));
    // Both lookups are needed: an option that the subcommand also has stays with the subcommand,
    // and a word that neither knows changes nothing.
    if (where != &app && where->get_option_no_throw(first) == nullptr &&
        app.get_option_no_throw(first) != nullptr) {
        where = &app;
    }
    return Message(app, *where, error);
}
