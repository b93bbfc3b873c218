/*
 * Puts the communication options into widgets and takes them back when the dialog is accepted. The
 * constructor fills the controls from the current options, and the medium box then decides through
 * UpdateEnabled which group can be edited. Modems may be given at construction or come later
 * through AddModem. Until accept() has passed its checks, m_chosen still holds the options the
 * dialog was opened with, so a cancelled dialog changes nothing in it.
 */
#include "ui/comm/OptionsDialog.h"

#include "comm/modem/DialString.h"

#include "document/Settings.h"
#include "ui/DialogButtons.h"
#include "ui/UiText.h"
#include "ui/comm/DialogTitle.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The labels of the dialog's controls in the string table.
constexpr int kTelephoneLabel = 3611;
constexpr int kDeviceLabel = 3622;
constexpr int kMediumLabel = 3623;
constexpr int kStopBitsLabel = 3627;

} // namespace

OptionsDialog::OptionsDialog(const CommOptions& current, SerialPortChoice ports,
                             const std::vector<TapiDevice>& modems, QWidget* parent)
    : QDialog(parent), m_ports(std::move(ports)), m_chosen(current), m_medium(new QComboBox),
      m_cableGroup(new QGroupBox(QStringLiteral("Cable en puerto serie"))), m_port(new QComboBox),
      m_stopBits(new QComboBox), m_modemGroup(new QGroupBox(QStringLiteral("Modem"))),
      m_device(new QComboBox), m_telephone(new QLineEdit),
      m_verify(new QCheckBox(QStringLiteral("Verificar después de enviar")))
{
    setWindowTitle(QStringLiteral("Opciones"));

    m_medium->setObjectName(QStringLiteral("medium"));
    m_medium->addItem(QStringLiteral("Cable en puerto serie"), Settings::kSerialCable);
    m_medium->addItem(QStringLiteral("Modem"), Settings::kModem);
    m_medium->addItem(QStringLiteral("Simulador"), Settings::kSimulator);
    // findData gives -1 for a stored medium that is not in the list; the first entry, the serial
    // cable, is then shown.
    const int medium = m_medium->findData(current.medium);
    m_medium->setCurrentIndex(medium >= 0 ? medium : 0);

    // The ports the system has, and whatever device path is typed in.
    m_port->setObjectName(QStringLiteral("port"));
    m_port->setEditable(true);
    // Enter in the edit does not add the typed path to the list; accept() reads the text itself.
    m_port->setInsertPolicy(QComboBox::NoInsert);
    for (const SerialPortChoice::Entry& entry : m_ports.Entries()) {
        m_port->addItem(ToQString(entry.label), entry.number);
    }
    m_port->setCurrentIndex(m_ports.InitialIndex());
    // Set after the index, because choosing an item writes its label into the edit and would
    // replace the initial text.
    m_port->setEditText(ToQString(m_ports.InitialText()));
    m_port->setMinimumContentsLength(28);

    m_stopBits->setObjectName(QStringLiteral("stopBits"));
    m_stopBits->addItems({QStringLiteral("1"), QStringLiteral("2")});
    // A stored value other than 2 shows as "1". accept() turns the index back into the count by
    // adding one.
    m_stopBits->setCurrentIndex(current.stopBits == 2 ? 1 : 0);

    m_device->setObjectName(QStringLiteral("device"));
    for (const TapiDevice& modem : modems) {
        m_device->addItem(ToQString(modem.name), static_cast<int>(modem.id));
    }
    // The combo box selects the first item added to it by itself. This puts the stored modem in
    // its place, or no modem (-1) when the stored one is not listed.
    m_device->setCurrentIndex(m_device->findData(current.modemDevice));
    m_telephone->setObjectName(QStringLiteral("telephone"));
    // The limit comes before the text, so a longer stored number is cut to it as well.
    m_telephone->setMaxLength(static_cast<int>(kMaxDialStringLength));
    m_telephone->setText(ToQString(current.telephone));

    m_verify->setObjectName(QStringLiteral("verify"));
    m_verify->setChecked(current.verifyAfterSend);

    auto* cable = new QFormLayout(m_cableGroup);
    cable->addRow(QStringLiteral("Puerto:"), m_port);
    cable->addRow(TableText(kStopBitsLabel), m_stopBits);
    auto* modem = new QFormLayout(m_modemGroup);
    modem->addRow(TableText(kDeviceLabel), m_device);
    modem->addRow(TableText(kTelephoneLabel), m_telephone);

    QDialogButtonBox* buttons = NewConfirmButtons(*this);

    auto* mediumRow = new QFormLayout;
    mediumRow->addRow(TableText(kMediumLabel), m_medium);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(mediumRow);
    layout->addWidget(m_cableGroup);
    layout->addWidget(m_modemGroup);
    layout->addWidget(m_verify);
    layout->addWidget(buttons);

    connect(m_medium, &QComboBox::currentIndexChanged, this, &OptionsDialog::UpdateEnabled);
    // The connection reports later changes only, so the groups are set once here for the medium
    // chosen above.
    UpdateEnabled();
    PrepareDialogFrame(*this);
}

