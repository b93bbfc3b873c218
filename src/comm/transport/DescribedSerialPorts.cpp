/*
 * Pairs each path from SystemSerialPorts with the description QSerialPortInfo gives for it,
 * keeping that order; a description may be empty.
 */
#include "comm/transport/DescribedSerialPorts.h"

#include "comm/transport/SerialPortNames.h"

#include <QSerialPortInfo>

std::vector<SerialPortChoice::Port> DescribedSerialPorts()
{
    std::vector<SerialPortChoice::Port> ports;
    for (const std::string& device : SystemSerialPorts()) {
        ports.push_back(
            {device, QSerialPortInfo(QString::fromStdString(device)).description().toStdString()});
    }
    return ports;
}
