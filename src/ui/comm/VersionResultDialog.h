#pragma once

#include "comm/VersionInfo.h"

#include <QDialog>

class QEvent;
class QLabel;

/// "Resultado de la comunicación": what the version request found out about the connected controller.
/// Rows "Equipo:", "N° Serie:", "Versión:" and "Cabina:" with the texts of VersionInfo.h; the serial row
/// is hidden for a car controller reporting a car number outside 1 to 6, the car row for the coordinator
/// and for that car controller. An icon at the left and one "OK" button.
class VersionResultDialog : public QDialog
{
    Q_OBJECT
public:
    explicit VersionResultDialog(const VersionInfo& info, QWidget* parent = nullptr);

    /// The value shown in each row, and whether the row is shown (for the tests and the accessibility
    /// of the texts).
    QLabel* EquipmentValue() const { return m_equipment; }
    QLabel* SerialValue() const { return m_serial; }
    QLabel* VersionValue() const { return m_version; }
    QLabel* CarValue() const { return m_car; }

protected:
    /// The icon is drawn again when the colours or the style change.
    void changeEvent(QEvent* event) override;

private:
    void DrawIcon();

    QLabel* m_icon;
    QLabel* m_equipment;
    QLabel* m_serial;
    QLabel* m_version;
    QLabel* m_car;
};
