// The label layouts: what each controller's label holds and how a refresh fills it from the job.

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

// The tests build labels directly or through the catalogue, set job values by path, call Refresh
// and then read the result back through accessors or by searching the label's visible texts. A
// label takes nothing from the job until Refresh runs, so a changed job value shows only after
// another call. Several tests refresh the same label twice to prove that earlier state is
// replaced, or kept where that is the rule. Car numbers given to labels start at 1, while the
// indexes in job paths and accessors start at 0.
std::unique_ptr<CEtiquetaCabina> CarLabel(Edition edition, int car, int model)
{
    return std::make_unique<CEtiquetaCabina>(edition, LabelDefinition(edition), car, model);
}

// ---- the texts the labels take from the string table -----------------------------------------------------

TEST(LabelTexts, EveryNumberIsInTheStringTable)
{
    // Identifiers used one by one; the numbered runs further down are checked by counting up from
    // their first identifier. A new LabelText constant is covered only once it is added here.
    const int numbers[] = {
        LabelText::kSip5,
        LabelText::kZeroVolt,
        LabelText::kInh,
        LabelText::kInh1,
        LabelText::kInh2,
        LabelText::kInh3,
        LabelText::kI7s3h,
        LabelText::kImp3h,
        LabelText::kContactC,
        LabelText::kContactNC,
        LabelText::kContactNA,
        LabelText::kCoordinatorCA1,
        LabelText::kCoordinatorCA2,
        LabelText::kCoordinatorMA,
        LabelText::kTx,
        LabelText::kRx,
        LabelText::kTtl,
        LabelText::kTxo,
        LabelText::kRxo,
        LabelText::kRs485,
        LabelText::kRs232,
        LabelText::kRs422,
        LabelText::kCaac,
        LabelText::kCaa1,
        LabelText::kCaa2,
        LabelText::kCb1,
        LabelText::kCc1,
        LabelText::kAux3,
        LabelText::kAux4,
        LabelText::kUnits,
        LabelText::kTens,
        LabelText::kJobLine,
        LabelText::kEncoder,
        LabelText::kCarTitle1,
        LabelText::kCarTitle2,
        LabelText::kSystem,
        LabelText::kExternalLink,
        LabelText::kExternalTitle1,
        LabelText::kExternalTitle2,
        LabelText::kExternalTitle3,
        LabelText::kRelayStation,
        LabelText::kRelayB,
        LabelText::kRelayP,
        LabelText::kRelayFS,
        LabelText::kRelaySI,
        LabelText::kRelaySP,
        LabelText::kRelayZone,
    };
    for (int id : numbers) {
        EXPECT_TRUE(HasText(id)) << id;
    }
    // The strip's texts are reached as first identifier plus index, so all 32 numbers in a row
    // must exist; a gap would leave one position without its text.
    for (int i = 0; i < 32; ++i) {
        EXPECT_TRUE(HasText(LabelText::kInputStripFirst + i)) << i;
    }
    for (int i = 0; i < 7; ++i) {
        EXPECT_TRUE(HasText(LabelText::kSegmentFirst + i)) << i;
    }
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(HasText(LabelText::kCarBusFirst + i)) << i;
    }
    for (int id = 36000; id <= 36005; ++id) {
        EXPECT_TRUE(HasText(id)) << id;
    }
    // These two are format strings, so their placeholders matter as much as their words: serial
    // number 7 gives OBRA: 00007, and a car named X1 gives DE CABINA X1.
    EXPECT_EQ(LoadText(LabelText::kJobLine), "OBRA: %05d");
    EXPECT_EQ(LoadText(LabelText::kCarTitle2), "DE CABINA %s");
}

// ---- catalogue and common attributes ----------------------------------------------------------------------

