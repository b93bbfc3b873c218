// The car label: its relays, input strips, output block, titles and expansion board, and how a refresh
// fills them from the job.

#include "LabelJobFixture.h"

#include "labels/CBloqueComunicacion.h"
#include "labels/CBloqueExpansion.h"
#include "labels/CBloqueSalidas.h"
#include "labels/CBloqueTitulo.h"
#include "labels/CBornera.h"
#include "labels/CBorneraLlamadas.h"
#include "labels/CConector.h"
#include "labels/CEtiquetaCabina.h"
#include "labels/CEtiquetaCoordinador.h"
#include "labels/CEtiquetaExternas.h"
#include "labels/CFilaRele.h"
#include "labels/CRectangulo.h"
#include "labels/LabelCatalogue.h"
#include "labels/LabelStyle.h"
#include "labels/LabelSvg.h"
#include "labels/LabelTexts.h"
#include "support/StringTable.h"
#include "support/TextFormat.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Gathers the names in terminal order, so that one comparison checks the texts, their order and
// the number of terminals.
std::vector<std::string> StripNames(const CBornera& strip)
{
    std::vector<std::string> names;
    for (int i = 0; i < strip.GetTerminalCount(); ++i) {
        names.push_back(strip.GetTerminalText(i));
    }
    return names;
}

// Cars are numbered from 1. The label comes back before any refresh, so a test can look at the
// built-in texts first, and an exception from the constructor passes straight through to the
// caller.
std::unique_ptr<CEtiquetaCabina> CarLabel(Edition edition, int car, int model)
{
    return std::make_unique<CEtiquetaCabina>(edition, LabelDefinition(edition), car, model);
}

// ---- input strips -----------------------------------------------------------------------------------------

TEST(CarLabel, InputStripsShowTheBuiltInNamesUntilTheFirstRefresh)
{
    // No job takes part here: these names come from construction alone.
    const auto label = CarLabel(Edition::BAS, 1, 2);
    EXPECT_EQ(StripNames(label->InputStrip(0)),
              (std::vector<std::string>{" ", "0V", "ALT", "PAS", "PAD", "SF1", "SF2", "SF3"}));
    EXPECT_EQ(StripNames(label->InputStrip(1)),
              (std::vector<std::string>{"SIP1", "SIP2", "SIP3", "SIP4", "SIP5", "SIP6", "AUX1", "AUX2"}));
    EXPECT_EQ(StripNames(label->InputStrip(2)),
              (std::vector<std::string>{"SM", "SPC", "SA", "FPA", "EXS", "EXD", "MAN", "EME"}));
    EXPECT_EQ(StripNames(label->InputStrip(3)),
              (std::vector<std::string>{"PRS", "PRD", "ASC", "IND", "CER", "ABR", "PC2", "PC1"}));
}

TEST(CarLabel, InputStripsTakeTheScreenSystemsTerminals)
{
    const ProgramDefinition& definition = LabelDefinition(Edition::HV);
    // The comparisons below read the second screen system, so the test stops here if the
    // definition has fewer than two.
    ASSERT_GE(definition.ScreenSystemCount(), 2);
    auto job = LabelJob(Edition::HV);
    // The job counts screen systems from 1 and ScreenTerminal counts them from 0, so the stored 2
    // is compared with index 1 below. ScreenTerminal's strip number, by contrast, starts at 1,
    // hence the strip + 1.
    SetInt(*job, K(2) + "Sistema de pantallas", 2);
    const auto label = CarLabel(Edition::HV, 2, 1);
    label->Refresh(*job);
    // Strips 1, 3 and 4 are the screen system's own; strip 2 is rewritten from position 4 on.
    for (int strip : {0, 2, 3}) {
        for (int k = 0; k < 8; ++k) {
            // This is the ASC terminal, whose text also depends on the service assigned to it, so
            // it has a test of its own.
            if (strip == 3 && k == 2) {
                continue;
            }
            EXPECT_EQ(label->InputStrip(strip).GetTerminalText(k), definition.ScreenTerminal(1, strip + 1, k))
                << strip << " " << k;
        }
    }
    // Only the first four names can be compared, since positions 4 to 7 also depend on stops,
    // auxiliary functions and model.
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(label->InputStrip(1).GetTerminalText(k), definition.ScreenTerminal(1, 2, k)) << k;
    }
    // A screen system beyond the definition's list leaves the names empty.
    SetInt(*job, K(2) + "Sistema de pantallas", 200);
    // The same label is refreshed again, so the name left by the first refresh has to be cleared,
    // not merely left unwritten.
    label->Refresh(*job);
    EXPECT_EQ(label->InputStrip(0).GetTerminalText(2), "");
}

