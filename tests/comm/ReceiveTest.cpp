// Receiving in the packet layer: what it makes of the frame parser's frames and faults (the messages, the
// code checks, the indicators, the rest of a chunk). The parsing itself is tested in FrameParserTest.cpp.

#include "FakePort.h"
#include "FramingTestSupport.h"

#include "comm/LinkCodes.h"
#include "support/StringTable.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using State = FrameParser::State;

// Joins a port and a packet layer that point at each other: a chunk given to Deliver enters
// through the port, and the tests read back the packets, messages, events and parser state. The
// codes start as the car link's, 'c' for the host and 'o' for the device, so a valid body is c, o,
// payload, c. The port is declared first and therefore destroyed after the packet layer that holds
// its address.
class ReceiveTest : public ::testing::Test
{
protected:
    ReceiveTest()
    {
        paquetes.SetPort(&port);
        port.SetReceiver(&paquetes);
        paquetes.SetCodes(kCarLink);
    }

    void Deliver(const Bytes& chunk) { port.Deliver(chunk); }
    std::vector<std::string> Lines() const { return paquetes.Messages().Lines(); }
    int Count() const { return paquetes.Messages().Count(); }
    State ParserState() const { return paquetes.Parser().CurrentState(); }

    static Bytes Concat(Bytes a, const Bytes& b)
    {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    }

    FakePort port;
    RecordingPaquetes paquetes;
};

TEST_F(ReceiveTest, RepliesReachOnPacketWithoutTheirCodes)
{
    // The payload holds 0x55 and 0x56, which are also marks on the wire; it must come out as four
    // plain bytes, without the three code bytes around it.
    Deliver(ReplyFrame(kCarLink, {0x00, 0x76, 0x55, 0x56}));
    ASSERT_EQ(paquetes.packets.size(), 1u);
    EXPECT_EQ(Hex(paquetes.packets[0]), "00765556");

    paquetes.SetCodes(kCoordinatorLink);
    Deliver(ReplyFrame(kCoordinatorLink, {0x00, 0x76}));
    ASSERT_EQ(paquetes.packets.size(), 2u);
    EXPECT_EQ(Hex(paquetes.packets[1]), "0076");
    EXPECT_EQ(Count(), 0);
    EXPECT_TRUE(Lines().empty());
}

TEST_F(ReceiveTest, AcceptedPacketClearsReplyPending)
{
    ASSERT_TRUE(paquetes.SendPacket({0x76, 0x00, 0x00}));
    ASSERT_TRUE(paquetes.ReplyPending());
    Deliver(ReplyFrame(kCarLink, {0x00, 0x76, 0x01}));
    EXPECT_FALSE(paquetes.ReplyPending());

    ASSERT_TRUE(paquetes.SendPacket({0x76, 0x00, 0x00}));
    Deliver(ReplyFrame(kCarLink, {0x00})); // rejected: stays pending
    EXPECT_TRUE(paquetes.ReplyPending());
    Deliver(WireFrame({'o', 'c', 0x00, 0x76, 'o'})); // not addressed to the host: stays pending
    EXPECT_TRUE(paquetes.ReplyPending());
}

