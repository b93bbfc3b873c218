#pragma once

#include "support/TV_Lock.h"
#include "support/TV_LogClient.h"
#include "support/TV_LogRecord.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

/// Log levels: one bit each. A record carries one level; clients and the hub hold masks of them.
inline constexpr uint32_t kLogError = 1, kLogWarning = 2, kLogLog = 4, kLogInfo1 = 8, kLogInfo2 = 16,
                          kLogGeneral = 32;

/// The process-wide log hub: hands the records of TV_Log to the registered clients. It never owns its
/// clients. Registration, recomputation and dispatch run under its lock; the combined mask is also kept in
/// an atomic so that a log call nobody wants is refused without the lock.
class TV_LogHub
{
public:
    TV_LogHub() = default;
    virtual ~TV_LogHub();
    TV_LogHub(const TV_LogHub&) = delete;
    TV_LogHub& operator=(const TV_LogHub&) = delete;

    /// Appends the client unless it is already registered; recomputes the mask in both cases.
    void Register(TV_LogClient* client);
    /// Removes the client if registered; recomputes the mask in every case.
    void Unregister(TV_LogClient* client);
    /// The OR of the masks of the enabled clients. A client whose enabled state or mask changes calls this.
    void RecomputeMask();
    /// Calls OnLog of every enabled client whose mask holds a bit of the record's level, in registration
    /// order, under the lock (which is recursive: a client may log from inside OnLog).
    void Dispatch(const TV_LogRecord& record);

    /// The level's label, nine characters blank-padded ("(General)"); "" for a value that is not one level.
    virtual std::string LevelName(uint32_t level) const;
    /// One line for the record: label, time, "(pid:tid)", message; no line end.
    virtual std::string FormatRecord(const TV_LogRecord& record) const;

    /// The mask of the last recomputation, read without the lock.
    uint32_t CombinedMask() const noexcept { return m_combinedMask.load(std::memory_order_relaxed); }

private:
    TV_Lock m_lock;
    std::vector<TV_LogClient*> m_clients;
    std::atomic<uint32_t> m_combinedMask{0};
};

/// The process's hub, null before start-up creates it and after exit destroys it (logging is then a no-op).
extern TV_LogHub* g_logHub;

/// Creates a hub and makes it the process's hub for the scope's life; on destruction puts back the
/// pointer that was there before (null in the programs) and destroys the hub.
class TV_LogHubScope
{
public:
    TV_LogHubScope();
    /// Installs a hub made by the caller (a subclass, for instance).
    explicit TV_LogHubScope(std::unique_ptr<TV_LogHub> hub);
    ~TV_LogHubScope();
    TV_LogHubScope(const TV_LogHubScope&) = delete;
    TV_LogHubScope& operator=(const TV_LogHubScope&) = delete;

    TV_LogHub& Hub() { return *m_hub; }

private:
    std::unique_ptr<TV_LogHub> m_hub;
    TV_LogHub* m_previous = nullptr;
};