// One row of the table: the number of stops, the auxiliary output model and the function on the
// first auxiliary terminal, which together decide three neighbouring names.
struct InhibitCase
{
    int stops;
    int model;
    int aux0;
    std::vector<std::string> expected; // positions 4, 5, 6 of input strip 2; "A0" for the mnemonic
};

// GoogleTest finds this overload by the argument's type and uses it to describe a failing case in
// words instead of raw bytes.
void PrintTo(const InhibitCase& c, std::ostream* os)
{
    *os << c.stops << " stops, model " << c.model << ", aux0 " << c.aux0;
}

class InhibitTerminalsTest : public ::testing::TestWithParam<InhibitCase>
{
};

TEST_P(InhibitTerminalsTest, FollowStopsAndAuxiliaryOutputModel)
{
    const InhibitCase& c = GetParam();
    const ProgramDefinition& definition = LabelDefinition(Edition::HV);
    auto job = LabelJob(Edition::HV);
    SetInt(*job, kG + "Cantidad de paradas", c.stops);
    SetInt(*job, K(1) + "Salidas\\Modelo de salida auxiliar", c.model);
    SetInt(*job, K(1) + "Salidas\\Bornes auxiliares\\0", c.aux0);
    const auto label = CarLabel(Edition::HV, 1, 2);
    label->Refresh(*job);
    for (int i = 0; i < 3; ++i) {
        const std::string& want = c.expected[static_cast<size_t>(i)];
        // A0 stands for the short name of the case's own function. With function 5 the expected
        // text is RelayShortName(5), so the table does not repeat the definition's names.
        EXPECT_EQ(label->InputStrip(1).GetTerminalText(4 + i),
                  want == "A0" ? definition.RelayShortName(c.aux0) : want)
            << "position " << 4 + i;
    }
}

// The rows sit on both sides of the limits 16 and 32. With model 0, up to 16 stops give a single
// INH, 17 or more give INH1 and INH2, and 33 or more also give INH3, but only while the auxiliary
// function is 0: 40 stops with function 4 show that function instead. With model 1, position 4
// keeps SIP5 and the inhibit names move one place along, so 33 stops give INH1 and INH2 there, and
// a function again replaces the last one.
INSTANTIATE_TEST_SUITE_P(
    Table, InhibitTerminalsTest,
    ::testing::Values(
        // The case of the edge: 20 stops, model 0, function 5 on the first auxiliary terminal.
        InhibitCase{20, 0, 5, {"INH1", "INH2", "A0"}}, InhibitCase{16, 0, 0, {"INH", "", "A0"}},
        InhibitCase{2, 0, 7, {"INH", "", "A0"}}, InhibitCase{17, 0, 0, {"INH1", "INH2", "A0"}},
        InhibitCase{32, 0, 3, {"INH1", "INH2", "A0"}}, InhibitCase{33, 0, 0, {"INH1", "INH2", "INH3"}},
        InhibitCase{40, 0, 4, {"INH1", "INH2", "A0"}}, InhibitCase{16, 1, 0, {"SIP5", "INH", "A0"}},
        InhibitCase{32, 1, 6, {"SIP5", "INH", "A0"}}, InhibitCase{33, 1, 0, {"SIP5", "INH1", "INH2"}},
        InhibitCase{40, 1, 2, {"SIP5", "INH1", "A0"}}));

