#pragma once

#include "comm/modem/ModemCapabilities.h"
#include "comm/modem/ModemLine.h"
#include "comm/modem/TapiListener.h"
#include "comm/transport/CComBase.h"

#include <cstdint>
#include <string>

/// The telephone line: a Hayes modem on a serial device, dialled with Marcar and hung up with Colgar
/// through the telephony layer (Telephony). Once the call is connected the transport sends and receives
/// on it like on a cable; IsOpen tells whether a call is connected.
///
/// The modem is a line device of the telephony layer (a number as EnumerateDevices numbers them) or a
/// device path. The telephone number is cut to kMaxNumber characters and checked before it reaches the
/// modem (see DialString.h).
///
/// It is a listener of the telephony layer (through a sub-object, registered by Create): the connection
/// hands it the line, and the end of the call takes it back.
class CComModem : public CComBase, public ModemLine
{
public:
    static constexpr size_t kMaxNumber = 255;

    CComModem(uint32_t deviceId, const std::string& number);
    CComModem(std::string device, const std::string& number);
    ~CComModem() override;

    /// Whether a call is connected.
    bool IsOpen() const override { return m_connected; }
    /// Registers the listener, then starts the worker.
    void Create() override;
    /// Hangs up a call of this modem, unregisters the listener, then stops the worker.
    void Destroy() override;
    /// Sets the line back to 19200 baud (the modem's other settings stay), then starts the link.
    void Open() override;
    /// Stops the link; the call stays up.
    void Close() override;
    std::string Name() const override;
    Port::Kind LineKind() const override { return Port::Kind::Modem; }
    std::string Description() const override;

    /// Dials the number (see Telephony::Marcar). Throws TV_BaseExc with the reason when the call cannot
    /// be placed; its progress and outcome come to the listeners.
    void Marcar();
    /// Purges the line both ways, lowers RTS and DTR, then hangs up (Telephony::HangUp).
    void Colgar();

    uint32_t DeviceId() const { return m_deviceId; }
    /// The device given, or the one of the device id (empty before the telephony layer is up).
    std::string DevicePath() const;
    const std::string& Number() const { return m_number; }
    bool Connected() const { return m_connected; }

    /// The dial modifiers the modem understands (a Hayes modem: all of them).
    void SetCapabilities(const ModemCapabilities& capabilities) { m_capabilities = capabilities; }
    const ModemCapabilities& Capabilities() const { return m_capabilities; }

    /// The listener sub-object.
    TapiListener& Listener() { return m_listener; }

    // ModemLine, for the telephony layer.
    OpenResult OpenLine(const std::string& device) override;
    void CloseLine() override;
    void WriteCommand(uint64_t request, const std::string& command) override;
    void WriteRaw(const std::string& bytes) override;
    void Escape(uint64_t request, int guardMs) override;
    void SetDtr(bool on) override;
    void PurgeAndDrop() override;
    std::string LineName() const override { return DevicePath(); }

protected:
    std::unique_ptr<ComWorker> MakeWorker(WorkerState& state) override;
    void ConnectWorker(ComWorker& worker) override;

private:
    class ModemListener : public TapiListener
    {
    public:
        explicit ModemListener(CComModem& modem) : m_modem(modem) {}
        void OnIdle() override;
        void OnDisconnect(uint32_t mode) override;
        void OnConnect(ModemLine* line) override;

    private:
        CComModem& m_modem;
    };

    // What the worker reports, on the user-interface thread.
    void OnLineText(const std::string& line);
    void OnLineWritten(uint64_t request, bool written);
    void OnEscapeNotNeeded(uint64_t request);
    void OnLineLost(uint32_t mode, const std::string& text);

    static constexpr uint32_t kNoDeviceId = UINT32_MAX;

    uint32_t m_deviceId = kNoDeviceId;
    std::string m_device;
    std::string m_number;
    bool m_connected = false;
    ModemCapabilities m_capabilities;
    ModemListener m_listener;
};
