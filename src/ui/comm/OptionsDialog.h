#pragma once

#include "comm/SerialPortChoice.h"
#include "comm/transport/Telephony.h"
#include "ui/comm/CommOptions.h"

#include <QDialog>

#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;

/// "Opciones": the medium the program talks to the controllers over ("Cable en puerto serie", "Modem",
/// or the built-in "Simulador") and the settings of each line. The port list holds the system's serial
/// ports and takes a device path typed in; the modem list holds the modems the telephony layer found.
/// Only the controls of the chosen medium are enabled. "Aceptar" checks the choice (a modem needs a
/// device) and keeps it in Chosen(); the caller makes the port of it.
class OptionsDialog : public QDialog
{
    Q_OBJECT
public:
    OptionsDialog(const CommOptions& current, SerialPortChoice ports, const std::vector<TapiDevice>& modems,
                  QWidget* parent = nullptr);

    /// The choice, once accepted.
    const CommOptions& Chosen() const { return m_chosen; }

    QComboBox* Medium() const { return m_medium; }
    QComboBox* Port() const { return m_port; }
    QComboBox* StopBits() const { return m_stopBits; }
    QComboBox* Device() const { return m_device; }
    QLineEdit* Telephone() const { return m_telephone; }
    QCheckBox* Verify() const { return m_verify; }

    void accept() override;

    /// A modem found after the dialog opened joins the list; the stored one is chosen when it comes.
    void AddModem(const TapiDevice& modem);
    /// While modems are still being looked for, the empty list says so.
    void SetSearchingModems(bool searching);

private:
    int SelectedMedium() const;
    void UpdateEnabled();

    SerialPortChoice m_ports;
    CommOptions m_chosen;
    QComboBox* m_medium;
    QGroupBox* m_cableGroup;
    QComboBox* m_port;
    QComboBox* m_stopBits;
    QGroupBox* m_modemGroup;
    QComboBox* m_device;
    QLineEdit* m_telephone;
    QCheckBox* m_verify;
};
