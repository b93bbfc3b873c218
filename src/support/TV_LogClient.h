#pragma once

#include "support/TV_LogRecord.h"

#include <cstdint>

/// A receiver of log records (the debug window). The hub calls every operation with its own lock held, on
/// whatever thread logged: an implementation may take its own lock inside, must never take the hub's lock
/// while holding its own, and must not block on the user interface.
class TV_LogClient
{
public:
    virtual ~TV_LogClient();

    /// Whether the client wants records at all.
    virtual bool IsEnabled() const = 0;
    /// The levels the client wants, as an OR of level bits.
    virtual uint32_t GetLevelMask() const = 0;
    /// Receives one record the client wants.
    virtual void OnLog(const TV_LogRecord& record) = 0;
};
