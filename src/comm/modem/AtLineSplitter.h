#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

/// Cuts what a modem sends in command mode into lines. A line ends at a carriage return or a line feed;
/// empty lines are dropped, so "\r\nOK\r\n", "OK\r" and "OK\n" all give "OK". A line that grows past
/// kMaxLine bytes without an end is noise: it is cut there and given as it is. Pieces of any size may
/// come; an unfinished line waits for the next piece.
class AtLineSplitter
{
public:
    static constexpr size_t kMaxLine = 256;

    /// The lines completed by `bytes`, in order.
    std::vector<std::string> Feed(const uint8_t* bytes, size_t length);
    /// Forgets an unfinished line.
    void Reset() { m_line.clear(); }
    /// The unfinished line so far.
    const std::string& Pending() const { return m_line; }

private:
    std::string m_line;
};
