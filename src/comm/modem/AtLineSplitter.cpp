/*
 * Collects bytes in m_line across calls and hands over each line once it ends or grows too long.
 */
#include "comm/modem/AtLineSplitter.h"

std::vector<std::string> AtLineSplitter::Feed(const uint8_t* bytes, size_t length)
{
    std::vector<std::string> lines;
    for (size_t i = 0; i < length; ++i) {
        const char c = static_cast<char>(bytes[i]);
        if (c == '\r' || c == '\n') {
            if (!m_line.empty()) {
                lines.push_back(std::move(m_line));
                // A moved-from string has unspecified content, so it is cleared before reuse.
                m_line.clear();
            }
            continue;
        }
        m_line.push_back(c);
        if (m_line.size() >= kMaxLine) {
            lines.push_back(std::move(m_line));
            m_line.clear();
        }
    }
    return lines;
}