TEST_F(ReceiveTest, EveryDroppedFrameLeavesItsMessage)
{
    const uint8_t h = 'c', d = 'o';
    Bytes tooLong(FrameParser::kMaxBody, 0x00);
    tooLong[0] = h;
    tooLong[1] = d;
    tooLong.push_back(h);
    // Frames with more than one fault show the order of the checks: length, repeated destination,
    // destination code, origin. The echoed request, o c 00 76 o, has both codes swapped and
    // reports 34028, not 34029. The 7 given to WireFrame replaces the checksum, so it is printed
    // as 007 against the calculated 255.
    const struct
    {
        const char* what;
        Bytes input;
        std::string message;
    } cases[] = {
        {"start mark not followed by the second", {0x56, 0x41}, LoadText(34024)},
        {"stuffing byte followed by another", {0x56, 0x55, h, d, 0x00, 0x55, 0x41}, LoadText(34025)},
        {"checksum, three digits each", WireFrame({h, d, 0x00, 0x76, 0xFE, h}, 7),
         "Error: No coincide el checksum recibido : 007 con el checksum calculado : 255."},
        {"no payload", WireFrame({h, d, h}), CComPaquetes::kMessageTooShort},
        {"one payload byte", WireFrame({h, d, 0x00, h}), CComPaquetes::kMessageTooShort},
        {"too short comes before the repeated destination", WireFrame({0x41, 0x42, 0x43}),
         CComPaquetes::kMessageTooShort},
        {"destination not repeated", WireFrame({h, d, 0x00, 0x76, d}), LoadText(34027)},
        {"destination not repeated comes before the codes", WireFrame({0x41, 0x42, 0x00, 0x76, 0x43}),
         LoadText(34027)},
        {"our own request echoed", WireFrame({d, h, 0x00, 0x76, d}), LoadText(34028)},
        {"coordinator reply on the car link", WireFrame({'d', 'p', 0x00, 0x76, 'd'}), LoadText(34028)},
        {"origin is not the device", WireFrame({h, h, 0x00, 0x76, h}), LoadText(34029)},
        {"origin is the coordinator", WireFrame({h, 'p', 0x00, 0x76, h}), LoadText(34029)},
        {"body past the bound", WireFrame(tooLong), CComPaquetes::kMessageTooLong},
    };
    ASSERT_EQ(WireFrame({h, d, 0x00, 0x76, 0xFE, h}).back(), 255) << "the checksum case needs its sum";
    for (const auto& c : cases) {
        paquetes.Messages().Clear();
        // A byte that is no mark after each case leaves the parser waiting for a start, whatever the tail
        // of a dropped frame did.
        Deliver(Concat(c.input, {0x00}));
        // Only the first message is compared, since the bytes left after a dropped frame may add
        // more; the count must still agree with the list.
        ASSERT_FALSE(Lines().empty()) << c.what;
        EXPECT_EQ(Lines()[0], c.message) << c.what;
        EXPECT_EQ(Count(), static_cast<int>(Lines().size())) << c.what;
        EXPECT_EQ(ParserState(), State::WaitStart) << c.what;
    }
    EXPECT_TRUE(paquetes.packets.empty());
    // The cases take their expected text from LoadText too, so these two spelled-out strings are
    // what pins the wording.
    EXPECT_EQ(LoadText(34028), "Error: El código de origen del paquete no es correcto.");
    EXPECT_EQ(LoadText(34024), "Error: No era el comienzo de un paquete válido.");

    // The largest body is no fault.
    tooLong.pop_back();
    // The body is now exactly kMaxBody bytes, and its last one must again repeat the destination.
    // Three of them are codes, so kMaxBody - 3 reach the packet.
    tooLong.back() = h;
    paquetes.Messages().Clear();
    Deliver(WireFrame(tooLong));
    EXPECT_EQ(Count(), 0);
    ASSERT_EQ(paquetes.packets.size(), 1u);
    EXPECT_EQ(paquetes.packets[0].size(), FrameParser::kMaxBody - 3);
}

TEST_F(ReceiveTest, MessagesFollowTheStreamAcrossChunks)
{
    // Once per 0x56 that follows a 0x56, in whichever chunk it comes.
    Deliver({0x56});
    Deliver({0x56});
    Deliver({0x56});
    EXPECT_EQ(ParserState(), State::WaitU);
    // The frame's own first 0x56 follows the third one delivered and causes the third message; its
    // 0x55 then opens the frame, so the packet still arrives.
    Deliver(ReplyFrame(kCarLink, {0x00, 0x76}));
    EXPECT_EQ(Lines(), (std::vector<std::string>{LoadText(34024), LoadText(34024), LoadText(34024)}));
    EXPECT_EQ(Count(), 3);
    EXPECT_EQ(paquetes.packets.size(), 1u);

    // Endless noise inside a frame gives one message and stays bounded.
    paquetes.Messages().Clear();
    Deliver({0x56, 0x55});
    Deliver(Bytes(100000, 0x01));
    EXPECT_EQ(Lines(), std::vector<std::string>{CComPaquetes::kMessageTooLong});
    EXPECT_LE(paquetes.Parser().Buffered(), FrameParser::kMaxBody);
}

