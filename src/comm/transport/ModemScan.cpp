/*
 * Runs the modem question through signal handlers instead of a wait. Start opens and asks the
 * ports; after that, reads, port errors and the deadline timer drive a probe to Settle or the
 * whole scan to Finish. Settle frees a port as soon as its answer is known, and the last one to
 * settle ends the scan early. The flag m_finished keeps the end from being announced twice.
 */
#include "comm/transport/ModemScan.h"

#include "comm/modem/AtLineSplitter.h"
#include "comm/modem/AtResult.h"
#include "comm/transport/ComWorker.h"
#include "support/TV_Log.h"

#include <QSerialPort>

#include <algorithm>

// The port stays null until Start reaches the device, so the destructor and Finish test it before
// use.
struct ModemScan::Probe
{
    TapiDevice device;
    std::unique_ptr<QSerialPort> port;
    AtLineSplitter lines;
    bool settled = false;
    bool modem = false;
};

ModemScan::ModemScan(std::vector<TapiDevice> candidates, std::vector<TapiDevice> known, int milliseconds,
                     QObject* parent)
    : QObject(parent), m_known(std::move(known))
{
    for (TapiDevice& device : candidates) {
        auto probe = std::make_unique<Probe>();
        probe->device = std::move(device);
        m_probes.push_back(std::move(probe));
    }
    m_deadline.setSingleShot(true);
    m_deadline.setInterval(milliseconds);
    connect(&m_deadline, &QTimer::timeout, this, &ModemScan::Finish);
}

ModemScan::~ModemScan()
{
    // Closed before their signals could reach probes that are going away.
    for (const auto& probe : m_probes) {
        if (probe->port) {
            QObject::disconnect(probe->port.get(), nullptr, this, nullptr);
            probe->port->close();
        }
    }
}

void ModemScan::Start()
{
    if (m_started) {
        return;
    }
    m_started = true;
    for (const TapiDevice& device : m_known) {
        emit Found(device);
    }
    for (const auto& owned : m_probes) {
        // The handlers below capture this reference. It stays valid because the probes are on the
        // heap and m_probes is not changed after the constructor.
        Probe& probe = *owned;
        probe.port = std::make_unique<QSerialPort>(QString::fromStdString(probe.device.device));
        QSerialPort& port = *probe.port;
        if (!port.open(QIODevice::ReadWrite) || !ComWorker::ApplyLineSettings(port, 1)) {
            TV_Log(kLogGeneral, "EnumerateDevices - %s - %s", probe.device.device.c_str(),
                   port.errorString().toStdString().c_str());
            port.close();
            // Only marked here; the check at the end of Start covers the case where no device
            // opened.
            probe.settled = true;
            continue;
        }
        port.setDataTerminalReady(true);
        port.setRequestToSend(true);
        port.clear(QSerialPort::AllDirections);
        connect(&port, &QSerialPort::readyRead, this, [this, &probe] {
            const QByteArray bytes = probe.port->readAll();
            for (const std::string& line :
                 probe.lines.Feed(reinterpret_cast<const uint8_t*>(bytes.constData()),
                                  static_cast<size_t>(bytes.size()))) {
                const AtResult result = ClassifyAtLine(line);
                if (result == AtResult::Ok || result == AtResult::Error) {
                    Settle(probe, result == AtResult::Ok);
                    // Settle has closed the port. The remaining lines of this read are ignored, so
                    // the first verdict stands.
                    return;
                }
            }
        });
        connect(&port, &QSerialPort::errorOccurred, this, [this, &probe](QSerialPort::SerialPortError error) {
            if (error != QSerialPort::NoError && error != QSerialPort::UnsupportedOperationError &&
                error != QSerialPort::TimeoutError) {
                Settle(probe, false);
            }
        });
        port.write("AT\r", 3);
    }
    // Started before the check because Finish stops the timer; in the opposite order a scan that
    // is already over would leave it running.
    m_deadline.start();
    FinishWhenAllSettled();
}

void ModemScan::Stop()
{
    Finish();
}

std::vector<bool> ModemScan::Answers() const
{
    std::vector<bool> answers;
    answers.reserve(m_probes.size());
    for (const auto& probe : m_probes) {
        answers.push_back(probe->modem);
    }
    return answers;
}

void ModemScan::Settle(Probe& probe, bool modem)
{
    if (probe.settled || m_finished) {
        return;
    }
    probe.settled = true;
    probe.modem = modem;
    // The device has said what it is: it is free again for whoever chooses it.
    QObject::disconnect(probe.port.get(), nullptr, this, nullptr);
    probe.port->close();
    if (modem) {
        // Emitted before the check for the end, so the Found of the last modem precedes Finished.
        emit Found(probe.device);
    }
    FinishWhenAllSettled();
}

void ModemScan::FinishWhenAllSettled()
{
    // Also true for an empty list: a scan without candidates finishes inside Start.
    if (std::all_of(m_probes.begin(), m_probes.end(), [](const auto& probe) { return probe->settled; })) {
        Finish();
    }
}

void ModemScan::Finish()
{
    if (m_finished) {
        return;
    }
    // Set before the signal goes out, so a Stop called from a directly connected slot returns at
    // once.
    m_finished = true;
    m_deadline.stop();
    for (const auto& probe : m_probes) {
        // Settled ports are closed already. The others keep their answer at false, which is how a
        // silent device counts as no modem in Answers.
        if (probe->port && !probe->settled) {
            QObject::disconnect(probe->port.get(), nullptr, this, nullptr);
            probe->port->close();
        }
    }
    emit Finished();
}
