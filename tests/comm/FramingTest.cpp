// Sending: the frame SendPacket puts on the wire, the refusals, the indicators and the debug trace.

#include "FakePort.h"
#include "FramingTestSupport.h"

#include "comm/Frame.h"
#include "comm/LinkCodes.h"
#include "support/DebugTrace.h"
#include "support/StringTable.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {

// Joins a packet layer to a fake port in both directions and notes every send in the layer's own
// event list, so that the order of indicators, sends and packets can be compared as one sequence.
class SendTest : public ::testing::Test
{
protected:
    SendTest()
    {
        paquetes.SetPort(&port);
        port.SetReceiver(&paquetes);
        paquetes.SetCodes(kCarLink);
        port.onSend = [this](const Bytes&) { paquetes.events.push_back("send"); };
    }

    // Declared before the packet layer, which points at it, so it is created first and destroyed
    // last.
    FakePort port;
    RecordingPaquetes paquetes;
};

TEST(LinkCodesTest, CoordinatorAndCars)
{
    EXPECT_EQ(kCoordinatorLink.host, 'd');
    EXPECT_EQ(kCoordinatorLink.device, 'p');
    EXPECT_EQ(kCarLink.host, 'c');
    EXPECT_EQ(kCarLink.device, 'o');
    EXPECT_EQ(LinkCodesFor(0).device, 'p');
    for (int car = 1; car <= 6; ++car) {
        EXPECT_EQ(LinkCodesFor(car).host, 'c') << car;
        EXPECT_EQ(LinkCodesFor(car).device, 'o') << car;
    }
}

TEST_F(SendTest, FramesOnTheWire)
{
    // Frames worked out by hand: destination (device), origin (host), payload, destination, marks, sum.
    const struct
    {
        const char* what;
        uint8_t host;
        uint8_t device;
        Bytes payload;
        // The last byte is the sum of all bytes before it modulo 256, with both copies of a
        // doubled byte: the frame of payload 61 55 01 sums to 931, which leaves 0xA3.
        Bytes wire;
    } cases[] = {
        {"plain request",
         'c',
         'o',
         {0x76, 0x00, 0x00},
         {0x56, 0x55, 0x6F, 0x63, 0x76, 0x00, 0x00, 0x6F, 0x55, 0x56, 0x0D}},
        {"payload 0x55 doubled, both counted",
         'c',
         'o',
         {0x61, 0x55, 0x01},
         {0x56, 0x55, 0x6F, 0x63, 0x61, 0x55, 0x55, 0x01, 0x6F, 0x55, 0x56, 0xA3}},
        {"two 0x55 in a row",
         'd',
         'p',
         {0x55, 0x55},
         {0x56, 0x55, 0x70, 0x64, 0x55, 0x55, 0x55, 0x55, 0x70, 0x55, 0x56, 0xEE}},
        {"origin code 0x55 doubled",
         0x55,
         'p',
         {0x76, 0x01, 0x02},
         {0x56, 0x55, 0x70, 0x55, 0x55, 0x76, 0x01, 0x02, 0x70, 0x55, 0x56, 0x59}},
        {"destination code 0x55 doubled both times",
         'c',
         0x55,
         {0x76},
         {0x56, 0x55, 0x55, 0x55, 0x63, 0x76, 0x55, 0x55, 0x55, 0x56, 0x83}},
        {"empty payload", 'd', 'p', {}, {0x56, 0x55, 0x70, 0x64, 0x70, 0x55, 0x56, 0x9A}},
        {"checksum 0x55 sent once",
         'd',
         'p',
         {0x76, 0x45},
         {0x56, 0x55, 0x70, 0x64, 0x76, 0x45, 0x70, 0x55, 0x56, 0x55}},
    };
    for (const auto& c : cases) {
        // Each accepted send waits for a reply; without this the second case would be refused.
        paquetes.ClearReplyPending();
        ASSERT_TRUE(paquetes.SetCodes(c.host, c.device));
        ASSERT_TRUE(paquetes.SendPacket(c.payload)) << c.what;
        ASSERT_FALSE(port.sent.empty());
        EXPECT_EQ(Hex(port.sent.back()), Hex(c.wire)) << c.what;
        EXPECT_LE(port.sent.back().size(), MaxFrameSize(c.payload.size())) << c.what;
        EXPECT_EQ(Hex(BuildFrame(c.device, c.host, c.payload.data(), c.payload.size())), Hex(c.wire))
            << c.what;
    }
    EXPECT_EQ(paquetes.Messages().Count(), 0);
}

TEST_F(SendTest, AllBytes0x55TakeTheLongestFrame)
{
    paquetes.SetCodes(0x55, 0x55);
    const Bytes payload(200, 0x55);
    ASSERT_TRUE(paquetes.SendPacket(payload));
    EXPECT_EQ(port.sent.at(0).size(), MaxFrameSize(payload.size()));
    // Two marks, 203 body bytes sent twice, two marks and the checksum make 411 bytes.
    EXPECT_EQ(port.sent.at(0), WireFrame(Bytes(203, 0x55)));
}