// Repeats one row of the table with literal texts. The table looks its function name up in the
// definition, so it would not notice a changed name; this test ties function 5 to ABR.
TEST(CarLabel, TwentyStopsModelZeroFunctionFive)
{
    auto job = LabelJob(Edition::HV);
    SetInt(*job, kG + "Cantidad de paradas", 20);
    SetInt(*job, K(1) + "Salidas\\Modelo de salida auxiliar", 0);
    SetInt(*job, K(1) + "Salidas\\Bornes auxiliares\\0", 5);
    const auto label = CarLabel(Edition::HV, 1, 2);
    label->Refresh(*job);
    EXPECT_EQ(label->InputStrip(1).GetTerminalText(4), "INH1");
    EXPECT_EQ(label->InputStrip(1).GetTerminalText(5), "INH2");
    EXPECT_EQ(label->InputStrip(1).GetTerminalText(6), "ABR");
}

TEST(CarLabel, LastTerminalOfSecondInputStrip)
{
    // An assigned function replaces the name whatever the model: function 7 gives LUZ on models 1
    // and 5. With function 0 the model decides, so model 2 shows LCD485 and model 3 keeps AUX2.
    struct Row
    {
        int model;
        int aux1;
        std::string expected;
    };
    // The screen system's own name there is "AUX2".
    const Row rows[] = {{2, 0, "LCD485"}, {1, 7, "LUZ"}, {3, 0, "AUX2"}, {5, 7, "LUZ"}};
    for (const Row& row : rows) {
        auto job = LabelJob(Edition::HV);
        SetInt(*job, K(1) + "Salidas\\Bornes auxiliares\\1", row.aux1);
        const auto label = CarLabel(Edition::HV, 1, row.model);
        label->Refresh(*job);
        EXPECT_EQ(label->InputStrip(1).GetTerminalText(7), row.expected) << row.model;
    }
}

TEST(CarLabel, AscTerminalShowsRteInBasAndHvButNotMdx)
{
    struct Row
    {
        Edition edition;
        int service;
        std::string expected;
    };
    const Row rows[] = {
        {Edition::HV, 1, "RTE"}, {Edition::BAS, 1, "RTE"}, {Edition::MDX, 1, "ASC"}, {Edition::HV, 0, "ASC"}};
    for (const Row& row : rows) {
        auto job = LabelJob(row.edition);
        SetInt(*job, K(1) + "Avanzada\\Servicio asociado a borne ASC", row.service);
        // One large and one small model, since both sizes have to follow the same rule.
        for (int model : {2, 4}) {
            const auto label = CarLabel(row.edition, 1, model);
            label->Refresh(*job);
            EXPECT_EQ(label->InputStrip(3).GetTerminalText(2), row.expected)
                << EditionName(row.edition) << " " << row.service << " model " << model;
        }
    }
}

// ---- car label: geometry ----------------------------------------------------------------------------------

TEST(CarLabel, LargeLabelGeometry)
{
    const auto label = CarLabel(Edition::BAS, 1, 1);
    EXPECT_EQ(label->GetSize(), LabelSize::Large);
    for (int i = 0; i < 10; ++i) {
        // The expected body comes from BodyRect itself, so this pins where each row starts rather
        // than the shape of its body. Rows are 128 units apart: row 9 starts at y = 128 + 128 × 9
        // = 1280.
        EXPECT_EQ(CFilaRele::BodyRect(10, 128 + 128 * i, LabelSize::Large),
                  label->RelayRow(i).GetChild(0).GetRect())
            << i;
        EXPECT_EQ(label->RelayRow(i).GetCaption(), StrPrintf("R%02d", i + 1));
    }
    EXPECT_EQ(label->ContactStrip().GetStart(), (LabelPoint{180, 1290}));
    EXPECT_EQ(StripNames(label->ContactStrip()), (std::vector<std::string>{"C", "NC", "NA"}));
    // The strips stand side by side, 212 units apart, all 50 units above the label's bottom edge
    // at 1572.
    const int xs[] = {19, 231, 443, 655};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(label->InputStrip(k).GetStart(), (LabelPoint{xs[k], 1572 - 50})) << k;
        EXPECT_EQ(label->InputStrip(k).GetOrientation(), 3);
    }
    // A null pointer means that the model has no such mark at all, not that the mark is hidden.
    EXPECT_NE(label->EncoderMark(), nullptr);
    EXPECT_EQ(label->DisplayMark(), nullptr);
    // On the large label the board lies within the outline of 850 by 1572, whereas on the small
    // one it stands outside.
    EXPECT_EQ(label->Expansion().GetArea(), (LabelRect{178, 119, 739, 1389}));
    EXPECT_EQ(label->GetJobLineRect(), (LabelRect{345, 220, 695, 254}));
    EXPECT_EQ(label->GetModelLineRect(), (LabelRect{270, 255, 690, 285}));
}

