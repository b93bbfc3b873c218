// The report of one controller with the shipped templates: which pair serves it, what the variables
// hold, and the layout rules a reader relies on (absent tables, emphasis, the car's own values).

#include "ReportFixture.h"

#include "report/ConfigReport.h"
#include "report/ReportResources.h"

#include <algorithm>
#include <stdexcept>

namespace {

using namespace report_test;

// Eight blanks and 75 dashes, 83 characters in all. Lines are compared whole, so the indentation
// counts.
const std::string kRule = "        " + std::string(75, '-');

// Keeps the outcome and the recorded output together, so a test can check result.ok before it
// looks at the lines.
struct Built
{
    ReportResult result;
    RecordingSink sink;
};

// Equipment 0 is the coordinator and 1 to 6 are the cars. The report is made anew on each call and
// reads the tree as it stands, so values have to be set before. The fixed date text keeps the
// output the same on any day.
Built Build(const JobConfig& root, Edition edition, int equipment)
{
    Built built;
    ConfigReport report(root, EditionDefinition(edition), edition, equipment, "hoy");
    built.result = report.Build(built.sink);
    return built;
}

// The index of the first line equal to `line`, or -1.
int Find(const std::vector<std::string>& lines, const std::string& line)
{
    // The match is exact, with leading and trailing blanks. Tests therefore write 0 <= Find(...)
    // for "present" and -1 for "absent".
    auto it = std::find(lines.begin(), lines.end(), line);
    return it == lines.end() ? -1 : static_cast<int>(it - lines.begin());
}

TEST(ReportPair, ByEquipmentAndEdition)
{
    for (Edition edition : kSelectableEditions) {
        // The coordinator has one pair for the selectable editions, with the same number for
        // template and parameters.
        EXPECT_EQ(402, ReportPairFor(0, edition)->templateNumber);
        EXPECT_EQ(402, ReportPairFor(0, edition)->parameterNumber);
    }
    // A car's pair depends on its edition and not on its number, so different cars are tried: BAS
    // 221/403, HV 222/207, MDX 223/216.
    EXPECT_EQ(221, ReportPairFor(1, Edition::BAS)->templateNumber);
    EXPECT_EQ(403, ReportPairFor(6, Edition::BAS)->parameterNumber);
    EXPECT_EQ(222, ReportPairFor(2, Edition::HV)->templateNumber);
    EXPECT_EQ(207, ReportPairFor(2, Edition::HV)->parameterNumber);
    EXPECT_EQ(223, ReportPairFor(3, Edition::MDX)->templateNumber);
    EXPECT_EQ(216, ReportPairFor(3, Edition::MDX)->parameterNumber);
    // Outside 0 to 6, or without an edition, the lookup gives an empty result, which has to be
    // tested before it is dereferenced.
    EXPECT_FALSE(ReportPairFor(7, Edition::HV));
    EXPECT_FALSE(ReportPairFor(-1, Edition::HV));
    EXPECT_FALSE(ReportPairFor(1, Edition::None));
    // The numbers that the pairs above name, each of which must have a text to load.
    for (int number : {221, 222, 223, 402}) {
        EXPECT_TRUE(ReportTemplateText(number)) << number;
    }
    for (int number : {403, 207, 216, 402}) {
        EXPECT_TRUE(ReportParameterText(number)) << number;
    }
}

TEST(ConfigReport, RefusesAnEquipmentWithoutReport)
{
    auto root = BuildJobTree(Edition::HV, EditionDefinition(Edition::HV));
    // 7 is the first number past the six cars. The lookup has no pair for it, and the constructor
    // throws instead of leaving a report that cannot be built.
    EXPECT_THROW(ConfigReport(*root, EditionDefinition(Edition::HV), Edition::HV, 7, "hoy"),
                 std::invalid_argument);
}

TEST(ConfigReport, VariablesHoldTheCarAndTheDateUnchanged)
{
    auto root = BuildJobTree(Edition::HV, EditionDefinition(Edition::HV));
    ConfigReport coordinator(*root, EditionDefinition(Edition::HV), Edition::HV, 0, "lunes");
    EXPECT_EQ(0, coordinator.Variables().Car().Value());
    EXPECT_EQ("lunes", coordinator.Variables().Date().Value());
    ConfigReport car(*root, EditionDefinition(Edition::HV), Edition::HV, 4, "lunes");
    EXPECT_EQ(4, car.Variables().Car().Value());
    // Values marked changed are shown in red, so filling in the car and the date must not leave
    // that mark.
    EXPECT_FALSE(car.Variables().Car().IsChanged());
    EXPECT_FALSE(car.Variables().Date().IsChanged());
}

// Every shipped report runs through, for every edition and controller, at the defaults and with every
// optional table switched on.
TEST(ConfigReport, EveryShippedReportRunsThrough)
{
    for (Edition edition : kSelectableEditions) {
        // One tree serves both passes: pass 0 sees the defaults, and the changes made at its end
        // are what pass 1 reports on. The same changes after pass 1 have no further effect, as the
        // next edition starts with a new tree.
        auto root = BuildJobTree(edition, EditionDefinition(edition));
        for (int pass = 0; pass < 2; ++pass) {
            for (int equipment = 0; equipment <= 6; ++equipment) {
                const Built built = Build(*root, edition, equipment);
                EXPECT_TRUE(built.result.ok)
                    << EditionName(edition) << " " << equipment << ": " << built.result.detail;
                EXPECT_EQ(std::string::npos, built.sink.Text().find('$'));
                EXPECT_EQ(std::string::npos, built.sink.Text().find("Bogus"));
            }
            SetInt(*root, kG + "\\Cantidad de cabinas", 2);
            SetInt(*root, kG + "\\Cantidad de paradas", 40);
            SetBool(*root, kG + "\\Con Controlador de llamadas externas", true);
            // All six cars are switched, though the count is set to 2, because the reports are
            // built for every car from 1 to 6.
            for (int car = 1; car <= 6; ++car) {
                SetBool(*root, K(car) + "\\Placa de expansión", true);
                SetBool(*root, K(car) + "\\Relés auxiliares en bornera Unidades", true);
            }
            // Linked after the edits and before the next pass builds its reports.
            root->Link();
        }
    }
}

// Car 3's report shows its number and reads every car value from element "2".
TEST(ConfigReport, CarReportReadsItsOwnController)
{
    auto root = BuildJobTree(Edition::HV, EditionDefinition(Edition::HV));
    SetInt(*root, K(3) + "\\Velocidad de la cabina", 123);
    // Another speed for car 1, so a report that read the wrong controller would show 99 and fail.
    SetInt(*root, K(1) + "\\Velocidad de la cabina", 99);
    // The elements under "Cabina" count from 0, so car 3 is "2", while K() takes the car's number
    // itself.
    SetText(*root, kG + "\\Cabina\\2\\Nombre de cabina", "C3");
    const Built built = Build(*root, Edition::HV, 3);
    ASSERT_TRUE(built.result.ok);
    const auto lines = built.sink.Lines();
    EXPECT_LE(0, Find(lines, "        Cabina número:             3 - Nombre: C3"));
    EXPECT_LE(0, Find(lines, "        Velocidad de cabina:       123 m/min"));
}

TEST(ConfigReport, WithoutExpansionBoardTheBaseTableIsFollowedByOneRuleAndBlank)
{
    for (Edition edition : kSelectableEditions) {
        auto root = BuildJobTree(edition, EditionDefinition(edition));
        const Built built = Build(*root, edition, 1);
        ASSERT_TRUE(built.result.ok);
        const auto lines = built.sink.Lines();
        EXPECT_EQ(-1, Find(lines, "        -Relés de placa de expansión:"));
        const int auxiliary = Find(lines, "        -Bornes auxiliares:");
        // Covers the heading not being found (-1) and keeps the three lines read before it inside
        // the list.
        ASSERT_LT(3, auxiliary);
        EXPECT_EQ("", lines[auxiliary - 1]);
        EXPECT_EQ(kRule, lines[auxiliary - 2]);
        // Position 0 means that the line starts so. Only the start of the table's last row, number
        // 10, is compared; the text after the dash is left open.
        EXPECT_EQ(0u, lines[auxiliary - 3].find("          10       0  - "));
        // The last conditional table is absent too: one rule and one blank, then the times.
        const int times = Find(lines, "        - CONFIGURACIÓN DE TIEMPOS");
        // The same check for the table before the times, whose last row is number 04.
        ASSERT_LT(3, times);
        EXPECT_EQ("", lines[times - 1]);
        EXPECT_EQ(kRule, lines[times - 2]);
        EXPECT_EQ(0u, lines[times - 3].find("          04       0  - "));
    }
}

TEST(ConfigReport, WithOneCarTheBatteryStationsAreAbsent)
{
    auto root = BuildJobTree(Edition::MDX, EditionDefinition(Edition::MDX)); // one car
    const Built built = Build(*root, Edition::MDX, 1);
    ASSERT_TRUE(built.result.ok);
    const auto lines = built.sink.Lines();
    EXPECT_EQ(-1, Find(lines, "        - Estaciones en funcionamiento en batería:"));
    const int emergency = Find(lines, "        - Estaciones de emergencia:");
    ASSERT_LT(3, emergency);
    EXPECT_EQ("", lines[emergency - 1]);
    EXPECT_EQ(kRule, lines[emergency - 2]);
    // Compared as a whole, so the blank at the end of the row belongs to the expected text.
    EXPECT_EQ("              0                   0                        0               Cerrada ",
              lines[emergency - 3]);
}

TEST(ConfigReport, WithTwoCarsTheBatteryStationsAreListed)
{
    auto root = BuildJobTree(Edition::HV, EditionDefinition(Edition::HV));
    // The battery table appears with two cars, while the one-car test above expects it to be
    // absent.
    SetInt(*root, kG + "\\Cantidad de cabinas", 2);
    root->Link();
    const Built built = Build(*root, Edition::HV, 1);
    const auto lines = built.sink.Lines();
    const int heading = Find(lines, "        - Estaciones en funcionamiento en batería:");
    ASSERT_LE(0, heading);
    EXPECT_EQ(kRule, lines[heading - 2]); // the isolated table keeps its closing rule
    // The rows start four lines below the heading, one for each car. The rule straight after row 2
    // shows that there is no third.
    EXPECT_EQ(0u, lines[heading + 4].find("           1 "));
    EXPECT_EQ(0u, lines[heading + 5].find("           2 "));
    EXPECT_EQ(kRule, lines[heading + 6]);
}

TEST(ConfigReport, ChangedValuesAreRedAndTimeNamesAndUnitsPlain)
{
    const ProgramDefinition& definition = EditionDefinition(Edition::HV);
    auto root = BuildJobTree(Edition::HV, definition);
    // Only the second time is changed; the first keeps its default of 5, so both emphases are seen
    // in neighbouring rows.
    SetInt(*root, K(1) + "\\Tiempos\\" + definition.TimeName(1), 9);
    const Built built = Build(*root, Edition::HV, 1);
    ASSERT_TRUE(built.result.ok);
    const auto& pieces = built.sink.Pieces();
    int names = 0;
    // Written as i + 2 < size because size() - 2 would wrap round to a huge number for a list of
    // fewer than two pieces.
    for (size_t i = 0; i + 2 < pieces.size(); ++i) {
        const Piece& name = pieces[i];
        // rfind with position 0 tests only the start of the text. Ten bytes of the first time's
        // name are enough to find its piece.
        if (!name.field || name.text.rfind(definition.TimeName(0).substr(0, 10), 0) != 0) {
            continue;
        }
        // The first two times, each: name, blanks, value, blank, unit, line feed, indentation.
        ++names;
        EXPECT_EQ(ReportEmphasis::Plain, name.emphasis);
        EXPECT_EQ(ReportEmphasis::Bold, pieces[i + 2].emphasis);
        EXPECT_EQ("  5", pieces[i + 2].text);
        EXPECT_EQ(ReportEmphasis::Plain, pieces[i + 4].emphasis);
        // Each row takes seven pieces, so the second name is at i + 7, its value at i + 9 and its
        // unit at i + 11, the furthest piece read.
        ASSERT_LT(i + 11, pieces.size());
        EXPECT_EQ(ReportEmphasis::Plain, pieces[i + 7].emphasis);
        // Only 20 bytes are compared, so padding or a cut further on does not matter.
        EXPECT_EQ(definition.TimeName(1).substr(0, 20), pieces[i + 7].text.substr(0, 20));
        EXPECT_EQ(ReportEmphasis::Changed, pieces[i + 9].emphasis);
        // Values are set right in three characters: 9 becomes two blanks and the digit.
        EXPECT_EQ("  9", pieces[i + 9].text);
        EXPECT_EQ(ReportEmphasis::Plain, pieces[i + 11].emphasis);
        EXPECT_TRUE(pieces[i + 11].field);
    }
    // Proves that the checks in the loop ran: without a match they would all be skipped and the
    // test would pass unseen.
    EXPECT_EQ(1, names);
}

TEST(ConfigReport, AStopNameOfThreeCharactersShowsItsFirstTwo)
{
    auto root = BuildJobTree(Edition::BAS, EditionDefinition(Edition::BAS));
    SetText(*root, kG + "\\Nombre de parada\\0", "PBX");
    // The lines are copied here, so they outlive the temporary that Build returns.
    const auto lines = Build(*root, Edition::BAS, 2).sink.Lines();
    EXPECT_LE(
        0, Find(lines, "         01   PB     No    No     No        No    No     No         Si        No"));
}

TEST(ConfigReport, RebuildingGivesTheSameText)
{
    auto root = BuildJobTree(Edition::BAS, EditionDefinition(Edition::BAS));
    // The same object is built twice, so anything the first build left behind in it would show as
    // a difference in the second text.
    ConfigReport report(*root, EditionDefinition(Edition::BAS), Edition::BAS, 1, "hoy");
    RecordingSink first, second;
    ASSERT_TRUE(report.Build(first).ok);
    ASSERT_TRUE(report.Build(second).ok);
    EXPECT_EQ(first.Text(), second.Text());
}

} // namespace
