/*
 * Works out how many waiting bytes are due from the moment the first one finishes crossing.
 */
#include "comm/LinePacer.h"

#include <algorithm>

void LinePacer::Queued(int64_t nowUs, bool wasIdle)
{
    if (wasIdle) {
        m_nextUs = std::max(m_nextUs, nowUs + m_byteTimeUs);
    }
}

size_t LinePacer::Due(int64_t nowUs, size_t pending) const
{
    if (pending == 0 || nowUs < m_nextUs) {
        return 0;
    }
    // The 1 counts the byte due at m_nextUs itself: 1042 µs later, at 521 µs a byte, three are
    // across.
    const auto across = static_cast<size_t>((nowUs - m_nextUs) / m_byteTimeUs) + 1;
    return std::min(across, pending);
}
