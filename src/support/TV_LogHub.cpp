/*
 * Passes log records to the registered clients and turns records into text lines. Registering,
 * unregistering and recomputing refresh an atomic OR of the enabled clients' masks; Dispatch tests
 * it before taking the lock, then asks the clients themselves. A scope object publishes a hub
 * through the global pointer and puts the old one back, so nested scopes must end in reverse
 * order.
 */
#include "support/TV_LogHub.h"

#include <algorithm>
#include <cstdio>

TV_LogHub* g_logHub = nullptr;

TV_LogHub::~TV_LogHub() = default;

void TV_LogHub::Register(TV_LogClient* client)
{
    TV_LockGuard guard(m_lock);
    if (client != nullptr && std::find(m_clients.begin(), m_clients.end(), client) == m_clients.end()) {
        m_clients.push_back(client);
    }
    RecomputeMask();
}

void TV_LogHub::Unregister(TV_LogClient* client)
{
    TV_LockGuard guard(m_lock);
    auto it = std::find(m_clients.begin(), m_clients.end(), client);
    if (it != m_clients.end()) {
        m_clients.erase(it);
    }
    RecomputeMask();
}

void TV_LogHub::RecomputeMask()
{
    // Register and Unregister already hold the lock when they call this, so the guard nests and
    // needs the recursive lock.
    TV_LockGuard guard(m_lock);
    uint32_t mask = 0;
    for (const TV_LogClient* client : m_clients) {
        if (client->IsEnabled()) {
            mask |= client->GetLevelMask();
        }
    }
    // Relaxed order is enough because the mask publishes no other data: the client list is read
    // under the lock.
    m_combinedMask.store(mask, std::memory_order_relaxed);
}

void TV_LogHub::Dispatch(const TV_LogRecord& record)
{
    if ((record.level & CombinedMask()) == 0) {
        return;
    }
    TV_LockGuard guard(m_lock);
    // By index: a client that unregisters itself inside OnLog must not leave a dangling iterator behind.
    for (size_t i = 0; i < m_clients.size(); ++i) { // NOLINT(modernize-loop-convert): see above
        TV_LogClient* client = m_clients[i];
        // The combined mask says only that some client wanted the level when it was last computed,
        // so each client is asked again.
        if (client->IsEnabled() && (client->GetLevelMask() & record.level) != 0) {
            client->OnLog(record);
        }
    }
}

std::string TV_LogHub::LevelName(uint32_t level) const
{
    switch (level) {
    case kLogError:
        return "(Error)  ";
    case kLogWarning:
        return "(Warning)";
    case kLogLog:
        return "(Log)    ";
    case kLogInfo1:
        return "(Info1)  ";
    case kLogInfo2:
        return "(Info2)  ";
    case kLogGeneral:
        return "(General)";
    default:
        return "";
    }
}

std::string TV_LogHub::FormatRecord(const TV_LogRecord& record) const
{
    char prefix[256];
    int length = std::snprintf(prefix, sizeof prefix, "%s %02d:%02d:%02d.%03d (%d:%d) ",
                               LevelName(record.level).c_str(), record.time.hour, record.time.minute,
                               record.time.second, record.time.milliseconds,
                               static_cast<int>(record.processId), static_cast<int>(record.threadId));
    std::string line;
    if (length > 0) {
        // snprintf returns the length it wanted, which can exceed the buffer; at most 255
        // characters are taken. The message is appended separately, so this limit does not cut it.
        line.assign(prefix, std::min(static_cast<size_t>(length), sizeof prefix - 1));
    }
    line += record.message;
    return line;
}

TV_LogHubScope::TV_LogHubScope() : TV_LogHubScope(std::make_unique<TV_LogHub>()) {}

// A null argument gets a plain hub. The old pointer is saved in the initialiser list, before the
// body overwrites it.
TV_LogHubScope::TV_LogHubScope(std::unique_ptr<TV_LogHub> hub)
    : m_hub(hub ? std::move(hub) : std::make_unique<TV_LogHub>()), m_previous(g_logHub)
{
    g_logHub = m_hub.get();
}

TV_LogHubScope::~TV_LogHubScope()
{
    // Members are destroyed after this body, so the global stops pointing at this hub before the
    // hub goes.
    g_logHub = m_previous;
}
