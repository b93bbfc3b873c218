#pragma once

#include "comm/transport/CComBase.h"

#include <string>

/// The serial cable: a serial port with fixed line settings, 19200 baud, 8 data bits, no parity, one or
/// two stop bits, no flow control, DTR and RTS off. The port is opened by Open and closed by Close, around
/// every command; a failed retry switches the stop bits between one and two.
///
/// The port is a number of the options ("COM" 1 to 50, see SerialPortNames.h for how it names a device)
/// or a device path used as it stands.
class CComSerial : public CComBase
{
public:
    /// `stopBits` is the setting: 2 for two stop bits, anything else one.
    CComSerial(int portNumber, int stopBits);
    CComSerial(std::string device, int stopBits);
    ~CComSerial() override;

    /// Always true: a cable is always there to send on.
    bool IsOpen() const override { return true; }
    /// Opens the device with the line settings and the current stop bits, then starts the link. Throws
    /// TV_BaseExc with "No se pudo abrir el puerto %s" and the system's description, or "No se pudo
    /// establecer el estado del puerto". Does nothing when the port is open.
    void Open() override;
    void Close() override;
    /// Switches the current stop bits (2 becomes 1, anything else 2), purges both directions and applies
    /// them to the open port. Throws "No se pudo obtener el estado del puerto" when the port is not open,
    /// "No se pudo establecer el estado del puerto" when the device refuses.
    void RetryHook() override;
    /// Back to the configured stop bits, applied by the next Open.
    void RetryReset() override;
    std::string Description() const override;

    /// The port number given, 0 when a device path was given.
    int PortNumber() const { return m_portNumber; }
    int StopBitsSetting() const { return m_stopBitsSetting; }
    int CurrentStopBits() const { return m_currentStopBits; }
    /// The device the port opens (looked up from the number when the port is made, and again at an Open
    /// after one that failed).
    const std::string& Device() const { return m_device; }

private:
    void ResolveDevice();

    int m_portNumber = 0;
    std::string m_device;
    int m_stopBitsSetting;
    int m_currentStopBits;
    /// Between a successful Open and the next Close.
    bool m_portOpen = false;
    /// The last Open failed: the next one looks the number's device up again.
    bool m_openFailed = false;
};
