/*
 * Drives LoopbackPort over a manual event queue, so bytes move only when a test runs the queue or
 * advances its clock. A send is queued for the endpoint, whose replies are queued in turn for the
 * receiver; both ends record what reaches them. The tests check that neither leg runs inside the
 * call that started it, and that closing or deleting the port cuts off whatever is still on its
 * way. The last one puts the packet layer on top of the port.
 */
#include "FramingTestSupport.h"

#include "comm/LoopbackPort.h"
#include "support/ManualEventQueue.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

/// A device that notes what it gets and answers each send with the chunks it was given.
class ScriptedEndpoint : public DeviceEndpoint
{
public:
    // The reply callable is kept as well as used, so a test can answer after this call has
    // returned, or after the port has closed.
    void OnHostBytes(const uint8_t* bytes, size_t length, const Reply& reply) override
    {
        received.emplace_back(bytes, bytes + length);
        lastReply = reply;
        // The script is not used up: every send gets the same chunks again, and an empty script
        // means no answer.
        for (const Bytes& chunk : answer) {
            reply(chunk);
        }
    }
    void OnLinkOpened() override { log.push_back("opened"); }
    void OnLinkClosed() override { log.push_back("closed"); }

    std::vector<Bytes> answer;
    std::vector<Bytes> received;
    std::vector<std::string> log;
    Reply lastReply;
};

// Keeps one entry per OnData call, so tests can check where chunks begin and end as well as their
// bytes.
class ChunkReceiver : public PortReceiver
{
public:
    void OnData(const uint8_t* bytes, size_t length) override { chunks.emplace_back(bytes, bytes + length); }
    std::vector<Bytes> chunks;
};

class LoopbackPortTest : public ::testing::Test
{
protected:
    LoopbackPortTest() : port(queue, endpoint) { port.SetReceiver(&receiver); }

    void Send(const Bytes& bytes) { port.SendData(bytes.data(), bytes.size()); }

    // The port is declared last, so it is built after the queue and endpoint it is given and
    // destroyed before them.
    ManualEventQueue queue;
    ScriptedEndpoint endpoint;
    ChunkReceiver receiver;
    LoopbackPort port;
};

TEST_F(LoopbackPortTest, BytesTravelThroughTheQueueInBothDirections)
{
    EXPECT_FALSE(port.IsOpen());
    port.Open();
    EXPECT_TRUE(port.IsOpen());
    endpoint.answer = {{0x01, 0x02}, {0x03}};

    Send({0xAA, 0xBB});
    Send({0xCC});
    EXPECT_TRUE(endpoint.received.empty()) << "never inside SendData";
    EXPECT_TRUE(receiver.chunks.empty());

    // One run covers both legs, because replies queued while it is running are delivered before it
    // returns.
    queue.RunPending();
    EXPECT_EQ(endpoint.received, (std::vector<Bytes>{{0xAA, 0xBB}, {0xCC}}));
    // One chunk per reply call, in order, each send answered after it arrived.
    EXPECT_EQ(receiver.chunks, (std::vector<Bytes>{{0x01, 0x02}, {0x03}, {0x01, 0x02}, {0x03}}));
    EXPECT_EQ(port.Name(), "loopback");
}

TEST_F(LoopbackPortTest, ReplyIsNeverDeliveredInsideTheEndpointCall)
{
    port.Open();
    struct Probe : PortReceiver
    {
        void OnData(const uint8_t*, size_t) override { ++calls; }
        int calls = 0;
    } probe;
    port.SetReceiver(&probe);
    endpoint.answer = {{0x01}};
    Send({0x00});
    // The limit of 1 runs just the delivery to the endpoint and leaves the reply it produced in
    // the queue.
    EXPECT_EQ(queue.RunPending(1), 1u) << "the endpoint's turn";
    EXPECT_EQ(probe.calls, 0) << "the reply waits for its own turn";
    queue.RunPending();
    EXPECT_EQ(probe.calls, 1);
}

TEST_F(LoopbackPortTest, LateRepliesFromTimers)
{
    port.Open();
    Send({0x10});
    queue.RunPending();
    ASSERT_TRUE(endpoint.lastReply);
    DeviceEndpoint::Reply reply = endpoint.lastReply;
    // The callable is copied into the timer, so it does not depend on the endpoint's lastReply
    // staying unchanged.
    queue.StartTimer(500, [reply] { reply({0x20}); });
    queue.Advance(499);
    EXPECT_TRUE(receiver.chunks.empty());
    // This last unit makes 500: the timer fires, and the reply it queues is delivered within the
    // same Advance.
    queue.Advance(1);
    EXPECT_EQ(receiver.chunks, (std::vector<Bytes>{{0x20}}));
}

