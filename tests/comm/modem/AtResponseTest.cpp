/*
 * Checks the three steps that turn the bytes of a modem into call events: cutting the bytes into
 * lines, classifying one line as an AtResult, and mapping that result onto a reply, a call state
 * or nothing. The mapping also takes the phase of the call and whether a command awaits its
 * answer. Each step is tested by itself, so a failure points at one step. The splitter keeps an
 * unfinished line between calls, so the order of the feeds in its tests matters.
 */
#include "comm/modem/AtCallEvent.h"
#include "comm/modem/AtLineSplitter.h"
#include "comm/modem/AtResult.h"
#include "comm/modem/TapiConstants.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Passes text.size() bytes, so the terminating null stays out of the splitter. The result holds
// the lines completed by this call; an unfinished rest waits in the splitter for the next one.
std::vector<std::string> Feed(AtLineSplitter& splitter, const std::string& text)
{
    return splitter.Feed(reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

TEST(AtResult, ClassifiesTheResultLinesOfAHayesModem)
{
    struct Case
    {
        const char* line;
        AtResult result;
    };
    // Blanks around the line and the case of its letters do not matter, but the word must be
    // whole: "CONNECT 19200" is Connect while "CONNECTED" and "OKAY" are None. The echo of a
    // command, as in "ATDT123", must come out as None or it would be taken for an answer. The
    // numeric form "0" is not recognised either, so the modem has to answer in words.
    const Case cases[] = {
        {"OK", AtResult::Ok},
        {"  ok ", AtResult::Ok},
        {"CONNECT", AtResult::Connect},
        {"CONNECT 19200", AtResult::Connect},
        {"CONNECT 19200/ARQ/V34", AtResult::Connect},
        {"CONNECTED", AtResult::None},
        {"RING", AtResult::Ring},
        {"NO CARRIER", AtResult::NoCarrier},
        {"no carrier", AtResult::NoCarrier},
        {"ERROR", AtResult::Error},
        {"NO DIALTONE", AtResult::NoDialTone},
        {"NO DIAL TONE", AtResult::NoDialTone},
        {"BUSY", AtResult::Busy},
        {"NO ANSWER", AtResult::NoAnswer},
        {"RINGING", AtResult::Ringing},
        {"CARRIER 28800", AtResult::Progress},
        {"PROTOCOL: LAPM", AtResult::Progress},
        {"COMPRESSION: V.42BIS", AtResult::Progress},
        {"DELAYED", AtResult::Refused},
        {"BLACKLISTED", AtResult::Refused},
        {"ATDT123", AtResult::None},
        {"0", AtResult::None},
        {"", AtResult::None},
        {"OKAY", AtResult::None},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ClassifyAtLine(c.line), c.result) << '"' << c.line << '"';
    }
}

TEST(AtLineSplitter, CutsLinesAtEitherLineEndAndDropsEmptyOnes)
{
    AtLineSplitter splitter;
    // The first CR ends "AT". The CR and LF after it each end an empty line, which is dropped, so
    // echo and answer come out as two lines.
    EXPECT_EQ(Feed(splitter, "AT\r\r\nOK\r\n"), (std::vector<std::string>{"AT", "OK"}));
    // A line cut off by the end of a read is held back, not reported: "NO CAR" stays pending until
    // "RIER" and a line end complete it as one line.
    EXPECT_EQ(Feed(splitter, "\r\nNO CAR"), std::vector<std::string>{});
    EXPECT_EQ(splitter.Pending(), "NO CAR");
    EXPECT_EQ(Feed(splitter, "RIER\n"), std::vector<std::string>{"NO CARRIER"});
    // A CR alone and an LF alone each end a line.
    EXPECT_EQ(Feed(splitter, "BUSY\rERROR\n"), (std::vector<std::string>{"BUSY", "ERROR"}));
}

TEST(AtLineSplitter, CutsNoiseWithoutLineEnds)
{
    AtLineSplitter splitter;
    // Ten bytes beyond the limit and no line end: the first kMaxLine bytes are given out as a line
    // and the other 10 stay pending, so noise cannot make the buffer grow without bound.
    const std::string noise(AtLineSplitter::kMaxLine + 10, 'x');
    const std::vector<std::string> lines = Feed(splitter, noise);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].size(), AtLineSplitter::kMaxLine);
    EXPECT_EQ(splitter.Pending().size(), 10u);
    // Without the reset the ten pending bytes would stand in front of "OK" in the next line.
    splitter.Reset();
    EXPECT_EQ(Feed(splitter, "OK\r"), std::vector<std::string>{"OK"});
}

