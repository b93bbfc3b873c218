// The call terminal strips: which stop lands on which terminal, which brackets show where, for the
// main boards and expansion boards of the car and external-call labels in every edition.

#include "LabelJobFixture.h"

#include "labels/CBloqueBornes.h"
#include "labels/CBloqueExpansion.h"
#include "labels/CBornera.h"
#include "labels/CBorneraLlamadas.h"
#include "labels/CEtiquetaCabina.h"
#include "labels/CEtiquetaExternas.h"
#include "labels/CLlave.h"
#include "model/GeneralConfig.h"
#include "support/StringTable.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int kLargeRight = 850;
constexpr int kBase = 127;

/// Consecutive terminals from `index` (strip × 8 + position) on, holding stops `first` down to `last`.
struct Run
{
    int index;
    int first;
    int last;
};

/// A bracket as it should stand: over y = start to end on the line x = R - 85.
struct Bracket
{
    int start;
    int end;
    int captionText; // string-table number, or 0 with `literal`
    const char* literal = nullptr;

    std::string Caption() const { return captionText != 0 ? LoadText(captionText) : literal; }
};

struct Case
{
    const char* name;
    Edition edition;
    CallStripHost host;
    int layout;
    int stops;
    std::vector<Run> runs;
    std::vector<std::optional<Bracket>> brackets; // one per bracket of the host; nullopt: hidden
};

void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

std::array<std::string, kCallTerminalCount> Expected(const std::vector<Run>& runs)
{
    std::array<std::string, kCallTerminalCount> names{};
    for (const Run& run : runs) {
        int index = run.index;
        for (int stop = run.first; stop >= run.last; --stop) {
            names[static_cast<size_t>(index++)] = std::to_string(stop);
        }
    }
    return names;
}

std::array<std::string, kCallTerminalCount> Actual(const CBorneraLlamadas& strips)
{
    std::array<std::string, kCallTerminalCount> names{};
    for (int k = 0; k < kCallStripCount; ++k) {
        for (int i = 0; i < kCallStripTerminals; ++i) {
            names[static_cast<size_t>(k * 8 + i)] = strips.GetTerminalText(k, i);
        }
    }
    return names;
}

// y of the top of strip k, and of its bottom
constexpr int Top(int k)
{
    return kBase + 212 * k;
}
constexpr int Bottom(int k)
{
    return kBase + 196 + 212 * k;
}
// a bracket leaving out s terminals at its start, or e at its end
constexpr int SkipStart(int k, int s)
{
    return Top(k) + 22 * s + 14;
}
constexpr int SkipEnd(int k, int e)
{
    return Bottom(k) - (22 * e + 14);
}

