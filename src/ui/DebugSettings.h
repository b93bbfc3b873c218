#pragma once

#include <atomic>
#include <cstdint>

/// The debug window's settings, shared by every debug view of the process and kept only in memory: whether
/// the window wants records at all, and which levels. The log hub reads them on whatever thread logs, the
/// user-interface thread changes them, hence the atomics.
class DebugSettings
{
public:
    /// Every level bit of a byte: the six levels and two spare bits, as the window starts.
    static constexpr uint32_t kInitialLevelMask = 0xFF;

    DebugSettings() = default;
    DebugSettings(const DebugSettings&) = delete;
    DebugSettings& operator=(const DebugSettings&) = delete;

    bool IsEnabled() const noexcept { return m_enabled.load(std::memory_order_relaxed); }
    void SetEnabled(bool enabled) noexcept { m_enabled.store(enabled, std::memory_order_relaxed); }

    uint32_t LevelMask() const noexcept { return m_levelMask.load(std::memory_order_relaxed); }
    void SetLevelMask(uint32_t mask) noexcept { m_levelMask.store(mask, std::memory_order_relaxed); }

private:
    std::atomic<bool> m_enabled{true};
    std::atomic<uint32_t> m_levelMask{kInitialLevelMask};
};

/// The process's debug window settings (enabled, all levels, at start-up).
DebugSettings& TheDebugSettings();
