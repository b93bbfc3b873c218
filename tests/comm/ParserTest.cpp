// Receiving: the parser over chunks of the byte stream, its errors and its resynchronisation.

#include "FakePort.h"
#include "FramingTestSupport.h"

#include "comm/LinkCodes.h"
#include "support/StringTable.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using State = CComPaquetes::State;

// Connects a parser set to the car link with a fake port. Each Deliver is one chunk, which matters
// because the parser drops what follows an accepted frame in the same chunk. Tests look at the
// packets, the messages and the parser state left behind.
class ParserTest : public ::testing::Test
{
protected:
    ParserTest()
    {
        paquetes.SetPort(&port);
        port.SetReceiver(&paquetes);
        paquetes.SetCodes(kCarLink);
    }

    void Deliver(const Bytes& chunk) { port.Deliver(chunk); }
    std::vector<std::string> Lines() const { return paquetes.Messages().Lines(); }
    int Count() const { return paquetes.Messages().Count(); }

    static Bytes Concat(Bytes a, const Bytes& b)
    {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    }

    FakePort port;
    RecordingPaquetes paquetes;
};

/// A reply payload {0x00, 'v', x, y} whose frame has the checksum `sum`.
Bytes PayloadWithChecksum(uint8_t sum)
{
    // Searches the two free payload bytes until the frame ends in the wanted checksum, so the
    // checksum rule is not written out a second time here. The first match wins; if none of the
    // 65536 pairs fits, the test is marked as failed and an empty payload returned.
    for (int x = 0; x < 256; ++x) {
        for (int y = 0; y < 256; ++y) {
            const Bytes payload{0x00, 0x76, static_cast<uint8_t>(x), static_cast<uint8_t>(y)};
            if (ReplyFrame(kCarLink, payload).back() == sum) {
                return payload;
            }
        }
    }
    ADD_FAILURE() << "no payload with checksum " << int(sum);
    return {};
}

TEST_F(ParserTest, AcceptsReplies)
{
    // The payloads put the mark values 0x55 and 0x56 where they could be mistaken for framing: in
    // the body, repeated, and as the checksum.
    const Bytes payloads[] = {
        {0x00, 0x76},
        {0x00, 0x76, 0x55},
        {0x55, 0x55, 0x55, 0x55},
        {0x56, 0x56, 0x76, 0x56}, // 0x56 inside the body is plain data
        PayloadWithChecksum(0x55),
        PayloadWithChecksum(0x56),
        PayloadWithChecksum(0x00),
        Bytes(200, 0xAA),
    };
    for (const Bytes& payload : payloads) {
        paquetes.packets.clear();
        Deliver(ReplyFrame(kCarLink, payload));
        ASSERT_EQ(paquetes.packets.size(), 1u) << Hex(payload);
        EXPECT_EQ(Hex(paquetes.packets[0]), Hex(payload));
        // The parser must be back at its start after each frame, since the next payload goes in
        // without a reset.
        EXPECT_EQ(paquetes.ParserState(), State::WaitStart);
    }
    EXPECT_EQ(Count(), 0);
    EXPECT_TRUE(Lines().empty());

    paquetes.SetCodes(kCoordinatorLink);
    paquetes.packets.clear();
    Deliver(ReplyFrame(kCoordinatorLink, {0x00, 0x76}));
    EXPECT_EQ(paquetes.packets.size(), 1u);
}

TEST_F(ParserTest, AcceptedPacketClearsReplyPending)
{
    ASSERT_TRUE(paquetes.SendPacket({0x76, 0x00, 0x00}));
    ASSERT_TRUE(paquetes.ReplyPending());
    Deliver(ReplyFrame(kCarLink, {0x00, 0x76, 0x01}));
    EXPECT_FALSE(paquetes.ReplyPending());

    ASSERT_TRUE(paquetes.SendPacket({0x76, 0x00, 0x00}));
    // One payload byte is below the minimum of two, so the frame is refused, and a refused frame
    // does not count as the answer.
    Deliver(ReplyFrame(kCarLink, {0x00})); // rejected: stays pending
    EXPECT_TRUE(paquetes.ReplyPending());
}

