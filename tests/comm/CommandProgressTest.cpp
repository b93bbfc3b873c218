// How far a running command tells its host it has come: the answered requests and the resends after
// time-outs, against the command's requests and those resends.

#include "CommandTestSupport.h"
#include "ImageTestSupport.h"

#include "comm/EventRecord.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace {

using Kind = CComunicaciones::Kind;
using Count = std::pair<int, int>; // done, total

/// The test host, noting every count it is told.
class CountingHost : public TestCommandHost
{
public:
    using TestCommandHost::TestCommandHost;
    void ShowProgressCount(int done, int total) override { counts.emplace_back(done, total); }

    std::vector<Count> counts;
};

/// The command layer of CommandFixture, with the counting host.
class CommandProgressTest : public ::testing::Test
{
protected:
    CommandProgressTest()
    {
        auto scripted = std::make_unique<ScriptedDevice>(queue);
        device = scripted.get();
        com.AsignarPuerto(std::make_unique<LoopbackPort>(queue, std::move(scripted)));
        com.SetEdition(Edition::BAS);
        com.SeleccionarControlador(3);
        com.SetExpectedSerial(77);
        com.SetJobOpen(true);
    }

    bool Run(Kind kind)
    {
        VersionInfo info;
        EventRecord events;
        int first = 0, second = 0, third = 0;
        switch (kind) {
        case Kind::Info:
            return com.PedirInfo(info);
        case Kind::ChangeCode:
            return com.CambiarCodigo(4321);
        case Kind::SendConfiguration:
            return com.EnviarConfiguracion(*job);
        case Kind::Records:
            return com.PedirRegistros(events, first, second, third);
        case Kind::ClearConfiguration:
            return com.BorrarConfiguracion();
        default:
            ADD_FAILURE() << "no case for this command";
            return false;
        }
    }

    ManualEventQueue queue;
    CountingHost host{queue};
    TestComunicaciones com{queue, host};
    ScriptedDevice* device = nullptr;
    std::unique_ptr<JobConfig> job = BuildJobTree(Edition::BAS, image_test::ShippedDefinition(Edition::BAS));
};

TEST_F(CommandProgressTest, RequestsOfEachCommand)
{
    EXPECT_EQ(CComunicaciones::RequestsOf(0), 1);
    EXPECT_EQ(CComunicaciones::RequestsOf(1), 2);
    EXPECT_EQ(CComunicaciones::RequestsOf(2), 3);
    EXPECT_EQ(CComunicaciones::RequestsOf(3), 3);
    EXPECT_EQ(CComunicaciones::RequestsOf(4), 3);
    EXPECT_EQ(CComunicaciones::RequestsOf(5), 2);
    EXPECT_EQ(CComunicaciones::RequestsOf(6), 2);
    EXPECT_EQ(CComunicaciones::RequestsOf(7), 1);
    EXPECT_EQ(CComunicaciones::RequestsOf(8), 0);
}

TEST_F(CommandProgressTest, CountsAnsweredRequestsAndResends)
{
    const struct
    {
        const char* name;
        Kind kind;
        std::vector<size_t> unanswered; ///< requests (by their order) the controller lets go
        std::string commands;           ///< what the controller received
        std::vector<Count> counts;
    } cases[] = {
        {"version at once", Kind::Info, {}, "v", {{0, 1}, {1, 1}}},
        {"clear configuration", Kind::ClearConfiguration, {}, "g", {{0, 1}, {1, 1}}},
        {"code change", Kind::ChangeCode, {}, "vw", {{0, 2}, {1, 2}, {2, 2}}},
        // The first packet goes unanswered once: its resend counts as done and adds one to the total.
        {"send, packet 1 resent",
         Kind::SendConfiguration,
         {1},
         "vaaa",
         {{0, 3}, {1, 3}, {2, 4}, {3, 4}, {4, 4}}},
        {"records, version request resent twice",
         Kind::Records,
         {0, 1},
         "vvvce",
         {{0, 3}, {1, 4}, {2, 5}, {3, 5}, {4, 5}, {5, 5}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        device->requests.clear();
        host.counts.clear();
        device->silent = [&c](const DeviceRequest&, size_t index) {
            return std::find(c.unanswered.begin(), c.unanswered.end(), index) != c.unanswered.end();
        };
        EXPECT_TRUE(Run(c.kind)) << host.MessageTexts().size();
        EXPECT_EQ(device->Commands(), c.commands);
        EXPECT_EQ(host.counts, c.counts);
        EXPECT_EQ(com.Answered() + com.Resends(), c.counts.back().first);
    }
}

TEST_F(CommandProgressTest, AFailedCommandStopsShortOfItsTotal)
{
    // A controller that never answers: every resend is counted, and the time-out ends the run before
    // the bar is full.
    device->silent = [](const DeviceRequest&, size_t) { return true; };
    EXPECT_FALSE(Run(Kind::Info));
    EXPECT_EQ(com.LastResult(), CommandResult::Timeout);
    EXPECT_EQ(device->CountOf('v'), 5);
    EXPECT_EQ(host.counts, (std::vector<Count>{{0, 1}, {1, 2}, {2, 3}, {3, 4}}));
    EXPECT_EQ(com.Answered(), 0);
    EXPECT_EQ(com.Resends(), 4);

    // The next command counts from nothing again.
    device->silent = nullptr;
    host.counts.clear();
    EXPECT_TRUE(Run(Kind::Info));
    EXPECT_EQ(host.counts, (std::vector<Count>{{0, 1}, {1, 1}}));
}

TEST_F(CommandProgressTest, AReplyTheStepIgnoresIsNotCounted)
{
    // The first acknowledgement carries a letter outside the protocol: the command waits for its timer
    // and resends the packet, whose second reply is taken.
    int acknowledgements = 0;
    device->answerFor = [&acknowledgements](const DeviceRequest& request, size_t) -> std::optional<Bytes> {
        if (request.command == 'a' && request.data.at(0) == 1 && acknowledgements++ == 0) {
            return Bytes{'a', 'v', 1, '?'};
        }
        return std::nullopt;
    };
    EXPECT_TRUE(Run(Kind::SendConfiguration));
    EXPECT_EQ(device->Commands(), "vaaa");
    EXPECT_EQ(host.counts, (std::vector<Count>{{0, 3}, {1, 3}, {2, 4}, {3, 4}, {4, 4}}));
}

} // namespace
