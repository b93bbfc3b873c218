/*
 * Turns a call strip plan into visible names and brackets on a fixed set of children. Refresh asks
 * PlanCallStrips for the plan and collects the stop names, then Apply clears, places brackets,
 * fills the runs and sets the first strip's visibility, in that order. No shapes are added after
 * construction, so child positions stay valid and each refresh changes only texts, bracket
 * placement and visibility.
 */
#include "labels/CBorneraLlamadas.h"

#include "labels/CBloqueBornes.h"
#include "labels/CBornera.h"
#include "labels/CLlave.h"
#include "model/ConfigInt.h"
#include "model/ConfigText.h"
#include "model/GeneralConfig.h"
#include "model/JobLimits.h"

#include <vector>

namespace {

// Offsets from the right edge.
constexpr int kNamesEnd = 50;
constexpr int kBlockLeft = 40;
constexpr int kBlockRight = 15;
constexpr int kBracketLine = 85;
// Offsets from a strip's top.
constexpr int kFirstName = 13;
constexpr int kFirstScrew = 21;
// A bracket that leaves out terminals stops this far past the last screw it leaves out.
constexpr int kSkipMargin = 14;

// Children, in order: the strips, their terminal blocks, the brackets.
constexpr size_t kFirstStrip = 0;
// With six strips, the blocks start at child 6 and the brackets at child 12. The constructor's
// three loops must keep this order, because the accessors cast by position.
constexpr size_t kFirstBlock = kFirstStrip + kCallStripCount;
constexpr size_t kFirstBracket = kFirstBlock + kCallStripCount;

} // namespace

CBorneraLlamadas::CBorneraLlamadas(int right, LabelSize size, CallStripHost host)
    : m_right(right), m_base(size == LabelSize::Large ? kBaseLarge : kBaseSmall), m_host(host),
      m_bracketCount(CallStripBracketCount(host))
{
    const std::vector<std::string> empty(kCallStripTerminals);
    for (int k = 0; k < kCallStripCount; ++k) {
        // Names end 50 units from the right edge and the blocks begin 40 units from it, leaving a
        // gap of 10. Strip 1 on a large label has its first name at 127 + 13 + 212 = 352.
        Emplace<CBornera>(LabelPoint{right - kNamesEnd, m_base + kFirstName + kStripStep * k}, empty, 0);
    }
    for (int k = 0; k < kCallStripCount; ++k) {
        const int top = m_base + kStripStep * k;
        Emplace<CBloqueBornes>(LabelRect{right - kBlockLeft, top, right - kBlockRight, top + kStripLength},
                               kCallStripTerminals, CBloqueBornes::Direction::Down, kFirstScrew);
    }
    for (int i = 0; i < m_bracketCount; ++i) {
        Emplace<CLlave>(0)->SetVisible(false);
    }
}

std::unique_ptr<CFigura> CBorneraLlamadas::Clone() const
{
    return std::unique_ptr<CFigura>(new CBorneraLlamadas(*this));
}

CBornera& CBorneraLlamadas::Strip(int strip) const
{
    // The index is not checked here, so callers must pass 0 to kCallStripCount - 1. The same holds
    // for the block and bracket accessors.
    return static_cast<CBornera&>(GetChild(kFirstStrip + static_cast<size_t>(strip)));
}

CBloqueBornes& CBorneraLlamadas::TerminalBlock(int strip) const
{
    return static_cast<CBloqueBornes&>(GetChild(kFirstBlock + static_cast<size_t>(strip)));
}

CLlave& CBorneraLlamadas::Bracket(int bracket) const
{
    return static_cast<CLlave&>(GetChild(kFirstBracket + static_cast<size_t>(bracket)));
}

std::string CBorneraLlamadas::GetTerminalText(int strip, int position) const
{
    if (strip < 0 || strip >= kCallStripCount) {
        return std::string();
    }
    // Only the strip needs checking first, since CBornera returns an empty text for a position out
    // of range.
    return Strip(strip).GetTerminalText(position);
}

