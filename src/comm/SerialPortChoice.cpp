/*
 * Turns the system's port list and the stored settings into labelled entries, and turns the text
 * of the port field back into settings. The constructor builds the entries once; InitialIndex and
 * InitialText read them for the first display, and Resolve compares against the same labels before
 * it tries a number and at last a path. Resolve leaves the object as it is and returns the new
 * settings.
 */
#include "comm/SerialPortChoice.h"

#include <algorithm>
#include <cctype>

namespace {

std::string Trimmed(const std::string& text)
{
    const auto notBlank = [](unsigned char c) { return std::isspace(c) == 0; };
    auto first = std::find_if(text.begin(), text.end(), notBlank);
    // The base of the reverse search is one past the last non-blank. For blank text it is begin()
    // while `first` is end(), so the test below gives an empty string.
    auto last = std::find_if(text.rbegin(), text.rend(), notBlank).base();
    return first < last ? std::string(first, last) : std::string();
}

/// "COM 3", "com3" or "3": the number, else 0.
int PortNumberOf(const std::string& text)
{
    std::string rest = text;
    if (rest.size() >= 3 && std::toupper(static_cast<unsigned char>(rest[0])) == 'C' &&
        std::toupper(static_cast<unsigned char>(rest[1])) == 'O' &&
        std::toupper(static_cast<unsigned char>(rest[2])) == 'M') {
        rest = Trimmed(rest.substr(3));
    }
    // At most two digits reach stoi, so it can neither throw nor overflow. "COM" alone or "COM
    // 123" gives 0, which Resolve then takes as a path.
    if (rest.empty() || rest.size() > 2 ||
        !std::all_of(rest.begin(), rest.end(), [](unsigned char c) { return std::isdigit(c) != 0; })) {
        return 0;
    }
    const int number = std::stoi(rest);
    return number >= 1 && number <= SerialPortChoice::kMaxPortNumber ? number : 0;
}

std::string BaseName(const std::string& device)
{
    const size_t slash = device.find_last_of('/');
    return slash == std::string::npos ? device : device.substr(slash + 1);
}

} // namespace

SerialPortChoice::SerialPortChoice(const std::vector<Port>& ports, Stored stored)
    : m_stored(std::move(stored))
{
    int number = 0;
    for (const Port& port : ports) {
        // Counting before the test leaves `number` at 51 when the list is cut, so no extra entry
        // is added below.
        if (++number > kMaxPortNumber) {
            break;
        }
        m_entries.push_back({number, port.device, Label(number, port.device, port.description)});
    }
    // A stored number beyond the ports there are now keeps its entry, so it stays what it was.
    if (m_stored.number > number && m_stored.number <= kMaxPortNumber) {
        m_entries.push_back({m_stored.number, {}, Label(m_stored.number, {}, {})});
    }
}

std::string SerialPortChoice::Label(int number, const std::string& device, const std::string& description)
{
    std::string label = "COM " + std::to_string(number);
    if (!device.empty()) {
        label += " - " + BaseName(device);
        if (!description.empty()) {
            label += " (" + description + ")";
        }
    }
    return label;
}

int SerialPortChoice::InitialIndex() const
{
    if (!m_stored.device.empty()) {
        return -1;
    }
    for (size_t i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].number == m_stored.number) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

std::string SerialPortChoice::InitialText() const
{
    const int index = InitialIndex();
    if (index >= 0) {
        return m_entries[static_cast<size_t>(index)].label;
    }
    return m_stored.device.empty() ? Label(m_stored.number, {}, {}) : m_stored.device;
}

std::optional<SerialPortChoice::Stored> SerialPortChoice::Resolve(const std::string& text) const
{
    const std::string chosen = Trimmed(text);
    if (chosen.empty()) {
        return std::nullopt;
    }
    // Whole labels must be matched first: "COM 2 - ttyUSB0" is more than a number and PortNumberOf
    // gives 0 for it.
    for (const Entry& entry : m_entries) {
        if (entry.label == chosen) {
            return Stored{entry.number, {}};
        }
    }
    if (const int number = PortNumberOf(chosen)) {
        return Stored{number, {}};
    }
    return Stored{m_stored.number, chosen};
}
