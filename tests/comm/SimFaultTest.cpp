/*
 * Checks that the controller simulator can misbehave on demand and copes with bad input. A test
 * parses a short text into a FaultPlan, gives it to the simulator and sends framed requests
 * through SimulatorHarness, which returns either the raw Reply calls or the payload that the
 * host's packet layer accepted. Counted faults are used up reply by reply, while chunking, refused
 * codes and silence hold until changed, so the order of requests inside a test matters. Further
 * tests cover the text form alone, and frames that are broken, split, oversized or random.
 */
#include "SimTestSupport.h"

#include "support/StringTable.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

using Sim = SimulatedController;
constexpr uint16_t kCode = Sim::kFactoryAccessCode;

const Bytes kVersionRequest = Request(Sim::kVersion, kCode);

/// The reply frame of a controller, written independently of the simulator.
Bytes CarReplyFrame(const Bytes& payload)
{
    return ReplyFrame(kCarLink, payload);
}

class SimFaultTest : public ::testing::Test
{
protected:
    SimFaultTest() : harness(simulator) {}

    // The ASSERT leaves only this method, not the calling test: after a text that does not parse,
    // the test goes on with the faults it had before.
    void Plan(const char* text)
    {
        std::string error;
        std::optional<FaultPlan> plan = FaultPlan::Parse(text, &error);
        ASSERT_TRUE(plan) << error;
        simulator.SetFaults(*plan);
    }

    // Takes the data from controller 1, which answers as long as no test plugs in another. The
    // leading bytes are the repeated command and the status 'v' for access granted, so 13 data
    // bytes make a payload of 15.
    Bytes VersionPayload() const
    {
        Bytes payload{'v', 'v'};
        const Bytes data = simulator.Controller(1).VersionData();
        payload.insert(payload.end(), data.begin(), data.end());
        return payload;
    }

    // Must stay declared before the harness: members are built in this order, and the harness
    // keeps a reference to the simulator.
    ControllerSimulator simulator{Edition::BAS};
    SimulatorHarness harness;
};

TEST_F(SimFaultTest, RepliesWithoutFaultsAreTheControllersFrames)
{
    EXPECT_EQ(harness.Raw(kCarLink, kVersionRequest), CarReplyFrame(VersionPayload()));
    EXPECT_EQ(harness.Feed(RequestFrame(kCarLink, kVersionRequest)).size(), 1u) << "one Reply call";
}

// The first lost reply belongs to a change that took effect, so the later requests carry the new
// code 7. The count goes from 2 to 0 and the third request gets through: 3 frames, 2 dropped, 1
// answered.
TEST_F(SimFaultTest, DropLosesTheNextRepliesButCarriesOutTheCommands)
{
    Plan("drop=2");
    EXPECT_FALSE(harness.Ask(kCarLink, Request(Sim::kChangeCode, kCode, {0x00, 0x07})));
    EXPECT_EQ(simulator.Controller(1).AccessCode(), 7) << "the command was carried out";
    EXPECT_FALSE(harness.Ask(kCarLink, Request(Sim::kVersion, 7)));
    EXPECT_TRUE(harness.Ask(kCarLink, Request(Sim::kVersion, 7)));
    EXPECT_EQ(simulator.Faults().drop, 0);
    EXPECT_EQ(simulator.Stats().dropped, 2u);
    EXPECT_EQ(simulator.Stats().answered, 1u) << "a dropped reply is not an answer";
    EXPECT_EQ(simulator.Stats().frames, 3u);
}

TEST_F(SimFaultTest, CorruptChecksumIsOneMoreThanTheRightSum)
{
    Plan("corrupt-checksum=1");
    Bytes expected = CarReplyFrame(VersionPayload());
    ++expected.back();
    EXPECT_EQ(harness.Raw(kCarLink, kVersionRequest), expected);
    EXPECT_EQ(harness.Raw(kCarLink, kVersionRequest), CarReplyFrame(VersionPayload())) << "used up";

    // The packet layer refuses the first and reports it.
    Plan("corrupt-checksum=1");
    EXPECT_FALSE(harness.Ask(kCarLink, kVersionRequest));
    ASSERT_EQ(harness.host.Messages().Lines().size(), 1u);
    EXPECT_NE(harness.host.Messages().Lines()[0].find("checksum"), std::string::npos);
    EXPECT_TRUE(harness.Ask(kCarLink, kVersionRequest));
}

