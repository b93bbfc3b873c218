#pragma once

#include "comm/FrameParser.h"
#include "comm/LinkCodes.h"
#include "comm/PortReceiver.h"
#include "model/ErrorReport.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class Port;

/// The packet layer: frames the payloads of the command layer for the wire and parses the received byte
/// stream back into payloads (FrameParser does the parsing; this layer checks the codes and reports the
/// faults as messages of the string table). The command layer CComunicaciones derives from it and is the
/// receiver of the port's bytes. Everything here runs on the user-interface thread.
///
/// Sending refuses while the port is closed or while the reply to the last frame is pending. Receiving
/// never aborts: a bad frame leaves a message in Messages(), the stream resynchronises at the next 0x56,
/// and the command's reply timer decides what happens next.
///
/// Messages() is kept for the whole run, so noise on the line must not grow it without end: of the receive
/// faults between two requests (a reply window: from one send, or the clearing of reply pending, to the
/// next, or to an accepted frame) the first kMaxReceiveMessages are written line by line; past them one
/// line (kMessageTooMany) says the rest are only counted, and when the window closes one line says how
/// many there were. Count() counts every fault, written or not.
class CComPaquetes : public PortReceiver
{
public:
    /// The fewest payload bytes of an accepted reply: the command layer reads two header bytes.
    static constexpr size_t kMinPayload = 2;
    /// Message of a body that grew past FrameParser::kMaxBody.
    static constexpr const char* kMessageTooLong = "Error: Paquete demasiado largo, se descarta.";
    /// Message of a frame with fewer than kMinPayload payload bytes.
    static constexpr const char* kMessageTooShort = "Error: Paquete demasiado corto, se descarta.";
    /// Receive faults of one reply window written line by line into Messages().
    static constexpr int kMaxReceiveMessages = 20;
    /// The line written when a reply window's faults pass kMaxReceiveMessages.
    static constexpr const char* kMessageTooMany =
        "Error: Demasiados paquetes erróneos, los siguientes solo se cuentan.";
    /// The line written when a reply window closes with faults not written: their number.
    static constexpr const char* kMessageNotWritten = "Error: %d paquetes erróneos más, sin anotar.";

    CComPaquetes();
    ~CComPaquetes() override;
    CComPaquetes(const CComPaquetes&) = delete;
    CComPaquetes& operator=(const CComPaquetes&) = delete;

    /// Switches the main window's transmit indicator; nothing here.
    virtual void SetTxIndicator(bool on);
    /// Switches the main window's receive indicator; nothing here.
    virtual void SetRxIndicator(bool on);
    /// The reply timer ran out: the command layer ends the running command.
    virtual void OnTimeout() = 0;
    /// One chunk of received bytes from the port; the caller keeps them. Runs the parser over the chunk;
    /// when a frame completes, the rest of the chunk is dropped and the payload goes to OnPacket.
    void OnData(const uint8_t* bytes, size_t length) override;
    /// One accepted payload (the frame without its three codes), at least kMinPayload bytes; the callee
    /// owns it.
    virtual void OnPacket(std::vector<uint8_t> payload) = 0;

    /// Stores the link codes of the next frames. Returns true.
    bool SetCodes(uint8_t host, uint8_t device);
    bool SetCodes(LinkCodes codes) { return SetCodes(codes.host, codes.device); }
    uint8_t HostCode() const { return m_hostCode; }
    uint8_t DeviceCode() const { return m_deviceCode; }

    /// Frames the payload and hands it to the port. False, with a message, when the port is not open or a
    /// reply is pending; then nothing reaches the port. Sets reply pending on success.
    bool SendPacket(const uint8_t* payload, size_t length);
    bool SendPacket(const std::vector<uint8_t>& payload)
    {
        return SendPacket(payload.data(), payload.size());
    }

    /// The transport frames go through; not owned (the command layer owns it). Null: nothing can be sent.
    void SetPort(Port* port) { m_port = port; }
    Port* GetPort() const { return m_port; }

    /// Set when a frame went to the port, cleared when a packet is accepted. The command layer clears it
    /// at the start of every command, on a retry and on cancel; that closes the reply window too.
    bool ReplyPending() const { return m_replyPending; }
    void ClearReplyPending();

    /// Every send refusal and receive error of the run, in order, for diagnosis (receive errors bounded
    /// per reply window, see the class comment).
    ErrorReport& Messages() { return m_messages; }
    const ErrorReport& Messages() const { return m_messages; }

    /// The frame parser of the received stream, for diagnosis.
    const FrameParser& Parser() const { return m_parser; }

private:
    /// The code checks of a frame that arrived whole; true when it is a reply from the device addressed
    /// to the host.
    bool IsForUs(const FrameParser::Frame& frame);
    void AddMessage(const std::string& text);
    /// A receive fault: written while the reply window has room, else only counted.
    void AddReceiveMessage(const std::string& text);
    /// The reply window closes: the number of its faults not written, if any, becomes a line.
    void EndReplyWindow();
    /// The trace of a frame being sent, with the access code masked.
    void TraceSent(const uint8_t* payload, size_t length) const;

    Port* m_port = nullptr;
    uint8_t m_hostCode = 0;
    uint8_t m_deviceCode = 0;
    bool m_txIndicator = false;
    bool m_rxIndicator = false;
    bool m_replyPending = false;

    FrameParser m_parser{kMinPayload};

    ErrorReport m_messages;
    /// Receive faults of the reply window, written and not.
    int m_windowFaults = 0;
};
