/*
 * Lists the system's serial ports in an order that reads digit runs as numbers, and turns a port
 * number into a device name. SystemSerialPorts sorts with PortNameLess; away from Windows,
 * SerialPortForNumber takes the number as a position in that list, so the result depends on the
 * ports present.
 */
#include "comm/transport/SerialPortNames.h"

#include "support/TextFormat.h"

#include <QSerialPortInfo>

#include <algorithm>
#include <cctype>

namespace {

std::string BaseName(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

bool PortNameLess(const std::string& a, const std::string& b)
{
    const std::string x = BaseName(a);
    const std::string y = BaseName(b);
    size_t i = 0;
    size_t j = 0;
    while (i < x.size() && j < y.size()) {
        // isdigit needs an unsigned char value; a negative char would be undefined behaviour.
        const bool digitX = std::isdigit(static_cast<unsigned char>(x[i])) != 0;
        const bool digitY = std::isdigit(static_cast<unsigned char>(y[j])) != 0;
        if (digitX && digitY) {
            size_t endX = i;
            size_t endY = j;
            while (endX < x.size() && std::isdigit(static_cast<unsigned char>(x[endX]))) {
                ++endX;
            }
            while (endY < y.size() && std::isdigit(static_cast<unsigned char>(y[endY]))) {
                ++endY;
            }
            // Compare the numbers without their leading zeros: first by length, then digit by digit.
            size_t startX = i;
            size_t startY = j;
            // Stops before the last digit, so "000" still leaves "0" to compare.
            while (startX + 1 < endX && x[startX] == '0') {
                ++startX;
            }
            while (startY + 1 < endY && y[startY] == '0') {
                ++startY;
            }
            // Without leading zeros the shorter number is the smaller: ttyS2 comes before ttyS10
            // because 1 digit is less than 2.
            if (endX - startX != endY - startY) {
                return endX - startX < endY - startY;
            }
            const int order = x.compare(startX, endX - startX, y, startY, endY - startY);
            if (order != 0) {
                return order < 0;
            }
            i = endX;
            j = endY;
            continue;
        }
        if (x[i] != y[j]) {
            return static_cast<unsigned char>(x[i]) < static_cast<unsigned char>(y[j]);
        }
        ++i;
        ++j;
    }
    // At least one name is used up here, and a name that is the start of the other goes first.
    if (x.size() - i != y.size() - j) {
        return x.size() - i < y.size() - j;
    }
    // Equal names, or ones differing only in leading zeros such as a1 and a01, fall back to the
    // full paths, so different ports never count as equal.
    return a < b;
}

std::vector<std::string> SystemSerialPorts()
{
    std::vector<std::string> ports;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        ports.push_back(info.systemLocation().toStdString());
    }
    std::sort(ports.begin(), ports.end(), PortNameLess);
    return ports;
}

std::string SerialPortForNumber(int number, const std::vector<std::string>& ports)
{
#ifdef _WIN32
    (void)ports;
    return StrPrintf("COM%d", number);
#else
    // Positions count from 1: number 2 gives ports[1]. Zero, negative or too large numbers fall
    // through to the COM name.
    if (number >= 1 && static_cast<size_t>(number) <= ports.size()) {
        return ports[static_cast<size_t>(number) - 1];
    }
    return StrPrintf("COM%d", number);
#endif
}

std::string SerialPortForNumber(int number)
{
    // Asks the system again on each call, so a port plugged in since then can shift the positions.
    return SerialPortForNumber(number, SystemSerialPorts());
}
