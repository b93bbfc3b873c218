#pragma once

#include "comm/modem/AtLineSplitter.h"
#include "comm/modem/ModemLine.h"
#include "comm/transport/ComWorker.h"

#include <cstdint>
#include <string>

class QTimer;

/// The worker of the modem transport (what it finds leaves it as its signals): holds the modem's device for
/// the telephony layer as well as for the transport. In command mode it cuts what the modem sends into lines
/// for the telephony layer; after CONNECT (answering a dial) the line carries data, which goes to the
/// transport, while it watches for the end of the call: the text NO CARRIER, the carrier-detect signal where
/// the device has one (Qt keeps CLOCAL set, so a lost carrier never shows as a hang-up of the device), and
/// the device failing.
class ModemWorker : public ComWorker
{
    Q_OBJECT

public:
    /// How often the carrier-detect signal is looked at during a call.
    static constexpr int kCarrierPollMs = 250;

    ModemWorker(WorkerState& state, std::string name);
    ~ModemWorker() override;

    ModemLine::OpenResult OpenLine(const std::string& device);
    void CloseLine();
    void WriteCommand(uint64_t request, const std::string& command);
    void WriteRaw(const std::string& bytes);
    void Escape(uint64_t request, int guardMs);
    void SetDtr(bool on);
    void PurgeAndDrop();
    /// Sets the baud rate back to 19200 (the modem's other settings stay).
    void SetCommandRate();

    /// The transport's Close leaves the device to the call.
    void OnClose() override;

    /// What a line of the modem counts in the owner's receive budget (its bytes, at least one), taken when
    /// it is emitted and given back when the owner has it.
    static size_t LineCost(const std::string& line) { return line.empty() ? 1 : line.size(); }

signals:
    /// A line the modem sent in command mode.
    void LineText(const QByteArray& line);
    /// Command `request` went to the device (`written` false: it could not).
    void LineWritten(quint64 request, bool written);
    /// An escape found the line out of data mode already.
    void EscapeNotNeeded(quint64 request);
    /// The call ended under the line (carrier lost, device gone) for the reason `mode`.
    void LineLost(quint32 mode, const QString& text);

protected:
    void OnBytes(const uint8_t* bytes, size_t length) override;
    void OnDeviceFailure(const std::string& text) override;
    bool MayWrite() const override { return m_mode == Mode::Data; }

private:
    enum class Mode
    {
        Command,  ///< lines go to the telephony layer
        Data,     ///< bytes go to the transport
        Escaping, ///< waiting for the guard time before "+++": the transport may not write
    };

    void CommandBytes(const uint8_t* bytes, size_t length);
    void DataBytes(const uint8_t* bytes, size_t length);
    void EnterData();
    void LeaveData();
    void SendLine(const std::string& line);
    void PollCarrier();
    void SendEscape();

    Mode m_mode = Mode::Command;
    AtLineSplitter m_lines;
    /// The last bytes of data, to find NO CARRIER across two reads.
    std::string m_tail;
    /// A dial command went out whose CONNECT would start data mode.
    bool m_dialPending = false;
    /// A line feed right after CONNECT still belongs to the modem.
    bool m_skipLineFeed = false;
    QTimer* m_carrierTimer = nullptr;
    QTimer* m_guardTimer = nullptr;
    int m_guardMs = 1000;
};