TEST(LabelCatalogue, ViewCommandsAndModelsChooseTheRootAndItsSize)
{
    struct Row
    {
        int command;
        int model;
        LabelChoice choice;
        int width;
        int height;
    };
    // For the car commands listed, the car number is the command minus 33009: 33012 gives car 3
    // and 33015 gives car 6. The size follows the model, not the car: models 1 and 2 give 850 by
    // 1572, models 3 to 5 give 515 by 1343.
    const Row rows[] = {
        {33008, 2, {LabelChoice::Kind::Coordinator, 0}, 1600, 250},
        {33009, 2, {LabelChoice::Kind::ExternalCalls, 0}, 850, 1572},
        {33010, 1, {LabelChoice::Kind::Car, 1}, 850, 1572},
        {33012, 2, {LabelChoice::Kind::Car, 3}, 850, 1572},
        {33013, 3, {LabelChoice::Kind::Car, 4}, 515, 1343},
        {33014, 4, {LabelChoice::Kind::Car, 5}, 515, 1343},
        {33015, 5, {LabelChoice::Kind::Car, 6}, 515, 1343},
    };
    for (const Row& row : rows) {
        // Adds the command to any failure message below, since every row runs the same checks.
        SCOPED_TRACE(row.command);
        const std::optional<LabelChoice> choice = LabelChoiceFromViewCommand(row.command);
        ASSERT_TRUE(choice.has_value());
        EXPECT_EQ(*choice, row.choice);
        auto label = CreateLabel(*choice, row.model, Edition::HV, LabelDefinition(Edition::HV));
        EXPECT_EQ(label->GetWidth(), row.width);
        EXPECT_EQ(label->GetHeight(), row.height);
        EXPECT_TRUE(label->Refresh(*LabelJob(Edition::HV)));
    }
    // The numbers just outside the range, 33007 and 33016, must give no choice. The names are
    // bounded in the same way, with car0 and car7 refused, and they are case-sensitive.
    EXPECT_FALSE(LabelChoiceFromViewCommand(33007).has_value());
    EXPECT_FALSE(LabelChoiceFromViewCommand(33016).has_value());
    EXPECT_EQ(LabelChoiceFromName("car6"), (LabelChoice{LabelChoice::Kind::Car, 6}));
    EXPECT_EQ(LabelChoiceFromName("external"), (LabelChoice{LabelChoice::Kind::ExternalCalls, 0}));
    EXPECT_FALSE(LabelChoiceFromName("car7").has_value());
    EXPECT_FALSE(LabelChoiceFromName("car0").has_value());
    EXPECT_FALSE(LabelChoiceFromName("Car1").has_value());
}

TEST(LabelRoots, PenBrushFontAndOutline)
{
    const CEtiquetaCoordinador coordinator;
    const CEtiquetaExternas external;
    const auto car = CarLabel(Edition::BAS, 1, 3);
    const CEtiqueta* roots[] = {&coordinator, &external, car.get()};
    for (const CEtiqueta* root : roots) {
        EXPECT_EQ(root->GetPen(), LabelPen::Solid(3, Colour::FromValue(7)));
        EXPECT_EQ(root->GetBrush(), LabelBrush::Stock(StockBrush::White));
        // The outline has to stay the first child, because it is looked up by position. Its
        // rectangle covers the whole label and its pen is 6 wide against the root's 3, so it
        // cannot simply inherit the root's pen.
        const auto* outline = dynamic_cast<const CRectangulo*>(&root->GetChild(0));
        ASSERT_NE(outline, nullptr);
        EXPECT_EQ(outline->GetRect(), (LabelRect{0, 0, root->GetWidth(), root->GetHeight()}));
        EXPECT_EQ(outline->GetPen(), LabelPen::Solid(6, Colour::FromValue(7)));
    }
    // The coordinator root leaves its font unset, unlike the other two roots, which both set one.
    EXPECT_FALSE(coordinator.GetFont().set);
    EXPECT_EQ(external.GetFont(), LabelStyle::Font(25));
    EXPECT_EQ(car->GetFont().faceName, "Arial");
    EXPECT_EQ(car->GetFont().height, 25);
}

// ---- coordinator label ------------------------------------------------------------------------------------