TEST_F(ReceiveTest, FrameByteByByteBlinksTheIndicatorForEach)
{
    const Bytes frame = ReplyFrame(kCarLink, {0x00, 0x76, 0x55, 0x56, 0x01});
    // Each byte is a chunk of its own, so the parser must keep its state between calls, even in
    // the middle of a stuffed pair.
    for (uint8_t byte : frame) {
        Deliver({byte});
    }
    ASSERT_EQ(paquetes.packets.size(), 1u);
    EXPECT_EQ(Hex(paquetes.packets[0]), "0076555601");
    // The indicator is counted per byte on the wire, so marks, codes and checksum count as well as
    // the five payload bytes.
    EXPECT_EQ(std::count(paquetes.events.begin(), paquetes.events.end(), "rx on"),
              static_cast<long>(frame.size()));
    EXPECT_EQ(Count(), 0);
}

TEST_F(ReceiveTest, RestOfTheChunkAfterAFrameIsDropped)
{
    const Bytes first = ReplyFrame(kCarLink, {0x00, 0x76, 0x01});
    const Bytes second = ReplyFrame(kCarLink, {0x00, 0x76, 0x02});
    Deliver(Concat(first, second));
    ASSERT_EQ(paquetes.packets.size(), 1u);
    EXPECT_EQ(Hex(paquetes.packets[0]), "007601");

    // Bytes that would be an error after the frame are dropped unseen, and the parser is waiting for a
    // start: the next chunk's frame arrives whole.
    Deliver(Concat(first, {0x56, 0x41, 0x56}));
    // Had the tail been parsed, its last 0x56 would have left the parser in WaitU, and 0x56 0x41
    // would have left a message.
    EXPECT_EQ(ParserState(), State::WaitStart);
    EXPECT_EQ(Count(), 0);
    Deliver(second);
    ASSERT_EQ(paquetes.packets.size(), 3u);
    EXPECT_EQ(Hex(paquetes.packets[2]), "007602");
}

// Only an accepted packet ends the chunk: here three faults and a valid frame arrive together and
// give three messages in stream order, then one packet.
TEST_F(ReceiveTest, DroppedFramesDoNotStopTheChunk)
{
    const Bytes bad = ReplyFrame(kCarLink, {0x00, 0x76, 0x03});
    Bytes corrupt = bad;
    // The last byte is the checksum; adding one modulo 256 makes it wrong whatever it was, 255
    // becoming 0.
    corrupt.back() = static_cast<uint8_t>(corrupt.back() + 1);
    const Bytes echoed = WireFrame({'o', 'c', 0x00, 0x76, 'o'});
    Deliver(Concat(Concat(Concat({0x56, 0x41}, corrupt), echoed), ReplyFrame(kCarLink, {0x00, 0x76, 0x04})));
    ASSERT_EQ(Lines().size(), 3u);
    EXPECT_EQ(Lines()[0], LoadText(34024));
    // The numbers in this text depend on the frame, so only its beginning is compared: rfind from
    // position 0 can match nowhere else.
    EXPECT_EQ(Lines()[1].rfind("Error: No coincide el checksum", 0), 0u) << Lines()[1];
    EXPECT_EQ(Lines()[2], LoadText(34028));
    ASSERT_EQ(paquetes.packets.size(), 1u);
    EXPECT_EQ(Hex(paquetes.packets[0]), "007604");
}

TEST_F(ReceiveTest, EmptyChunkDoesNothing)
{
    // Called directly, past the port, to pass a null pointer with length zero; not even the
    // receive indicator may blink.
    paquetes.OnData(nullptr, 0);
    EXPECT_TRUE(paquetes.events.empty());
    EXPECT_EQ(ParserState(), State::WaitStart);
}

} // namespace
