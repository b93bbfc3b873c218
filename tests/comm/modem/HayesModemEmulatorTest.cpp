/*
 * Drives the modem emulator with a clock that the test moves by hand, so dial delays and guard
 * times are exact to the millisecond and cost no real time. Type feeds bytes at the current time
 * and returns the immediate output; Wait advances the clock, calls OnTime and returns what that
 * produced. Behind the modem stands an echoing device that records the data it gets and counts the
 * links opened and closed, which shows whether bytes were taken as data or as commands.
 */
#include "comm/modem/HayesModemEmulator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

/// A device that answers every piece with "R:" and the piece, and counts the links.
class EchoDevice : public DeviceEndpoint
{
public:
    // Calls reply before returning, so the echo shows up in the output of the same Type call. The
    // prefix goes once on each piece, so the output also shows how the bytes were divided.
    void OnHostBytes(const uint8_t* bytes, size_t length, const Reply& reply) override
    {
        received.append(reinterpret_cast<const char*>(bytes), length);
        std::vector<uint8_t> answer = {'R', ':'};
        answer.insert(answer.end(), bytes, bytes + length);
        reply(answer);
    }
    void OnLinkOpened() override { ++opened; }
    void OnLinkClosed() override { ++closed; }

    std::string received;
    int opened = 0;
    int closed = 0;
};

class HayesModem : public ::testing::Test
{
protected:
    /// Sends text at time `now` and returns what the modem answered at once.
    std::string Type(const std::string& text)
    {
        // Cleared first, so the return value holds the output of this step alone.
        output.clear();
        modem.OnHostBytes(reinterpret_cast<const uint8_t*>(text.data()), text.size(), now);
        return output;
    }
    /// Lets `ms` pass and returns what the modem said meanwhile.
    std::string Wait(int64_t ms)
    {
        output.clear();
        now += ms;
        modem.OnTime(now);
        return output;
    }
    // Turns the echo off first, so the returned text is the bare outcome of the dial. That can be
    // BUSY or another failure as well as CONNECT, so callers compare it or check the state.
    std::string Connect(const std::string& number = "5551234")
    {
        Type("ATE0\r");
        Type("ATD" + number + "\r");
        return Wait(HayesModemEmulator::kDialDelayMs);
    }

    EchoDevice device;
    std::string output;
    int64_t now = 100000;
    // Declared after device and output, which it uses, so it is built after them and destroyed
    // before them.
    HayesModemEmulator modem{
        device, [this](std::vector<uint8_t> bytes) { output.append(bytes.begin(), bytes.end()); }};
};

TEST_F(HayesModem, AnswersOkAndEchoesUntilToldNotTo)
{
    // The echoed "AT\r" comes first, then the answer framed in CR LF on both sides.
    EXPECT_EQ(Type("AT\r"), "AT\r\r\nOK\r\n");
    // Several commands on one line share one OK. The line itself is still echoed, since E0 takes
    // effect when the line is carried out.
    EXPECT_EQ(Type("ATE0V1Q0X4\r"), "ATE0V1Q0X4\r\r\nOK\r\n");
    EXPECT_EQ(Type("AT\r"), "\r\nOK\r\n");
    EXPECT_EQ(Type("ATFOO\r"), "\r\nERROR\r\n");
    EXPECT_EQ(Type("hello\r"), ""); // not a command
    EXPECT_EQ(Type("ATS12=10\r"), "\r\nOK\r\n");
    // S12 counts fiftieths of a second: 10 times 20 ms gives 200 ms.
    EXPECT_EQ(modem.GuardMs(), 200);
    // A register query gives the value as a line of its own, followed by OK.
    EXPECT_EQ(Type("ATS12?\r"), "\r\n10\r\n\r\nOK\r\n");
    // After V0 the answer is the digit and a CR, without the framing line ends.
    EXPECT_EQ(Type("ATV0\r"), "0\r");
    EXPECT_EQ(Type("ATZ\r"), "\r\nOK\r\n"); // answered with the settings it went back to
    // The echo is back, so ATZ undid E0 as well as V0.
    EXPECT_EQ(Type("AT\r"), "AT\r\r\nOK\r\n");
}

TEST_F(HayesModem, ConnectsAfterTheDialAndPassesTheDataBothWays)
{
    Type("ATE0\r");
    EXPECT_EQ(Type("ATDT5551234\r"), "");
    // One millisecond short of the delay nothing may be said; the next one brings the CONNECT.
    EXPECT_EQ(Wait(HayesModemEmulator::kDialDelayMs - 1), "");
    EXPECT_EQ(Wait(1), "\r\nCONNECT 19200\r\n");
    EXPECT_TRUE(modem.InCall());
    EXPECT_TRUE(modem.Online());
    EXPECT_EQ(device.opened, 1);
    EXPECT_EQ(Type("VU"), "R:VU");
    EXPECT_EQ(device.received, "VU");
    // Everything after ATD is kept, the T for tone dialing included.
    EXPECT_EQ(modem.DialledNumber(), "T5551234");
}

