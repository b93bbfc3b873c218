/*
 * Opens the devices one after another, sends each the same command, then runs the calling thread's
 * event loop until the probes are finished or the time is up. The lambdas connected to a port
 * record its answer in its Probe during that loop. Devices that fail to open stay in the list as
 * finished, so answers and devices keep the same indexes.
 */
#include "comm/transport/ModemProbe.h"

#include "comm/modem/AtLineSplitter.h"
#include "comm/modem/AtResult.h"
#include "comm/transport/ComWorker.h"
#include "comm/transport/EventWait.h"
#include "support/TV_Log.h"

#include <QSerialPort>

#include <algorithm>
#include <memory>

namespace {

struct Probe
{
    std::unique_ptr<QSerialPort> port;
    AtLineSplitter lines;
    bool finished = false;
    bool modem = false;
};

} // namespace

std::vector<bool> ProbeModems(const std::vector<std::string>& devices, int milliseconds)
{
    std::vector<std::unique_ptr<Probe>> probes;
    for (const std::string& device : devices) {
        auto probe = std::make_unique<Probe>();
        probe->port = std::make_unique<QSerialPort>(QString::fromStdString(device));
        QSerialPort& port = *probe->port;
        if (!port.open(QIODevice::ReadWrite) || !ComWorker::ApplyLineSettings(port, 1)) {
            TV_Log(kLogGeneral, "EnumerateDevices - %s - %s", device.c_str(),
                   port.errorString().toStdString().c_str());
            port.close();
            probe->finished = true;
            probes.push_back(std::move(probe));
            continue;
        }
        port.setDataTerminalReady(true);
        port.setRequestToSend(true);
        port.clear(QSerialPort::AllDirections);
        // The lambdas hold a plain pointer: the Probe lives on the heap, so its address survives
        // the move into the vector and the vector's growth.
        Probe* raw = probe.get();
        QObject::connect(&port, &QSerialPort::readyRead, [raw] {
            const QByteArray bytes = raw->port->readAll();
            for (const std::string& line :
                 raw->lines.Feed(reinterpret_cast<const uint8_t*>(bytes.constData()),
                                 static_cast<size_t>(bytes.size()))) {
                const AtResult result = ClassifyAtLine(line);
                if (result == AtResult::Ok || result == AtResult::Error) {
                    raw->modem = result == AtResult::Ok;
                    raw->finished = true;
                }
            }
        });
        QObject::connect(&port, &QSerialPort::errorOccurred, [raw](QSerialPort::SerialPortError error) {
            // An unsupported operation or a timeout leaves the device in play; another error ends
            // the wait for it, with the answer as it stands.
            if (error != QSerialPort::NoError && error != QSerialPort::UnsupportedOperationError &&
                error != QSerialPort::TimeoutError) {
                raw->finished = true;
            }
        });
        port.write("AT\r", 3);
        probes.push_back(std::move(probe));
    }
    // With no devices, or none that opened, all_of holds at once and there is no wait.
    PumpUntil(
        [&] { return std::all_of(probes.begin(), probes.end(), [](const auto& p) { return p->finished; }); },
        milliseconds);
    std::vector<bool> answers;
    for (const auto& probe : probes) {
        // Closed before its signals could reach a probe that is going away.
        QObject::disconnect(probe->port.get(), nullptr, nullptr, nullptr);
        probe->port->close();
        answers.push_back(probe->modem);
    }
    return answers;
}
