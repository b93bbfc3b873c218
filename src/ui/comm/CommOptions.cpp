/*
 * Copies the communication options between a plain struct and the settings, field by field. A new
 * field needs a line in both functions, or it is lost on the way in or out.
 */
#include "ui/comm/CommOptions.h"

#include "document/Settings.h"

CommOptions CommOptions::FromSettings(const Settings& settings)
{
    CommOptions options;
    options.medium = settings.ComMode();
    // Filled by position: the port number first, then the device.
    options.port = {settings.ComPort(), settings.ComDevice()};
    options.stopBits = settings.StopBits();
    options.modemDevice = settings.TapiDevice();
    options.telephone = settings.TapiAddress();
    options.verifyAfterSend = settings.VerifyAfterSend();
    return options;
}

void CommOptions::Store(Settings& settings) const
{
    settings.SetComMode(medium);
    settings.SetComPort(port.number);
    settings.SetComDevice(port.device);
    settings.SetStopBits(stopBits);
    settings.SetTapiDevice(modemDevice);
    settings.SetTapiAddress(telephone);
    settings.SetVerifyAfterSend(verifyAfterSend);
}
