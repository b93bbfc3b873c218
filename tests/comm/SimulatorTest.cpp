/*
 * Checks the simulated controllers against their protocol: the exact reply bytes, the refusals,
 * and the state that a command leaves behind. The fixture sends a request over the car or the
 * coordinator link through SimulatorHarness, and the test compares the returned payload with the
 * controller object that the simulator exposes. A request is answered only by the controller
 * plugged in at that moment and only over its own link, so tests call PlugInto before asking any
 * controller but car 1. The last tests compare controller images with those encoded from a job,
 * and run the simulator behind a loopback port whose replies arrive through an event queue.
 */
#include "SimTestSupport.h"

#include "comm/ImageEncoder.h"
#include "comm/LoopbackPort.h"
#include "model/ConfigInt.h"
#include "model/GeneralConfig.h"
#include "model/JobConfig.h"
#include "support/ManualEventQueue.h"
#include "support/StringTable.h"

#include <gtest/gtest.h>

#include <numeric>
#include <set>
#include <string>
#include <vector>

namespace {

using Sim = SimulatedController;
constexpr uint16_t kCode = Sim::kFactoryAccessCode;

/// 200 bytes that exercise the stuffing: the packet number, then every byte value in turn (0x55 and 0x56
/// among them).
ImagePacket PatternPacket(uint8_t number)
{
    ImagePacket packet;
    for (size_t i = 0; i < packet.size(); ++i) {
        // The sum is cut to one byte, so index 28 gives 196 + 64 = 260, stored as 4. As 7 is odd,
        // no value repeats within the 200 bytes; 0x55 turns up at index 3 and 0x56 at index 186,
        // before the overrides below.
        packet[i] = static_cast<uint8_t>(i * 7 + 0x40);
    }
    packet[0] = number;
    // Puts the bytes that need stuffing side by side, a case the steps of 7 never produce.
    packet[10] = 0x55;
    packet[11] = 0x55;
    packet[12] = 0x56;
    return packet;
}

Bytes PacketRequest(const ImagePacket& packet)
{
    return Request(Sim::kStorePacket, kCode, Bytes(packet.begin(), packet.end()));
}

class SimulatorTest : public ::testing::Test
{
protected:
    SimulatorTest() : harness(simulator) {}

    /// Asks the plugged-in car controller; fails the test when nothing came back.
    Bytes AskCar(const Bytes& payload)
    {
        // A method that returns a value cannot use ASSERT, so a missing reply is recorded as a
        // failure and turned into an empty payload, from which DataOf also makes empty data.
        std::optional<Bytes> reply = harness.Ask(kCarLink, payload);
        EXPECT_TRUE(reply.has_value());
        return reply.value_or(Bytes());
    }
    Bytes AskCoordinator(const Bytes& payload)
    {
        std::optional<Bytes> reply = harness.Ask(kCoordinatorLink, payload);
        EXPECT_TRUE(reply.has_value());
        return reply.value_or(Bytes());
    }