TEST_F(SendTest, SecondSendBeforeTheReplyIsRefused)
{
    ASSERT_TRUE(paquetes.SendPacket({0x76, 0x00, 0x00}));
    EXPECT_TRUE(paquetes.ReplyPending());
    paquetes.events.clear();

    EXPECT_FALSE(paquetes.SendPacket({0x63, 0x00, 0x00}));
    EXPECT_EQ(port.sent.size(), 1u) << "the refused frame must not reach the port";
    EXPECT_TRUE(paquetes.events.empty()) << "no indicator for a refused send";
    ASSERT_EQ(paquetes.Messages().Lines(), std::vector<std::string>{LoadText(34022)});
    EXPECT_EQ(paquetes.Messages().Count(), 1);

    // The reply clears the pending state and the next request goes out.
    port.Deliver(ReplyFrame(kCarLink, {0x00, 0x76}));
    EXPECT_FALSE(paquetes.ReplyPending());
    // Sets the pending state again, so the clear below has something to undo.
    EXPECT_TRUE(paquetes.SendPacket({0x63, 0x00, 0x00}));
    EXPECT_EQ(port.sent.size(), 2u);

    // So does the command layer, on a retry.
    paquetes.ClearReplyPending();
    EXPECT_TRUE(paquetes.SendPacket({0x63, 0x00, 0x00}));
    EXPECT_EQ(port.sent.size(), 3u);
    EXPECT_EQ(paquetes.Messages().Count(), 1);
}

TEST_F(SendTest, PortNotOpen)
{
    port.open = false;
    EXPECT_FALSE(paquetes.SendPacket({0x76, 0x00, 0x00}));
    EXPECT_TRUE(port.sent.empty());
    EXPECT_TRUE(paquetes.events.empty());
    EXPECT_FALSE(paquetes.ReplyPending());
    // The port is asked before the pending reply.
    port.open = true;
    ASSERT_TRUE(paquetes.SendPacket({0x76, 0x00, 0x00}));
    port.open = false;
    EXPECT_FALSE(paquetes.SendPacket({0x76, 0x00, 0x00}));
    // Both refusals name the closed port. Were the pending reply looked at first, the second line
    // would be text 34022.
    EXPECT_EQ(paquetes.Messages().Lines(), (std::vector<std::string>{LoadText(34021), LoadText(34021)}));
    EXPECT_EQ(paquetes.Messages().Count(), 2);
    EXPECT_EQ(paquetes.Messages().Lines()[0], "No se puede enviar si el puerto no está abierto.");

    // A layer without a port gives the same refusal as a closed one.
    RecordingPaquetes portless;
    EXPECT_FALSE(portless.SendPacket({0x76, 0x00, 0x00}));
    EXPECT_EQ(portless.Messages().Lines(), std::vector<std::string>{LoadText(34021)});
}

TEST_F(SendTest, IndicatorsAroundSendAndReceive)
{
    ASSERT_TRUE(paquetes.SendPacket({0x76, 0x00, 0x00}));
    EXPECT_EQ(paquetes.events, (std::vector<std::string>{"tx on", "send", "tx off"}));
    paquetes.events.clear();

    const Bytes reply = ReplyFrame(kCarLink, {0x00, 0x76, 0x01});
    // The first four bytes are only the marks and the two codes, so the packet can complete in the
    // second chunk only.
    port.Deliver(Bytes(reply.begin(), reply.begin() + 4));
    port.Deliver(Bytes(reply.begin() + 4, reply.end()));
    // The receive indicator is lit exactly while each chunk is parsed; the packet is handed on after.
    EXPECT_EQ(paquetes.events,
              (std::vector<std::string>{"rx on", "rx off", "rx on", "rx off", "packet 007601"}));
    paquetes.events.clear();

    // A command layer that sends from inside OnPacket sees the transmit indicator after the receive one.
    struct Replier : RecordingPaquetes
    {
        void OnPacket(std::vector<uint8_t> payload) override
        {
            RecordingPaquetes::OnPacket(std::move(payload));
            // Accepted because nothing is pending in this layer; the send runs inside OnData, yet
            // after the receive indicator has gone off.
            SendPacket({0x65, 0x00, 0x00});
        }
    } replier;
    replier.SetPort(&port);
    replier.SetCodes(kCarLink);
    // The fixture's callback would note the send in the other layer's list.
    port.onSend = [&replier](const Bytes&) { replier.events.push_back("send"); };
    // Called directly, since the port still has the fixture's layer as receiver.
    replier.OnData(reply.data(), reply.size());
    EXPECT_EQ(replier.events,
              (std::vector<std::string>{"rx on", "rx off", "packet 007601", "tx on", "send", "tx off"}));
}

