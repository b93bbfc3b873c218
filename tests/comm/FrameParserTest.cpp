// The frame parser of both ends of the line: one table of byte streams and what they must give, each fed
// whole, in two pieces split at every point, and byte by byte.

#include "FramingTestSupport.h"

#include "comm/Frame.h"
#include "comm/FrameParser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

using Fault = FrameParser::Fault;
using State = FrameParser::State;

constexpr uint8_t h = 'c', d = 'o'; // the car link: host and device codes

Bytes Concat(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const Bytes& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

/// A request from the host to the car controller: destination the device, origin the host.
Bytes Request(const Bytes& payload)
{
    // The body is destination, origin, payload and the destination again, so {0x76} goes out as 56
    // 55 6f 63 76 6f 55 56 and the checksum 0d.
    return WireFrame(Concat({{d, h}, payload, {d}}));
}

const char* FaultName(Fault fault)
{
    switch (fault) {
    case Fault::NotAStart:
        return "NotAStart";
    case Fault::BadAfterU:
        return "BadAfterU";
    case Fault::Checksum:
        return "Checksum";
    case Fault::TooShort:
        return "TooShort";
    case Fault::DestinationNotRepeated:
        return "DestinationNotRepeated";
    case Fault::TooLong:
        return "TooLong";
    }
    return "?";
}

std::string FrameText(const FrameParser::Frame& frame)
{
    return "frame " + Hex({frame.destination, frame.origin}) + " " + Hex(frame.payload);
}

/// What one byte did, as the table writes it: "" for nothing, "frame 6f63 760000", "Checksum 007/255".
std::string StepText(const FrameParser::Step& step)
{
    // A step holds a frame, a rejection or neither; neither is the normal case for a byte inside a
    // frame or for ignored garbage.
    if (step.frame) {
        return FrameText(*step.frame);
    }
    if (!step.rejection) {
        return "";
    }
    std::string text = FaultName(step.rejection->fault);
    // Only this fault shows numbers, received before computed, so a table row checks both sums and
    // not just the kind.
    if (step.rejection->fault == Fault::Checksum) {
        char sums[16];
        std::snprintf(sums, sizeof sums, " %03d/%03d", step.rejection->receivedChecksum,
                      step.rejection->computedChecksum);
        text += sums;
    }
    return text;
}

struct Case
{
    const char* what;
    Bytes input;
    std::vector<std::string> events; ///< the frames and faults, in order
    State end = State::WaitStart;
    size_t minPayload = 0;
};

// A row gives the parser's whole answer, faults included, and the state the run leaves it in. In
// the row with three start marks before a request, the second, the third and the request's own
// 0x56 each follow a start mark, which makes three NotAStart; the last one still counts as a
// start, so the frame is not lost. The rows with minPayload 2 follow the host's rule:
// WireFrame({h, d, 0x00, h}) has a body of four bytes but only one of payload, hence TooShort.
const Case kCases[] = {
    {"clean request", Request({0x76, 0x04, 0xD2}), {"frame 6f63 7604d2"}},
    {"clean reply, coordinator", WireFrame({'d', 'p', 0x00, 0x76, 'd'}), {"frame 6470 0076"}},
    {"empty payload", WireFrame({d, h, d}), {"frame 6f63 "}},
    {"stuffed payload byte", Request({0x61, 0x55, 0x01}), {"frame 6f63 615501"}},
    {"two stuffed bytes in a row", Request({0x55, 0x55}), {"frame 6f63 5555"}},
    {"stuffed codes", WireFrame({0x55, 0x55, 0x76, 0x55}), {"frame 5555 76"}},
    {"0x56 in the body is data", Request({0x56, 0x56, 0x76, 0x56}), {"frame 6f63 56567656"}},
    {"checksum byte 0x55 is not stuffed",
     {0x56, 0x55, 0x70, 0x64, 0x76, 0x45, 0x70, 0x55, 0x56, 0x55},
     {"frame 7064 7645"}},
    {"garbage before a frame is ignored silently",
     Concat({{0x00, 0x41, 0x55, 0xFF, 0x55, 0x55, 0x12}, Request({0x76})}),
     {"frame 6f63 76"}},
    {"two frames in one run", Concat({Request({0x01}), Request({0x02})}), {"frame 6f63 01", "frame 6f63 02"}},
    {"garbage only", {0x00, 0x55, 0x55, 0x13}, {}},
    {"start mark alone", {0x56}, {}, State::WaitU},
    {"half a frame", {0x56, 0x55, d, h, 0x76}, {}, State::Body},
    {"half a frame after a stuffing byte", {0x56, 0x55, d, h, 0x55}, {}, State::AfterU},
    {"body ended, checksum still to come", {0x56, 0x55, d, h, d, 0x55, 0x56}, {}, State::Checksum},
    // Resynchronisation.
    {"second start mark takes over",
     Concat({{0x56}, Request({0x76, 0x09})}),
     {"NotAStart", "frame 6f63 7609"}},
    {"once per start mark that follows one",
     Concat({{0x56, 0x56, 0x56}, Request({0x76})}),
     {"NotAStart", "NotAStart", "NotAStart", "frame 6f63 76"}},
    {"start mark followed by another byte",
     Concat({{0x56, 0x41}, Request({0x76})}),
     {"NotAStart", "frame 6f63 76"}},
    {"start marks that end the run", {0x56, 0x56}, {"NotAStart"}, State::WaitU},
    {"stuffing byte followed by another byte",
     Concat({{0x56, 0x55, d, h, 0x00, 0x55, 0x41}, Request({0x76})}),
     {"BadAfterU", "frame 6f63 76"}},
    // The checks of a complete frame, in their order.
    {"checksum mismatch with both sums", WireFrame({d, h, 0x76, 0x00, d}, 7), {"Checksum 007/013"}},
    {"checksum comes before the codes", WireFrame({0x41, 0x42, 0x43}, 0), {"Checksum 000/028"}},
    {"no body", WireFrame({}), {"TooShort"}},
    {"one code", WireFrame({h}), {"TooShort"}},
    {"two codes", WireFrame({h, d}), {"TooShort"}},
    {"destination not repeated", WireFrame({d, h, 0x76, h}), {"DestinationNotRepeated"}},
    {"destination not repeated, no payload", WireFrame({0x41, 0x42, 0x43}), {"DestinationNotRepeated"}},
    {"too few payload bytes for the host", WireFrame({h, d, h}), {"TooShort"}, State::WaitStart, 2},
    {"one payload byte for the host", WireFrame({h, d, 0x00, h}), {"TooShort"}, State::WaitStart, 2},
    {"short comes before the repeated destination",
     WireFrame({0x41, 0x42, 0x00, 0x43}),
     {"TooShort"},
     State::WaitStart,
     2},
    {"two payload bytes are enough for the host",
     WireFrame({h, d, 0x00, 0x76, h}),
     {"frame 636f 0076"},
     State::WaitStart,
     2},
    {"faults do not stop the run",
     Concat({{0x56, 0x41}, WireFrame({d, h, 0x76, 0x03, d}, 0), Request({0x76, 0x04})}),
     {"NotAStart", "Checksum 000/016", "frame 6f63 7604"}},
};

/// Every step of the input pushed byte by byte, leaving out the bytes that did nothing.
std::vector<std::string> PushAll(FrameParser& parser, const Bytes& input)
{
    std::vector<std::string> events;
    for (uint8_t byte : input) {
        // Push is used because it reports a fault at the byte that causes it; Feed hands back
        // frames only.
        if (std::string text = StepText(parser.Push(byte)); !text.empty()) {
            events.push_back(text);
        }
    }
    return events;
}

std::vector<std::string> FramesOf(const std::vector<std::string>& events)
{
    std::vector<std::string> frames;
    for (const std::string& event : events) {
        if (event.rfind("frame ", 0) == 0) {
            frames.push_back(event);
        }
    }
    return frames;
}

// Feeds the bytes from `from` up to but not including `to`; equal bounds give a chunk of length
// zero, which the parser must accept.
std::vector<std::string> FeedText(FrameParser& parser, const Bytes& input, size_t from, size_t to)
{
    std::vector<std::string> frames;
    for (const FrameParser::Frame& frame : parser.Feed(input.data() + from, to - from)) {
        frames.push_back(FrameText(frame));
    }
    return frames;
}

TEST(FrameParserTest, CaseTable)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.what) + ": " + Hex(c.input));
        FrameParser bytewise(c.minPayload);
        EXPECT_EQ(PushAll(bytewise, c.input), c.events);
        // The end state tells a run that finished from one that stopped inside a frame, which the
        // events alone cannot show: 0x56 alone gives no event but leaves WaitU.
        EXPECT_EQ(bytewise.CurrentState(), c.end);

        // The faults are counted by kind, whatever the pieces.
        size_t faults = 0;
        for (const std::string& event : c.events) {
            // Whatever is not a frame is a fault: the last row, NotAStart, Checksum 000/016 and a
            // frame, makes two.
            faults += event.rfind("frame ", 0) == 0 ? 0 : 1;
        }
        EXPECT_EQ(bytewise.RejectedTotal(), faults);
        for (size_t kind = 0; kind < FrameParser::kFaultCount; ++kind) {
            const Fault fault = static_cast<Fault>(kind);
            size_t expected = 0;
            for (const std::string& event : c.events) {
                // The prefix test lets Checksum match with its sums behind it. It holds as long as
                // no fault name is the beginning of another one; a fault missing from FaultName
                // gives ? and is expected zero times.
                expected += event.rfind(FaultName(fault), 0) == 0 ? 1 : 0;
            }
            EXPECT_EQ(bytewise.Rejected(fault), expected) << FaultName(fault);
        }

        const std::vector<std::string> frames = FramesOf(c.events);
        // Both ends are included, so an input of 10 bytes is split in 11 ways, two of which hand
        // over the whole run with an empty chunk before or after it.
        for (size_t split = 0; split <= c.input.size(); ++split) {
            FrameParser pieces(c.minPayload);
            std::vector<std::string> got = FeedText(pieces, c.input, 0, split);
            const std::vector<std::string> rest = FeedText(pieces, c.input, split, c.input.size());
            got.insert(got.end(), rest.begin(), rest.end());
            EXPECT_EQ(got, frames) << "split at " << split;
            // Feed returns no faults, so the counter is the only sign that a split neither lost
            // nor doubled one.
            EXPECT_EQ(pieces.RejectedTotal(), faults) << "split at " << split;
            EXPECT_EQ(pieces.CurrentState(), c.end) << "split at " << split;
        }
    }
}