const std::vector<Case> kCases = {
    // Stops 10 down to 1 in positions 14 to 23 of each 24-terminal run; the first 14 stay empty.
    {"HvCar0TenStops",
     Edition::HV,
     CallStripHost::CarLabel,
     0,
     10,
     {{14, 10, 1}, {24 + 14, 10, 1}},
     {Bracket{Top(0), Bottom(2), 36000}, Bracket{Top(3), Bottom(5), 36001}, std::nullopt, std::nullopt,
      std::nullopt, std::nullopt}},
    {"BasCar1",
     Edition::BAS,
     CallStripHost::CarLabel,
     1,
     40,
     {{8, 40, 1}},
     {Bracket{Top(1), Bottom(5), 36002}, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
      std::nullopt}},
    // The up-call run ends at strip 1 position 7 and has no call for the top stop.
    {"HvCar3SixteenStops",
     Edition::HV,
     CallStripHost::CarLabel,
     3,
     16,
     {{1, 15, 1}, {16, 16, 2}, {32, 16, 1}},
     {Bracket{SkipStart(0, 1), Bottom(1), 36003}, Bracket{Top(2), SkipEnd(3, 1), 36004},
      Bracket{Top(4), Bottom(5), 36001}, std::nullopt, std::nullopt, std::nullopt}},
    {"HvCar3SixStops",
     Edition::HV,
     CallStripHost::CarLabel,
     3,
     6,
     {{8 + 3, 5, 1}, {16 + 10, 6, 2}, {32 + 10, 6, 1}},
     {Bracket{SkipStart(0, 1), Bottom(1), 36003}, Bracket{Top(2), SkipEnd(3, 1), 36004},
      Bracket{Top(4), Bottom(5), 36001}, std::nullopt, std::nullopt, std::nullopt}},
    // Up calls of stops 3, 2, 1; down calls from strip 0 position 3 for stops 23 down to 2, those above 10
    // empty; car calls from strip 3 position 1.
    {"HvCar4TenStops",
     Edition::HV,
     CallStripHost::CarLabel,
     4,
     10,
     {{0, 3, 1}, {3 + 13, 10, 2}, {25 + 13, 10, 1}},
     {Bracket{Top(0), SkipEnd(0, 5), 36005}, Bracket{SkipStart(0, 3), SkipEnd(3, 7), 36004},
      Bracket{SkipStart(3, 1), Bottom(5), 36001}, std::nullopt, std::nullopt, std::nullopt}},
    {"BasCar5",
     Edition::BAS,
     CallStripHost::CarLabel,
     5,
     32,
     {{0, 16, 1}, {16, 32, 1}},
     {Bracket{Top(0), Bottom(1), 36003}, Bracket{Top(2), Bottom(5), 36001}, std::nullopt, std::nullopt,
      std::nullopt, std::nullopt}},
    {"HvCar6",
     Edition::HV,
     CallStripHost::CarLabel,
     6,
     40,
     {{0, 8, 1}, {8, 40, 1}},
     {Bracket{Top(0), Bottom(0), 36005}, Bracket{Top(1), Bottom(5), 36001}, std::nullopt, std::nullopt,
      std::nullopt, std::nullopt}},
    // Two-sided cars: stops 5 down to 1 from strip 0 position 7 to strip 1 position 3, and likewise in
    // the other three runs of twelve.
    {"MdxCar0FiveStops",
     Edition::MDX,
     CallStripHost::CarLabel,
     0,
     5,
     {{7, 5, 1}, {12 + 7, 5, 1}, {24 + 7, 5, 1}, {36 + 7, 5, 1}},
     {Bracket{Top(0), SkipEnd(1, 4), 0, "LLAMADAS DE PISO LADO  B"},
      Bracket{SkipStart(1, 4), Bottom(2), 0, "LLAMADAS DE CABINA LADO  B"},
      Bracket{Top(3), SkipEnd(4, 4), 0, "LLAMADAS DE PISO LADO  A"},
      Bracket{SkipStart(4, 4), Bottom(5), 0, "LLAMADAS DE CABINA LADO  A"}, std::nullopt, std::nullopt}},
    {"MdxCar1",
     Edition::MDX,
     CallStripHost::CarLabel,
     1,
     8,
     {{0, 8, 1}, {8, 8, 1}, {16, 8, 1}, {24, 8, 1}, {32, 8, 1}, {40, 8, 1}},
     {Bracket{Top(0), Bottom(0), 0, "ASCENDENTES LADO B"},
      Bracket{Top(1), Bottom(1), 0, "DESCENDENTES LADO B"}, Bracket{Top(2), Bottom(2), 0, "CABINA LADO B"},
      Bracket{Top(3), Bottom(3), 0, "ASCENDENTES LADO A"},
      Bracket{Top(4), Bottom(4), 0, "DESCENDENTES LADO A"}, Bracket{Top(5), Bottom(5), 0, "CABINA LADO A"}}},
    // Car expansion board: up calls of stops 17 to 31 and down calls of 2 to 32.
    {"BasCarExpansion5",
     Edition::BAS,
     CallStripHost::CarExpansion,
     5,
     32,
     {{1, 31, 17}, {16, 32, 2}},
     {Bracket{SkipStart(0, 1), Bottom(1), 36003}, Bracket{Top(2), SkipEnd(5, 1), 36004}, std::nullopt,
      std::nullopt, std::nullopt, std::nullopt}},
    {"HvCarExpansion6",
     Edition::HV,
     CallStripHost::CarExpansion,
     6,
     40,
     {{0, 17, 9}, {9, 40, 2}},
     {Bracket{Top(0), SkipEnd(1, 7), 36003}, Bracket{SkipStart(1, 1), Bottom(5), 36004}, std::nullopt,
      std::nullopt, std::nullopt, std::nullopt}},
    {"HvCarExpansion3Empty",
     Edition::HV,
     CallStripHost::CarExpansion,
     3,
     16,
     {},
     {std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt}},
    {"MdxCarExpansion0",
     Edition::MDX,
     CallStripHost::CarExpansion,
     0,
     20,
     {{4, 20, 13}, {12 + 4, 20, 13}, {24 + 4, 20, 13}, {36 + 4, 20, 13}},
     {Bracket{Top(0), SkipEnd(1, 4), 0, "LLAMADAS DE PISO LADO  B"},
      Bracket{SkipStart(1, 4), Bottom(2), 0, "LLAMADAS DE CABINA LADO  B"},
      Bracket{Top(3), SkipEnd(4, 4), 0, "LLAMADAS DE PISO LADO  A"},
      Bracket{SkipStart(4, 4), Bottom(5), 0, "LLAMADAS DE CABINA LADO  A"}, std::nullopt, std::nullopt}},
    {"MdxCarExpansion1",
     Edition::MDX,
     CallStripHost::CarExpansion,
     1,
     12,
     {{4, 12, 9}, {12, 12, 9}, {20, 12, 9}, {28, 12, 9}, {36, 12, 9}, {44, 12, 9}},
     {Bracket{Top(0), Bottom(0), 0, "ASCENDENTES LADO B"},
      Bracket{Top(1), Bottom(1), 0, "DESCENDENTES LADO B"}, Bracket{Top(2), Bottom(2), 0, "CABINA LADO B"},
      Bracket{Top(3), Bottom(3), 0, "ASCENDENTES LADO A"},
      Bracket{Top(4), Bottom(4), 0, "DESCENDENTES LADO A"}, Bracket{Top(5), Bottom(5), 0, "CABINA LADO A"}}},
    // External-call controller: the top stop has no up call.
    {"External0",
     Edition::HV,
     CallStripHost::ExternalLabel,
     0,
     16,
     {{9, 15, 1}, {24 + 9, 16, 2}},
     {Bracket{Top(0), Bottom(2), 36003}, Bracket{Top(3), Bottom(5), 36004}}},
    {"External1",
     Edition::BAS,
     CallStripHost::ExternalLabel,
     1,
     40,
     {{0, 9, 1}, {9, 40, 2}},
     {Bracket{Top(0), SkipEnd(1, 7), 36005}, Bracket{SkipStart(1, 1), Bottom(5), 36004}}},
    // Stops 10 down to 2 from strip 4 position 6 to strip 5 position 6.
    {"External2TenStops",
     Edition::HV,
     CallStripHost::ExternalLabel,
     2,
     10,
     {{38, 10, 2}},
     {Bracket{Top(1), SkipEnd(5, 1), 36004}, std::nullopt}},
    {"External3",
     Edition::MDX,
     CallStripHost::ExternalLabel,
     3,
     40,
     {{8, 40, 1}},
     {Bracket{Top(1), Bottom(5), 36002}, std::nullopt}},
    // The expansion board: stops 9 down to 1 from strip 4 position 7 to strip 5 position 7.
    {"ExternalExpansion2TenStops",
     Edition::HV,
     CallStripHost::ExternalExpansion,
     2,
     10,
     {{39, 9, 1}},
     {Bracket{SkipStart(1, 1), Bottom(5), 36003}}},
    {"ExternalExpansion1Empty", Edition::HV, CallStripHost::ExternalExpansion, 1, 40, {}, {std::nullopt}},
};