TEST_F(ParserTest, LeadingGarbageIsIgnoredSilently)
{
    // There is no 0x56 among these bytes, so no frame begins; 0x55 means nothing before a start
    // mark.
    Deliver({0x00, 0x41, 0x55, 0xFF, 0x55, 0x55});
    EXPECT_EQ(paquetes.ParserState(), State::WaitStart);
    Deliver(Concat({0x12, 0x55}, ReplyFrame(kCarLink, {0x00, 0x76})));
    EXPECT_EQ(paquetes.packets.size(), 1u);
    EXPECT_EQ(Count(), 0);
}

TEST_F(ParserTest, SecondStartMarkTakesOver)
{
    // 0x56 0x56 0x55 ...: one complaint, then the frame starts at the second 0x56.
    Deliver(Concat({0x56}, ReplyFrame(kCarLink, {0x00, 0x76, 0x09})));
    EXPECT_EQ(Lines(), std::vector<std::string>{LoadText(34024)});
    EXPECT_EQ(Count(), 1);
    ASSERT_EQ(paquetes.packets.size(), 1u);
    EXPECT_EQ(Hex(paquetes.packets[0]), "007609");

    // Across chunks too, once per 0x56 that follows a 0x56.
    Deliver({0x56});
    Deliver({0x56});
    EXPECT_EQ(paquetes.ParserState(), State::WaitU);
    Deliver({0x56});
    Deliver(ReplyFrame(kCarLink, {0x00, 0x76}));
    // One complaint came from the first part. The second and third lone 0x56 add one each, and so
    // does the 0x56 that opens the frame after them: 1 + 3 = 4.
    EXPECT_EQ(Count(), 4);
    EXPECT_EQ(paquetes.packets.size(), 2u);
}

TEST_F(ParserTest, StartMarkFollowedByAnotherByte)
{
    // The message is the same as for a repeated start mark, but 0x41 cannot begin a frame, so the
    // parser goes back to WaitStart and not to WaitU.
    Deliver({0x56, 0x41});
    EXPECT_EQ(Lines(), std::vector<std::string>{LoadText(34024)});
    EXPECT_EQ(paquetes.ParserState(), State::WaitStart);
    Deliver(ReplyFrame(kCarLink, {0x00, 0x76}));
    EXPECT_EQ(paquetes.packets.size(), 1u);
    EXPECT_EQ(Count(), 1);
}

TEST_F(ParserTest, FrameSplitAtEveryPoint)
{
    // The payload holds both mark values, so some of the splits fall next to or inside their
    // encoding.
    const Bytes frame = ReplyFrame(kCarLink, {0x00, 0x76, 0x55, 0x56, 0x01});
    // Split runs from 1 to size - 1, which leaves both parts with at least one byte.
    for (size_t split = 1; split < frame.size(); ++split) {
        // A new parser for every split keeps state left by one case from hiding a failure in the
        // next.
        RecordingPaquetes fresh;
        fresh.SetCodes(kCarLink);
        fresh.OnData(frame.data(), split);
        EXPECT_TRUE(fresh.packets.empty()) << split;
        fresh.OnData(frame.data() + split, frame.size() - split);
        ASSERT_EQ(fresh.packets.size(), 1u) << "split at " << split;
        EXPECT_EQ(Hex(fresh.packets[0]), "0076555601") << split;
        EXPECT_EQ(fresh.Messages().Count(), 0) << split;
    }

    // One byte per chunk: the indicator blinks for each.
    for (uint8_t byte : frame) {
        Deliver({byte});
    }
    ASSERT_EQ(paquetes.packets.size(), 1u);
    EXPECT_EQ(Hex(paquetes.packets[0]), "0076555601");
    EXPECT_EQ(std::count(paquetes.events.begin(), paquetes.events.end(), "rx on"),
              static_cast<long>(frame.size()));
}

TEST_F(ParserTest, RestOfTheChunkAfterAFrameIsDropped)
{
    const Bytes first = ReplyFrame(kCarLink, {0x00, 0x76, 0x01});
    const Bytes second = ReplyFrame(kCarLink, {0x00, 0x76, 0x02});
    Deliver(Concat(first, second));
    ASSERT_EQ(paquetes.packets.size(), 1u);
    EXPECT_EQ(Hex(paquetes.packets[0]), "007601");

    // Bytes that would be an error after the frame are dropped unseen, and the parser is waiting for a
    // start: the next chunk's frame arrives whole.
    Deliver(Concat(first, {0x56, 0x41, 0x56}));
    EXPECT_EQ(paquetes.ParserState(), State::WaitStart);
    EXPECT_EQ(Count(), 0);
    Deliver(second);
    // The total is three: `first` was accepted in both joined chunks, and `second` only now that
    // it came in a chunk of its own.
    ASSERT_EQ(paquetes.packets.size(), 3u);
    EXPECT_EQ(Hex(paquetes.packets[2]), "007602");
}

