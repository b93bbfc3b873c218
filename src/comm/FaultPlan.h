#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

/// What the controller simulator does wrong on purpose, to show how the configurator copes with a bad line
/// or a difficult controller. The counted faults apply to the next N replies and are used up one per reply
/// they touch; the others hold until they are changed. Nothing here is random.
///
/// Text form (the simulator's command-line option), items separated by commas, blanks around them allowed:
///
///   drop=N              the next N replies are not sent (the command itself is carried out)
///   corrupt-checksum=N  the next N replies go out with a wrong checksum byte (the right one plus 1)
///   chunk=K             every reply goes out in pieces of K bytes, one Reply call each (0: whole)
///   garbage=N           the next N replies are preceded by the bytes of kGarbage
///   refuse-code         every command but clear configuration is answered "access denied"
///   wrong-length=N      the next N replies carry one byte of data too many
///   wrong-packet=N      the next N replies to send-packet and receive-packet carry another packet number
///   silent              nothing is answered at all
///   none                no fault (the same as an empty text)
///
/// A counted fault given without "=N" counts 1; "chunk" needs its K. A later item overrides an earlier one
/// of the same name. Example: "drop=2,corrupt-checksum=1,chunk=3,garbage=1,refuse-code".
///
/// When several counted faults are due on the same reply, a dropped reply uses up only its drop: the others
/// wait for the next reply that is sent.
struct FaultPlan
{
    /// What "garbage" puts before a reply: noise that a correct parser skips. It holds a start mark that
    /// is not followed by the second one (the parser must report it and resynchronise) and a lone pair of
    /// the stuffing byte outside any frame.
    static constexpr unsigned char kGarbage[] = {0x00, 0xFF, 0x13, 0x56, 0x41, 0x55, 0x55, 0x7E};
    static constexpr std::size_t kGarbageLength = sizeof kGarbage;

    int drop = 0;
    int corruptChecksum = 0;
    int chunk = 0;
    int garbage = 0;
    bool refuseCode = false;
    int wrongLength = 0;
    int wrongPacket = 0;
    bool silent = false;

    /// Reads the text form; nothing, with the reason in `error` when given, for an unknown name, a missing
    /// or malformed number, a number where none belongs, or a negative count.
    static std::optional<FaultPlan> Parse(std::string_view text, std::string* error = nullptr);
    /// The text form of this plan, in the order of the list above ("none" when there is no fault).
    std::string ToString() const;

    /// True when no fault is planned.
    bool Empty() const;

    /// Uses up one of a counted fault: true when it was due.
    static bool Take(int& counter)
    {
        if (counter <= 0) {
            return false;
        }
        --counter;
        return true;
    }

    bool operator==(const FaultPlan&) const = default;
};
