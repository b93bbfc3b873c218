/*
 * Carries out configurator requests against the state of one simulated controller. Answer drops
 * what gets no reply, checks the access code and puts the command and status bytes in front of the
 * data that AnswerCommand collects from the handlers. Those handlers read or change the same
 * image, log, counters and code that the setters reach, so a test can prepare a state and then see
 * it on the wire. Several changing commands also write an event, which the next event request
 * shows.
 */
#include "comm/SimulatedController.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <utility>

namespace {

constexpr const char* kCoordinatorFamily = "BRN73";
constexpr const char* kCarFamily = "LMR73";
constexpr size_t kFamilyLength = 5;
constexpr uint8_t kCoordinatorIdentity = 'C';

/// Stops on the place byte: 41 per car (0 to 40).
constexpr int kStopsPerCar = 41;
// Origins are the arguments of PlaceByte, not wire values. Apart from the cars, each has one fixed
// place byte, listed below.
constexpr int kOriginCoordinator = 0;
constexpr int kOriginExternal = 7;
constexpr int kOriginUnknown = 100;
constexpr uint8_t kPlaceCoordinator = 255;
constexpr uint8_t kPlaceExternal = 254;
constexpr uint8_t kPlaceUnknown = 0;
// Car places end here although car 6 would need more: its stop 34 is 5 * 41 + 34 + 1 = 240, and
// stop 35 would give 241.
constexpr int kLastCarPlace = 240;

constexpr int kMax24Bits = 0xFFFFFF;

/// A car controller's major version number by edition: model LMR73QB of that edition (any edition
/// accepts 5 when none is known).
int DefaultCarMajor(Edition edition)
{
    switch (edition) {
    case Edition::BAS:
        return 15;
    case Edition::HV:
        return 25;
    case Edition::MDX:
        return 35;
    default:
        return 5;
    }
}

/// The coordinator's: the first model of that edition.
int DefaultCoordinatorMajor(Edition edition)
{
    switch (edition) {
    case Edition::BAS:
        return 10;
    case Edition::HV:
        return 20;
    case Edition::MDX:
        return 30;
    default:
        return 5;
    }
}

constexpr int kDefaultCarMinor = 104;
constexpr int kDefaultCoordinatorMinor = 21;

/// A blank image: the packet number and filler.
ImagePacket BlankPacket(int number)
{
    ImagePacket packet;
    packet.fill(ImageLayout::kFiller);
    packet[ImageLayout::kPacketNumber] = static_cast<uint8_t>(number);
    return packet;
}

// Guards the direct accessors, where a wrong number is a caller's error and throws. Requests from
// the wire are checked in StorePacket and SendPacket instead, which answer with a status letter.
void CheckPacketNumber(int number)
{
    if (number != 1 && number != 2) {
        throw std::out_of_range("configuration packet " + std::to_string(number));
    }
}

/// A plausible log (most recent first), with event codes that every edition's definition names.
std::vector<SimulatedController::Event> DefaultEvents(int equipment)
{
    using Sim = SimulatedController;
    const auto at = [](int origin, int stop) { return Sim::PlaceByte(origin, stop); };
    if (equipment == Sim::kCoordinator) {
        return {
            {Sim::kEventConfiguratorConnected, at(kOriginCoordinator, 0)},
            {43, at(2, 0)}, // no communication with the coordinator, from car 2
            {41, at(1, 3)}, // alarm pressed in car 1 at stop 3
            {44, at(kOriginExternal, 0)},
            {6, at(kOriginCoordinator, 0)},
            {2, at(kOriginCoordinator, 0)},
            {1, at(kOriginCoordinator, 0)},
        };
    }
    const int car = equipment;
    return {
        {Sim::kEventConfiguratorConnected, at(car, 0)},
        {26, at(car, 3)}, // reopened by the photocell
        {15, at(car, 2)}, // F4, the door does not open
        {39, at(car, 1)}, // overload
        {44, at(kOriginExternal, 0)},
        {32, at(car, 1)}, // out of inspection
        {31, at(car, 1)}, // into inspection
        {13, at(car, 0)}, // F2, car position lost
        {6, at(car, 0)},
        {2, at(car, 0)},
        {1, at(car, 0)},
    };
}

// The figures depend on the car, so that replies of different cars can be told apart: car 2 has 32
// days, 24 * 32 + 2 = 770 hours and 17222 operations.
SimulatedController::Counters DefaultCounters(int equipment)
{
    if (equipment == SimulatedController::kCoordinator) {
        return {40, 0, 0};
    }
    const int days = 30 + equipment;
    return {days, 24 * days + equipment, 15000 + 1111 * equipment};
}

// Appends exactly `digits` decimal digits with leading zeros, keeping the lowest ones: 1234 in
// three digits is "234". The second modulo brings a negative value into range, so -1 in two digits
// is "99" and no sign takes up a place. `text` has room for seven digits and the terminator.
void PutDigits(std::vector<uint8_t>& out, int value, int digits)
{
    char text[8];
    int modulus = 1;
    for (int i = 0; i < digits; ++i) {
        modulus *= 10;
    }
    std::snprintf(text, sizeof text, "%0*d", digits, ((value % modulus) + modulus) % modulus);
    out.insert(out.end(), text, text + digits);
}

// Appends three bytes, high byte first: 770 goes out as 0, 3, 2. A value out of range is clamped,
// not wrapped, so a huge counter reads as the maximum.
void Put24(std::vector<uint8_t>& out, int value)
{
    const int clamped = std::clamp(value, 0, kMax24Bits);
    out.push_back(static_cast<uint8_t>(clamped >> 16));
    out.push_back(static_cast<uint8_t>(clamped >> 8));
    out.push_back(static_cast<uint8_t>(clamped));
}

} // namespace

