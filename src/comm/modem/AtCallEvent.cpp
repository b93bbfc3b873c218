/*
 * Translates one classified modem line into a call event. A line that answers a waiting command is
 * used up as that answer; what is left is read by the phase, and DialOutcome supplies the meanings
 * while a number is being dialled. No state is kept, so the caller has to track the phase and the
 * waiting command itself.
 */
#include "comm/modem/AtCallEvent.h"

#include "comm/modem/TapiConstants.h"

namespace {

/// The outcome of a dial command.
AtCallEvent DialOutcome(AtResult result)
{
    switch (result) {
    case AtResult::Connect:
        return AtCallEvent::State(kCallStateConnected);
    case AtResult::Busy:
        return AtCallEvent::State(kCallStateBusy);
    case AtResult::NoAnswer:
    case AtResult::NoCarrier:
        return AtCallEvent::State(kCallStateDisconnected, kDisconnectNoAnswer);
    case AtResult::NoDialTone:
        return AtCallEvent::State(kCallStateDisconnected, kDisconnectNoDialTone);
    case AtResult::Error:
        return AtCallEvent::State(kCallStateDisconnected, kDisconnectBadAddress);
    case AtResult::Refused:
        return AtCallEvent::State(kCallStateDisconnected, kDisconnectUnreachable);
    case AtResult::Ok:
        // A dial without a data connection (the modem dialled as a telephone).
        return AtCallEvent::State(kCallStateDisconnected, kDisconnectIncompatible);
    case AtResult::Ringing:
        return AtCallEvent::State(kCallStateRingBack);
    case AtResult::Progress:
        return AtCallEvent::State(kCallStateProceeding);
    case AtResult::None:
    // A RING during dialling leaves the dial's outcome open.
    case AtResult::Ring:
        break;
    }
    return AtCallEvent::Nothing();
}

} // namespace

AtCallEvent MapAtResult(AtPhase phase, bool awaitingReply, AtResult result)
{
    // This comes before the phase: OK during Dialing completes a waiting command with 0, but with
    // none waiting it reaches DialOutcome and disconnects as incompatible. ERROR splits the same
    // way.
    if (awaitingReply) {
        if (result == AtResult::Ok) {
            return AtCallEvent::Reply(0);
        }
        if (result == AtResult::Error) {
            return AtCallEvent::Reply(kLineErrOperationFailed);
        }
        if (phase == AtPhase::HangingUp && result == AtResult::NoCarrier) {
            return AtCallEvent::Reply(0);
        }
    }
    switch (phase) {
    case AtPhase::Dialing:
        return DialOutcome(result);
    case AtPhase::Connected:
        if (result == AtResult::NoCarrier) {
            return AtCallEvent::State(kCallStateDisconnected, kDisconnectNormal);
        }
        return AtCallEvent::Nothing();
    case AtPhase::Setup:
    case AtPhase::Ended:
    case AtPhase::HangingUp:
        break;
    }
    return AtCallEvent::Nothing();
}
