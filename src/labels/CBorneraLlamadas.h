#pragma once

#include "labels/CGrupo.h"
#include "labels/CallStripPlan.h"
#include "labels/LabelSize.h"

#include <span>
#include <string>
#include <string_view>

class CBloqueBornes;
class CBornera;
class CLlave;
class GeneralConfig;

/// The call terminal strips: which stop's call button is wired to which call input. Six strips of eight
/// stop names (numbered 0 to 5 from the top), each with its terminal block of eight screws, and caption
/// brackets on their left, along the right edge R of what carries the element (a label or the
/// expansion-board block drawn on it). The strips start at the base line B: 127 on the large labels and
/// 10 on the small car label, the same on an expansion-board block as on its label.
///
/// The element is built with empty names and hidden brackets; every Refresh empties it and fills it
/// again from the number of stops, the stop names and the controller's terminal configuration.
class CBorneraLlamadas : public CGrupo
{
public:
    static constexpr int kBaseLarge = 127;
    static constexpr int kBaseSmall = 10;
    /// A strip with its gap to the next.
    static constexpr int kStripStep = 212;
    static constexpr int kStripLength = 196;

    CBorneraLlamadas(int right, LabelSize size, CallStripHost host);

    std::unique_ptr<CFigura> Clone() const override;

    /// Empties all 48 terminal names.
    void Clear();
    /// Writes stops `first` down to `last` from terminal (strip, position) on: the name of stop S
    /// (stopNames[S - 1], empty when missing) when S is not above `limit`, nothing otherwise; every stop
    /// takes one terminal, going on to position 0 of the next strip after position 7. Terminals beyond
    /// the last strip are ignored.
    void Fill(int first, int last, int strip, int position, int limit,
              std::span<const std::string> stopNames);
    /// Shows bracket `bracket` over strips `firstStrip` to `lastStrip`, leaving out `skipStart` terminals
    /// at its start and `skipEnd` at its end, with the caption.
    void PlaceBracket(int bracket, int firstStrip, int lastStrip, int skipStart, int skipEnd,
                      std::string_view caption);
    /// Rewrites the element for the controller's terminal configuration `terminalLayout` from the job's
    /// number of stops and stop names, by the tables of the element's host and the edition.
    void Refresh(Edition edition, const GeneralConfig& general, int terminalLayout);

    CallStripHost GetHost() const { return m_host; }
    int GetRight() const { return m_right; }
    int GetBase() const { return m_base; }
    int GetBracketCount() const { return m_bracketCount; }
    CBornera& Strip(int strip) const;
    CBloqueBornes& TerminalBlock(int strip) const;
    CLlave& Bracket(int bracket) const;
    /// The name at (strip, position), empty outside the element.
    std::string GetTerminalText(int strip, int position) const;

protected:
    CBorneraLlamadas(const CBorneraLlamadas&) = default;

private:
    void Apply(const CallStripPlan& plan, std::span<const std::string> stopNames);

    int m_right;
    int m_base;
    CallStripHost m_host;
    int m_bracketCount;
};
