#pragma once

#include <cstddef>
#include <cstdint>

/// The timing of one direction of a serial line at a fixed byte rate: a byte queued when the line is idle
/// has wholly crossed it one byte time later, and each byte after it one byte time after the one before.
/// Times are microseconds on a steady clock the caller reads.
class LinePacer
{
public:
    /// 10 bits a byte (start, eight data bits, stop) at 19200 baud, rounded to the nearest microsecond.
    static constexpr int64_t kByteTimeUs19200 = (10 * 1000000 + 19200 / 2) / 19200;

    explicit LinePacer(int64_t byteTimeUs = kByteTimeUs19200) : m_byteTimeUs(byteTimeUs) {}

    /// Bytes are queued at `nowUs`; when nothing was waiting, the line starts on them now (it has been
    /// idle), else they follow the bytes before them.
    void Queued(int64_t nowUs, bool wasIdle);
    /// How many of `pending` waiting bytes have crossed the line by `nowUs`.
    size_t Due(int64_t nowUs, size_t pending) const;
    /// `count` bytes have been handed on.
    void Consumed(size_t count) { m_nextUs += m_byteTimeUs * static_cast<int64_t>(count); }
    /// When the next waiting byte will have crossed.
    int64_t NextUs() const { return m_nextUs; }

private:
    int64_t m_byteTimeUs;
    /// When the first waiting byte is across.
    int64_t m_nextUs = 0;
};
