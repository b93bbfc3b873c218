#pragma once

#include <cstddef>
#include <cstdint>

/// When a transport's worker logs the received bytes it had to drop (its ReceiveBudget was full): one
/// record for a burst of drops, when the burst ends, and at most one per interval while drops go on, never
/// one per chunk. A record says how many bytes were dropped since the one before. Times are milliseconds
/// of a steady clock the caller reads; nothing here logs.
class DropReport
{
public:
    /// Shortest time between two records.
    static constexpr int64_t kDefaultIntervalMs = 1000;

    explicit DropReport(int64_t intervalMs = kDefaultIntervalMs) : m_intervalMs(intervalMs) {}

    /// `length` bytes were dropped at `nowMs`. Returns the bytes to log now, 0 for no record yet: a record
    /// is due once the drops have gone on for the interval.
    uint64_t Dropped(size_t length, int64_t nowMs);
    /// A chunk fitted again at `nowMs`: a burst of drops is over. Returns the bytes to log now, 0 for no
    /// record: the drops since the last record, unless that record is less than the interval old (they then
    /// wait for the next record).
    uint64_t Taken(int64_t nowMs);
    /// The session ends: the bytes dropped and not logged yet (0 for none); the next burst starts afresh.
    uint64_t Flush();

    /// Bytes dropped and not logged yet.
    uint64_t Pending() const { return m_pending; }
    /// Bytes dropped in all.
    uint64_t Total() const { return m_total; }

private:
    uint64_t Record(int64_t nowMs);

    int64_t m_intervalMs;
    uint64_t m_pending = 0;
    uint64_t m_total = 0;
    /// When the first drop not logged yet happened.
    int64_t m_firstPendingMs = 0;
    /// When the last record was made; none yet while m_recorded is false.
    int64_t m_lastRecordMs = 0;
    bool m_recorded = false;
};