TEST_F(ParserTest, ErrorsDoNotStopTheChunk)
{
    const Bytes bad = ReplyFrame(kCarLink, {0x00, 0x76, 0x03});
    Bytes corrupt = bad;
    // The cast wraps 255 to 0, so the byte is wrong whatever the true checksum was.
    corrupt.back() = static_cast<uint8_t>(corrupt.back() + 1);
    // One chunk holds a broken start, a frame with a bad checksum and a good frame. Errors let
    // parsing go on within the chunk; only an accepted frame ends it.
    Deliver(Concat(Concat({0x56, 0x41}, corrupt), ReplyFrame(kCarLink, {0x00, 0x76, 0x04})));
    ASSERT_EQ(Lines().size(), 2u);
    EXPECT_EQ(Lines()[0], LoadText(34024));
    // rfind from position 0 tests for a prefix, which leaves out the two checksum numbers that
    // follow in the text.
    EXPECT_EQ(Lines()[1].rfind("Error: No coincide el checksum", 0), 0u) << Lines()[1];
    ASSERT_EQ(paquetes.packets.size(), 1u);
    EXPECT_EQ(Hex(paquetes.packets[0]), "007604");
}

TEST_F(ParserTest, UFollowedByAnotherByte)
{
    // The frame opens properly and reaches its body; the error comes from the 0x55 there being
    // followed by 0x41.
    Deliver({0x56, 0x55, 0x63, 0x6F, 0x00, 0x55, 0x41});
    EXPECT_EQ(Lines(), std::vector<std::string>{LoadText(34025)});
    EXPECT_EQ(Count(), 1);
    EXPECT_EQ(paquetes.ParserState(), State::WaitStart);
    Deliver(ReplyFrame(kCarLink, {0x00, 0x76}));
    EXPECT_EQ(paquetes.packets.size(), 1u);
}

TEST_F(ParserTest, ChecksumMismatchShowsThreeDigits)
{
    const Bytes payload = PayloadWithChecksum(255);
    // The body is put together by hand so that WireFrame can be given a false checksum: 'c' and
    // 'o', the payload, then 'c' again.
    Bytes body{0x63, 0x6F};
    body.insert(body.end(), payload.begin(), payload.end());
    body.push_back(0x63);
    // Confirms that this body really sums to 255, so that the expected text below rests on a
    // checked value.
    ASSERT_EQ(WireFrame(body).back(), 255);
    // Sending 7 shows the padding in the message, which must read 007.
    Deliver(WireFrame(body, 7));
    EXPECT_EQ(Lines(), std::vector<std::string>{
                           "Error: No coincide el checksum recibido : 007 con el checksum calculado : 255."});
    EXPECT_EQ(Count(), 1);
    EXPECT_TRUE(paquetes.packets.empty());
    EXPECT_EQ(paquetes.ParserState(), State::WaitStart);
}

TEST_F(ParserTest, CodeChecks)
{
    // A correct reply body is h, d, payload, h: destination, origin and the destination repeated.
    const uint8_t h = 'c', d = 'o';
    // Some bodies break several rules at once, which fixes the order of the checks: the repeated
    // destination first, then the destination itself, then the origin. {0x41, 0x42, ..., 0x43}
    // breaks all three and reports only 34027; the echoed request has both codes wrong and reports
    // 34028.
    const struct
    {
        const char* what;
        Bytes body;
        int message;
    } cases[] = {
        {"destination not repeated", {h, d, 0x00, 0x76, d}, 34027},
        {"destination not repeated comes first", {0x41, 0x42, 0x00, 0x76, 0x43}, 34027},
        {"our own request echoed", {d, h, 0x00, 0x76, d}, 34028},
        {"coordinator reply on the car link", {'d', 'p', 0x00, 0x76, 'd'}, 34028},
        {"origin is not the device", {h, h, 0x00, 0x76, h}, 34029},
        {"origin is the coordinator", {h, 'p', 0x00, 0x76, h}, 34029},
    };
    for (const auto& c : cases) {
        // Cleared for each case, so that the count of 1 below belongs to that case alone.
        paquetes.Messages().Clear();
        Deliver(WireFrame(c.body));
        EXPECT_EQ(Lines(), std::vector<std::string>{LoadText(c.message)}) << c.what;
        EXPECT_EQ(Count(), 1) << c.what;
        EXPECT_EQ(paquetes.ParserState(), State::WaitStart) << c.what;
    }
    EXPECT_TRUE(paquetes.packets.empty());
    EXPECT_EQ(LoadText(34028), "Error: El código de origen del paquete no es correcto.");
}

