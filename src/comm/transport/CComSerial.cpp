#include "comm/transport/CComSerial.h"

#include "comm/OperationLog.h"
#include "comm/transport/ComWorker.h"
#include "comm/transport/SerialPortNames.h"
#include "support/StringTable.h"
#include "support/TV_Log.h"
#include "support/TV_StringExc.h"
#include "support/TextFormat.h"

#include <utility>

namespace {

constexpr int kTextCannotOpen = 34016;

int NormalStopBits(int stopBits)
{
    return stopBits == 2 ? 2 : 1;
}

/// The exception of a device that failed: the text of the table ("No se pudo abrir el puerto %s" with
/// the device) and the system's description.
TV_StringExc DeviceError(const ComWorker::DeviceResult& result, const std::string& device)
{
    std::string text = result.failure == kTextCannotOpen ? TextPrintf(result.failure, device.c_str())
                                                         : LoadText(result.failure);
    if (!result.detail.empty()) {
        text += " - " + result.detail;
    }
    return TV_StringExc(text);
}

} // namespace

CComSerial::CComSerial(int portNumber, int stopBits)
    : CComBase(std::string()), m_portNumber(portNumber), m_stopBitsSetting(NormalStopBits(stopBits)),
      m_currentStopBits(m_stopBitsSetting)
{
    ResolveDevice();
}

CComSerial::CComSerial(std::string device, int stopBits)
    : CComBase(device), m_device(std::move(device)), m_stopBitsSetting(NormalStopBits(stopBits)),
      m_currentStopBits(m_stopBitsSetting)
{
}

CComSerial::~CComSerial()
{
    Destroy();
}

void CComSerial::ResolveDevice()
{
    if (m_portNumber > 0) {
        m_device = SerialPortForNumber(m_portNumber);
        SetName(m_device);
    }
}

void CComSerial::Open()
{
    OperationLog log("CComSerial::Open");
    // Open on this side, and still open on the worker's (a failure there closes it).
    if (m_portOpen && DeviceOpen()) {
        return;
    }
    // The number's device was looked up when the port was made (the options make a new port); after a
    // failed open it is looked up again, in case the system's ports changed (an adapter plugged in).
    if (m_openFailed) {
        ResolveDevice();
    }
    const std::string device = m_device;
    const int stopBits = m_currentStopBits;
    const ComWorker::DeviceResult result = CallOnWorker<ComWorker::DeviceResult>(
        [device, stopBits](ComWorker& worker) { return worker.OpenSerialDevice(device, stopBits); });
    m_openFailed = result.failure != 0;
    if (m_openFailed) {
        TV_Log(kLogError, "CComSerial::Open - %s - %s", device.c_str(), result.detail.c_str());
        throw DeviceError(result, device);
    }
    TV_Log(kLogGeneral, "CComSerial::Open - %s - 19200 8N%d", device.c_str(), stopBits);
    m_portOpen = true;
    CComBase::Open();
}

void CComSerial::Close()
{
    OperationLog log("CComSerial::Close");
    m_portOpen = false;
    CComBase::Close();
}

void CComSerial::RetryHook()
{
    OperationLog log("CComSerial::RetryHook");
    m_currentStopBits = m_currentStopBits == 2 ? 1 : 2;
    TV_Log(kLogGeneral, "CComSerial::RetryHook - StopBits (%d)", m_currentStopBits);
    const int stopBits = m_currentStopBits;
    const ComWorker::DeviceResult result = CallOnWorker<ComWorker::DeviceResult>(
        [stopBits](ComWorker& worker) { return worker.ApplyStopBits(stopBits); });
    if (result.failure != 0) {
        throw DeviceError(result, m_device);
    }
}

void CComSerial::RetryReset()
{
    m_currentStopBits = m_stopBitsSetting;
}

std::string CComSerial::Description() const
{
    return StrPrintf("%s, 19200 8N%d", m_device.c_str(), m_stopBitsSetting);
}
