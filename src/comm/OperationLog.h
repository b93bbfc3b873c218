#pragma once

#include "support/TV_Log.h"

/// The entry and exit records of one communication operation at level General: "<name> - ENTRO" when
/// the scope starts and "<name> - SALGO" when it ends, an exception included.
class OperationLog
{
public:
    explicit OperationLog(const char* name) : m_name(name) { TV_Log(kLogGeneral, "%s - ENTRO", m_name); }
    ~OperationLog() { TV_Log(kLogGeneral, "%s - SALGO", m_name); }
    OperationLog(const OperationLog&) = delete;
    OperationLog& operator=(const OperationLog&) = delete;

private:
    const char* m_name;
};