TEST_F(HayesModem, EscapesOnlyWithAGuardTimeOfSilenceOnBothSides)
{
    Connect();
    const int64_t guard = modem.GuardMs();
    // Right after data, "+++" is data.
    Type("x");
    // The device answers, which proves that the pluses went through as data.
    EXPECT_EQ(Type("+++"), "R:+++");
    EXPECT_EQ(Wait(2 * guard), "");
    EXPECT_TRUE(modem.Online());
    // After a silence, but followed by data within the guard time: still data.
    Type("+++");
    // Half a guard time is too short to complete the escape, and the "y" then cancels it, so the
    // long wait that follows brings no OK.
    Wait(guard / 2);
    Type("y");
    EXPECT_EQ(Wait(2 * guard), "");
    EXPECT_TRUE(modem.Online());
    // Silence, "+++", silence: command mode, the call stays up.
    Wait(guard);
    Type("+++");
    // The escape completes when the full guard time has passed, not a millisecond before.
    EXPECT_EQ(Wait(guard - 1), "");
    EXPECT_EQ(Wait(1), "\r\nOK\r\n");
    EXPECT_FALSE(modem.Online());
    EXPECT_TRUE(modem.InCall());
    // ATO returns to the call that the escape left standing and is answered with CONNECT again.
    EXPECT_EQ(Type("ATO\r"), "\r\nCONNECT 19200\r\n");
    EXPECT_TRUE(modem.Online());
    Wait(guard);
    // The three pluses may arrive in separate pieces.
    Type("+");
    Type("++");
    EXPECT_EQ(Wait(guard), "\r\nOK\r\n");
    EXPECT_EQ(Type("ATH\r"), "\r\nOK\r\n");
    EXPECT_FALSE(modem.InCall());
    // One closing in all: the escape and the return with ATO left the link open, and ATH closed
    // it.
    EXPECT_EQ(device.closed, 1);
}

TEST_F(HayesModem, TheNumberDecidesHowTheCallEnds)
{
    struct Case
    {
        const char* number;
        const char* answer;
    };
    // The numbers share their beginning and differ in the last four digits, which select the
    // outcome. The hyphens in "011-455-2222" make no difference.
    const Case cases[] = {
        {"0114550000", "\r\nBUSY\r\n"},          {"0114551111", "\r\nNO ANSWER\r\n"},
        {"011-455-2222", "\r\nNO DIALTONE\r\n"}, {"0114553333", "\r\nNO CARRIER\r\n"},
        {"0114551234", "\r\nCONNECT 19200\r\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Connect(c.number), c.answer) << c.number;
        // The connected row has to be ended before the fixture is checked for being out of a call;
        // the failed dials are out of it already.
        if (modem.Online()) {
            modem.DropCarrier();
        }
        EXPECT_FALSE(modem.InCall());
    }
    // Of the five dials one connected, so failed dials do not count.
    EXPECT_EQ(modem.Connections(), 1);
}

TEST_F(HayesModem, ACallThatDropsAfterTheFirstReplySaysNoCarrier)
{
    EXPECT_EQ(Connect("0114554444"), "\r\nCONNECT 19200\r\n");
    EXPECT_EQ(Type("VU"), "R:VU");
    // Moves the clock by nothing but still calls OnTime, which is where the drop is announced. The
    // reply to the first data has gone out before it.
    EXPECT_EQ(Wait(0), "\r\nNO CARRIER\r\n");
    EXPECT_FALSE(modem.InCall());
    EXPECT_EQ(device.closed, 1);
    EXPECT_EQ(Type("AT\r"), "\r\nOK\r\n");
}

TEST_F(HayesModem, DialsANumberInPartsAndAbortsADialOnAnyKey)
{
    Type("ATE0\r");
    // The semicolon brings OK at once, without the dial delay and without a call.
    EXPECT_EQ(Type("ATD9;\r"), "\r\nOK\r\n");
    EXPECT_FALSE(modem.InCall());
    EXPECT_EQ(Type("ATD5551234\r"), "");
    EXPECT_EQ(Wait(HayesModemEmulator::kDialDelayMs), "\r\nCONNECT 19200\r\n");
    // The parts add up to one number: "9" and "5551234" give "95551234".
    EXPECT_EQ(modem.DialledNumber(), "95551234");
    modem.DropCarrier();
    EXPECT_FALSE(modem.InCall());

    Type("ATD5551234\r");
    // A lone CR during the dial delay is enough to abort. The wait after it shows that the
    // cancelled dial brings no late CONNECT.
    EXPECT_EQ(Type("\r"), "\r\nNO CARRIER\r\n");
    EXPECT_EQ(Wait(HayesModemEmulator::kDialDelayMs), "");
    EXPECT_FALSE(modem.InCall());
}

} // namespace
