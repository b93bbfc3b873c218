// The receive faults the packet layer writes into Messages(): bounded per reply window, every one counted.

#include "FakePort.h"
#include "FramingTestSupport.h"

#include "comm/LinkCodes.h"
#include "support/StringTable.h"
#include "support/TextFormat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kLimit = CComPaquetes::kMaxReceiveMessages;

class ReceiveMessagesTest : public ::testing::Test
{
protected:
    ReceiveMessagesTest()
    {
        paquetes.SetPort(&port);
        paquetes.SetCodes(kCarLink);
    }

    /// `count` broken frames in one chunk: a start mark not followed by the second one, each.
    void Faults(int count)
    {
        Bytes noise;
        for (int i = 0; i < count; ++i) {
            noise.push_back(0x56);
            noise.push_back(0x00);
        }
        paquetes.OnData(noise.data(), noise.size());
    }
    void Send()
    {
        paquetes.ClearReplyPending();
        ASSERT_TRUE(paquetes.SendPacket(Bytes{'v', 0x04, 0xD2}));
    }
    static std::string NotWritten(int count) { return StrPrintf(CComPaquetes::kMessageNotWritten, count); }
    const std::vector<std::string>& Lines() const { return paquetes.Messages().Lines(); }

    FakePort port;
    RecordingPaquetes paquetes;
    const std::string notAStart = LoadText(34024);
};

TEST_F(ReceiveMessagesTest, AWindowWritesItsFirstFaultsThenCountsTheRestAndSaysHowManyWhenItCloses)
{
    // How the window closes: another send, the command layer clearing reply pending, a reply accepted.
    const struct
    {
        const char* what;
        int faults;
        bool noteAtLimit;
        int notWritten;
    } cases[] = {
        {"one fault", 1, false, 0},
        {"exactly the limit", kLimit, false, 0},
        {"one past the limit", kLimit + 1, true, 1},
        {"a flood", 5000, true, 5000 - kLimit},
    };
    for (const auto& c : cases) {
        paquetes.Messages().Clear();
        Send();
        Faults(c.faults);
        std::vector<std::string> expected(static_cast<size_t>(std::min(c.faults, kLimit)), notAStart);
        if (c.noteAtLimit) {
            expected.emplace_back(CComPaquetes::kMessageTooMany);
        }
        EXPECT_EQ(Lines(), expected) << c.what;
        EXPECT_EQ(paquetes.Messages().Count(), c.faults) << c.what << ": every fault counts";

        Send(); // closes the window
        if (c.notWritten > 0) {
            expected.push_back(NotWritten(c.notWritten));
        }
        EXPECT_EQ(Lines(), expected) << c.what;
    }
}

TEST_F(ReceiveMessagesTest, EveryWayAWindowClosesStartsTheNextAfresh)
{
    const struct
    {
        const char* what;
        std::function<void()> close;
    } closers[] = {
        {"a send", [this] { Send(); }},
        {"reply pending cleared", [this] { paquetes.ClearReplyPending(); }},
        {"a refused send", [this] { paquetes.SendPacket(Bytes{'v'}); }},
        {"a reply accepted",
         [this] {
             const Bytes reply = ReplyFrame(kCarLink, {'v', 'v'});
             paquetes.OnData(reply.data(), reply.size());
         }},
    };
    for (const auto& c : closers) {
        paquetes.Messages().Clear();
        Send();
        Faults(kLimit + 3);
        c.close();
        ASSERT_GE(Lines().size(), static_cast<size_t>(kLimit) + 2) << c.what;
        EXPECT_EQ(Lines()[kLimit], CComPaquetes::kMessageTooMany) << c.what;
        EXPECT_EQ(Lines()[kLimit + 1], NotWritten(3)) << c.what;
        // The next window writes its faults line by line again.
        const size_t before = Lines().size();
        Faults(2);
        EXPECT_EQ(Lines().size(), before + 2) << c.what;
        EXPECT_EQ(Lines().back(), notAStart) << c.what;
    }
}

TEST_F(ReceiveMessagesTest, CodeFaultsAndSendRefusalsAreBoundedRightly)
{
    // Frames that arrive whole with the wrong codes count against the window like broken ones.
    Send();
    const Bytes wrongOrigin = ReplyFrame(kCoordinatorLink, {'v', 'v'});
    for (int i = 0; i < kLimit + 5; ++i) {
        paquetes.OnData(wrongOrigin.data(), wrongOrigin.size());
    }
    EXPECT_EQ(Lines().size(), static_cast<size_t>(kLimit) + 1);
    EXPECT_EQ(Lines().front(), LoadText(34028));
    // A refusal of a send is no receive fault: always written, after the note of the window it closes.
    ASSERT_FALSE(paquetes.SendPacket(Bytes{'v'}));
    EXPECT_EQ(Lines()[kLimit + 1], NotWritten(5));
    EXPECT_EQ(Lines().back(), LoadText(34022));
    EXPECT_EQ(paquetes.Messages().Count(), kLimit + 5 + 1);
}

TEST_F(ReceiveMessagesTest, RandomNoiseInManyChunksKeepsTheMessagesShort)
{
    std::mt19937 random(7);
    Send();
    for (int chunk = 0; chunk < 400; ++chunk) {
        Bytes noise(4096);
        for (uint8_t& byte : noise) {
            byte = static_cast<uint8_t>(random());
        }
        paquetes.OnData(noise.data(), noise.size());
    }
    EXPECT_EQ(Lines().size(), static_cast<size_t>(kLimit) + 1);
    EXPECT_EQ(static_cast<size_t>(paquetes.Messages().Count()), paquetes.Parser().RejectedTotal());
    EXPECT_GT(paquetes.Messages().Count(), 1000);
}

} // namespace
