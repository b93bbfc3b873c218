#pragma once

#include <CLI/CLI.hpp>

#include <string>

/// The help of vtx73ctl and of each of its subcommands in Spanish: "Uso:", "Argumentos:", "Opciones:",
/// "Subcomandos:", the kinds of values and what an option needs or excludes. The option and subcommand
/// names themselves are what scripts type, and stay as they are.
class CtlHelpFormatter : public CLI::Formatter
{
public:
    CtlHelpFormatter();

    /// What the help and the messages call an argument given by position: the placeholder it was
    /// declared with ("ARCHIVO", "RUTA=VALOR"), else its name in capitals.
    static std::string ArgumentName(const CLI::Option& option);

    /// The kind of value an option takes as the help shows it: what its check allows ("N (0 a 6)",
    /// "text|html|pdf"), else its placeholder, the value types of the library in Spanish ("TEXTO", "N").
    static std::string ValueKind(const CLI::Option& option);

    std::string make_option_name(const CLI::Option* option, bool isPositional) const override;
    std::string make_option_opts(const CLI::Option* option) const override;
    std::string make_option_usage(const CLI::Option* option) const override;
};