TEST(CarLabel, SmallLabelGeometry)
{
    // The three small models share one geometry, so each must give exactly the same numbers.
    for (int model : {3, 4, 5}) {
        SCOPED_TRACE(model);
        const auto label = CarLabel(Edition::HV, 2, model);
        EXPECT_EQ(label->GetWidth(), 515);
        EXPECT_EQ(label->GetHeight(), 1343);
        EXPECT_EQ(label->GetSize(), LabelSize::Small);
        // Relay rows from y = 228 to 948 in steps of 80, with the small body.
        for (int i = 0; i < 10; ++i) {
            // Child 0 is the relay's body, from 23 to 74 units below the start of its row. Row 0
            // therefore spans y = 251 to 302, and row 9, starting at 948, spans 971 to 1022.
            EXPECT_EQ(label->RelayRow(i).GetChild(0).GetRect(),
                      (LabelRect{44, 228 + 80 * i + 23, 172, 228 + 80 * i + 74}));
        }
        EXPECT_EQ(label->ContactStrip().GetStart(), (LabelPoint{180, 958}));
        // The contacts run in the opposite order to those of the large label.
        EXPECT_EQ(StripNames(label->ContactStrip()), (std::vector<std::string>{"NA", "NC", "C"}));
        // The input strips are staggered up and to the right.
        const LabelPoint starts[] = {{19, 1293}, {90, 1185}, {161, 1077}, {232, 969}};
        // Each strip starts 71 units further right and 108 units higher than the one before, for
        // example from (19, 1293) to (90, 1185).
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(label->InputStrip(k).GetStart(), starts[k]) << k;
        }
        EXPECT_EQ(label->EncoderMark(), nullptr);
        EXPECT_EQ(label->DisplayMark(), nullptr);
        EXPECT_EQ(label->GetJobLineRect(), (LabelRect{200, 305, 550, 339}));
        EXPECT_EQ(label->GetModelLineRect(), (LabelRect{235, 340, 455, 365}));
        // The expansion board, when shown, stands beside the label, right of its outline.
        auto job = LabelJob(Edition::HV);
        // The board appears only when the job of this label's own car asks for it, so the switch
        // is set for car 2 and a refresh must follow.
        SetBool(*job, K(2) + "Placa de expansión", true);
        label->Refresh(*job);
        EXPECT_TRUE(label->Expansion().IsVisible());
        EXPECT_EQ(label->Expansion().GetArea(), (LabelRect{520, 0, 695, 1275}));
        // The area alone does not show where the board's visible parts are drawn, so their extent
        // is checked too: nothing may reach left into the label.
        EXPECT_GE(VisibleExtent(label->Expansion()).left, 515);
        // The label keeps its width of 515, but the drawing has to widen to 695 or the board would
        // be cut off.
        EXPECT_EQ(LabelDrawingArea(*label).right, 695);
    }
}

