/*
 * Builds the external-call controller's label at fixed coordinates and fills it from a job's
 * coordinator settings. The constructor stores the index of each child that is needed later, and
 * the accessors turn these indexes back into typed references. Refresh works through the accessors
 * to set the logo, job line, relay captions and call strips, on the base label and on the
 * expansion board alike. It changes texts and visibility in place, so one label can be refreshed
 * again for another job.
 */
#include "labels/CEtiquetaExternas.h"

#include "labels/CBloqueBus.h"
#include "labels/CBloqueComunicacion.h"
#include "labels/CBloqueExpansion.h"
#include "labels/CBloqueTitulo.h"
#include "labels/CBornera.h"
#include "labels/CBorneraLlamadas.h"
#include "labels/CFilaRele.h"
#include "labels/CMarcaEncoder.h"
#include "labels/CTexto.h"
#include "labels/LabelLayout.h"
#include "labels/LabelRules.h"
#include "labels/LabelStyle.h"
#include "labels/LabelTexts.h"
#include "model/ConfigBool.h"
#include "model/ConfigInt.h"
#include "model/CoordinatorConfig.h"
#include "model/CoordinatorRelayGroup.h"
#include "model/JobConfig.h"
#include "support/Edition.h"
#include "support/StringTable.h"

#include <optional>

CEtiquetaExternas::CEtiquetaExternas(int variant) : CEtiqueta(kWidth, kHeight), m_variant(variant)
{
    // Set on the root, this font reaches the children that set none of their own; the job line
    // below sets its own.
    SetFont(LabelStyle::Font(LabelLayout::kRootFontHeight));

    // Rows R01 to R10 take positions 0 to 9 of this group and the contact strip position 10. The
    // rows must come first, because RelayRow uses i directly as the position.
    m_relays = GetCount();
    CGrupo* relays = Emplace<CGrupo>();
    for (int i = 0; i < kRelayCount; ++i) {
        relays->Emplace<CFilaRele>(LabelLayout::kRelayX,
                                   LabelLayout::kLargeRelayTop + LabelLayout::kLargeRelayStep * i, i + 1,
                                   kDefaultModel);
    }
    relays->Emplace<CBornera>(LabelLayout::kLargeContactStrip, LabelLayout::ContactNames(LabelSize::Large),
                              1);

    m_callStrips = GetCount();
    Emplace<CBorneraLlamadas>(kWidth, LabelSize::Large, CallStripHost::ExternalLabel);

    Emplace<CBloqueBus>(LabelLayout::kBusCorner, LabelLayout::CarBusNames(4));
    Emplace<CMarcaEncoder>();
    Emplace<CBloqueComunicacion>(LabelLayout::kLargeTtl, CBloqueComunicacion::Port::Ttl);

    m_jobLine = GetCount();
    CTexto* jobLine = Emplace<CTexto>(LabelRect{50, 1411, 400, 1445}, "", LabelLayout::kJobLineLayout);
    jobLine->SetFont(LabelStyle::Font(LabelLayout::kJobLineHeight));

    m_title = GetCount();
    Emplace<CBloqueTitulo>(255, 383, 425,
                           std::vector<std::string>{LoadText(LabelText::kExternalTitle1),
                                                    LoadText(LabelText::kExternalTitle2),
                                                    LoadText(LabelText::kExternalTitle3)},
                           34);

    m_expansion = GetCount();
    Emplace<CBloqueExpansion>(CBloqueExpansion::Kind::External, kDefaultModel);
}

std::unique_ptr<CFigura> CEtiquetaExternas::Clone() const
{
    // Written with new because the copy constructor is protected and std::make_unique could not
    // call it. The copied indexes fit the cloned children, which keep their order.
    return std::unique_ptr<CFigura>(new CEtiquetaExternas(*this));
}

CFilaRele& CEtiquetaExternas::RelayRow(int i) const
{
    // i must be 0 to 9; position 10 holds the contact strip, for which this cast would be wrong.
    return static_cast<CFilaRele&>(static_cast<CGrupo&>(GetChild(m_relays)).GetChild(static_cast<size_t>(i)));
}

CBorneraLlamadas& CEtiquetaExternas::CallStrips() const
{
    return static_cast<CBorneraLlamadas&>(GetChild(m_callStrips));
}

CBloqueTitulo& CEtiquetaExternas::Title() const
{
    return static_cast<CBloqueTitulo&>(GetChild(m_title));
}

CBloqueExpansion& CEtiquetaExternas::Expansion() const
{
    return static_cast<CBloqueExpansion&>(GetChild(m_expansion));
}

std::string CEtiquetaExternas::GetJobLine() const
{
    return static_cast<const CTexto&>(GetChild(m_jobLine)).GetText();
}

bool CEtiquetaExternas::Refresh(const JobConfig& job)
{
    const std::array<std::string, 2> logo = LabelLogoLines(job);
    Title().SetLogoLines(logo[0], logo[1]);
    Expansion().Title().SetLogoLines(logo[0], logo[1]);
    static_cast<CTexto&>(GetChild(m_jobLine)).SetText(LabelJobLine(job));

    const CoordinatorConfig& coordinator = job.Coordinator();
    // Hiding the board does not skip its refresh: its logo and call strips are still filled in, so
    // they match the job whenever it is shown.
    Expansion().SetVisible(coordinator.ExpansionBoard().Value());

    const auto& relayList = coordinator.ChildRef<ConfigGroup>(CoordinatorConfig::kRelays);
    for (int i = 0; i < kRelayCount; ++i) {
        // Relay group i feeds row i, so the first group captions R01. The list must hold at least
        // kRelayCount groups.
        const auto& relay = relayList.ChildRef<ConfigGroup>(i);
        const std::optional<std::string> caption = CoordinatorRelayCaption(
            relay.ChildRef<ConfigInt>(CoordinatorRelayGroup::kFunctionCode).Value(),
            relay.ChildRef<ConfigInt>(CoordinatorRelayGroup::kCarOrdinal).Value(),
            relay.ChildRef<ConfigInt>(CoordinatorRelayGroup::kStationOrdinal).Value());
        // Without a caption the row keeps the text it has, which is empty on a newly built label.
        if (caption) {
            RelayRow(i).SetFunctionText(*caption);
        }
    }

    // The external-call controller's strips do not depend on the edition.
    const int layout = coordinator.TerminalLayout().Value();
    CallStrips().Refresh(job.GetEdition(), job.General(), layout);
    Expansion().CallStrips().Refresh(job.GetEdition(), job.General(), layout);
    return true;
}
