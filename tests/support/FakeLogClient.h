#pragma once

#include "support/TV_LogClient.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

/// A log client that keeps every record it receives, under its own lock as the debug window does.
class FakeLogClient : public TV_LogClient
{
public:
    explicit FakeLogClient(uint32_t mask = 0xFF, bool enabled = true) : m_mask(mask), m_enabled(enabled) {}

    bool IsEnabled() const override { return m_enabled.load(); }
    uint32_t GetLevelMask() const override { return m_mask.load(); }
    void OnLog(const TV_LogRecord& record) override
    {
        {
            std::lock_guard<std::mutex> guard(m_mutex);
            m_records.push_back(record);
        }
        if (m_afterLog) {
            m_afterLog(record);
        }
    }

    void SetEnabled(bool enabled) { m_enabled = enabled; }
    void SetMask(uint32_t mask) { m_mask = mask; }
    /// Called after each record is kept, outside the client's lock (set it before registering).
    void SetAfterLog(std::function<void(const TV_LogRecord&)> afterLog) { m_afterLog = std::move(afterLog); }

    std::vector<TV_LogRecord> Records() const
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        return m_records;
    }
    size_t Count() const
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        return m_records.size();
    }

private:
    std::atomic<uint32_t> m_mask;
    std::atomic<bool> m_enabled;
    std::function<void(const TV_LogRecord&)> m_afterLog;
    mutable std::mutex m_mutex;
    std::vector<TV_LogRecord> m_records;
};