TEST(CoordinatorLabel, ShowsTheLinksOfTheJobsCarsOnly)
{
    // Car 2 is deliberately left unnamed, so that the middle of the three visible links shows the
    // placeholder caption.
    auto job = LabelJob(Edition::HV);
    SetInt(*job, kG + "Cantidad de cabinas", 3);
    SetInt(*job, kG + "Número de serie", 42);
    SetText(*job, kG + "Cabina\\0\\Nombre de cabina", "A1");
    SetText(*job, kG + "Cabina\\2\\Nombre de cabina", "C3");
    SetBool(*job, kG + "Con Controlador de llamadas externas", false);
    CEtiquetaCoordinador label;
    ASSERT_EQ(label.GetWidth(), 1600);
    ASSERT_EQ(label.GetHeight(), 250);
    EXPECT_EQ(label.GetJobNumber(), "");
    EXPECT_TRUE(label.Refresh(*job));

    // The serial number is padded to five digits, so 42 reads 00042; before the first refresh the
    // text is empty.
    EXPECT_EQ(label.GetJobNumber(), "00042");
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(label.CarLink(i).IsVisible(), i < 3) << i;
    }
    EXPECT_EQ(label.CarLink(0).GetText(), "CabA1");
    EXPECT_EQ(label.CarLink(1).GetText(), "Cab??");
    EXPECT_EQ(label.CarLink(2).GetText(), "CabC3");
    EXPECT_TRUE(Shows(label, "CabC3"));
    EXPECT_EQ(TextsReading(label, "Cab??").size(), 1u); // car 2's; those of cars 4 to 6 are hidden
    EXPECT_FALSE(label.ExternalLink().IsVisible());
    EXPECT_FALSE(Shows(label, LoadText(LabelText::kExternalLink)));
    for (const char* text :
         {"TARVELO S.A.", "Coordinador BRN73QB", "SISTEMA", "RS485", "TX", "RX", "MA", "CA1", "CA2"}) {
        EXPECT_TRUE(Shows(label, text)) << text;
    }

    // The same label is refreshed again, which proves that links hidden by the first refresh come
    // back when the job grows to six cars and gains the external controller.
    SetInt(*job, kG + "Cantidad de cabinas", 6);
    SetBool(*job, kG + "Con Controlador de llamadas externas", true);
    label.Refresh(*job);
    for (int i = 0; i < 6; ++i) {
        EXPECT_TRUE(label.CarLink(i).IsVisible()) << i;
    }
    EXPECT_TRUE(Shows(label, "Llam. Ext."));
}

TEST(CoordinatorLabel, LinkPlaces)
{
    // There is no refresh here: the places are fixed at construction and do not depend on the job.
    CEtiquetaCoordinador label;
    // Car 1 has two jacks on the top edge and its text in (950, 62, 1130, 98).
    const CConector& car1 = label.CarLink(0);
    // Children 0 and 2 are the two jacks, so the order in which the connector adds its children
    // matters here. Their centres, 1020 and 1060, lie evenly around 1040, which is also the middle
    // of the text rectangle from 950 to 1130.
    EXPECT_EQ(car1.GetChild(0).GetRect().top, 0);
    EXPECT_EQ(car1.GetChild(0).GetRect().Centre().x, 1020);
    EXPECT_EQ(car1.GetChild(2).GetRect().Centre().x, 1060);
    // The caption is still empty before a refresh, so it is found by searching for an empty text,
    // with hidden shapes included.
    const auto texts = TextsReading(car1, "", false);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->GetRect(), (LabelRect{950, 62, 1130, 98}));
    // Car 3 on the right edge at y 70, car 6 and the external-call controller on the bottom edge.
    EXPECT_EQ(label.CarLink(2).GetChild(0).GetRect().right, 1600);
    EXPECT_EQ(label.CarLink(2).GetChild(0).GetRect().Centre().y, 70);
    EXPECT_EQ(label.CarLink(5).GetChild(0).GetRect().bottom, 250);
    EXPECT_EQ(label.CarLink(5).GetChild(0).GetRect().Centre().x, 1180);
    EXPECT_EQ(label.ExternalLink().GetChild(0).GetRect().bottom, 250);
    EXPECT_EQ(label.ExternalLink().GetChild(0).GetRect().Centre().x, 1040);
}

// ---- external-call label ------------------------------------------------------------------------------

TEST(ExternalLabel, RelayCaptionsFromTheCoordinatorsRelays)
{
    struct Row
    {
        int code;
        int car;
        int station;
        std::string expected;
    };
    // Codes 1, 2, 3 and 7 put a letter between car and station, so code 2 with car 3 and station 4
    // reads 3B4. Codes 4 to 6 show only the car and a suffix: code 6 with station 3 reads 4SP, and
    // the station is ignored. Code 0 gives an empty caption even though car and station are set.
    const Row rows[] = {
        {1, 2, 1, "2S1"}, {2, 3, 4, "3B4"}, {3, 1, 6, "1P6"}, {4, 5, 2, "5FS"},
        {5, 6, 0, "6SI"}, {6, 4, 3, "4SP"}, {7, 2, 5, "2Z5"}, {0, 2, 1, ""},
    };
    auto job = LabelJob(Edition::HV);
    for (int i = 0; i < 8; ++i) {
        const Row& row = rows[i];
        const std::string relay = kQ + "Relé\\" + std::to_string(i) + "\\";
        SetInt(*job, relay + "Código de función", row.code);
        SetInt(*job, relay + "Ordinal de cabina", row.car);
        SetInt(*job, relay + "Ordinal de estación", row.station);
    }
    CEtiquetaExternas label;
    label.Refresh(*job);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(label.RelayRow(i).GetFunctionText(), rows[i].expected) << i;
    }
    EXPECT_TRUE(Shows(label, "2S1"));

    // A code the label does not know leaves the caption as it was.
    SetInt(*job, kQ + "Relé\\0\\Código de función", 9);
    label.Refresh(*job);
    // Relay 0 held code 1 for car 2 and station 1, so the caption from the first refresh must
    // survive the second one.
    EXPECT_EQ(label.RelayRow(0).GetFunctionText(), "2S1");
}