SimulatedController::SimulatedController(Edition edition, int equipment)
    : m_edition(edition), m_equipment(equipment)
{
    // Later steps rely on this range: the identity byte is a single digit, and PlaceByte throws
    // for the own place of any other equipment.
    if (equipment < kCoordinator || equipment > kLastCar) {
        throw std::out_of_range("equipment " + std::to_string(equipment));
    }
    if (IsCoordinator()) {
        m_major = DefaultCoordinatorMajor(edition);
        m_minor = kDefaultCoordinatorMinor;
    } else {
        m_major = DefaultCarMajor(edition);
        m_minor = kDefaultCarMinor;
    }
    AnswerAs(equipment);
    SetFactoryImage(BlankPacket(1), BlankPacket(2));
    m_events = DefaultEvents(equipment);
    m_counters = DefaultCounters(equipment);
}

void SimulatedController::SetVersion(int major, int minor)
{
    m_major = major;
    m_minor = minor;
}

void SimulatedController::SetFamily(std::string family)
{
    // The fixed length keeps the version reply at 2 + 3 + 5 + 2 + 1 = 13 bytes, whatever name is
    // set.
    family.resize(kFamilyLength, ' ');
    m_family = std::move(family);
}

// Changes the family and identity byte alone. m_equipment stays, so the link codes, the form of
// the counter reply and the place in logged events are still those of the real equipment.
void SimulatedController::AnswerAs(int other)
{
    if (other < kCoordinator || other > kLastCar) {
        throw std::out_of_range("equipment " + std::to_string(other));
    }
    SetFamily(other == kCoordinator ? kCoordinatorFamily : kCarFamily);
    m_identity = other == kCoordinator ? kCoordinatorIdentity : static_cast<uint8_t>('0' + other);
}

uint16_t SimulatedController::SerialNumber() const
{
    if (m_serial) {
        return *m_serial;
    }
    // Read from the current image, not the factory one: storing or clearing packet 1 also changes
    // the serial number in the next version reply, unless one was set explicitly.
    const ImagePacket& first = m_image[0];
    return static_cast<uint16_t>(first[ImageLayout::kSerialNumber] << 8 |
                                 first[ImageLayout::kSerialNumber + 1]);
}

std::vector<uint8_t> SimulatedController::VersionData() const
{
    std::vector<uint8_t> data;
    data.reserve(kVersionLength);
    PutDigits(data, m_major, 2);
    // Both forms fill three bytes, so the fields after them do not move: minor 21 is " 21" here
    // and "021" below.
    if (m_twoDigitMinor) {
        data.push_back(' ');
        PutDigits(data, m_minor, 2);
    } else {
        PutDigits(data, m_minor, 3);
    }
    data.insert(data.end(), m_family.begin(), m_family.end());
    const uint16_t serial = SerialNumber();
    data.push_back(static_cast<uint8_t>(serial >> 8));
    data.push_back(static_cast<uint8_t>(serial));
    data.push_back(m_identity);
    return data;
}