TEST_F(SendTest, IndicatorGoesOffWhenTheTransportThrows)
{
    port.onSend = [](const Bytes&) { throw std::runtime_error("line gone"); };
    EXPECT_THROW(paquetes.SendPacket({0x76, 0x00, 0x00}), std::runtime_error);
    // There is no send entry because this callback only throws. The tx off must come even when an
    // exception leaves SendPacket.
    EXPECT_EQ(paquetes.events, (std::vector<std::string>{"tx on", "tx off"}));
    // A frame that failed to go out expects no reply; a pending state left behind would refuse the
    // next send.
    EXPECT_FALSE(paquetes.ReplyPending());
}

// Runs the same fixture with the debug trace open on a file in a folder of its own, so that each
// test starts with an empty trace whose entries are numbered from 0.
class TraceTest : public SendTest
{
protected:
    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "vtx73-framing-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so the pattern must be a writable string and
        // holds the folder's name only after the call.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_folder = pattern;
        m_path = m_folder + "/vtx73_dbg.txt";
        ASSERT_TRUE(DebugTraceOpen(true, m_path.c_str(), m_path.size()));
    }
    void TearDown() override
    {
        DebugTraceClose();
        std::filesystem::remove_all(m_folder);
    }

    std::string Trace() const
    {
        // Read while the trace is still open, so an entry must be in the file as soon as the call
        // that wrote it returns.
        std::ifstream in(m_path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    /// A byte dump as the trace writes it: signed decimals, one per line.
    static std::string Dump(const Bytes& bytes)
    {
        std::string text;
        for (uint8_t byte : bytes) {
            // The step through int8_t gives the sign: 0xAB prints as -85, 0x6F as 111.
            text += std::to_string(static_cast<int>(static_cast<int8_t>(byte))) + "\n";
        }
        return text;
    }

    std::string m_folder;
    std::string m_path;
};

TEST_F(TraceTest, SentFrameShowsTheAccessCodeMasked)
{
    // Access code 0x12AB: high byte 18, low byte -85 in the trace if it leaked.
    ASSERT_TRUE(paquetes.SendPacket({0x61, 0x12, 0xAB, 0x07}));
    EXPECT_EQ(port.sent.at(0), WireFrame({0x6F, 0x63, 0x61, 0x12, 0xAB, 0x07, 0x6F}))
        << "the wire keeps the code";

    // WireFrame sums the masked bytes, so the trace must end with the checksum of what it shows,
    // 0x53, and not with the 0xBC of the wire, from which the sum of the hidden bytes could be
    // worked out.
    const Bytes shown = WireFrame({0x6F, 0x63, 0x61, '*', '*', 0x07, 0x6F});
    EXPECT_EQ(Trace(), "0|Enviando paquete\n1|" + Dump(shown));
    // The line ends on both sides make this match a whole line, not part of a longer number.
    EXPECT_EQ(Trace().find("\n18\n"), std::string::npos);
    EXPECT_EQ(Trace().find("\n-85\n"), std::string::npos);
}

TEST_F(TraceTest, CodeChangeShowsTheNewCodeMaskedToo)
{
    // 'w' carries the new code 0x3456 after the current one; the byte after it is not a secret.
    ASSERT_TRUE(paquetes.SendPacket({0x77, 0x12, 0xAB, 0x34, 0x56, 0x09}));
    EXPECT_EQ(port.sent.at(0), WireFrame({0x6F, 0x63, 0x77, 0x12, 0xAB, 0x34, 0x56, 0x09, 0x6F}));
    EXPECT_EQ(Trace(),
              "0|Enviando paquete\n1|" + Dump(WireFrame({0x6F, 0x63, 0x77, '*', '*', '*', '*', 0x09, 0x6F})));
}

TEST_F(TraceTest, ShortPayloadsMaskWhatTheyHave)
{
    ASSERT_TRUE(paquetes.SendPacket({0x76, 0x12}));
    paquetes.ClearReplyPending();
    ASSERT_TRUE(paquetes.SendPacket({0x76}));
    // Masking stops at the end of the payload: one byte after 0x76 gives one star, none gives
    // none. The entry numbers run on through both sends.
    EXPECT_EQ(Trace(), "0|Enviando paquete\n1|" + Dump(WireFrame({0x6F, 0x63, 0x76, '*', 0x6F})) +
                           "2|Enviando paquete\n3|" + Dump(WireFrame({0x6F, 0x63, 0x76, 0x6F})));
}

TEST_F(TraceTest, ReceivedPacketTracesTheWholeChunk)
{
    const Bytes reply = ReplyFrame(kCarLink, {0x00, 0x76, 0x12, 0x34});
    Bytes tail(reply.begin() + 3, reply.end());
    tail.push_back(0x99); // after the frame: dropped, but part of the chunk
    port.Deliver(Bytes(reply.begin(), reply.begin() + 3));
    EXPECT_EQ(Trace(), "") << "nothing is traced before a packet completes";
    port.Deliver(tail);
    // Only the chunk that completed the packet is traced; the three bytes delivered before it are
    // not repeated.
    EXPECT_EQ(Trace(), "0|Recibiendo paquete\n1|" + Dump(tail));
    ASSERT_EQ(paquetes.packets.size(), 1u);
}

} // namespace