TEST(FrameParserTest, EveryChecksumByteValueIsTakenAsItIs)
{
    // The checksum byte may be any value, the marks included; payloads picked so that it runs through
    // all 256.
    std::vector<bool> seen(256, false);
    for (int x = 0; x < 256; ++x) {
        // One value of y is not enough. With y = 0 the checksum is 0x0D + x, except that x = 0x55
        // is doubled on the wire and gives 0xB7, so 0x62 does not come up. With y = 1 the payload
        // byte x = 0x54 supplies it.
        for (uint8_t y : {0x00, 0x01}) {
            const Bytes payload{0x76, static_cast<uint8_t>(x), y};
            const Bytes frame = Request(payload);
            seen[frame.back()] = true;
            FrameParser parser;
            const std::vector<FrameParser::Frame> frames = parser.Feed(frame.data(), frame.size());
            ASSERT_EQ(frames.size(), 1u) << Hex(frame);
            EXPECT_EQ(frames[0].payload, payload);
        }
    }
    EXPECT_EQ(std::count(seen.begin(), seen.end(), true), 256);
}

TEST(FrameParserTest, TakesBackWhatTheFrameBuilderSends)
{
    // Whatever the builder puts on the wire comes back as it went in, one frame per frame, in a stream of
    // frames joined together; bytes biased towards the marks so that stuffing is everywhere.
    std::mt19937 random(12);
    // Values 0 to 4 pick from the five common bytes and 5 to 7 draw any byte, so about five bytes
    // in eight come from the short list. The fixed seed keeps a failure repeatable.
    std::uniform_int_distribution<int> pick(0, 7);
    const uint8_t common[] = {0x55, 0x56, 0x00, 'c', 'o'};
    std::vector<FrameParser::Frame> sent;
    Bytes stream;
    for (int n = 0; n < 300; ++n) {
        FrameParser::Frame frame;
        // Both codes take mark values at different rhythms, 0x55 in every seventh frame and 0x56
        // in every fifth; frames 0, 35, 70 and so on have both.
        frame.destination = n % 7 == 0 ? 0x55 : 'o';
        frame.origin = n % 5 == 0 ? 0x56 : 'c';
        frame.payload.resize(static_cast<size_t>(n % 40));
        for (uint8_t& byte : frame.payload) {
            const int p = pick(random);
            byte = p < 5 ? common[p] : static_cast<uint8_t>(random());
        }
        const Bytes wire =
            BuildFrame(frame.destination, frame.origin, frame.payload.data(), frame.payload.size());
        stream.insert(stream.end(), wire.begin(), wire.end());
        sent.push_back(std::move(frame));
    }
    FrameParser parser;
    EXPECT_EQ(parser.Feed(stream.data(), stream.size()), sent);
    EXPECT_EQ(parser.RejectedTotal(), 0u);
}