// The stored modem is selected only while nothing is selected, so a modem the user has already
// picked stays. With stored device 3 and no selection, a modem of id 3 added as the second item
// gets index 2 - 1 = 1.
void OptionsDialog::AddModem(const TapiDevice& modem)
{
    m_device->addItem(ToQString(modem.name), static_cast<int>(modem.id));
    if (m_device->currentIndex() < 0 && static_cast<int>(modem.id) == m_chosen.modemDevice) {
        m_device->setCurrentIndex(m_device->count() - 1);
    }
}

void OptionsDialog::SetSearchingModems(bool searching)
{
    // A placeholder shows only while no item is selected. The text depends on the count at the
    // time of the call and AddModem does not renew it, so the end of the search is to be announced
    // after the last modem was added.
    m_device->setPlaceholderText(searching                ? QStringLiteral("Buscando modems...")
                                 : m_device->count() == 0 ? QStringLiteral("No se encontró ningún modem")
                                                          : QString());
}

int OptionsDialog::SelectedMedium() const
{
    return m_medium->currentData().toInt();
}

// For the simulator neither comparison holds and both groups are disabled.
void OptionsDialog::UpdateEnabled()
{
    const int medium = SelectedMedium();
    m_cableGroup->setEnabled(medium == Settings::kSerialCable);
    m_modemGroup->setEnabled(medium == Settings::kModem);
}

// Works on a copy, so a refused choice returns with m_chosen unchanged and the dialog open. Only
// the fields of the selected medium are read: choosing the modem keeps the port and stop bits as
// they were.
void OptionsDialog::accept()
{
    CommOptions chosen = m_chosen;
    chosen.medium = SelectedMedium();
    chosen.verifyAfterSend = m_verify->isChecked();
    if (chosen.medium == Settings::kSerialCable) {
        // Resolved from the text, not from the item's number, since the user may have typed a path
        // that no item has.
        const std::optional<SerialPortChoice::Stored> port =
            m_ports.Resolve(m_port->currentText().toStdString());
        if (!port) {
            ShowMessage(this, QStringLiteral("Debe seleccionar un puerto"));
            return;
        }
        chosen.port = *port;
        chosen.stopBits = m_stopBits->currentIndex() + 1;
    } else if (chosen.medium == Settings::kModem) {
        if (m_device->currentIndex() < 0) {
            ShowMessage(this, QStringLiteral("Debe seleccionar un modem"));
            return;
        }
        chosen.telephone = m_telephone->text().toStdString();
        chosen.modemDevice = m_device->currentData().toInt();
    }
    // Stored before the base class closes the dialog and emits accepted(), so whoever reacts to
    // that signal already reads the new options.
    m_chosen = chosen;
    QDialog::accept();
}