TEST_F(SimFaultTest, ChunkSplitsEveryReplyIntoReplyCalls)
{
    const Bytes whole = CarReplyFrame(VersionPayload());
    for (int size : {1, 3, 7, 100}) {
        SCOPED_TRACE("chunk " + std::to_string(size));
        simulator.Faults().chunk = size;
        const std::vector<Bytes> chunks = harness.Feed(RequestFrame(kCarLink, kVersionRequest));
        // Rounds up because the last chunk may be short: a frame of 20 bytes in chunks of 7 needs
        // (20 + 6) / 7 = 3 calls. A chunk size beyond the frame's length gives one call.
        ASSERT_EQ(chunks.size(), (whole.size() + size - 1) / size);
        Bytes joined;
        for (const Bytes& chunk : chunks) {
            EXPECT_LE(chunk.size(), static_cast<size_t>(size));
            EXPECT_FALSE(chunk.empty());
            joined.insert(joined.end(), chunk.begin(), chunk.end());
        }
        EXPECT_EQ(joined, whole);
    }
    Plan("chunk=2");
    EXPECT_EQ(harness.Ask(kCarLink, kVersionRequest), VersionPayload()) << "the packet layer assembles them";
    EXPECT_EQ(simulator.Faults().chunk, 2) << "chunking holds";
}

TEST_F(SimFaultTest, GarbageGoesBeforeTheNextReplies)
{
    Plan("garbage=1");
    Bytes expected(FaultPlan::kGarbage, FaultPlan::kGarbage + FaultPlan::kGarbageLength);
    const Bytes frame = CarReplyFrame(VersionPayload());
    expected.insert(expected.end(), frame.begin(), frame.end());
    EXPECT_EQ(harness.Raw(kCarLink, kVersionRequest), expected);
    EXPECT_EQ(harness.Raw(kCarLink, kVersionRequest), frame);

    // The packet layer reports the false start and still takes the reply.
    Plan("garbage=1");
    EXPECT_EQ(harness.Ask(kCarLink, kVersionRequest), VersionPayload());
    EXPECT_EQ(harness.host.Messages().Lines(), std::vector<std::string>{LoadText(34024)});
}

TEST_F(SimFaultTest, RefuseCodeDeniesEveryCommandButClearConfiguration)
{
    Plan("refuse-code");
    // A denied reply ends after the status byte and has no data. Clear configuration succeeds even
    // with code 0, as it does not look at the code.
    EXPECT_EQ(harness.Ask(kCarLink, kVersionRequest), (Bytes{'v', Sim::kAccessDenied}));
    EXPECT_EQ(harness.Ask(kCarLink, Request(Sim::kEvents, kCode)), (Bytes{'c', Sim::kAccessDenied}));
    EXPECT_EQ(DataOf(harness.Ask(kCarLink, Request(Sim::kClearConfiguration, 0)).value()), Bytes{'o'});
    EXPECT_TRUE(simulator.Faults().refuseCode) << "it holds";
}

TEST_F(SimFaultTest, WrongLengthAddsOneDataByte)
{
    Plan("wrong-length=2");
    struct Case
    {
        Bytes request;
        size_t length;
    };
    // The usual data lengths are 13 for the version and 7 for a car's counters (1 + 3 + 3 bytes).
    // The count of 2 makes them 14 and 8, and the third reply is back at 13.
    const Case cases[] = {
        {kVersionRequest, 14},
        {Request(Sim::kCounters, kCode), 8},
        {kVersionRequest, 13},
    };
    for (const Case& c : cases) {
        std::optional<Bytes> reply = harness.Ask(kCarLink, c.request);
        ASSERT_TRUE(reply);
        EXPECT_EQ(DataOf(*reply).size(), c.length);
    }
}

