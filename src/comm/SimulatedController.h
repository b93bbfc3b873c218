#pragma once

#include "comm/ImageLayout.h"
#include "comm/LinkCodes.h"
#include "support/Edition.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// One simulated controller: the group coordinator (equipment 0) or the car controller of car 1 to 6. It
/// keeps what a real one keeps (its program version, access code, the two packets of its configuration
/// image, its event log and its counters) and answers the configurator's requests as the protocol defines
/// them. It knows nothing of frames: Answer takes a request payload and gives the reply payload.
///
/// A request payload is the command byte, the access code (high byte first) and the command's data. A
/// reply payload is the command byte again, the access status and the reply data.
///
/// Everything the version reply says can be changed, so that a controller can pose as one of another
/// edition or family.
class SimulatedController
{
public:
    /// Command bytes.
    static constexpr uint8_t kVersion = 'v';
    static constexpr uint8_t kChangeCode = 'w';
    static constexpr uint8_t kStorePacket = 'a';
    static constexpr uint8_t kSendPacket = 'b';
    static constexpr uint8_t kEvents = 'c';
    static constexpr uint8_t kClearEvents = 'd';
    static constexpr uint8_t kCounters = 'e';
    static constexpr uint8_t kClearTimes = 'f';
    static constexpr uint8_t kClearConfiguration = 'g';

    /// Access status: the request's code is the controller's; any other value refuses.
    static constexpr uint8_t kAccessGranted = 'v';
    static constexpr uint8_t kAccessDenied = 'x';

    /// Status letters of the replies to the code change and to the packets.
    static constexpr uint8_t kAccepted = 'o';
    static constexpr uint8_t kInvalidData = 'd';   ///< a new code of 0 or not two bytes long
    static constexpr uint8_t kWrongFormat = 'f';   ///< a packet that is not 200 bytes long
    static constexpr uint8_t kUnknownPacket = 'n'; ///< a packet number other than 1 or 2
    static constexpr uint8_t kFixedInRom = 'r';    ///< the configuration cannot be changed

    /// The access code of a new controller. 0 is no code: a change to 0 is refused as invalid data.
    static constexpr uint16_t kFactoryAccessCode = 1234;

    static constexpr int kCoordinator = 0;
    static constexpr int kLastCar = 6;
    /// Most events the log holds; a new event beyond them pushes out the oldest.
    static constexpr size_t kMaxEvents = 120;
    /// Bytes of the version reply.
    static constexpr size_t kVersionLength = 13;

    /// Events the controller writes into its own log (codes of the program definition's event table).
    static constexpr uint8_t kEventConfiguratorConnected = 47;
    static constexpr uint8_t kEventConfigurationReceived = 48;
    static constexpr uint8_t kEventTimesCleared = 49;
    static constexpr uint8_t kEventConfigurationCleared = 50;
    static constexpr uint8_t kEventCodeChanged = 51;

    /// One entry of the event log: the event code and the place byte (who reported it, at which stop).
    struct Event
    {
        uint8_t code = 0;
        uint8_t place = 0;
        bool operator==(const Event&) const = default;
    };

    /// The counters of the counter request. A coordinator reports only the days.
    struct Counters
    {
        int days = 0;       ///< days powered on, one byte on the wire
        int hours = 0;      ///< hours, 24 bits on the wire
        int operations = 0; ///< operations, 24 bits on the wire
        bool operator==(const Counters&) const = default;
    };

    /// A controller of `edition` at its defaults: a version that fits the edition, the factory code, an
    /// image of only filler (set one with SetFactoryImage), a few plausible events and counters. Throws
    /// std::out_of_range for an equipment outside 0 to 6.
    SimulatedController(Edition edition, int equipment);

    Edition GetEdition() const { return m_edition; }
    int Equipment() const { return m_equipment; }
    bool IsCoordinator() const { return m_equipment == kCoordinator; }
    /// The link codes the controller answers to.
    LinkCodes Link() const { return LinkCodesFor(m_equipment); }