class CallStripTableTest : public ::testing::TestWithParam<Case>
{
};

TEST_P(CallStripTableTest, FillsTerminalsAndPlacesBrackets)
{
    const Case& c = GetParam();
    auto job = LabelJob(c.edition);
    NumberStops(*job);
    SetInt(*job, kG + "Cantidad de paradas", c.stops);

    CBorneraLlamadas strips(kLargeRight, LabelSize::Large, c.host);
    // Start from a full element, so that the refresh must also clear what it does not write.
    strips.Fill(40, 1, 0, 0, 40, std::vector<std::string>(40, "x"));
    for (int i = 0; i < strips.GetBracketCount(); ++i) {
        strips.PlaceBracket(i, 0, 5, 0, 0, "old");
    }
    strips.Refresh(c.edition, job->General(), c.layout);

    EXPECT_EQ(Actual(strips), Expected(c.runs));
    ASSERT_EQ(static_cast<size_t>(strips.GetBracketCount()), c.brackets.size());
    for (int i = 0; i < strips.GetBracketCount(); ++i) {
        const CLlave& bracket = strips.Bracket(i);
        const std::optional<Bracket>& expected = c.brackets[static_cast<size_t>(i)];
        SCOPED_TRACE("bracket " + std::to_string(i));
        EXPECT_EQ(bracket.IsVisible(), expected.has_value());
        if (expected) {
            EXPECT_EQ(bracket.GetLinePosition(), kLargeRight - 85);
            EXPECT_EQ(bracket.GetStart(), expected->start);
            EXPECT_EQ(bracket.GetEnd(), expected->end);
            EXPECT_EQ(bracket.GetCaption(), expected->Caption());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Tables, CallStripTableTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.name);
                         });