TEST(FrameParserTest, BodyIsBounded)
{
    // The largest body: codes and kMaxBody - 3 payload bytes, all of them stuffed.
    Bytes payload(FrameParser::kMaxBody - FrameParser::kCodeBytes, 0x55);
    FrameParser parser;
    Bytes frame = Request(payload);
    std::vector<FrameParser::Frame> frames = parser.Feed(frame.data(), frame.size());
    ASSERT_EQ(frames.size(), 1u);
    // The limit counts bytes after unstuffing: on the wire this payload takes twice its size and
    // still fits.
    EXPECT_EQ(frames[0].payload.size(), payload.size());
    EXPECT_EQ(parser.RejectedTotal(), 0u);

    // One byte more is too long, and is reported when that byte, the repeated destination, comes.
    payload.push_back(0x00);
    frame = Request(payload);
    // The index counts from 0. With a payload of three bytes it would be 2 + 2 + 4 + 1 = 9: marks
    // at 0 and 1, codes at 2 and 3, doubled bytes at 4 to 7, 0x00 at 8 and the repeated
    // destination at 9.
    const size_t overflow = 2 + 2 + 2 * (payload.size() - 1) + 1; // marks, codes, stuffed bytes, 0x00
    for (size_t i = 0; i < frame.size(); ++i) {
        const FrameParser::Step step = parser.Push(frame[i]);
        EXPECT_FALSE(step.frame) << i;
        if (i == overflow) {
            ASSERT_TRUE(step.rejection);
            EXPECT_EQ(step.rejection->fault, Fault::TooLong);
            EXPECT_EQ(parser.Buffered(), 0u);
            EXPECT_EQ(parser.CurrentState(), State::WaitStart);
        }
        EXPECT_LE(parser.Buffered(), FrameParser::kMaxBody);
    }
    // Counted by kind, not in total: after the overflow the closing 0x56 looks like a new start
    // mark, and the checksum behind it can then add a NotAStart.
    EXPECT_EQ(parser.Rejected(Fault::TooLong), 1u);

    // Endless noise after a start stays bounded and gives one fault.
    FrameParser noisy;
    const Bytes noise = Concat({{0x56, 0x55}, Bytes(100000, 0x01)});
    // The first fault sends the parser back to WaitStart, where the remaining 0x01 bytes are
    // ignored without a report.
    EXPECT_TRUE(noisy.Feed(noise.data(), noise.size()).empty());
    EXPECT_EQ(noisy.RejectedTotal(), 1u);
    EXPECT_EQ(noisy.Rejected(Fault::TooLong), 1u);
    EXPECT_LE(noisy.Buffered(), FrameParser::kMaxBody);
    frame = Request({0x76, 0x05});
    EXPECT_EQ(noisy.Feed(frame.data(), frame.size()).size(), 1u);
}

TEST(FrameParserTest, ResetForgetsAHalfFrameButNotTheCounts)
{
    FrameParser parser;
    const Bytes broken{0x56, 0x41};
    parser.Feed(broken.data(), broken.size());
    const Bytes frame = Request({0x76, 0x04, 0xD2});
    // The first six bytes are the marks, both codes, 0x76 and 0x04, so the parser stops in the
    // middle of the payload.
    parser.Feed(frame.data(), 6);
    EXPECT_GT(parser.Buffered(), 0u);
    parser.Reset();
    EXPECT_EQ(parser.Buffered(), 0u);
    EXPECT_EQ(parser.CurrentState(), State::WaitStart);
    EXPECT_EQ(parser.RejectedTotal(), 1u);
    // The tail is d2 6f 55 56 e3. Its 0x56 is tried as a start and dropped at e3, which leaves the
    // parser ready for the whole frame that follows.
    EXPECT_TRUE(parser.Feed(frame.data() + 6, frame.size() - 6).empty()) << "the tail alone is no frame";
    EXPECT_EQ(parser.Feed(frame.data(), frame.size()).size(), 1u);
}

} // namespace
