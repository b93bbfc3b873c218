#pragma once

#include "sheet/AuxParamRules.h"

#include <QDialog>

#include <array>

class QCheckBox;

/// "Bits": one auxiliary parameter's value as eight check boxes, "Bit 7" at the top down to "Bit 0",
/// each captioned with the definition's bit name. "OK" keeps the sum of the checked bits' weights.
class BitsDialog : public QDialog
{
    Q_OBJECT

public:
    /// `captions[k]` is the caption of bit k.
    BitsDialog(int value, const std::array<QString, kAuxBitCount>& captions, QWidget* parent = nullptr);

    /// The value of the checked boxes.
    int Value() const;
    QCheckBox* BitBox(int bit) const { return m_boxes[static_cast<std::size_t>(bit)]; }

private:
    std::array<QCheckBox*, kAuxBitCount> m_boxes{};
};