TEST_F(LoopbackPortTest, ClosedLineDropsBothDirections)
{
    Send({0x01}); // not open yet
    queue.RunPending();
    EXPECT_TRUE(endpoint.received.empty());

    port.Open();
    endpoint.answer = {{0x02}};
    Send({0x03});
    port.Close(); // the send never arrives
    queue.RunPending();
    EXPECT_TRUE(endpoint.received.empty());

    port.Open();
    Send({0x04});
    queue.RunPending(1); // the endpoint answers; the answer is on its way
    port.Close();
    // The port is open again when the old reply gets its turn, so testing only for an open port
    // would let it through. Deliveries have to belong to the session that queued them.
    port.Open(); // input from before the opening is gone
    queue.RunPending();
    EXPECT_EQ(endpoint.received, (std::vector<Bytes>{{0x04}}));
    EXPECT_TRUE(receiver.chunks.empty());

    // A reply kept from the closed session is dropped too.
    endpoint.lastReply({0x05});
    queue.RunPending();
    EXPECT_TRUE(receiver.chunks.empty());
    // Three openings and two closings: the port is still open at this point.
    EXPECT_EQ(endpoint.log, (std::vector<std::string>{"opened", "closed", "opened", "closed", "opened"}));

    port.Open(); // already open: nothing
    port.Destroy();
    EXPECT_FALSE(port.IsOpen());
    // The log ended with "opened" before, so this shows that Destroy tells the endpoint about the
    // closing.
    EXPECT_EQ(endpoint.log.back(), "closed");
}

TEST(LoopbackPortLifetimeTest, DeliveriesAfterThePortIsGoneDoNothing)
{
    ManualEventQueue queue;
    ChunkReceiver receiver;
    auto endpoint = std::make_unique<ScriptedEndpoint>();
    // Ownership moves into the port below; this pointer is good only until port.reset().
    ScriptedEndpoint* device = endpoint.get();
    device->answer = {{0x01}};
    auto port = std::make_unique<LoopbackPort>(queue, std::move(endpoint));
    port->SetReceiver(&receiver);
    port->Open();
    const Bytes bytes{0x00};
    port->SendData(bytes.data(), bytes.size());
    queue.RunPending(1);
    // Copied out before the reset, because the endpoint that holds the original is deleted with
    // the port.
    DeviceEndpoint::Reply kept = device->lastReply;
    port.reset(); // owns and deletes the endpoint
    queue.RunPending();
    kept({0x02});
    queue.RunPending();
    EXPECT_TRUE(receiver.chunks.empty());
}

TEST(LoopbackPortLifetimeTest, PacketLayerOverLoopback)
{
    // A device that answers every request with a version-like reply, split in two chunks.
    ManualEventQueue queue;
    ScriptedEndpoint device;
    const Bytes reply = ReplyFrame(kCarLink, {0x00, 0x76, 0x31});
    // The cut after five bytes makes the packet layer join a frame that arrives in two OnData
    // calls.
    device.answer = {Bytes(reply.begin(), reply.begin() + 5), Bytes(reply.begin() + 5, reply.end())};
    LoopbackPort port(queue, device);
    RecordingPaquetes paquetes;
    paquetes.SetPort(&port);
    port.SetReceiver(&paquetes);
    paquetes.SetCodes(kCarLink);
    port.Open();

    ASSERT_TRUE(paquetes.SendPacket({0x76, 0x00, 0x00}));
    EXPECT_TRUE(paquetes.ReplyPending());
    EXPECT_TRUE(paquetes.packets.empty());
    queue.RunPending();
    ASSERT_EQ(device.received.size(), 1u);
    // On the wire the payload stands between the codes: destination 'o' (0x6F), origin 'c' (0x63),
    // payload, then the destination again.
    EXPECT_EQ(device.received[0], WireFrame({0x6F, 0x63, 0x76, 0x00, 0x00, 0x6F}));
    ASSERT_EQ(paquetes.packets.size(), 1u);
    EXPECT_EQ(Hex(paquetes.packets[0]), "007631");
    EXPECT_FALSE(paquetes.ReplyPending());
}

} // namespace