TEST(CarLabel, SmallExpansionBoardShowsOnlyItsStripsBusAndRs422)
{
    const auto label = CarLabel(Edition::MDX, 1, 5);
    const CBloqueExpansion& expansion = label->Expansion();
    // There is no refresh here, so this is the state the constructor leaves. The unused parts
    // still exist as objects and only their visibility is off.
    EXPECT_FALSE(expansion.Rs232()->IsVisible());
    EXPECT_FALSE(expansion.Title().IsVisible());
    EXPECT_FALSE(expansion.RelayRow(0)->IsVisible());
    EXPECT_TRUE(expansion.CallStrips().IsVisible());
    EXPECT_TRUE(Shows(expansion, "CA2"));
}

TEST(CarLabel, RefusesACarOutsideTheJob)
{
    // Tries the numbers on either side of the accepted range: 0, because cars count from 1, and 7,
    // just past the end.
    EXPECT_THROW(CarLabel(Edition::BAS, 0, 2), std::invalid_argument);
    EXPECT_THROW(CarLabel(Edition::BAS, 7, 2), std::invalid_argument);
}

TEST(CarLabel, DisplayMarkOnModelTwoOnly)
{
    for (int model = 1; model <= 5; ++model) {
        const auto label = CarLabel(Edition::BAS, 1, model);
        // Comparing the two conditions also requires the mark to be absent on the other four
        // models.
        EXPECT_EQ(label->DisplayMark() != nullptr, model == 2) << model;
    }
    const auto label = CarLabel(Edition::BAS, 1, 2);
    // These bounds cover the whole group, while the rectangle checked next is only its first
    // child. With a label of 850 by 1572 that child starts at (850 - 120, 1572 - 178) = (730,
    // 1394) and ends at (835, 1464).
    const LabelRect frame = label->DisplayMark()->GetBounds();
    // The rectangle from (width - 120, height - 178), 105 × 70, holds the digits.
    EXPECT_EQ(static_cast<const CGrupo*>(label->DisplayMark())->GetChild(0).GetRect(),
              (LabelRect{730, 1394, 835, 1464}));
    EXPECT_LE(frame.right, 850);
}

// ---- car label: texts -------------------------------------------------------------------------------------

TEST(CarLabel, TitleJobLineAndModelLine)
{
    struct Row
    {
        Edition edition;
        int model;
        std::string modelLine;
    };
    // The model picks the letters after LMR73 and the edition picks the ending: -HV, -MDX, or
    // nothing for BAS. Large models carry the long wording in front, small ones only the code.
    const Row rows[] = {
        {Edition::HV, 1, "Cont. elec. de ascensores LMR73QA-HV"},
        {Edition::BAS, 2, "Cont. elec. de ascensores LMR73QB"},
        {Edition::MDX, 2, "Cont. elec. de ascensores LMR73QB-MDX"},
        {Edition::HV, 4, "LMR73QC+-HV"},
        {Edition::BAS, 5, "LMR73QD"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.modelLine);
        auto job = LabelJob(row.edition);
        SetInt(*job, kG + "Número de serie", 1234);
        SetText(*job, kG + "Logotipo, línea 1", "Ascensores Sur");
        SetText(*job, kG + "Logotipo, línea 2", "Tel. 555");
        // Car names are stored from index 0, so index 1 belongs to car 2, the car this label is
        // made for. K, used for the other car settings, takes the car number itself.
        SetText(*job, kG + "Cabina\\1\\Nombre de cabina", "B2");
        const auto label = CarLabel(row.edition, 2, row.model);
        // Before a refresh the title still holds its raw pattern and the logo its placeholder. The
        // model line is already final, because it depends only on the edition and the model.
        EXPECT_EQ(label->Title().GetLine(1), "DE CABINA %s");
        EXPECT_EQ(label->Title().GetLogoLine(0), "Texto1");
        EXPECT_EQ(label->GetJobLine(), "");
        EXPECT_EQ(label->GetModelLine(), row.modelLine);
        label->Refresh(*job);
        EXPECT_EQ(label->Title().GetLine(0), "CONTROLADOR");
        EXPECT_EQ(label->Title().GetLine(1), "DE CABINA B2");
        EXPECT_EQ(label->Title().GetLogoLine(0), "Ascensores Sur");
        EXPECT_EQ(label->Title().GetLogoLine(1), "Tel. 555");
        // The serial number is padded to five digits, so 1234 becomes 01234.
        EXPECT_EQ(label->GetJobLine(), "OBRA: 01234");
        EXPECT_EQ(label->GetModelLine(), row.modelLine);
    }
}

