#pragma once

#include <cstdint>

class ModemLine;

/// Receives the line events of the telephony layer: the states of a modem call. Every operation is
/// called on the user-interface thread and does nothing unless overridden. The application, the dialling
/// dialog and the modem transport are listeners.
class TapiListener
{
public:
    virtual ~TapiListener() = default;

    /// The modem went off hook to dial.
    virtual void OnDialTone() {}
    /// The number is being dialled.
    virtual void OnDialing() {}
    /// The connection is being set up.
    virtual void OnProceeding() {}
    /// The far end is being rung.
    virtual void OnRingBack() {}
    /// The far end is busy; the call has been hung up.
    virtual void OnBusy() {}
    /// The call is over and the line idle.
    virtual void OnIdle() {}
    /// The network answered with special information; the call has been hung up.
    virtual void OnSpecialInfo() {}
    /// The call ended or could not be made, for the reason `mode` (DisconnectModeText gives its text);
    /// the call has been hung up.
    virtual void OnDisconnect(uint32_t /*mode*/) {}
    /// The call is connected: `line` carries its data now.
    virtual void OnConnect(ModemLine* /*line*/) {}
};