TEST_F(SimFaultTest, WrongPacketNumberOnlyInPacketReplies)
{
    Plan("wrong-packet=2");
    // Replies without a packet number leave the fault for later.
    EXPECT_EQ(DataOf(harness.Ask(kCarLink, kVersionRequest).value()).size(), 13u);
    EXPECT_EQ(DataOf(harness.Ask(kCarLink, Request(Sim::kSendPacket, kCode, {9})).value()), Bytes{'n'});

    ImagePacket packet;
    packet.fill(0x20);
    packet[0] = 1;
    const Bytes store = Request(Sim::kStorePacket, kCode, Bytes(packet.begin(), packet.end()));
    EXPECT_EQ(DataOf(harness.Ask(kCarLink, store).value()), (Bytes{2, 'o'}));
    // The packet was stored as number 1 although the reply above said 2, so asking for 1 finds it.
    // Only the first byte of this reply is one too high; the other 199 are the stored ones.
    const Bytes sent = DataOf(harness.Ask(kCarLink, Request(Sim::kSendPacket, kCode, {1})).value());
    ASSERT_EQ(sent.size(), 200u);
    EXPECT_EQ(sent[0], 2);
    EXPECT_EQ(Bytes(sent.begin() + 1, sent.end()), Bytes(packet.begin() + 1, packet.end()));
    EXPECT_EQ(DataOf(harness.Ask(kCarLink, store).value()), (Bytes{1, 'o'})) << "used up";
}

// Unlike a drop, silence keeps the command from being carried out, so the change to code 9 has no
// effect. It has no count and must be switched off before the controller answers again.
TEST_F(SimFaultTest, SilentAnswersNothing)
{
    Plan("silent");
    EXPECT_TRUE(harness.Feed(RequestFrame(kCarLink, kVersionRequest)).empty());
    EXPECT_TRUE(harness.Feed(RequestFrame(kCarLink, Request(Sim::kChangeCode, kCode, {0, 9}))).empty());
    EXPECT_EQ(simulator.Controller(1).AccessCode(), kCode) << "a silent controller does nothing";
    simulator.Faults().silent = false;
    EXPECT_TRUE(harness.Ask(kCarLink, kVersionRequest));
}

// A lost reply spends none of the other faults; they wait for a reply that really goes out.
// ToString leaves out a count of 0 and writes the rest in its own fixed order, so garbage comes
// before wrong-length although the plan named them the other way round.
TEST_F(SimFaultTest, ADroppedReplyUsesUpOnlyItsDrop)
{
    Plan("drop=1,corrupt-checksum=1,wrong-length=1,garbage=1");
    EXPECT_TRUE(harness.Feed(RequestFrame(kCarLink, kVersionRequest)).empty());
    EXPECT_EQ(simulator.Faults().ToString(), "corrupt-checksum=1,garbage=1,wrong-length=1");
}

// ---- the text form

TEST(FaultPlanTest, ParsesTheTextForm)
{
    FaultPlan all;
    all.drop = 2;
    all.corruptChecksum = 1;
    all.chunk = 3;
    all.garbage = 1;
    all.refuseCode = true;
    all.wrongLength = 1;
    all.wrongPacket = 1;
    all.silent = true;

    struct Case
    {
        const char* text;
        FaultPlan plan;
    };
    FaultPlan dropOne;
    dropOne.drop = 1;
    FaultPlan chunkFive;
    chunkFive.chunk = 5;
    FaultPlan lastWins;
    lastWins.drop = 4;
    // Blanks around a name and its equals sign do not matter, a bare drop means 1, a repeated name
    // keeps its last value, and none resets what stood before it.
    const Case cases[] = {
        {"", FaultPlan()},
        {"  ", FaultPlan()},
        {"none", FaultPlan()},
        {"drop=2,corrupt-checksum=1,chunk=3,garbage=1,refuse-code,wrong-length=1,wrong-packet=1,silent", all},
        {"drop", dropOne},
        {" drop = 1 ", dropOne},
        {"chunk=5", chunkFive},
        {"drop=1,drop=4", lastWins},
        {"silent,none", FaultPlan()},
    };
    for (const Case& c : cases) {
        std::string error;
        std::optional<FaultPlan> plan = FaultPlan::Parse(c.text, &error);
        ASSERT_TRUE(plan) << c.text << ": " << error;
        EXPECT_EQ(*plan, c.plan) << c.text;
    }
    EXPECT_EQ(all.ToString(),
              "drop=2,corrupt-checksum=1,chunk=3,garbage=1,refuse-code,wrong-length=1,wrong-packet=1,silent");
    EXPECT_EQ(FaultPlan::Parse(all.ToString()), all);
    EXPECT_EQ(FaultPlan().ToString(), "none");
    EXPECT_TRUE(FaultPlan().Empty());
    EXPECT_FALSE(all.Empty());
}