void CBorneraLlamadas::Clear()
{
    // Only the names are emptied. Brackets and visibility keep their state, which Apply handles
    // separately.
    for (int k = 0; k < kCallStripCount; ++k) {
        for (int i = 0; i < kCallStripTerminals; ++i) {
            Strip(k).SetTerminalText(i, "");
        }
    }
}

void CBorneraLlamadas::Fill(int first, int last, int strip, int position, int limit,
                            std::span<const std::string> stopNames)
{
    for (int stop = first; stop >= last; --stop) {
        // A stop above the limit writes nothing but still uses up its terminal. With first 10,
        // last 1 and limit 8 from strip 0, position 0, stops 10 and 9 pass over positions 0 and 1,
        // stop 8 lands on position 2 and stop 2 on position 0 of strip 1.
        if (stop <= limit && strip >= 0 && strip < kCallStripCount && position >= 0) {
            // For stop 0 the subtraction wraps to a huge index, so the test for stop >= 1 comes
            // before any use of it.
            const size_t index = static_cast<size_t>(stop - 1);
            Strip(strip).SetTerminalText(position,
                                         stop >= 1 && index < stopNames.size() ? stopNames[index] : "");
        }
        if (++position > kCallStripTerminals - 1) {
            position = 0;
            ++strip;
        }
    }
}

void CBorneraLlamadas::PlaceBracket(int bracket, int firstStrip, int lastStrip, int skipStart, int skipEnd,
                                    std::string_view caption)
{
    if (bracket < 0 || bracket >= m_bracketCount) {
        return;
    }
    // On a large label with both strips 1, skipStart 2 and skipEnd 1, the start is 127 + 212 + 44
    // + 14 = 397 and the end is 127 + 196 + 212 - 22 - 14 = 499.
    int start = m_base + kStripStep * firstStrip;
    // Zero is a separate case because the margin applies only when terminals are left out;
    // otherwise the bracket reaches the strip's very end.
    if (skipStart != 0) {
        start += CBornera::kPitch * skipStart + kSkipMargin;
    }
    int end = m_base + kStripLength + kStripStep * lastStrip;
    if (skipEnd != 0) {
        end -= CBornera::kPitch * skipEnd + kSkipMargin;
    }
    CLlave& llave = Bracket(bracket);
    llave.Place(m_right - kBracketLine, start, end, caption);
    llave.SetVisible(true);
}

void CBorneraLlamadas::Refresh(Edition edition, const GeneralConfig& general, int terminalLayout)
{
    const int stops = general.StopCount().Value();
    const std::optional<CallStripPlan> plan = PlanCallStrips(edition, m_host, terminalLayout, stops);
    // Without a plan the element keeps what it showed before; nothing is cleared.
    if (!plan) {
        return;
    }
    std::vector<std::string> names;
    names.reserve(kMaxStops);
    // Names are collected up to kMaxStops whatever the job's stop count, so a stop number maps
    // straight to an index. Which of them appear is decided by the runs and their limits.
    for (int j = 0; j < kMaxStops; ++j) {
        names.push_back(general.StopName(j).Value());
    }
    Apply(*plan, names);
}

void CBorneraLlamadas::Apply(const CallStripPlan& plan, std::span<const std::string> stopNames)
{
    if (plan.clear) {
        Clear();
    }
    if (plan.placeBrackets) {
        // All brackets are hidden first so that one shown by an earlier plan disappears when the
        // new plan does not list it.
        for (int i = 0; i < m_bracketCount; ++i) {
            Bracket(i).SetVisible(false);
        }
        for (const CallBracket& bracket : plan.brackets) {
            PlaceBracket(bracket.bracket, bracket.firstStrip, bracket.lastStrip, bracket.skipStart,
                         bracket.skipEnd, bracket.caption);
        }
    }
    // Runs come after the clearing, which would otherwise erase them. Where two runs write the
    // same terminal, the later one wins.
    for (const CallRun& run : plan.runs) {
        Fill(run.first, run.last, run.strip, run.position, run.limit, stopNames);
    }
    // An unset value leaves the first strip as it was. The strip and its terminal block change
    // together so that no screws stand without names.
    if (plan.firstStripVisible) {
        Strip(0).SetVisible(*plan.firstStripVisible);
        TerminalBlock(0).SetVisible(*plan.firstStripVisible);
    }
}
