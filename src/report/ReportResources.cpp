/*
 * Chooses which numbered template and parameter list serve a controller, and finds such texts
 * among the files compiled into the program. The pair depends on the equipment number first and on
 * the edition only for cars. Both text lookups share one search and differ only in the file name
 * pattern, and a miss comes back as an empty optional, so the caller decides what to show.
 */
#include "report/ReportResources.h"

#include "model/JobLimits.h"
#include "support/EmbeddedFile.h"
#include "support/TextFormat.h"

// Generated at build time from res/templates/.
std::span<const EmbeddedFile> EmbeddedTemplates();

namespace {

constexpr ReportPair kCoordinatorPair{402, 402};
constexpr ReportPair kBasCarPair{221, 403};
constexpr ReportPair kHvCarPair{222, 207};
constexpr ReportPair kMdxCarPair{223, 216};

std::optional<std::string_view> Find(const char* pattern, int number)
{
    const std::string_view data = FindEmbeddedFile(EmbeddedTemplates(), StrPrintf(pattern, number));
    // A null data pointer means not found; testing for an empty text instead would also reject a
    // file that exists with no content.
    if (data.data() == nullptr) {
        return std::nullopt;
    }
    return data;
}

} // namespace

std::optional<ReportPair> ReportPairFor(int equipment, Edition edition)
{
    if (equipment == 0) {
        return kCoordinatorPair;
    }
    if (equipment < 1 || equipment > kMaxCars) {
        return std::nullopt;
    }
    switch (edition) {
    case Edition::BAS:
        return kBasCarPair;
    case Edition::HV:
        return kHvCarPair;
    case Edition::MDX:
        return kMdxCarPair;
    default:
        return std::nullopt;
    }
}

std::optional<std::string_view> ReportTemplateText(int number)
{
    return Find("templates/template-%d.txt", number);
}

std::optional<std::string_view> ReportParameterText(int number)
{
    return Find("templates/params-%d.txt", number);
}

std::string ReportResourceMessage(const char* type, int number)
{
    return StrPrintf("No se puede cargar el recurso %s %d.", type, number);
}