TEST(FaultPlanTest, RefusesBadText)
{
    // Covers an unknown name, numbers that are negative, malformed, missing or beyond a 32-bit
    // int, a value on a flag or on none, and an empty entry beside a comma. A bare chunk is
    // refused because, unlike drop, it needs its number.
    const char* bad[] = {"dorp=1",   "drop=-1",       "drop=x",          "drop=",   "chunk",
                         "silent=1", "refuse-code=0", "drop=1,",         ",drop=1", "drop=1,,silent",
                         "none=1",   "drop=1x",       "drop=99999999999"};
    for (const char* text : bad) {
        std::string error;
        EXPECT_FALSE(FaultPlan::Parse(text, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
    EXPECT_FALSE(FaultPlan::Parse("bogus")) << "no place for the reason is fine";
}

// ---- bad input

TEST_F(SimFaultTest, BrokenFramesGoUnansweredAndTheNextIsAnswered)
{
    const Bytes good = RequestFrame(kCarLink, kVersionRequest);
    Bytes badChecksum = good;
    ++badChecksum.back();
    Bytes notRepeated = WireFrame({'o', 'c', 'v', 0x04, 0xD2, 'p'});
    // Inside a frame, 0x55 may not be followed by 0x41. The last entry of the list below breaks
    // the start itself: 0x56 without the 0x55 that belongs after it.
    Bytes badAfterU = {0x56, 0x55, 'o', 'c', 0x55, 0x41};
    Bytes tooShort = WireFrame({'o', 'o'});
    const Bytes broken[] = {badChecksum, notRepeated, badAfterU, tooShort, {0x56, 0x41}};
    for (const Bytes& bytes : broken) {
        EXPECT_TRUE(harness.Feed(bytes).empty()) << Hex(bytes);
    }
    using Fault = FrameParser::Fault;
    // One broken sequence per reason gives 1 in each counter and 5 in total. A parser still stuck
    // in one bad frame would misjudge the next.
    EXPECT_EQ(simulator.Parser().Rejected(Fault::Checksum), 1u);
    EXPECT_EQ(simulator.Parser().Rejected(Fault::DestinationNotRepeated), 1u);
    EXPECT_EQ(simulator.Parser().Rejected(Fault::BadAfterU), 1u);
    EXPECT_EQ(simulator.Parser().Rejected(Fault::TooShort), 1u);
    EXPECT_EQ(simulator.Parser().Rejected(Fault::NotAStart), 1u);
    EXPECT_EQ(simulator.Stats().rejectedFrames, 5u);
    EXPECT_EQ(harness.Feed(good).size(), 1u);
}

TEST_F(SimFaultTest, RequestsInAnyPieces)
{
    const Bytes frame = RequestFrame(kCarLink, kVersionRequest);
    // Byte by byte: one reply, when the last byte comes.
    size_t replies = 0;
    for (size_t i = 0; i < frame.size(); ++i) {
        replies += harness.Feed(Bytes{frame[i]}).size();
        EXPECT_EQ(replies, i + 1 == frame.size() ? 1u : 0u);
    }
    // Two requests and noise in one piece: two replies, in order.
    Bytes two = {0x00, 0x13};
    two.insert(two.end(), frame.begin(), frame.end());
    const Bytes counters = RequestFrame(kCarLink, Request(Sim::kCounters, kCode));
    two.insert(two.end(), counters.begin(), counters.end());
    const std::vector<Bytes> chunks = harness.Feed(two);
    ASSERT_EQ(chunks.size(), 2u);
    EXPECT_EQ(chunks[0], CarReplyFrame(VersionPayload()));
    EXPECT_EQ(chunks[1][4], 'e');
}

TEST_F(SimFaultTest, OpeningTheLineForgetsAHalfFrame)
{
    const Bytes frame = RequestFrame(kCarLink, kVersionRequest);
    // Five bytes reach past the start of the frame but not to its end, so something must be
    // buffered. Once the line is reopened, the remaining bytes have no start before them and must
    // count as noise.
    harness.Feed(Bytes(frame.begin(), frame.begin() + 5));
    EXPECT_GT(simulator.Parser().Buffered(), 0u);
    simulator.OnLinkOpened();
    EXPECT_EQ(simulator.Parser().Buffered(), 0u);
    EXPECT_TRUE(harness.Feed(Bytes(frame.begin() + 5, frame.end())).empty());
    EXPECT_EQ(harness.Feed(frame).size(), 1u);
}

TEST_F(SimFaultTest, HugeFramesAreDroppedAndBounded)
{
    Bytes huge{0x56, 0x55, 'o', 'c'};
    huge.insert(huge.end(), 100000, 'v');
    EXPECT_TRUE(harness.Feed(huge).empty());
    EXPECT_LE(simulator.Parser().Buffered(), FrameParser::kMaxBody);
    EXPECT_EQ(simulator.Parser().Rejected(FrameParser::Fault::TooLong), 1u);

    // A frame of exactly the largest body is still taken.
    Bytes payload = Request(Sim::kVersion, kCode);
    // The body also holds the two link codes and the repeated destination, hence the 3. The filler
    // 0x55 has to be escaped on the wire, so this also shows that the limit applies to the body
    // and not to the longer wire form.
    payload.resize(FrameParser::kMaxBody - 3, 0x55);
    EXPECT_EQ(harness.Feed(RequestFrame(kCarLink, payload)).size(), 1u);
    payload.push_back(0);
    EXPECT_TRUE(harness.Feed(RequestFrame(kCarLink, payload)).empty());
    EXPECT_EQ(harness.Feed(RequestFrame(kCarLink, kVersionRequest)).size(), 1u);
}

TEST_F(SimFaultTest, NoiseNeverCrashesNorGrows)
{
    std::mt19937 random(73);
    std::uniform_int_distribution<int> byte(0, 255);
    // Noise biased towards the marks, so that frames start and break often.
    const uint8_t marks[] = {0x56, 0x55, 'o', 'c', 'p', 'd', 'v'};
    for (int round = 0; round < 200; ++round) {
        Bytes noise(1 + byte(random) * 4);
        for (uint8_t& b : noise) {
            const int pick = byte(random);
            // Picks 0 to 127, half of them all, select a mark by remainder: 9 % 7 = 2 gives 'o'.
            // The other half draws a new byte of any value.
            b = pick < 128 ? marks[pick % std::size(marks)] : static_cast<uint8_t>(byte(random));
        }
        harness.Feed(noise);
        ASSERT_LE(simulator.Parser().Buffered(), FrameParser::kMaxBody);
    }
    // The noise may end inside a frame; opening the line again, as the configurator does for every
    // command, starts afresh.
    simulator.OnLinkOpened();
    EXPECT_TRUE(harness.Ask(kCarLink, kVersionRequest));
}

// Each complete frame leaves one line, also when the plugged-in car ignores its link or the reply
// is lost. The 13 counts the version data without the command and status bytes in front.
TEST_F(SimFaultTest, TraceNamesEveryFrameHandled)
{
    std::vector<std::string> lines;
    simulator.SetTrace([&lines](const std::string& line) { lines.push_back(line); });
    simulator.PlugInto(3);
    harness.Feed(RequestFrame(kCarLink, kVersionRequest));
    harness.Feed(RequestFrame(kCoordinatorLink, kVersionRequest));
    Plan("drop=1");
    harness.Feed(RequestFrame(kCarLink, kVersionRequest));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "car 3: 'v' -> 13 bytes");
    EXPECT_NE(lines[1].find("ignored"), std::string::npos);
    EXPECT_EQ(lines[2], "car 3: 'v' -> dropped");
}

} // namespace
