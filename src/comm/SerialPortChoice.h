#pragma once

#include <optional>
#include <string>
#include <vector>

/// The "Puerto:" choice of the communication options: the system's serial ports as numbered entries, and
/// how a choice becomes the stored settings. A number means the N-th port the system lists (as the serial
/// line resolves it), so a stored number keeps its meaning; a device path typed or stored instead is kept
/// as the path. Plain text in, plain settings out: the dialog only shows it.
class SerialPortChoice
{
public:
    /// Highest port number the options keep.
    static constexpr int kMaxPortNumber = 50;

    /// One serial port of the system: its device path and the system's description (may be empty).
    struct Port
    {
        std::string device;
        std::string description;
    };

    /// One entry of the list: port `number` and the text shown for it.
    struct Entry
    {
        int number = 0;
        std::string device; ///< empty for a number no system port answers to
        std::string label;
    };

    /// What the settings keep: the port number, and the device path chosen instead (empty: the number).
    struct Stored
    {
        int number = 1;
        std::string device;
        bool operator==(const Stored&) const = default;
    };

    /// `ports` in the system's order (port 1 first); `stored` the settings now.
    SerialPortChoice(const std::vector<Port>& ports, Stored stored);

    const std::vector<Entry>& Entries() const { return m_entries; }
    /// The entry of the stored number, or -1 when a device path is stored.
    int InitialIndex() const;
    /// What the port field shows at first: the stored entry's label or the stored path.
    std::string InitialText() const;

    /// The settings for what the field says: an entry's label or "COM N" / "N" is that number (the device
    /// path cleared); anything else is a device path (the number kept as it was). Nothing for an empty
    /// text.
    std::optional<Stored> Resolve(const std::string& text) const;

    /// The label of port `number` on `device`: "COM 2 - ttyUSB0 (FT232R USB UART)".
    static std::string Label(int number, const std::string& device, const std::string& description);

private:
    std::vector<Entry> m_entries;
    Stored m_stored;
};
