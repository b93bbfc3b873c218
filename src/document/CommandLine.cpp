/*
 * Picks the edition and the job file out of an argument list of exactly two entries, the program
 * and one file; other counts give None or an empty string.
 */
#include "document/CommandLine.h"

Edition EditionFromArguments(const std::vector<std::string>& arguments)
{
    if (arguments.size() != 2) {
        return Edition::None;
    }
    const std::string& file = arguments[1];
    size_t dot = file.find_last_of('.');
    if (dot == std::string::npos || dot == 0) {
        return Edition::None;
    }
    return EditionFromExtension(std::string_view(file).substr(dot + 1));
}

std::string JobFileArgument(const std::vector<std::string>& arguments)
{
    return arguments.size() == 2 ? arguments[1] : std::string();
}