    // The version reply.
    int Major() const { return m_major; }
    int Minor() const { return m_minor; }
    /// Major 0 to 99, minor 0 to 999 (0 to 99 with the two-digit form); others are cut to their digits.
    void SetVersion(int major, int minor);
    /// The older form of the minor number: a blank, then two digits.
    bool TwoDigitMinor() const { return m_twoDigitMinor; }
    void SetTwoDigitMinor(bool on) { m_twoDigitMinor = on; }
    /// "BRN73" for the coordinator, "LMR73" for a car controller; cut or padded with blanks to 5 bytes.
    const std::string& Family() const { return m_family; }
    void SetFamily(std::string family);
    /// The last byte of the version reply: 'C' for the coordinator, '1' to '6' for a car controller.
    uint8_t Identity() const { return m_identity; }
    void SetIdentity(uint8_t identity) { m_identity = identity; }
    /// Makes the version reply claim to be equipment `other` (0 to 6): its family and identity byte.
    void AnswerAs(int other);
    /// The serial number the version reply carries: the one set here, else the one of packet 1.
    uint16_t SerialNumber() const;
    void SetSerialNumber(std::optional<uint16_t> serial) { m_serial = serial; }
    /// The 13 bytes of the version reply.
    std::vector<uint8_t> VersionData() const;

    uint16_t AccessCode() const { return m_accessCode; }
    void SetAccessCode(uint16_t code) { m_accessCode = code; }

    /// A controller whose configuration is fixed in its program: it refuses every packet and does not
    /// clear its image.
    bool RomFixed() const { return m_romFixed; }
    void SetRomFixed(bool on) { m_romFixed = on; }

    /// Packet 1 or 2 of the image as it is now; throws std::out_of_range for another number.
    const ImagePacket& Packet(int number) const;
    void SetPacket(int number, const ImagePacket& packet);
    /// The image a new controller has and clear configuration goes back to; becomes the image now too.
    void SetFactoryImage(const ImagePacket& first, const ImagePacket& second);
    /// What clear configuration does: the image goes back to the factory image.
    void ClearConfiguration();

    /// The event log, most recent event first.
    const std::vector<Event>& Events() const { return m_events; }
    /// Replaces the log (most recent first); only the first kMaxEvents are kept.
    void SetEvents(std::vector<Event> events);
    /// Writes an event at the head of the log.
    void LogEvent(uint8_t code, uint8_t place);
    /// The place byte of events this controller reports about itself, at no stop.
    uint8_t OwnPlace() const;

    /// The place byte of an origin and a stop: origin 0 (the coordinator) and 7 (the external-call
    /// controller) at stop 0, origin 100 (unknown) at stop 0, origins 1 to 6 (cars) at stops 0 to 40 as far
    /// as the byte reaches (car 6 up to stop 34). Throws std::out_of_range for anything else.
    static uint8_t PlaceByte(int origin, int stop);
    /// Whether the configurator can decode the place byte (241 to 253 it cannot).
    static bool IsValidPlace(uint8_t place) { return place <= 240 || place >= 254; }

    const Counters& GetCounters() const { return m_counters; }
    void SetCounters(const Counters& counters) { m_counters = counters; }
    /// The counter reply: 7 bytes from a car controller, 1 from the coordinator.
    std::vector<uint8_t> CounterData() const;

    /// The reply payload to one request payload, carrying out the command. Nothing when the controller
    /// does not answer: an unknown command byte, or a request too short to hold its access code. With
    /// `refuseCode` every command but clear configuration is refused whatever code it carries.
    std::optional<std::vector<uint8_t>> Answer(const std::vector<uint8_t>& request, bool refuseCode = false);

private:
    std::vector<uint8_t> AnswerCommand(uint8_t command, const uint8_t* data, size_t length);
    std::vector<uint8_t> StorePacket(const uint8_t* data, size_t length);
    std::vector<uint8_t> SendPacket(const uint8_t* data, size_t length) const;
    std::vector<uint8_t> ChangeCode(const uint8_t* data, size_t length);
    std::vector<uint8_t> EventData() const;

    Edition m_edition;
    int m_equipment;
    int m_major = 0;
    int m_minor = 0;
    bool m_twoDigitMinor = false;
    std::string m_family;
    uint8_t m_identity = 0;
    std::optional<uint16_t> m_serial;
    uint16_t m_accessCode = kFactoryAccessCode;
    bool m_romFixed = false;
    ImagePacket m_image[2]{};
    ImagePacket m_factory[2]{};
    std::vector<Event> m_events;
    Counters m_counters;
};