TEST(CarLabel, RelayRowsShowTheirFunctions)
{
    const ProgramDefinition& definition = LabelDefinition(Edition::HV);
    auto job = LabelJob(Edition::HV);
    for (int i = 0; i < 10; ++i) {
        // Each relay gets a different function, so a row that read its neighbour's setting would
        // show the wrong name.
        SetInt(*job, K(3) + "Salidas\\Relés de placa de base\\" + std::to_string(i), i + 1);
    }
    for (int i = 0; i < 8; ++i) {
        SetInt(*job, K(3) + "Salidas\\Relés de placa de expansión\\" + std::to_string(i), 20 + i);
    }
    // This replaces the function 10 that the loop above gave to the last relay, which is why the
    // name comparison below stops after nine rows.
    SetInt(*job, K(3) + "Salidas\\Relés de placa de base\\9", 300); // beyond the definition's list
    const auto label = CarLabel(Edition::HV, 3, 2);
    EXPECT_EQ(label->RelayRow(0).GetFunctionText(), "");
    label->Refresh(*job);
    EXPECT_EQ(label->RelayRow(0).GetFunctionText(), "SUB");
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(label->RelayRow(i).GetFunctionText(), definition.RelayShortName(i + 1)) << i;
    }
    EXPECT_EQ(label->RelayRow(9).GetFunctionText(), "");
    for (int i = 0; i < 8; ++i) {
        // RelayRow returns a pointer, so a missing row has to end the test before it is used. The
        // captions continue from the base board's R10: rows 0 to 7 are R11 to R18.
        ASSERT_NE(label->Expansion().RelayRow(i), nullptr);
        EXPECT_EQ(label->Expansion().RelayRow(i)->GetCaption(), StrPrintf("R%02d", 11 + i));
        EXPECT_EQ(label->Expansion().RelayRow(i)->GetFunctionText(), definition.RelayShortName(20 + i)) << i;
    }
}

TEST(CarLabel, PositionIndicatorShowsRelaysOrTheSegmentFigure)
{
    const ProgramDefinition& definition = LabelDefinition(Edition::HV);
    auto job = LabelJob(Edition::HV);
    for (int i = 0; i < 7; ++i) {
        // These functions are stored from the start, yet the first refresh must not show them,
        // because the switch that puts relays on this strip has not been set.
        SetInt(*job, K(1) + "Salidas\\Relés de bornera unidades\\" + std::to_string(i), i + 1);
    }
    const auto label = CarLabel(Edition::HV, 1, 2);
    label->Refresh(*job);
    const CBloqueSalidas& outputs = label->Outputs();
    // Terminal 0 has no name, and the segment letters run backwards from G to A, so relay i
    // belongs to terminal i + 1: relay 0 to G and relay 6 to A.
    const std::vector<std::string> strip = {"", "G", "F", "E", "D", "C", "B", "A"};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(outputs.GetUnitTerminal(i), strip[static_cast<size_t>(i)]);
    }
    EXPECT_TRUE(outputs.Figure().IsVisible());
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(outputs.GetUnitRelay(i), "") << i;
        // The figure must carry the same seven letters as the terminals beside it.
        EXPECT_TRUE(Shows(outputs.Figure(), strip[static_cast<size_t>(i) + 1]));
    }
    // Free auxiliary terminals get their standing functions.
    EXPECT_EQ(outputs.GetAux4Function(), "I7S3H");
    EXPECT_EQ(outputs.GetAux3Function(), "IMP3H");
    EXPECT_EQ(outputs.GetBusName(0), "MA");
    EXPECT_EQ(outputs.GetBusName(3), "CA3");
    EXPECT_EQ(outputs.GetTensTerminal(0), "AUX3");
    EXPECT_EQ(outputs.GetTensTerminal(1), "AUX4");

    // The same label is refreshed in the other mode, so the figure has to disappear and the relay
    // names take over from the empty texts.
    SetBool(*job, K(1) + "Relés auxiliares en bornera Unidades", true);
    // Auxiliary terminals are stored from index 0, so entry 3 is AUX4 and entry 2 is AUX3.
    // Different functions, 7 and 8, reveal a swap of the two.
    SetInt(*job, K(1) + "Salidas\\Bornes auxiliares\\3", 7);
    SetInt(*job, K(1) + "Salidas\\Bornes auxiliares\\2", 8);
    label->Refresh(*job);
    EXPECT_FALSE(outputs.Figure().IsVisible());
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(outputs.GetUnitRelay(i), definition.RelayShortName(i + 1)) << i;
        // The segment letters on the terminals stay the same in both modes.
        EXPECT_EQ(outputs.GetUnitTerminal(i + 1), strip[static_cast<size_t>(i) + 1]);
    }
    EXPECT_EQ(outputs.GetAux4Function(), definition.RelayShortName(7));
    EXPECT_EQ(outputs.GetAux3Function(), definition.RelayShortName(8));
}