TEST(AtCallEvent, MapsTheModemsAnswersOntoRepliesAndCallStates)
{
    using E = AtCallEvent;
    struct Case
    {
        AtPhase phase;
        // True while a command that was sent still waits for its answer.
        bool awaiting;
        AtResult result;
        E event;
    };
    // The same result means different things by phase. NoCarrier is ignored in Setup, is
    // kDisconnectNoAnswer while dialing, kDisconnectNormal once connected, and a successful reply
    // while a hang-up waits for its answer. Ok while dialing with nothing awaited ends the call as
    // incompatible, because the outcome of a dial should be CONNECT.
    const Case cases[] = {
        // A command waiting for its answer.
        {AtPhase::Setup, true, AtResult::Ok, E::Reply(0)},
        {AtPhase::Setup, true, AtResult::Error, E::Reply(kLineErrOperationFailed)},
        {AtPhase::Setup, true, AtResult::NoCarrier, E::Nothing()},
        {AtPhase::Setup, false, AtResult::Ok, E::Nothing()},
        {AtPhase::Setup, false, AtResult::Busy, E::Nothing()},
        // The outcome of a dial.
        {AtPhase::Dialing, false, AtResult::Connect, E::State(kCallStateConnected)},
        {AtPhase::Dialing, false, AtResult::Busy, E::State(kCallStateBusy)},
        {AtPhase::Dialing, false, AtResult::NoAnswer, E::State(kCallStateDisconnected, kDisconnectNoAnswer)},
        {AtPhase::Dialing, false, AtResult::NoCarrier, E::State(kCallStateDisconnected, kDisconnectNoAnswer)},
        {AtPhase::Dialing, false, AtResult::NoDialTone,
         E::State(kCallStateDisconnected, kDisconnectNoDialTone)},
        {AtPhase::Dialing, false, AtResult::Error, E::State(kCallStateDisconnected, kDisconnectBadAddress)},
        {AtPhase::Dialing, false, AtResult::Refused,
         E::State(kCallStateDisconnected, kDisconnectUnreachable)},
        {AtPhase::Dialing, false, AtResult::Ok, E::State(kCallStateDisconnected, kDisconnectIncompatible)},
        {AtPhase::Dialing, false, AtResult::Ringing, E::State(kCallStateRingBack)},
        {AtPhase::Dialing, false, AtResult::Progress, E::State(kCallStateProceeding)},
        {AtPhase::Dialing, false, AtResult::Ring, E::Nothing()},
        // A partial dial waits for OK, but the call may end instead.
        {AtPhase::Dialing, true, AtResult::Ok, E::Reply(0)},
        {AtPhase::Dialing, true, AtResult::NoDialTone,
         E::State(kCallStateDisconnected, kDisconnectNoDialTone)},
        // During the call only the end of the call counts.
        {AtPhase::Connected, false, AtResult::NoCarrier, E::State(kCallStateDisconnected, kDisconnectNormal)},
        {AtPhase::Connected, false, AtResult::Busy, E::Nothing()},
        {AtPhase::Connected, false, AtResult::Ok, E::Nothing()},
        // Hanging up: NO CARRIER answers the escape or the ATH too.
        {AtPhase::HangingUp, true, AtResult::NoCarrier, E::Reply(0)},
        {AtPhase::HangingUp, true, AtResult::Ok, E::Reply(0)},
        {AtPhase::HangingUp, false, AtResult::NoCarrier, E::Nothing()},
        {AtPhase::Ended, false, AtResult::NoCarrier, E::Nothing()},
    };
    for (const Case& c : cases) {
        const E event = MapAtResult(c.phase, c.awaiting, c.result);
        // Casts the phase to an integer for the message; together with the flag and the result
        // name it identifies the failing row.
        EXPECT_EQ(event, c.event) << "phase " << static_cast<int>(c.phase) << " awaiting " << c.awaiting
                                  << " " << AtResultName(c.result);
    }
}

} // namespace
