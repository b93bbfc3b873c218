/*
 * Builds the coordinator's label as a tree of shapes at fixed coordinates, then writes a job's
 * data into it. The constructor adds the blocks and notes the positions of the job block and of
 * the first link. Refresh and the accessors find their children through those positions and cast
 * them to the type built there, so the casts depend on the building order. Until Refresh runs, the
 * job number and the car links' texts are empty.
 */
#include "labels/CEtiquetaCoordinador.h"

#include "labels/CBloqueBornes.h"
#include "labels/CBloqueComunicacion.h"
#include "labels/CConector.h"
#include "labels/CTexto.h"
#include "labels/CTextoVertical.h"
#include "labels/LabelRules.h"
#include "labels/LabelStyle.h"
#include "labels/LabelTexts.h"
#include "model/ConfigBool.h"
#include "model/ConfigInt.h"
#include "model/GeneralConfig.h"
#include "model/JobConfig.h"
#include "support/StringTable.h"
#include "support/TextFormat.h"

namespace {

// The maker's name and the coordinator's model are printed on the board itself.
constexpr const char* kMaker = "TARVELO S.A.";
constexpr const char* kModel = "Coordinador BRN73QB";
constexpr const char* kCarLinkFormat = "Cab%s";
// Pads with zeros to at least five digits: 42 gives 00042, while 123456 keeps its six.
constexpr const char* kJobNumberFormat = "%05d";
constexpr int kTitleHeight = 35;

// The links: car 1 has two jacks on the top edge; the others one each, stepping down the right side.
struct LinkPlace
{
    LabelPoint point;
    int side;
};
// Entry i belongs to car i + 1, so the table must hold kCarLinks entries. For car 1 the
// constructor reads just the point and names the side itself.
constexpr LinkPlace kCarLinkPlaces[] = {
    {{1020, 0}, CConector::kTop},     {{1180, 0}, CConector::kTop},     {{1600, 70}, CConector::kRight},
    {{1490, 130}, CConector::kRight}, {{1380, 190}, CConector::kRight}, {{1180, 250}, CConector::kBottom},
};
constexpr LabelPoint kCar1SecondJack = {1060, 0};
constexpr LabelRect kCar1Text = {950, 62, 1130, 98};
constexpr LinkPlace kExternalLinkPlace = {{1040, 250}, CConector::kBottom};

// Children of the job block.
constexpr size_t kJobNumber = 1;

} // namespace

CEtiquetaCoordinador::CEtiquetaCoordinador(int variant) : CEtiqueta(kWidth, kHeight), m_variant(variant)
{
    const TextLayout centred = TextLayout::Centre | TextLayout::VCentre | TextLayout::SingleLine;

    CGrupo* title = Emplace<CGrupo>();
    title->SetFont(LabelStyle::Font(kTitleHeight));
    title->Emplace<CTexto>(LabelRect{380, 20, 980, 55}, kMaker, centred);
    title->Emplace<CTexto>(LabelRect{380, 55, 980, 90}, kModel, centred);

    // Taken before Emplace, so the count equals the index the new child gets. An index, unlike a
    // pointer, stays right in a clone, whose children are copied in the same order.
    m_jobBlock = GetCount();
    CGrupo* job = Emplace<CGrupo>();
    job->SetFont(LabelStyle::Font(kTitleHeight));
    job->Emplace<CTexto>(LabelRect{380, 120, 980, 155}, LoadText(LabelText::kSystem), centred);
    job->Emplace<CTexto>(LabelRect{380, 155, 980, 190}, "", centred);

    // The car bus: three screws along the top, each line's name reading upwards under its screw.
    CGrupo* bus = Emplace<CGrupo>();
    // The first screw lies 36 from the block's left edge and the next ones 37 apart, at x = 56, 93
    // and 130; those are the middles of the three name columns below.
    bus->Emplace<CBloqueBornes>(LabelRect{20, 10, 166, 40}, 3, CBloqueBornes::Direction::Right, 36, 37);
    bus->Emplace<CTextoVertical>(38, 20, 74, 170, LoadText(LabelText::kCoordinatorCA2));
    bus->Emplace<CTextoVertical>(75, 20, 111, 170, LoadText(LabelText::kCoordinatorCA1));
    bus->Emplace<CTextoVertical>(112, 20, 148, 170, LoadText(LabelText::kCoordinatorMA));

    Emplace<CBloqueComunicacion>(LabelPoint{235, 100}, CBloqueComunicacion::Port::Rs485);

    // The six car links take the positions from here on and the external link the next one, so no
    // other child may be added among them.
    m_firstLink = GetCount();
    Emplace<CConector>(std::vector<LabelPoint>{kCarLinkPlaces[0].point, kCar1SecondJack}, CConector::kTop,
                       kCar1Text, "");
    for (int i = 1; i < kCarLinks; ++i) {
        Emplace<CConector>(kCarLinkPlaces[i].point, kCarLinkPlaces[i].side, "");
    }
    Emplace<CConector>(kExternalLinkPlace.point, kExternalLinkPlace.side, LoadText(LabelText::kExternalLink));
}

std::unique_ptr<CFigura> CEtiquetaCoordinador::Clone() const
{
    return std::unique_ptr<CFigura>(new CEtiquetaCoordinador(*this));
}

std::string CEtiquetaCoordinador::GetJobNumber() const
{
    const auto& job = static_cast<const CGrupo&>(GetChild(m_jobBlock));
    return static_cast<const CTexto&>(job.GetChild(kJobNumber)).GetText();
}

CConector& CEtiquetaCoordinador::CarLink(int i) const
{
    // i must be 0 to 5: index 6 is the external link, which would be returned without an error.
    return static_cast<CConector&>(GetChild(m_firstLink + static_cast<size_t>(i)));
}

CConector& CEtiquetaCoordinador::ExternalLink() const
{
    return static_cast<CConector&>(GetChild(m_firstLink + kCarLinks));
}

bool CEtiquetaCoordinador::Refresh(const JobConfig& job)
{
    const GeneralConfig& general = job.General();
    auto& jobBlock = static_cast<CGrupo&>(GetChild(m_jobBlock));
    static_cast<CTexto&>(jobBlock.GetChild(kJobNumber))
        .SetText(StrPrintf(kJobNumberFormat, general.SerialNumber().Value()));
    const int cars = general.CarCount().Value();
    for (int i = 0; i < kCarLinks; ++i) {
        CConector& link = CarLink(i);
        // With three cars, i = 0 to 2 are shown and 3 to 5 hidden. Hidden links get their text as
        // well.
        link.SetVisible(cars >= i + 1);
        link.SetText(StrPrintf(kCarLinkFormat, LabelCarName(job, i + 1).c_str()));
    }
    ExternalLink().SetVisible(general.WithExternalCallController().Value());
    return true;
}
