/*
 * Checks the order of serial device paths and the lookup of a port by its number, on fixed lists
 * except in the last test, which reads the machine's own ports.
 */
#include "comm/transport/SerialPortNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

TEST(SerialPortNames, OrdersPortsByNameWithNumbersAsNumbers)
{
    std::vector<std::string> ports = {"/dev/ttyUSB0", "/dev/ttyS10",   "/dev/ttyS2",   "/dev/ttyACM0",
                                      "/dev/ttyS0",   "/dev/ttyUSB10", "/dev/ttyUSB2", "/dev/ttyS02"};
    // A plain string sort would put ttyS10 before ttyS2; compared as numbers, 2 comes before 10.
    std::sort(ports.begin(), ports.end(), PortNameLess);
    // Equal numbers ("2" and "02") fall back to the plain order of the names.
    const std::vector<std::string> expected = {"/dev/ttyACM0", "/dev/ttyS0",   "/dev/ttyS02",
                                               "/dev/ttyS2",   "/dev/ttyS10",  "/dev/ttyUSB0",
                                               "/dev/ttyUSB2", "/dev/ttyUSB10"};
    EXPECT_EQ(ports, expected);
}

TEST(SerialPortNames, PortNumberNIsTheNthPortOrACOMNameBeyondThem)
{
    const std::vector<std::string> ports = {"/dev/ttyS0", "/dev/ttyUSB0"};
    EXPECT_EQ(SerialPortForNumber(1, ports), "/dev/ttyS0");
    EXPECT_EQ(SerialPortForNumber(2, ports), "/dev/ttyUSB0");
    EXPECT_EQ(SerialPortForNumber(3, ports), "COM3");
    // Numbers start at 1, so 0 is outside the list too and gets the COM form.
    EXPECT_EQ(SerialPortForNumber(0, ports), "COM0");
    EXPECT_EQ(SerialPortForNumber(1, {}), "COM1");
}

TEST(SerialPortNames, TheSystemsPortsComeInThatOrder)
{
    const std::vector<std::string> ports = SystemSerialPorts();
    // An empty list counts as sorted, so a machine without ports passes.
    EXPECT_TRUE(std::is_sorted(ports.begin(), ports.end(), PortNameLess));
}

} // namespace
