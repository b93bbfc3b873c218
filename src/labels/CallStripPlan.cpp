#include "labels/CallStripPlan.h"

#include "support/StringTable.h"

#include <array>
#include <span>

namespace {

// Bracket captions of the string table.
constexpr int kTextExternalCalls = 36000; // "LLAMADAS EXTERNAS"
constexpr int kTextCarCalls = 36001;      // "LLAMADAS DE CABINA"
constexpr int kTextCalls = 36002;         // "LLAMADAS"
constexpr int kTextUpCalls = 36003;       // "LLAMADAS ASCENDENTES"
constexpr int kTextDownCalls = 36004;     // "LLAMADAS DESCENDENTES"
constexpr int kTextUpShort = 36005;       // "ASCEND."

// The two-sided (MDX) captions have no number of their own; the blanks before the side letter are theirs.
constexpr const char* kFloorCallsSideB = "LLAMADAS DE PISO LADO  B";
constexpr const char* kCarCallsSideB = "LLAMADAS DE CABINA LADO  B";
constexpr const char* kFloorCallsSideA = "LLAMADAS DE PISO LADO  A";
constexpr const char* kCarCallsSideA = "LLAMADAS DE CABINA LADO  A";
// Strips 0 to 5 of the six-run MDX configuration, each under its own bracket.
constexpr std::array<const char*, kCallStripCount> kSixRunCaptions = {
    "ASCENDENTES LADO B", "DESCENDENTES LADO B", "CABINA LADO B",
    "ASCENDENTES LADO A", "DESCENDENTES LADO A", "CABINA LADO A",
};

/// Where a run's limit comes from.
enum class Limit
{
    Stops,        // the job's number of stops
    StopsLessOne, // one less (the top stop has no up call)
};

struct RunRow
{
    int first, last, strip, position;
    Limit limit = Limit::Stops;
};

/// A caption is a string-table number or, when that is 0, a literal.
struct BracketRow
{
    int firstStrip, lastStrip, skipStart, skipEnd;
    int captionText;
    const char* captionLiteral = nullptr;
};

struct TableRow
{
    int value;
    std::span<const RunRow> runs;
    std::span<const BracketRow> brackets;
};

// ---- car label, editions BAS and HV -------------------------------------------------------------------

constexpr RunRow kCar0Runs[] = {{24, 1, 0, 0}, {24, 1, 3, 0}};
constexpr BracketRow kCar0Brackets[] = {{0, 2, 0, 0, kTextExternalCalls}, {3, 5, 0, 0, kTextCarCalls}};
constexpr RunRow kCar1Runs[] = {{40, 1, 1, 0}};
constexpr BracketRow kCar1Brackets[] = {{1, 5, 0, 0, kTextCalls}};
constexpr RunRow kCar2Runs[] = {{40, 1, 1, 0}};
constexpr BracketRow kCar2Brackets[] = {{1, 5, 0, 0, kTextCarCalls}};
// Value 3's up-call run depends on the number of stops; it is built in PlanCar.
constexpr RunRow kCar3Runs[] = {{16, 2, 2, 0}, {16, 1, 4, 0}};
constexpr BracketRow kCar3Brackets[] = {
    {0, 1, 1, 0, kTextUpCalls}, {2, 3, 0, 1, kTextDownCalls}, {4, 5, 0, 0, kTextCarCalls}};
constexpr RunRow kCar4Runs[] = {{3, 1, 0, 0}, {23, 2, 0, 3}, {23, 1, 3, 1}};
constexpr BracketRow kCar4Brackets[] = {
    {0, 0, 0, 5, kTextUpShort}, {0, 3, 3, 7, kTextDownCalls}, {3, 5, 1, 0, kTextCarCalls}};
constexpr RunRow kCar5Runs[] = {{16, 1, 0, 0}, {32, 1, 2, 0}};
constexpr BracketRow kCar5Brackets[] = {{0, 1, 0, 0, kTextUpCalls}, {2, 5, 0, 0, kTextCarCalls}};
constexpr RunRow kCar6Runs[] = {{8, 1, 0, 0}, {40, 1, 1, 0}};
constexpr BracketRow kCar6Brackets[] = {{0, 0, 0, 0, kTextUpShort}, {1, 5, 0, 0, kTextCarCalls}};

constexpr TableRow kCarTable[] = {
    {0, kCar0Runs, kCar0Brackets}, {1, kCar1Runs, kCar1Brackets}, {2, kCar2Runs, kCar2Brackets},
    {3, kCar3Runs, kCar3Brackets}, {4, kCar4Runs, kCar4Brackets}, {5, kCar5Runs, kCar5Brackets},
    {6, kCar6Runs, kCar6Brackets},
};

// ---- car label's expansion-board block, editions BAS and HV ------------------------------------------

constexpr RunRow kCarExp2Runs[] = {{40, 1, 1, 0}};
constexpr BracketRow kCarExp2Brackets[] = {{1, 5, 0, 0, kTextExternalCalls}};
constexpr RunRow kCarExp5Runs[] = {{31, 17, 0, 1}, {32, 2, 2, 0}};
constexpr BracketRow kCarExp5Brackets[] = {{0, 1, 1, 0, kTextUpCalls}, {2, 5, 0, 1, kTextDownCalls}};
constexpr RunRow kCarExp6Runs[] = {{17, 9, 0, 0}, {40, 2, 1, 1}};
constexpr BracketRow kCarExp6Brackets[] = {{0, 1, 0, 7, kTextUpCalls}, {1, 5, 1, 0, kTextDownCalls}};

constexpr TableRow kCarExpansionTable[] = {
    {0, {}, {}},
    {1, {}, {}},
    {2, kCarExp2Runs, kCarExp2Brackets},
    {3, {}, {}},
    {4, {}, {}},
    {5, kCarExp5Runs, kCarExp5Brackets},
    {6, kCarExp6Runs, kCarExp6Brackets},
};

// ---- car label, edition MDX: two-sided cars -------------------------------------------------------------

// Value 0: four runs of twelve stops; the expansion board carries stops 24 down to 13 the same way.
constexpr BracketRow kMdx0Brackets[] = {
    {0, 1, 0, 4, 0, kFloorCallsSideB},
    {1, 2, 4, 0, 0, kCarCallsSideB},
    {3, 4, 0, 4, 0, kFloorCallsSideA},
    {4, 5, 4, 0, 0, kCarCallsSideA},
};
constexpr int kMdx0RunStarts[][2] = {{0, 0}, {1, 4}, {3, 0}, {4, 4}}; // (strip, position)

// ---- external-call label ------------------------------------------------------------------------------

constexpr RunRow kExt0Runs[] = {{24, 1, 0, 0, Limit::StopsLessOne}, {25, 2, 3, 0}};
constexpr BracketRow kExt0Brackets[] = {{0, 2, 0, 0, kTextUpCalls}, {3, 5, 0, 0, kTextDownCalls}};
constexpr RunRow kExt1Runs[] = {{9, 1, 0, 0}, {40, 2, 1, 1}};
constexpr BracketRow kExt1Brackets[] = {{0, 1, 0, 7, kTextUpShort}, {1, 5, 1, 0, kTextDownCalls}};
constexpr RunRow kExt2Runs[] = {{40, 2, 1, 0}};
constexpr BracketRow kExt2Brackets[] = {{1, 5, 0, 1, kTextDownCalls}};
constexpr RunRow kExt3Runs[] = {{40, 1, 1, 0}};
constexpr BracketRow kExt3Brackets[] = {{1, 5, 0, 0, kTextCalls}};

constexpr TableRow kExternalTable[] = {
    {0, kExt0Runs, kExt0Brackets},
    {1, kExt1Runs, kExt1Brackets},
    {2, kExt2Runs, kExt2Brackets},
    {3, kExt3Runs, kExt3Brackets},
};

// ---- external-call label's expansion-board block ----------------------------------------------------

constexpr RunRow kExtExp2Runs[] = {{39, 1, 1, 1, Limit::StopsLessOne}};
constexpr BracketRow kExtExp2Brackets[] = {{1, 5, 1, 0, kTextUpCalls}};

constexpr TableRow kExternalExpansionTable[] = {
    {0, {}, {}},
    {1, {}, {}},
    {2, kExtExp2Runs, kExtExp2Brackets},
    {3, {}, {}},
};

// ---- building plans -----------------------------------------------------------------------------------

CallRun MakeRun(const RunRow& row, int stopCount)
{
    return {row.first, row.last, row.strip, row.position,
            row.limit == Limit::Stops ? stopCount : stopCount - 1};
}

CallBracket MakeBracket(int index, const BracketRow& row)
{
    return {
        index,         row.firstStrip,
        row.lastStrip, row.skipStart,
        row.skipEnd,   row.captionText != 0 ? LoadText(row.captionText) : std::string(row.captionLiteral)};
}

std::optional<CallStripPlan> PlanFromTable(std::span<const TableRow> table, int value, int stopCount)
{
    for (const TableRow& row : table) {
        if (row.value != value) {
            continue;
        }
        CallStripPlan plan;
        for (const RunRow& run : row.runs) {
            plan.runs.push_back(MakeRun(run, stopCount));
        }
        int index = 0;
        for (const BracketRow& bracket : row.brackets) {
            plan.brackets.push_back(MakeBracket(index++, bracket));
        }
        return plan;
    }
    return std::nullopt;
}

std::optional<CallStripPlan> PlanCar(int value, int stopCount)
{
    std::optional<CallStripPlan> plan = PlanFromTable(kCarTable, value, stopCount);
    if (plan && value == 3) {
        // Up calls of every stop but the top one, ending at strip 1 position 7.
        const int n = stopCount;
        const CallRun up = n < 10 ? CallRun{n - 1, 1, 1, 9 - n, n} : CallRun{n - 1, 1, 0, 17 - n, n};
        plan->runs.insert(plan->runs.begin(), up);
    }
    return plan;
}

/// MDX value 0 (twelve stops a run, from `top` down) or value 1 (eight a run, from `top` down).
CallStripPlan PlanMdx(int value, int top, int stopCount)
{
    CallStripPlan plan;
    if (value == 0) {
        for (int k = 0; k < 4; ++k) {
            plan.runs.push_back({top, top - 11, kMdx0RunStarts[k][0], kMdx0RunStarts[k][1], stopCount});
            plan.brackets.push_back(MakeBracket(k, kMdx0Brackets[k]));
        }
    } else {
        for (int k = 0; k < kCallStripCount; ++k) {
            plan.runs.push_back({top, top - 7, k, 0, stopCount});
            plan.brackets.push_back({k, k, k, 0, 0, kSixRunCaptions[k]});
        }
    }
    return plan;
}

std::optional<CallStripPlan> PlanCarMdx(bool expansion, int value, int stopCount)
{
    if (value == 0) {
        return PlanMdx(0, expansion ? 24 : 12, stopCount);
    }
    if (value == 1) {
        return PlanMdx(1, expansion ? 16 : 8, stopCount);
    }
    // Any other value empties the strips and keeps the brackets.
    CallStripPlan plan;
    plan.placeBrackets = false;
    return plan;
}

} // namespace

int CallStripBracketCount(CallStripHost host)
{
    switch (host) {
    case CallStripHost::CarLabel:
    case CallStripHost::CarExpansion:
        return 6;
    case CallStripHost::ExternalLabel:
        return 2;
    case CallStripHost::ExternalExpansion:
        return 1;
    }
    return 0;
}

std::optional<CallStripPlan> PlanCallStrips(Edition edition, CallStripHost host, int value, int stopCount)
{
    switch (host) {
    case CallStripHost::CarLabel:
        if (edition == Edition::MDX) {
            return PlanCarMdx(false, value, stopCount);
        }
        return PlanCar(value, stopCount);
    case CallStripHost::CarExpansion:
        if (edition == Edition::MDX) {
            return PlanCarMdx(true, value, stopCount);
        }
        return PlanFromTable(kCarExpansionTable, value, stopCount);
    case CallStripHost::ExternalLabel:
        return PlanFromTable(kExternalTable, value, stopCount);
    case CallStripHost::ExternalExpansion: {
        std::optional<CallStripPlan> plan = PlanFromTable(kExternalExpansionTable, value, stopCount);
        if (plan) {
            plan->firstStripVisible = value != 2;
        }
        return plan;
    }
    }
    return std::nullopt;
}
