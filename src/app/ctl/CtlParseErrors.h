#pragma once

#include <CLI/CLI.hpp>

#include <string>

/// The message of a command line that `app` refused while parsing, in Spanish: the command it concerns
/// ("vtx73ctl get: "), what is wrong with it, and where its help is. The command-line library words its
/// errors in English; each kind of error it throws is recognised here and said again with the names it
/// holds. One the library words otherwise is still refused, with its own text in brackets.
std::string ParseErrorMessage(const CLI::App& app, const CLI::ParseError& error);
