#pragma once

#include "comm/transport/Telephony.h"

#include <QObject>
#include <QTimer>

#include <memory>
#include <vector>

/// Asks serial devices whether they are modems, all at once and without waiting on the calling thread:
/// each is opened (19200 baud, 8N1, DTR and RTS on) and sent "AT"; one that answers "OK" before the time
/// is up is a modem, and is announced as it answers. A device that cannot be opened, answers ERROR or
/// nothing is not. Lives on the thread that made it (the user-interface thread), whose event loop brings
/// the answers.
class ModemScan : public QObject
{
    Q_OBJECT
public:
    /// `candidates` are asked; `known` are modems already (a device a call holds) and are announced at the
    /// start without being asked.
    ModemScan(std::vector<TapiDevice> candidates, std::vector<TapiDevice> known, int milliseconds,
              QObject* parent = nullptr);
    ~ModemScan() override;

    /// Opens the devices and asks them; answers and the end come as signals, the end at the latest when the
    /// time is up. Found and Finished may come before Start returns (no device to ask).
    void Start();
    /// Ends the scan at once: the devices not answered yet are not modems.
    void Stop();
    bool IsFinished() const { return m_finished; }
    /// For each candidate in order, whether it answered as a modem (false while it has not).
    std::vector<bool> Answers() const;

signals:
    void Found(const TapiDevice& device);
    void Finished();

private:
    struct Probe;

    void Settle(Probe& probe, bool modem);
    void FinishWhenAllSettled();
    void Finish();

    std::vector<std::unique_ptr<Probe>> m_probes;
    std::vector<TapiDevice> m_known;
    QTimer m_deadline;
    bool m_started = false;
    bool m_finished = false;
};
