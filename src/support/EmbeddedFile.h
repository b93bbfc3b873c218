#pragma once

#include <span>
#include <string_view>

/// One resource file compiled into the program: its path below res/ and its bytes.
struct EmbeddedFile
{
    std::string_view name;
    std::string_view data;
};

/// Looks a file up by its path below res/ in a generated table; an empty view when absent.
std::string_view FindEmbeddedFile(std::span<const EmbeddedFile> files, std::string_view name);