    ControllerSimulator simulator{Edition::BAS};
    SimulatorHarness harness;
};

// ---- version information

TEST_F(SimulatorTest, VersionReplyOfACarControllerByteByByte)
{
    simulator.PlugInto(3);
    simulator.Controller(3).SetSerialNumber(0x04D2);
    // The payload is the command, the access status and 13 data bytes: two digits of major
    // version, three of minor version, five bytes of family, the serial number with its high byte
    // first, and the identity. For car 3 the identity is '3'.
    const Bytes reply = AskCar(Request(Sim::kVersion, kCode));
    ASSERT_EQ(reply.size(), 15u);
    EXPECT_EQ(reply[0], 'v') << "the first byte repeats the command";
    EXPECT_EQ(reply[1], 'v') << "access granted";
    const Bytes expected{'1', '5', '1', '0', '4', 'L', 'M', 'R', '7', '3', 0x04, 0xD2, '3'};
    EXPECT_EQ(DataOf(reply), expected);
}

TEST_F(SimulatorTest, VersionReplyOfTheCoordinator)
{
    simulator.PlugInto(0);
    simulator.Controller(0).SetSerialNumber(0xABCD);
    // The minor version is padded with zeros to three digits, so 17 and 7 become "17007". The
    // coordinator's identity is 'C' instead of a digit.
    simulator.Controller(0).SetVersion(17, 7);
    const Bytes expected{'1', '7', '0', '0', '7', 'B', 'R', 'N', '7', '3', 0xAB, 0xCD, 'C'};
    EXPECT_EQ(DataOf(AskCoordinator(Request(Sim::kVersion, kCode))), expected);
}

TEST_F(SimulatorTest, VersionReplyWithTheTwoDigitMinor)
{
    simulator.Controller(1).SetVersion(16, 42);
    simulator.Controller(1).SetTwoDigitMinor(true);
    const Bytes data = DataOf(AskCar(Request(Sim::kVersion, kCode)));
    ASSERT_EQ(data.size(), Sim::kVersionLength);
    // In this form a blank takes the place of the first minor digit: 16 and 42 give "16 42" where
    // the usual form would give "16042". The length stays the same.
    EXPECT_EQ(Bytes(data.begin(), data.begin() + 5), (Bytes{'1', '6', ' ', '4', '2'}));
}

TEST_F(SimulatorTest, DefaultVersionsFitTheirEdition)
{
    for (Edition edition : kSelectableEditions) {
        ControllerSimulator sim(edition);
        for (int equipment = 0; equipment < ControllerSimulator::kEquipmentCount; ++equipment) {
            const Sim& controller = sim.Controller(equipment);
            SCOPED_TRACE(EditionName(edition) + " equipment " + std::to_string(equipment));
            EXPECT_TRUE(VersionFitsEdition(edition, controller.Major()));
            EXPECT_EQ(EditionOfVersion(controller.Major()), edition);
            const Bytes data = controller.VersionData();
            ASSERT_EQ(data.size(), Sim::kVersionLength);
            for (int i = 0; i < 5; ++i) {
                EXPECT_TRUE(data[i] >= '0' && data[i] <= '9') << "offset " << i;
            }
            const std::string family(data.begin() + 5, data.begin() + 10);
            EXPECT_EQ(family, equipment == 0 ? "BRN73" : "LMR73");
            EXPECT_EQ(data[12], equipment == 0 ? 'C' : '0' + equipment);
        }
    }
}

TEST_F(SimulatorTest, AnswersOfAnotherFamilyOrEdition)
{
    simulator.PlugInto(3);
    Sim& car = simulator.Controller(3);

    // A car controller of the HV edition on a BAS installation.
    car.SetVersion(25, 1);
    Bytes data = DataOf(AskCar(Request(Sim::kVersion, kCode)));
    EXPECT_EQ(Bytes(data.begin(), data.begin() + 2), (Bytes{'2', '5'}));
    EXPECT_FALSE(VersionFitsEdition(Edition::BAS, 25));

    // A coordinator where a car controller is expected: family and identity of the coordinator.
    car.AnswerAs(0);
    // AnswerAs changes what the controller says about itself, not the link it listens to, so it is
    // still asked over the car link. It sets family and identity together, which is why
    // AnswerAs(3) below restores both before they are changed one by one.
    data = DataOf(AskCar(Request(Sim::kVersion, kCode)));
    EXPECT_EQ(std::string(data.begin() + 5, data.begin() + 10), "BRN73");
    EXPECT_EQ(data[12], 'C');

    // The family alone, and an identity byte that no car has.
    car.AnswerAs(3);
    car.SetFamily("BRN73");
    car.SetIdentity('9');
    data = DataOf(AskCar(Request(Sim::kVersion, kCode)));
    EXPECT_EQ(std::string(data.begin() + 5, data.begin() + 10), "BRN73");
    EXPECT_EQ(data[12], '9');

    // Families are always five bytes.
    car.SetFamily("XY");
    EXPECT_EQ(car.Family(), "XY   ");
    EXPECT_THROW(car.AnswerAs(7), std::out_of_range);
}

// ---- access code

TEST_F(SimulatorTest, WrongAccessCodeIsRefusedForEveryCommandButClearConfiguration)
{
    const uint8_t commands[] = {Sim::kVersion, Sim::kChangeCode,  Sim::kStorePacket, Sim::kSendPacket,
                                Sim::kEvents,  Sim::kClearEvents, Sim::kCounters,    Sim::kClearTimes};
    for (uint8_t command : commands) {
        SCOPED_TRACE(std::string(1, static_cast<char>(command)));
        // The code is checked before the data, so the bytes after a wrong code do not matter. With
        // the right code the status is 'v' even if the command then fails on its data: the single
        // byte 1 is too short for a new code or a packet. That also keeps kCode valid for the rest
        // of the loop.
        const Bytes refused = AskCar(Request(command, kCode + 1, {0, 0}));
        EXPECT_EQ(refused, (Bytes{command, Sim::kAccessDenied}));
        EXPECT_NE(refused[1], 'v');
        EXPECT_EQ(AskCar(Request(command, kCode, {1}))[1], 'v');
    }
    EXPECT_EQ(simulator.Controller(1).AccessCode(), kCode) << "a refused change changes nothing";

    // Clear configuration needs no code at all: any bytes, even none.
    EXPECT_EQ(AskCar(Request(Sim::kClearConfiguration, 0))[1], 'v');
    EXPECT_EQ(AskCar(Bytes{Sim::kClearConfiguration})[1], 'v');
}

TEST_F(SimulatorTest, ChangeOfTheAccessCode)
{
    Bytes reply = AskCar(Request(Sim::kChangeCode, kCode, {0x12, 0x34}));
    EXPECT_EQ(DataOf(reply), Bytes{'o'});
    EXPECT_EQ(simulator.Controller(1).AccessCode(), 0x1234);
    EXPECT_EQ(simulator.Controller(1).Events().front(),
              (Sim::Event{Sim::kEventCodeChanged, Sim::PlaceByte(1, 0)}));

    EXPECT_EQ(AskCar(Request(Sim::kVersion, kCode))[1], Sim::kAccessDenied) << "the old code is gone";
    EXPECT_EQ(AskCar(Request(Sim::kVersion, 0x1234))[1], 'v');

    // Invalid data: code 0, or not exactly two bytes.
    const Bytes invalid[] = {{0, 0}, {0x12}, {0x12, 0x34, 0x56}, {}};
    // These requests carry the valid new code, so access is granted and the 'd' comes from the
    // data alone.
    for (const Bytes& data : invalid) {
        EXPECT_EQ(DataOf(AskCar(Request(Sim::kChangeCode, 0x1234, data))), Bytes{'d'});
    }
    EXPECT_EQ(simulator.Controller(1).AccessCode(), 0x1234);
}

// ---- configuration packets

TEST_F(SimulatorTest, SendAndReceivePacketsRoundTrip)
{
    simulator.PlugInto(5);
    for (uint8_t number : {1, 2}) {
        const ImagePacket packet = PatternPacket(number);
        EXPECT_EQ(DataOf(AskCar(PacketRequest(packet))), (Bytes{number, 'o'}));
        EXPECT_EQ(simulator.Controller(5).Packet(number), packet);
        EXPECT_EQ(DataOf(AskCar(Request(Sim::kSendPacket, kCode, {number}))),
                  Bytes(packet.begin(), packet.end()));
    }
    // Looked at only after both packets are in, as packets 1 and 2 together make up a
    // configuration. The newest event stands at the front of the log.
    EXPECT_EQ(simulator.Controller(5).Events().front().code, Sim::kEventConfigurationReceived)
        << "a whole configuration arrived";
    EXPECT_EQ(simulator.Controller(4).Packet(1)[1], ImageLayout::kFiller) << "other controllers untouched";
}

TEST_F(SimulatorTest, PacketRefusals)
{
    const ImagePacket before = simulator.Controller(1).Packet(1);

    ImagePacket third = PatternPacket(3);
    EXPECT_EQ(DataOf(AskCar(PacketRequest(third))), (Bytes{3, 'n'}));
    ImagePacket zero = PatternPacket(0);
    EXPECT_EQ(DataOf(AskCar(PacketRequest(zero))), (Bytes{0, 'n'}));

    // A packet that is not 200 bytes long is not of the format.
    Bytes shortPacket(199, 0x20);
    shortPacket[0] = 1;
    EXPECT_EQ(DataOf(AskCar(Request(Sim::kStorePacket, kCode, shortPacket))), (Bytes{1, 'f'}));
    // The refusal repeats the packet number it was given; without any data there is none to
    // repeat, and 0 takes its place.
    EXPECT_EQ(DataOf(AskCar(Request(Sim::kStorePacket, kCode))), (Bytes{0, 'f'}));
    EXPECT_EQ(simulator.Controller(1).Packet(1), before);

    // Asking for a packet that does not exist.
    for (const Bytes& data : {Bytes{0}, Bytes{3}, Bytes{255}, Bytes{}}) {
        EXPECT_EQ(DataOf(AskCar(Request(Sim::kSendPacket, kCode, data))), Bytes{'n'});
    }
}

TEST_F(SimulatorTest, RomFixedControllerRefusesPacketsAndKeepsItsImage)
{
    Sim& car = simulator.Controller(1);
    car.SetRomFixed(true);
    const ImagePacket before = car.Packet(2);
    // Packet 2 is a valid number of the right length, so the refusal 'r' can only come from the
    // ROM setting. Packet 3 below gets 'n' although the ROM setting still holds, which shows the
    // order of the checks.
    EXPECT_EQ(DataOf(AskCar(PacketRequest(PatternPacket(2)))), (Bytes{2, 'r'}));
    EXPECT_EQ(car.Packet(2), before);
    // Packet numbers and the format are checked first.
    EXPECT_EQ(DataOf(AskCar(PacketRequest(PatternPacket(3)))), (Bytes{3, 'n'}));
    // Clearing the configuration does not clear what is in ROM.
    EXPECT_EQ(DataOf(AskCar(Request(Sim::kClearConfiguration, 0))), Bytes{'r'});
    // It still tells its configuration.
    EXPECT_EQ(DataOf(AskCar(Request(Sim::kSendPacket, kCode, {2}))), Bytes(before.begin(), before.end()));
}

TEST_F(SimulatorTest, ClearConfigurationGoesBackToTheFactoryImage)
{
    Sim& car = simulator.Controller(2);
    simulator.PlugInto(2);
    const ImagePacket factory1 = car.Packet(1);
    const ImagePacket factory2 = car.Packet(2);
    AskCar(PacketRequest(PatternPacket(1)));
    AskCar(PacketRequest(PatternPacket(2)));
    // Without this check the comparisons after the clearing would also pass if the packets had
    // never been stored.
    ASSERT_NE(car.Packet(1), factory1);

    EXPECT_EQ(DataOf(AskCar(Bytes{Sim::kClearConfiguration, 0xFF, 0xFF})), Bytes{'o'});
    EXPECT_EQ(car.Packet(1), factory1);
    EXPECT_EQ(car.Packet(2), factory2);
    EXPECT_EQ(car.Events().front(), (Sim::Event{Sim::kEventConfigurationCleared, Sim::PlaceByte(2, 0)}));
    EXPECT_EQ(car.AccessCode(), kCode) << "the code is not part of the configuration";
}

// ---- events and counters

TEST_F(SimulatorTest, EventPairsHaveValidPlaces)
{
    for (int equipment = 0; equipment < ControllerSimulator::kEquipmentCount; ++equipment) {
        SCOPED_TRACE("equipment " + std::to_string(equipment));
        simulator.PlugInto(equipment);
        const LinkCodes link = LinkCodesFor(equipment);
        std::optional<Bytes> reply = harness.Ask(link, Request(Sim::kEvents, kCode));
        ASSERT_TRUE(reply);
        const Bytes data = DataOf(*reply);
        ASSERT_FALSE(data.empty()) << "a new controller has a few events";
        ASSERT_EQ(data.size() % 2, 0u);
        ASSERT_LE(data.size(), 240u);
        for (size_t i = 0; i < data.size(); i += 2) {
            const uint8_t place = data[i + 1];
            EXPECT_FALSE(place >= 241 && place <= 253) << "place " << int(place);
            if (place >= 1 && place <= 240) {
                // Undoes the packing of origin and stop into one byte, with 41 stops per origin.
                // Place 200 gives 199 / 41 + 1 = origin 5 and 199 % 41 = stop 35. Places 0, 254
                // and 255 stand outside this scheme and are skipped.
                const int origin = (place - 1) / 41 + 1;
                const int stop = (place - 1) % 41;
                EXPECT_TRUE(equipment == 0 || origin == equipment) << "a car reports about itself";
                EXPECT_LE(stop, 40);
            }
        }
    }
}

TEST_F(SimulatorTest, EventLogHoldsAtMost120Events)
{
    Sim& car = simulator.Controller(1);
    std::vector<Sim::Event> many;
    for (int i = 0; i < 130; ++i) {
        // The stop stays at 34 or below because origin 6 has no higher one: its stop 34 is already
        // place 240. Codes count up from 0, so a code in the reply tells which event it was.
        many.push_back({static_cast<uint8_t>(i), Sim::PlaceByte(1 + i % 6, i % 35)});
    }
    car.SetEvents(many);
    const Bytes data = DataOf(AskCar(Request(Sim::kEvents, kCode)));
    ASSERT_EQ(data.size(), 240u);
    EXPECT_EQ(data[0], 0) << "the first stored event comes first";
    EXPECT_EQ(data[238], 119);
    EXPECT_EQ(data[1], Sim::PlaceByte(1, 0));

    // A new event pushes out the oldest.
    car.LogEvent(200, Sim::PlaceByte(7, 0));
    // The log is ordered from newest to oldest. The new event takes the front, the last one, with
    // code 119, falls off, and 118 becomes the last.
    ASSERT_EQ(car.Events().size(), Sim::kMaxEvents);
    EXPECT_EQ(car.Events().front(), (Sim::Event{200, 254}));
    EXPECT_EQ(car.Events().back().code, 118);
}

TEST(SimulatedControllerTest, PlaceBytes)
{
    struct Case
    {
        int origin, stop, place;
    };
    // For origins 1 to 6 the place is (origin - 1) * 41 + stop + 1, so origin 5 with stop 35 gives
    // 164 + 36 = 200. Origins 0, 7 and 100 have fixed places of their own and accept no stop but
    // 0.
    const Case cases[] = {{0, 0, 255}, {7, 0, 254}, {100, 0, 0},  {1, 0, 1},
                          {1, 40, 41}, {2, 0, 42},  {5, 35, 200}, {6, 34, 240}};
    for (const Case& c : cases) {
        EXPECT_EQ(Sim::PlaceByte(c.origin, c.stop), c.place) << c.origin << "/" << c.stop;
        EXPECT_TRUE(Sim::IsValidPlace(static_cast<uint8_t>(c.place)));
    }
    // The place column is not used here. By the formula, origin 6 with stop 35 would land on 241,
    // outside the valid range, and origin 1 with stop 41 on 42, which already belongs to origin 2
    // with stop 0.
    const Case impossible[] = {{6, 35, 0}, {1, 41, 0}, {0, 1, 0}, {7, 2, 0},
                               {8, 0, 0},  {-1, 0, 0}, {3, -1, 0}};
    for (const Case& c : impossible) {
        EXPECT_THROW(Sim::PlaceByte(c.origin, c.stop), std::out_of_range) << c.origin << "/" << c.stop;
    }
    for (int place = 241; place <= 253; ++place) {
        EXPECT_FALSE(Sim::IsValidPlace(static_cast<uint8_t>(place)));
    }
}

TEST_F(SimulatorTest, CountersOfACarAndOfTheCoordinator)
{
    // A car sends one byte for the first counter and three for each of the others, high byte
    // first. The coordinator sends only the first, so its 5 and 6 below do not appear in the
    // reply.
    simulator.Controller(1).SetCounters({12, 0x012345, 0xABCDEF});
    EXPECT_EQ(DataOf(AskCar(Request(Sim::kCounters, kCode))),
              (Bytes{12, 0x01, 0x23, 0x45, 0xAB, 0xCD, 0xEF}));

    // Values beyond their bytes stay at the largest the bytes hold.
    simulator.Controller(1).SetCounters({300, 0x1000000, -5});
    // 300 is held at 255, 0x1000000 at 0xFFFFFF, and the negative value at 0, so nothing wraps
    // around into a small but plausible count.
    EXPECT_EQ(DataOf(AskCar(Request(Sim::kCounters, kCode))), (Bytes{255, 0xFF, 0xFF, 0xFF, 0, 0, 0}));

    simulator.PlugInto(0);
    simulator.Controller(0).SetCounters({77, 5, 6});
    EXPECT_EQ(DataOf(AskCoordinator(Request(Sim::kCounters, kCode))), Bytes{77});
}

// The order matters: clearing the events leaves an empty log without an entry about itself, so the
// one pair read at the end must come from clearing the times. Its place 1 is car 1 with stop 0.
TEST_F(SimulatorTest, ClearEventsAndTimes)
{
    Sim& car = simulator.Controller(1);
    car.SetCounters({12, 300, 4000});
    EXPECT_EQ(AskCar(Request(Sim::kClearEvents, kCode))[1], 'v');
    EXPECT_TRUE(car.Events().empty());
    EXPECT_TRUE(DataOf(AskCar(Request(Sim::kEvents, kCode))).empty());

    EXPECT_EQ(AskCar(Request(Sim::kClearTimes, kCode))[1], 'v');
    EXPECT_EQ(car.GetCounters(), (Sim::Counters{0, 0, 4000}))
        << "the powered-on time goes, the operations stay";
    EXPECT_EQ(DataOf(AskCar(Request(Sim::kEvents, kCode))), (Bytes{Sim::kEventTimesCleared, 1}));
}

// ---- unanswered requests

TEST_F(SimulatorTest, UnknownAndShortRequestsGoUnanswered)
{
    // The frames themselves are sound; what fails is the request inside: an unknown command, a
    // code that is missing or cut short, or no payload at all. They are therefore counted as
    // unanswered, and the controller sends no refusal.
    const Bytes unanswered[] = {{'z', 0x04, 0xD2}, {0x00, 0x04, 0xD2}, {'v'}, {'v', 0x04}, {}};
    for (const Bytes& payload : unanswered) {
        EXPECT_FALSE(harness.Ask(kCarLink, payload)) << Hex(payload);
    }
    EXPECT_EQ(simulator.Stats().unanswered, std::size(unanswered));
    EXPECT_TRUE(harness.Ask(kCarLink, Request(Sim::kVersion, kCode)));
}

// ---- plugged into one equipment

TEST_F(SimulatorTest, OnlyThePluggedInControllerAnswers)
{
    simulator.PlugInto(2);
    EXPECT_FALSE(harness.Ask(kCoordinatorLink, Request(Sim::kVersion, kCode)))
        << "a car ignores the coordinator link";
    EXPECT_EQ(DataOf(AskCar(Request(Sim::kVersion, kCode))).back(), '2');

    simulator.PlugInto(0);
    EXPECT_FALSE(harness.Ask(kCarLink, Request(Sim::kVersion, kCode)))
        << "the coordinator ignores the car link";
    EXPECT_EQ(DataOf(AskCoordinator(Request(Sim::kVersion, kCode))).back(), 'C');

    simulator.PlugInto(ControllerSimulator::kUnplugged);
    EXPECT_FALSE(harness.Ask(kCarLink, Request(Sim::kVersion, kCode)));
    EXPECT_FALSE(harness.Ask(kCoordinatorLink, Request(Sim::kVersion, kCode)));

    // One for the coordinator link at car 2, one for the car link at the coordinator, and two
    // while unplugged. The answered requests do not count here.
    EXPECT_EQ(simulator.Stats().otherLink, 4u);
    EXPECT_THROW(simulator.PlugInto(7), std::out_of_range);
    EXPECT_THROW(simulator.PlugInto(-2), std::out_of_range);
    // A refused PlugInto must leave the earlier choice as it was.
    EXPECT_EQ(simulator.PluggedInto(), ControllerSimulator::kUnplugged);
}

// Both codes of a frame have to belong to the link of the plugged-in controller, here car 1; one
// matching code is not enough.
TEST_F(SimulatorTest, MixedUpCodesGoUnanswered)
{
    // Destination of one link with the origin of the other, and a frame from the device to the host.
    const Bytes version = Request(Sim::kVersion, kCode);
    const LinkCodes mixed[] = {{'d', 'o'}, {'c', 'p'}, {'o', 'c'}};
    for (LinkCodes link : mixed) {
        EXPECT_TRUE(harness.Feed(RequestFrame(link, version)).empty());
    }
}

TEST_F(SimulatorTest, EachPluggedInCarAnswersWithItsOwnState)
{
    // All counters are set before the first question, so if the cars shared their state, each
    // would answer with the 6 written last.
    for (int car = 1; car <= 6; ++car) {
        simulator.Controller(car).SetCounters({car, car, car});
    }
    for (int car = 1; car <= 6; ++car) {
        simulator.PlugInto(car);
        EXPECT_EQ(DataOf(AskCar(Request(Sim::kCounters, kCode))),
                  (Bytes{uint8_t(car), 0, 0, uint8_t(car), 0, 0, uint8_t(car)}));
    }
}

// ---- images of a job

TEST(SimulatorImageTest, NewSimulatorHoldsTheImagesOfADefaultJob)
{
    for (Edition edition : kSelectableEditions) {
        const ProgramDefinition& definition = SimDefinition(edition);
        ControllerSimulator simulator(edition, definition);
        const std::unique_ptr<JobConfig> job = BuildJobTree(edition, definition);
        for (int equipment = 0; equipment < ControllerSimulator::kEquipmentCount; ++equipment) {
            for (int packet = 1; packet <= 2; ++packet) {
                // The expected image is encoded from a job tree built separately from the same
                // definition, so the simulator's start-up images are compared with the encoder for
                // each controller and both packets.
                EXPECT_EQ(simulator.Controller(equipment).Packet(packet),
                          EncodeImage(*job, equipment, packet).value())
                    << EditionName(edition) << " equipment " << equipment << " packet " << packet;
            }
        }
    }
}

TEST(SimulatorImageTest, LoadedJobGivesTheSerialNumberAndClearingForgetsIt)
{
    const ProgramDefinition& definition = SimDefinition(Edition::HV);
    ControllerSimulator simulator(Edition::HV, definition);
    SimulatorHarness harness(simulator);
    const std::unique_ptr<JobConfig> job = BuildJobTree(Edition::HV, definition);
    // 1234 is 0x04D2, which the version reply carries as 0x04 and 0xD2 at offsets 10 and 11. The
    // value must be set before LoadJob, the call that passes the job to the controllers.
    job->General().SerialNumber().SetValue(1234);
    simulator.LoadJob(*job);
    simulator.PlugInto(4);

    std::optional<Bytes> reply = harness.Ask(kCarLink, Request(Sim::kVersion, kCode));
    ASSERT_TRUE(reply);
    Bytes data = DataOf(*reply);
    EXPECT_EQ(data[10], 0x04);
    EXPECT_EQ(data[11], 0xD2);
    EXPECT_EQ(std::string(data.begin(), data.begin() + 2), "25");

    // The configuration the controller returns is the job's own image.
    reply = harness.Ask(kCarLink, Request(Sim::kSendPacket, kCode, {1}));
    ASSERT_TRUE(reply);
    const ImagePacket encoded = EncodeImage(*job, 4, 1).value();
    EXPECT_EQ(DataOf(*reply), Bytes(encoded.begin(), encoded.end()));

    // Clearing goes back to the new job's image, serial number 0.
    ASSERT_TRUE(harness.Ask(kCarLink, Bytes{Sim::kClearConfiguration, 0, 0}));
    reply = harness.Ask(kCarLink, Request(Sim::kVersion, kCode));
    ASSERT_TRUE(reply);
    data = DataOf(*reply);
    EXPECT_EQ(data[10], 0);
    EXPECT_EQ(data[11], 0);
}

// ---- through the loopback port

TEST(SimulatorLoopbackTest, AnswersThePacketLayerThroughTheQueue)
{
    ManualEventQueue queue;
    ControllerSimulator simulator(Edition::MDX);
    simulator.PlugInto(0);
    LoopbackPort port(queue, simulator);
    RecordingPaquetes host;
    port.SetReceiver(&host);
    host.SetPort(&port);
    host.SetCodes(kCoordinatorLink);
    port.Open();

    // Chunks of 4 bytes make the reply arrive in several pieces, so the packet layer has to put it
    // together from separate deliveries.
    simulator.SetFaults(*FaultPlan::Parse("chunk=4"));
    ASSERT_TRUE(host.SendPacket(Request(Sim::kVersion, kCode)));
    EXPECT_TRUE(host.packets.empty()) << "never inside the send";
    queue.RunPending();
    ASSERT_EQ(host.packets.size(), 1u);
    EXPECT_FALSE(host.ReplyPending());
    // Major version 30 and minor 21 give "30021". No job or serial number was set, and the two
    // serial bytes are then 0xFF.
    const Bytes expected{'v', 'v', '3', '0', '0', '2', '1', 'B', 'R', 'N', '7', '3', 0xFF, 0xFF, 'C'};
    EXPECT_EQ(host.packets[0], expected);
    EXPECT_EQ(host.Messages().Count(), 0);

    // A request to a controller that is not plugged in stays unanswered.
    host.SetCodes(kCarLink);
    ASSERT_TRUE(host.SendPacket(Request(Sim::kVersion, kCode)));
    queue.RunPending();
    EXPECT_EQ(host.packets.size(), 1u);
    // The coordinator ignores the car link, so the queue brings no reply and the packet layer
    // keeps waiting; the packet count of 1 is still that of the first request.
    EXPECT_TRUE(host.ReplyPending());
}

} // namespace