// The reference is to the live image, so a later store or clear shows through it. Copy the packet
// to compare before and after.
const ImagePacket& SimulatedController::Packet(int number) const
{
    CheckPacketNumber(number);
    return m_image[number - 1];
}

void SimulatedController::SetPacket(int number, const ImagePacket& packet)
{
    CheckPacketNumber(number);
    m_image[number - 1] = packet;
}

void SimulatedController::SetFactoryImage(const ImagePacket& first, const ImagePacket& second)
{
    m_factory[0] = first;
    m_factory[1] = second;
    ClearConfiguration();
}

void SimulatedController::ClearConfiguration()
{
    m_image[0] = m_factory[0];
    m_image[1] = m_factory[1];
}

// The cut takes entries off the end, which are the oldest. It also keeps the limit that LogEvent
// relies on when it removes just one entry.
void SimulatedController::SetEvents(std::vector<Event> events)
{
    if (events.size() > kMaxEvents) {
        events.resize(kMaxEvents);
    }
    m_events = std::move(events);
}

void SimulatedController::LogEvent(uint8_t code, uint8_t place)
{
    m_events.insert(m_events.begin(), Event{code, place});
    if (m_events.size() > kMaxEvents) {
        m_events.pop_back();
    }
}

uint8_t SimulatedController::OwnPlace() const
{
    return PlaceByte(IsCoordinator() ? kOriginCoordinator : m_equipment, 0);
}

// Cars share the range 1 to 240 in blocks of 41, and the added 1 keeps 0 free for the unknown
// origin. Car 2 at stop 3 is 1 * 41 + 3 + 1 = 45.
uint8_t SimulatedController::PlaceByte(int origin, int stop)
{
    if (origin == kOriginCoordinator && stop == 0) {
        return kPlaceCoordinator;
    }
    if (origin == kOriginExternal && stop == 0) {
        return kPlaceExternal;
    }
    if (origin == kOriginUnknown && stop == 0) {
        return kPlaceUnknown;
    }
    if (origin >= 1 && origin <= kLastCar && stop >= 0 && stop < kStopsPerCar) {
        const int place = (origin - 1) * kStopsPerCar + stop + 1;
        if (place <= kLastCarPlace) {
            return static_cast<uint8_t>(place);
        }
    }
    throw std::out_of_range("no place byte for origin " + std::to_string(origin) + ", stop " +
                            std::to_string(stop));
}

std::vector<uint8_t> SimulatedController::CounterData() const
{
    std::vector<uint8_t> data;
    // The limit applies to the wire byte alone: 300 days are sent as 255 while m_counters keeps
    // 300.
    data.push_back(static_cast<uint8_t>(std::clamp(m_counters.days, 0, 255)));
    if (!IsCoordinator()) {
        Put24(data, m_counters.hours);
        Put24(data, m_counters.operations);
    }
    return data;
}

// Nothing returned means silence, which differs from a refusal: a wrong code still gets a two-byte
// reply. The checks run before any handler, so a refused request changes no state.
std::optional<std::vector<uint8_t>> SimulatedController::Answer(const std::vector<uint8_t>& request,
                                                                bool refuseCode)
{
    if (request.empty()) {
        return std::nullopt;
    }
    const uint8_t command = request[0];
    // Unknown commands are sorted out before the code is looked at, so they get silence even with
    // a wrong code. A new command needs a case here as well as in AnswerCommand.
    switch (command) {
    case kVersion:
    case kChangeCode:
    case kStorePacket:
    case kSendPacket:
    case kEvents:
    case kClearEvents:
    case kCounters:
    case kClearTimes:
    case kClearConfiguration:
        break;
    default:
        return std::nullopt;
    }

    // Clearing the configuration is the one command that asks for no code (the bytes are still there).
    constexpr size_t kHeader = 3;
    if (command != kClearConfiguration) {
        if (request.size() < kHeader) {
            return std::nullopt;
        }
        // High byte first: the factory code 1234 arrives as 4, 210 (4 * 256 + 210).
        const uint16_t code = static_cast<uint16_t>(request[1] << 8 | request[2]);
        if (refuseCode || code != m_accessCode) {
            return std::vector<uint8_t>{command, kAccessDenied};
        }
    }
    // Clear configuration may be shorter than the header. Taking the smaller size keeps the
    // subtraction below from wrapping: a one-byte request leaves zero data bytes.
    const size_t header = std::min(request.size(), kHeader);
    std::vector<uint8_t> reply{command, kAccessGranted};
    std::vector<uint8_t> data = AnswerCommand(command, request.data() + header, request.size() - header);
    reply.insert(reply.end(), data.begin(), data.end());
    return reply;
}

