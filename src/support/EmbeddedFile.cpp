/*
 * Scans the table from the front with exact, case-sensitive comparison, so the first match wins.
 */
#include "support/EmbeddedFile.h"

std::string_view FindEmbeddedFile(std::span<const EmbeddedFile> files, std::string_view name)
{
    for (const EmbeddedFile& file : files) {
        if (file.name == name) {
            return file.data;
        }
    }
    return {};
}
