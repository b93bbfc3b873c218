#include "CtlHelpFormatter.h"

#include <cctype>

namespace {

// The value types the library names by itself, as the help shows them.
std::string SpanishType(const std::string& type)
{
    if (type == "INT" || type == "UINT") {
        return "N";
    }
    if (type == "TEXT") {
        return "TEXTO";
    }
    if (type == "FLOAT") {
        return "NÚMERO";
    }
    return type;
}

} // namespace

CtlHelpFormatter::CtlHelpFormatter()
{
    label("Usage", "Uso");
    label("OPTIONS", "OPCIONES");
    label("SUBCOMMAND", "SUBCOMANDO");
    label("SUBCOMMANDS", "SUBCOMANDOS");
    label("Positionals", "Argumentos");
    column_width(32);
}

std::string CtlHelpFormatter::ArgumentName(const CLI::Option& option)
{
    std::string kind = ValueKind(option);
    if (!kind.empty() && kind != "N" && kind != "TEXTO" && kind != "NÚMERO") {
        return kind;
    }
    std::string name = option.get_name(true, false);
    for (char& c : name) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return name;
}

std::string CtlHelpFormatter::ValueKind(const CLI::Option& option)
{
    // The library joins the declared type and the descriptions of the checks with colons.
    const std::string full = option.get_type_name();
    const size_t colon = full.find(':');
    if (colon != std::string::npos && colon + 1 < full.size()) {
        return full.substr(colon + 1);
    }
    return SpanishType(full.substr(0, colon));
}

std::string CtlHelpFormatter::make_option_name(const CLI::Option* option, bool isPositional) const
{
    return isPositional ? ArgumentName(*option) : option->get_name(false, true);
}

std::string CtlHelpFormatter::make_option_opts(const CLI::Option* option) const
{
    std::string text;
    const bool positional = !option->nonpositional();
    if (option->get_type_size() != 0) {
        const std::string kind = ValueKind(*option);
        if (!positional && !kind.empty()) {
            text += " " + kind;
        }
        if (option->get_expected_max() == CLI::detail::expected_max_vector_size) {
            text += " ...";
        } else if (option->get_expected_min() > 1) {
            text += " x " + std::to_string(option->get_expected());
        }
        if (option->get_required()) {
            text += positional ? " OBLIGATORIO" : " OBLIGATORIA";
        }
    }
    if (!option->get_needs().empty()) {
        text += " Necesita:";
        for (const CLI::Option* other : option->get_needs()) {
            text += " " + other->get_name();
        }
    }
    if (!option->get_excludes().empty()) {
        text += " Excluye:";
        for (const CLI::Option* other : option->get_excludes()) {
            text += " " + other->get_name();
        }
    }
    return text;
}

std::string CtlHelpFormatter::make_option_usage(const CLI::Option* option) const
{
    // An argument that may be given more than once is followed by "...", however many it takes.
    const std::string usage = ArgumentName(*option) + (option->get_expected_max() > 1 ? "..." : "");
    return option->get_required() ? usage : "[" + usage + "]";
}