TEST(CarLabel, ExpansionBoardAndItsSupervisionPort)
{
    struct Row
    {
        int model;
        int port;
        bool rs232;
        bool rs422;
    };
    // Port 1 brings up the RS232 block on the large board only, so model 3 shows none. Port 2
    // brings up the RS422 block on both sizes, and ports 0 and 3 show neither.
    const Row rows[] = {{2, 0, false, false}, {2, 1, true, false}, {1, 2, false, true}, {2, 3, false, false},
                        {3, 1, false, false}, {4, 2, false, true}, {5, 0, false, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.model) + " port " + std::to_string(row.port));
        auto job = LabelJob(Edition::BAS);
        SetText(*job, kG + "Cabina\\0\\Nombre de cabina", "N1");
        SetText(*job, kG + "Logotipo, línea 1", "Logo uno");
        SetInt(*job, K(1) + "Avanzada\\Puerto de supervisión", row.port);
        const auto label = CarLabel(Edition::BAS, 1, row.model);
        label->Refresh(*job);
        // While the board is hidden, its texts must stay out of the drawing too, even for the rows
        // that select port 2.
        EXPECT_FALSE(label->Expansion().IsVisible());
        EXPECT_FALSE(Shows(*label, "CAA1"));

        SetBool(*job, K(1) + "Placa de expansión", true);
        label->Refresh(*job);
        const CBloqueExpansion& expansion = label->Expansion();
        EXPECT_TRUE(expansion.IsVisible());
        EXPECT_EQ(expansion.Rs232()->IsVisible(), row.rs232);
        EXPECT_EQ(expansion.Rs422()->IsVisible(), row.rs422);
        // CAA1 and CC1 each stand for one port block. Looking for them from the whole label checks
        // that the visibility flags agree with what is drawn.
        EXPECT_EQ(Shows(*label, "CAA1"), row.rs422);
        EXPECT_EQ(Shows(*label, "CC1"), row.rs232);
        const bool large = row.model <= 2;
        EXPECT_EQ(expansion.Title().IsVisible(), large);
        EXPECT_EQ(expansion.RelayRow(0)->IsVisible(), large);
        if (large) {
            EXPECT_EQ(expansion.Title().GetLine(1), "DE CABINA N1");
            EXPECT_EQ(expansion.Title().GetLogoLine(0), "Logo uno");
            // R18 is the caption of the board's last relay row, so the rows are shown down to the
            // end.
            EXPECT_TRUE(Shows(expansion, "R18"));
        } else {
            EXPECT_TRUE(Shows(expansion, "MA"));
            EXPECT_FALSE(Shows(expansion, "HLD73QC"));
        }
    }
}

} // namespace