TEST_F(ParserTest, ShortFramesAreRejected)
{
    const uint8_t h = 'c', d = 'o';
    // Bodies of 0 to 4 bytes; the longest has all three codes but a single payload byte.
    const Bytes bodies[] = {
        {}, {h}, {h, d}, {h, d, h}, {h, d, 0x00, h},
    };
    for (const Bytes& body : bodies) {
        paquetes.Messages().Clear();
        Deliver(WireFrame(body));
        // Length is checked before the codes: {h, d} does not repeat its destination either, yet
        // it is reported as too short.
        EXPECT_EQ(Lines(), std::vector<std::string>{CComPaquetes::kMessageTooShort}) << Hex(body);
        EXPECT_EQ(Count(), 1) << Hex(body);
    }
    EXPECT_TRUE(paquetes.packets.empty());
    // Five body bytes, three codes and two of payload, are the smallest frame that is accepted.
    Deliver(WireFrame({h, d, 0x00, 0x76, h}));
    EXPECT_EQ(paquetes.packets.size(), 1u) << "two payload bytes are enough";
}

TEST_F(ParserTest, LongBodyIsDroppedAndTheStreamResynchronises)
{
    // The largest body: codes and 4093 payload bytes.
    Bytes payload(CComPaquetes::kMaxBody - 3, 0x00);
    // The rest of the payload is zeros, so it holds no mark value and each byte counts once
    // towards the limit.
    payload[1] = 0x76;
    Deliver(ReplyFrame(kCarLink, payload));
    ASSERT_EQ(paquetes.packets.size(), 1u);
    EXPECT_EQ(paquetes.packets[0].size(), CComPaquetes::kMaxBody - 3);
    EXPECT_EQ(Count(), 0);

    // One byte more (a doubled 0x55 at the end counts once) is too long.
    payload.push_back(0x55);
    // The payload now has 4094 bytes, which with the three codes makes a body of 4097, one over
    // kMaxBody.
    Deliver(ReplyFrame(kCarLink, payload));
    EXPECT_EQ(paquetes.packets.size(), 1u);
    // Only the first message is fixed. The end of the dropped frame is read as new input and may
    // cause more.
    ASSERT_GE(Lines().size(), 1u);
    EXPECT_EQ(Lines()[0], CComPaquetes::kMessageTooLong);

    // Whatever the tail of the dropped frame did, a byte that is no mark leaves the parser waiting.
    Deliver({0x00});
    ASSERT_EQ(paquetes.ParserState(), State::WaitStart);

    // Endless noise without a start stays bounded and silent after the one message.
    paquetes.Messages().Clear();
    Deliver({0x56, 0x55});
    // The body overflows early in this chunk. From then on the parser waits for a start mark, and
    // 0x01 is not one, so the rest adds no message.
    Deliver(Bytes(100000, 0x01));
    EXPECT_EQ(Lines(), std::vector<std::string>{CComPaquetes::kMessageTooLong});
    EXPECT_EQ(paquetes.ParserState(), State::WaitStart);

    Deliver(ReplyFrame(kCarLink, {0x00, 0x76, 0x05}));
    // The second packet overall: the one of the largest size came first, and the oversized one was
    // never handed on.
    ASSERT_EQ(paquetes.packets.size(), 2u);
    EXPECT_EQ(Hex(paquetes.packets[1]), "007605");
}

TEST_F(ParserTest, EmptyChunkDoesNothing)
{
    // A null pointer is accepted with length 0, and no event is recorded, so the receive indicator
    // does not blink either.
    paquetes.OnData(nullptr, 0);
    EXPECT_TRUE(paquetes.events.empty());
    EXPECT_EQ(paquetes.ParserState(), State::WaitStart);
}

} // namespace
