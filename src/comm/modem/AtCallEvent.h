#pragma once

#include "comm/modem/AtResult.h"

#include <cstdint>

/// Where a modem call stands, as far as the meaning of the modem's answers depends on it.
enum class AtPhase
{
    Setup,     ///< the line is open, the modem is being set up; no number dialled yet
    Dialing,   ///< a dial command went out and its outcome has not come
    Connected, ///< the modem answered CONNECT: the line carries data
    Ended,     ///< the call ended (busy, no carrier, ...): the modem is back in command mode
    HangingUp, ///< the configurator is hanging up
};

/// What one result line of the modem does to the call: completes the command being waited for, changes
/// the call state, or nothing.
struct AtCallEvent
{
    enum class Kind
    {
        None,  ///< nothing happens
        Reply, ///< the command being waited for is answered with `result`
        State, ///< the call enters `state` (for kCallStateDisconnected with the disconnect `mode`)
    };

    Kind kind = Kind::None;
    int32_t result = 0; ///< Reply: 0 for success, else a line error code
    uint32_t state = 0; ///< State: one of the kCallState values
    uint32_t mode = 0;  ///< State: the disconnect mode of kCallStateDisconnected

    static AtCallEvent Nothing() { return {}; }
    static AtCallEvent Reply(int32_t result) { return {Kind::Reply, result, 0, 0}; }
    static AtCallEvent State(uint32_t state, uint32_t mode = 0) { return {Kind::State, 0, state, mode}; }
    bool operator==(const AtCallEvent&) const = default;
};

/// The event of a result line in `phase`, `awaitingReply` telling whether a command waits for its final
/// answer ("OK" or "ERROR"; while hanging up "NO CARRIER" answers it too).
///
/// While dialling: CONNECT connects; BUSY is the busy state; NO ANSWER and NO CARRIER end the call as not
/// answered; NO DIALTONE as without a dial tone; ERROR as a wrong number; DELAYED or BLACKLISTED as
/// unreachable; RINGING is the ring-back, CARRIER and PROTOCOL lines the call proceeding. Connected,
/// NO CARRIER means the far end hung up. Lines that mean nothing in a phase are ignored.
AtCallEvent MapAtResult(AtPhase phase, bool awaitingReply, AtResult result);
