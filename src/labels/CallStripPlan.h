#pragma once

#include "support/Edition.h"

#include <optional>
#include <string>
#include <vector>

/// Which label element a set of call terminal strips belongs to: the main board of a car label or of
/// the external-call label, or the expansion-board block drawn on either.
enum class CallStripHost
{
    CarLabel,
    CarExpansion,
    ExternalLabel,
    ExternalExpansion,
};

/// The element's strips: six strips of eight terminals, 48 terminals in all.
inline constexpr int kCallStripCount = 6;
inline constexpr int kCallStripTerminals = 8;
inline constexpr int kCallTerminalCount = kCallStripCount * kCallStripTerminals;

/// How many caption brackets the element of `host` carries.
int CallStripBracketCount(CallStripHost host);

/// One run of stop names: stops `first` down to `last` go to consecutive terminals from (strip,
/// position) on; a stop above `limit` leaves its terminal empty but still takes it.
struct CallRun
{
    int first = 0;
    int last = 0;
    int strip = 0;
    int position = 0;
    int limit = 0;

    bool operator==(const CallRun&) const = default;
};

/// One placed bracket: over strips firstStrip to lastStrip, leaving out skipStart terminals at its start
/// and skipEnd at its end.
struct CallBracket
{
    int bracket = 0;
    int firstStrip = 0;
    int lastStrip = 0;
    int skipStart = 0;
    int skipEnd = 0;
    std::string caption;

    bool operator==(const CallBracket&) const = default;
};

/// What one refresh of an element does, in this order: empty all terminals (when `clear`), hide the
/// brackets that `brackets` does not name and place those it names (when `placeBrackets`; otherwise the
/// brackets stay as they were), write the runs, and show or hide strip 0 when `firstStripVisible` says.
struct CallStripPlan
{
    bool clear = true;
    bool placeBrackets = true;
    std::vector<CallRun> runs;
    std::vector<CallBracket> brackets;
    std::optional<bool> firstStripVisible;
};

/// The plan of the element of `host` for the controller's terminal configuration `value` ("Configuración
/// de bornes") in a job of `stopCount` stops; std::nullopt when the value leaves the element exactly as
/// the previous refresh left it. The car elements depend on the edition (MDX has its own tables); the
/// external-call elements do not.
std::optional<CallStripPlan> PlanCallStrips(Edition edition, CallStripHost host, int value, int stopCount);
