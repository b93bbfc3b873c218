#pragma once

#include "support/Edition.h"

#include <optional>
#include <string>
#include <string_view>

/// Resource types of the compiled-in report texts, as the messages name them.
inline constexpr const char* kTemplateResourceType = "TEMPLATE";
inline constexpr const char* kParameterResourceType = "PARAMETROS";

/// The template and parameter list that serve one controller's report.
struct ReportPair
{
    int templateNumber = 0;
    int parameterNumber = 0;
};

/// The pair of equipment 0 (the coordinator: the same pair in every edition) or 1 to 6 (a car controller:
/// the pair of the edition). None for another equipment number or, for a car, an unknown edition.
std::optional<ReportPair> ReportPairFor(int equipment, Edition edition);

/// The compiled-in template or parameter list of that number (UTF-8 text), or none.
std::optional<std::string_view> ReportTemplateText(int number);
std::optional<std::string_view> ReportParameterText(int number);

/// The message shown when a report resource cannot be found.
std::string ReportResourceMessage(const char* type, int number);