std::vector<uint8_t> SimulatedController::AnswerCommand(uint8_t command, const uint8_t* data, size_t length)
{
    switch (command) {
    case kVersion:
        return VersionData();
    case kChangeCode:
        return ChangeCode(data, length);
    case kStorePacket:
        return StorePacket(data, length);
    case kSendPacket:
        return SendPacket(data, length);
    case kEvents:
        return EventData();
    case kCounters:
        return CounterData();
    case kClearEvents:
        // No event is written for this command, so the log is really empty afterwards, unlike
        // after the two other clear commands.
        m_events.clear();
        return {kAccepted};
    // The operations count survives; days and hours go back to zero.
    case kClearTimes:
        m_counters.days = 0;
        m_counters.hours = 0;
        LogEvent(kEventTimesCleared, OwnPlace());
        return {kAccepted};
    case kClearConfiguration:
        if (m_romFixed) {
            return {kFixedInRom};
        }
        ClearConfiguration();
        LogEvent(kEventConfigurationCleared, OwnPlace());
        return {kAccepted};
    default:
        return {};
    }
}

std::vector<uint8_t> SimulatedController::ChangeCode(const uint8_t* data, size_t length)
{
    if (length != 2) {
        return {kInvalidData};
    }
    const uint16_t code = static_cast<uint16_t>(data[0] << 8 | data[1]);
    if (code == 0) {
        return {kInvalidData};
    }
    // The request was already checked against the old code, so its reply is still granted. The new
    // code counts from the next request on.
    m_accessCode = code;
    LogEvent(kEventCodeChanged, OwnPlace());
    return {kAccepted};
}

std::vector<uint8_t> SimulatedController::StorePacket(const uint8_t* data, size_t length)
{
    // The reply repeats the number even when the packet is refused; an empty request gives 0.
    // Length is tested before the number, so a short packet 3 is answered with kWrongFormat, not
    // kUnknownPacket.
    const uint8_t number = length > 0 ? data[0] : 0;
    if (length != ImageLayout::kPacketSize) {
        return {number, kWrongFormat};
    }
    if (number != 1 && number != 2) {
        return {number, kUnknownPacket};
    }
    if (m_romFixed) {
        return {number, kFixedInRom};
    }
    std::copy(data, data + length, m_image[number - 1].begin());
    // Logged after packet 2 alone, so sending packets 1 and 2 leaves one entry instead of two.
    if (number == 2) {
        LogEvent(kEventConfigurationReceived, OwnPlace());
    }
    return {number, kAccepted};
}

// A refusal is a single status letter and success is the bare packet with no letter before it, so
// the receiver tells them apart by length. Data after the packet number is ignored.
std::vector<uint8_t> SimulatedController::SendPacket(const uint8_t* data, size_t length) const
{
    if (length < 1 || (data[0] != 1 && data[0] != 2)) {
        return {kUnknownPacket};
    }
    const ImagePacket& packet = m_image[data[0] - 1];
    return {packet.begin(), packet.end()};
}

// Two bytes per event, newest first, at most 240 in all. An empty log gives no data, and the reply
// is then just the command and access status.
std::vector<uint8_t> SimulatedController::EventData() const
{
    std::vector<uint8_t> data;
    data.reserve(2 * m_events.size());
    for (const Event& event : m_events) {
        data.push_back(event.code);
        data.push_back(event.place);
    }
    return data;
}