// ---- values the tables do not name ----------------------------------------------------------------------

struct KeptCase
{
    const char* name;
    Edition edition;
    CallStripHost host;
    int value;
    bool namesKept;    // false: emptied
    bool bracketsKept; // false: every bracket hidden
};

void PrintTo(const KeptCase& c, std::ostream* os)
{
    *os << c.name;
}

class CallStripUnknownValueTest : public ::testing::TestWithParam<KeptCase>
{
};

TEST_P(CallStripUnknownValueTest, LeavesOrEmptiesTheStrips)
{
    const KeptCase& c = GetParam();
    auto job = LabelJob(c.edition);
    NumberStops(*job);
    SetInt(*job, kG + "Cantidad de paradas", 40);
    CBorneraLlamadas strips(kLargeRight, LabelSize::Large, c.host);
    // A value that fills something: 1 on the main boards and the MDX expansion board, 2 on the others.
    const bool expansion =
        c.host == CallStripHost::CarExpansion || c.host == CallStripHost::ExternalExpansion;
    const int named = expansion && c.edition != Edition::MDX ? 2 : 1;
    strips.Refresh(c.edition, job->General(), named);
    const auto before = Actual(strips);
    std::vector<bool> visible;
    std::vector<int> starts;
    for (int i = 0; i < strips.GetBracketCount(); ++i) {
        visible.push_back(strips.Bracket(i).IsVisible());
        starts.push_back(strips.Bracket(i).GetStart());
    }
    ASSERT_NE(before, Expected({}));

    strips.Refresh(c.edition, job->General(), c.value);

    EXPECT_EQ(Actual(strips), c.namesKept ? before : Expected({}));
    for (int i = 0; i < strips.GetBracketCount(); ++i) {
        EXPECT_EQ(strips.Bracket(i).IsVisible(), c.bracketsKept && visible[static_cast<size_t>(i)]) << i;
        EXPECT_EQ(strips.Bracket(i).GetStart(), starts[static_cast<size_t>(i)]) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Values, CallStripUnknownValueTest,
    ::testing::Values(
        KeptCase{"HvCarAboveSix", Edition::HV, CallStripHost::CarLabel, 7, true, true},
        KeptCase{"BasCarNegative", Edition::BAS, CallStripHost::CarLabel, -1, true, true},
        KeptCase{"BasCarExpansionAboveSix", Edition::BAS, CallStripHost::CarExpansion, 9, true, true},
        KeptCase{"MdxCarAboveOne", Edition::MDX, CallStripHost::CarLabel, 2, false, true},
        KeptCase{"MdxCarExpansionAboveOne", Edition::MDX, CallStripHost::CarExpansion, 6, false, true},
        KeptCase{"ExternalAboveThree", Edition::HV, CallStripHost::ExternalLabel, 4, true, true},
        KeptCase{"ExternalExpansionAboveThree", Edition::BAS, CallStripHost::ExternalExpansion, 5, true,
                 true}),
    [](const ::testing::TestParamInfo<KeptCase>& info) { return std::string(info.param.name); });

// ---- geometry
// ----------------------------------------------------------------------------------------------

TEST(CallStripGeometry, StripsBlocksAndBracketLineFollowTheRightEdgeAndBase)
{
    struct Geometry
    {
        int right;
        LabelSize size;
        int base;
    };
    for (const Geometry g : {Geometry{850, LabelSize::Large, 127}, Geometry{739, LabelSize::Large, 127},
                             Geometry{515, LabelSize::Small, 10}, Geometry{695, LabelSize::Small, 10}}) {
        SCOPED_TRACE(g.right);
        CBorneraLlamadas strips(g.right, g.size, CallStripHost::CarLabel);
        EXPECT_EQ(strips.GetBase(), g.base);
        for (int k = 0; k < kCallStripCount; ++k) {
            const CBornera& strip = strips.Strip(k);
            EXPECT_EQ(strip.GetOrientation(), 0);
            ASSERT_EQ(strip.GetTerminalCount(), 8);
            // Names right-aligned, ending 50 units inside the edge, 22 apart from B + 13 + 212k.
            EXPECT_EQ(strip.TerminalBox(0), (LabelRect{g.right - 150, g.base + 13 + 212 * k, g.right - 50,
                                                       g.base + 13 + 212 * k + 21}));
            EXPECT_EQ(strip.TerminalBox(7).top, g.base + 13 + 212 * k + 7 * 22);
            const CBloqueBornes& block = strips.TerminalBlock(k);
            EXPECT_EQ(block.GetScrewCount(), 8);
            EXPECT_EQ(block.GetChild(0).GetRect(),
                      (LabelRect{g.right - 40, g.base + 212 * k, g.right - 15, g.base + 196 + 212 * k}));
            // Screw i at (R - 28, B + 21 + 22i + 212k), radius 7.
            EXPECT_EQ(block.GetChild(1 + 7).GetRect(),
                      (LabelRect{g.right - 35, g.base + 21 + 154 + 212 * k - 7, g.right - 21,
                                 g.base + 21 + 154 + 212 * k + 7}));
        }
        strips.PlaceBracket(0, 2, 3, 2, 0, "X");
        EXPECT_EQ(strips.Bracket(0).GetLinePosition(), g.right - 85);
        EXPECT_EQ(strips.Bracket(0).GetStart(), g.base + 424 + 44 + 14);
        EXPECT_EQ(strips.Bracket(0).GetEnd(), g.base + 196 + 636);
    }
}

TEST(CallStripGeometry, BracketCountsPerHost)
{
    EXPECT_EQ(CBorneraLlamadas(850, LabelSize::Large, CallStripHost::CarLabel).GetBracketCount(), 6);
    EXPECT_EQ(CBorneraLlamadas(739, LabelSize::Large, CallStripHost::CarExpansion).GetBracketCount(), 6);
    EXPECT_EQ(CBorneraLlamadas(850, LabelSize::Large, CallStripHost::ExternalLabel).GetBracketCount(), 2);
    EXPECT_EQ(CBorneraLlamadas(739, LabelSize::Large, CallStripHost::ExternalExpansion).GetBracketCount(), 1);
    // Built empty, with every bracket hidden.
    CBorneraLlamadas strips(850, LabelSize::Large, CallStripHost::CarLabel);
    EXPECT_EQ(Actual(strips), Expected({}));
    for (int i = 0; i < 6; ++i) {
        EXPECT_FALSE(strips.Bracket(i).IsVisible());
    }
}

// ---- Fill ------------------------------------------------------------------------------------------------

TEST(CallStripFill, SkipsStopsAboveTheLimitAndIgnoresTerminalsBeyondTheLastStrip)
{
    CBorneraLlamadas strips(850, LabelSize::Large, CallStripHost::CarLabel);
    std::vector<std::string> names;
    for (int s = 1; s <= 40; ++s) {
        names.push_back("n" + std::to_string(s));
    }
    // From strip 5 position 5: stops 9, 8, 7 land there, 6 and below fall off the end.
    strips.Fill(9, 1, 5, 5, 8, names);
    EXPECT_EQ(strips.GetTerminalText(5, 5), ""); // stop 9 is above the limit, but takes its terminal
    EXPECT_EQ(strips.GetTerminalText(5, 6), "n8");
    EXPECT_EQ(strips.GetTerminalText(5, 7), "n7");
    // A stop without a name gives an empty terminal.
    strips.Fill(3, 1, 0, 0, 40, std::vector<std::string>{"a", "b"});
    EXPECT_EQ(strips.GetTerminalText(0, 0), "");
    EXPECT_EQ(strips.GetTerminalText(0, 1), "b");
    EXPECT_EQ(strips.GetTerminalText(0, 2), "a");
}

TEST(CallStripFill, UpCallRunOfConfigurationThreeStartsBeforeTheStripsForManyStops)
{
    // With more stops than the configuration is meant for, the run would start before strip 0: the
    // stops that fall before it are dropped and the run still ends at strip 1 position 7.
    auto job = LabelJob(Edition::HV);
    NumberStops(*job);
    SetInt(*job, kG + "Cantidad de paradas", 20);
    CBorneraLlamadas strips(850, LabelSize::Large, CallStripHost::CarLabel);
    strips.Refresh(Edition::HV, job->General(), 3);
    EXPECT_EQ(strips.GetTerminalText(0, 0), "16");
    EXPECT_EQ(strips.GetTerminalText(1, 7), "1");
}

// ---- on the labels ---------------------------------------------------------------------------------------

TEST(CallStripOnLabels, CarLabelRefreshesBothBoardsFromItsTerminalConfiguration)
{
    auto job = LabelJob(Edition::BAS);
    NumberStops(*job);
    SetInt(*job, kG + "Cantidad de paradas", 32);
    SetInt(*job, K(2) + "Configuración de bornes", 5);
    CEtiquetaCabina label(Edition::BAS, LabelDefinition(Edition::BAS), 2, 1);
    label.Refresh(*job);
    EXPECT_EQ(label.CallStrips().GetRight(), 850);
    EXPECT_EQ(label.CallStrips().GetTerminalText(0, 0), "16");
    EXPECT_EQ(label.CallStrips().GetTerminalText(2, 0), "32");
    // The expansion board is refreshed although it is not shown.
    EXPECT_FALSE(label.Expansion().IsVisible());
    EXPECT_EQ(label.Expansion().CallStrips().GetRight(), 739);
    EXPECT_EQ(label.Expansion().CallStrips().GetBase(), 127);
    EXPECT_EQ(label.Expansion().CallStrips().GetTerminalText(0, 1), "31");
    EXPECT_EQ(label.Expansion().CallStrips().GetTerminalText(5, 6), "2");
}

TEST(CallStripOnLabels, SmallCarLabelUsesItsOwnBaseLine)
{
    auto job = LabelJob(Edition::HV);
    NumberStops(*job);
    SetInt(*job, K(1) + "Configuración de bornes", 1);
    CEtiquetaCabina label(Edition::HV, LabelDefinition(Edition::HV), 1, 4);
    label.Refresh(*job);
    EXPECT_EQ(label.CallStrips().GetRight(), 515);
    EXPECT_EQ(label.CallStrips().GetBase(), 10);
    EXPECT_EQ(label.CallStrips().Bracket(0).GetLinePosition(), 430);
    EXPECT_EQ(label.CallStrips().Bracket(0).GetStart(), 10 + 212);
    EXPECT_EQ(label.Expansion().CallStrips().GetRight(), 695);
    EXPECT_EQ(label.Expansion().CallStrips().GetBase(), 10);
}

TEST(CallStripOnLabels, ExternalLabelTwoTenStopsAndItsExpansionBoard)
{
    auto job = LabelJob(Edition::HV);
    NumberStops(*job);
    SetInt(*job, kG + "Cantidad de paradas", 10);
    SetInt(*job, kQ + "Configuración de bornes", 2);
    CEtiquetaExternas label;
    label.Refresh(*job);
    EXPECT_EQ(Actual(label.CallStrips()), Expected({{38, 10, 2}}));
    const CBorneraLlamadas& expansion = label.Expansion().CallStrips();
    EXPECT_EQ(Actual(expansion), Expected({{39, 9, 1}}));
    EXPECT_FALSE(expansion.Strip(0).IsVisible());
    EXPECT_FALSE(expansion.TerminalBlock(0).IsVisible());
    EXPECT_TRUE(expansion.Strip(1).IsVisible());

    // Another named value shows the expansion board's strip 0 again.
    SetInt(*job, kQ + "Configuración de bornes", 3);
    label.Refresh(*job);
    EXPECT_TRUE(expansion.Strip(0).IsVisible());
    EXPECT_FALSE(expansion.Bracket(0).IsVisible());
    EXPECT_EQ(Actual(expansion), Expected({}));
}

} // namespace