TEST(ExternalLabel, TitlesJobLineAndExpansionBoard)
{
    auto job = LabelJob(Edition::BAS);
    SetInt(*job, kG + "Número de serie", 7);
    SetText(*job, kG + "Logotipo, línea 2", "Segunda");
    CEtiquetaExternas label;
    EXPECT_EQ(label.GetWidth(), 850);
    EXPECT_EQ(label.GetHeight(), 1572);
    label.Refresh(*job);
    EXPECT_EQ(label.GetJobLine(), "OBRA: 00007");
    // The expansion board has its own title block, and it is filled on every refresh even while
    // the board is hidden, so it is already right when the board appears.
    for (const CBloqueTitulo* title : {&label.Title(), &label.Expansion().Title()}) {
        EXPECT_EQ(title->GetLine(0), "CONTROLADOR");
        EXPECT_EQ(title->GetLine(1), "DE LLAMADAS");
        EXPECT_EQ(title->GetLine(2), "EXTERIORES");
        // Logo lines are indexed from 0, so index 1 is the job's second line.
        EXPECT_EQ(title->GetLogoLine(1), "Segunda");
    }
    EXPECT_FALSE(label.Expansion().IsVisible());
    EXPECT_EQ(label.Expansion().GetArea(), (LabelRect{178, 119, 739, 1389}));
    EXPECT_EQ(label.Expansion().Rs232(), nullptr);
    // Shows skips hidden shapes, and the expansion board is hidden at this point, so these texts
    // must come from the main part of the label.
    for (const char* text : {"MA", "CA1", "CA2", "CA3", "ENC", "TTL", "TXO", "RXO", "C", "NC", "NA"}) {
        EXPECT_TRUE(Shows(label, text)) << text;
    }
    SetBool(*job, kQ + "Placa de expansión", true);
    label.Refresh(*job);
    EXPECT_TRUE(label.Expansion().IsVisible());
}

// ---- copies
// -------------------------------------------------------------------------------------------------

TEST(LabelCopies, ACloneIsIndependentAndStillRefreshes)
{
    // Car 1 reads its name from index 0 of the job, which is why this path feeds the label built
    // below.
    auto job = LabelJob(Edition::HV);
    SetText(*job, kG + "Cabina\\0\\Nombre de cabina", "X1");
    const auto label = CarLabel(Edition::HV, 1, 2);
    label->Refresh(*job);
    std::unique_ptr<CFigura> copy = label->Clone();
    // Clone returns the base type, so the cast proves that the copy kept its full type and not
    // just its shapes.
    auto* car = dynamic_cast<CEtiquetaCabina*>(copy.get());
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->Title().GetLine(1), "DE CABINA X1");
    SetText(*job, kG + "Cabina\\0\\Nombre de cabina", "Y2");
    // Only the copy is refreshed with the new name. The original must still read X1, which it
    // would not if the two shared their title shapes.
    car->Refresh(*job);
    EXPECT_EQ(car->Title().GetLine(1), "DE CABINA Y2");
    EXPECT_EQ(label->Title().GetLine(1), "DE CABINA X1");

    CEtiquetaCoordinador coordinator;
    auto coordinatorCopy = coordinator.Clone();
    EXPECT_NE(dynamic_cast<CEtiquetaCoordinador*>(coordinatorCopy.get()), nullptr);
    // The original is a temporary that is gone after this statement, so the refresh below works
    // only if the copy holds no references into it.
    auto externalCopy = CEtiquetaExternas().Clone();
    EXPECT_TRUE(static_cast<CEtiquetaExternas&>(*externalCopy).Refresh(*job));
}

} // namespace
