#include "comm/transport/DropReport.h"

uint64_t DropReport::Dropped(size_t length, int64_t nowMs)
{
    if (length == 0) {
        return 0;
    }
    if (m_pending == 0) {
        m_firstPendingMs = nowMs;
    }
    m_pending += length;
    m_total += length;
    // The first unlogged drop is never older than the last record, so records stay an interval apart.
    return nowMs - m_firstPendingMs >= m_intervalMs ? Record(nowMs) : 0;
}

uint64_t DropReport::Taken(int64_t nowMs)
{
    if (m_pending == 0 || (m_recorded && nowMs - m_lastRecordMs < m_intervalMs)) {
        return 0;
    }
    return Record(nowMs);
}

uint64_t DropReport::Flush()
{
    const uint64_t pending = m_pending;
    m_pending = 0;
    return pending;
}

uint64_t DropReport::Record(int64_t nowMs)
{
    const uint64_t pending = m_pending;
    m_pending = 0;
    m_lastRecordMs = nowMs;
    m_recorded = true;
    return pending;
}
