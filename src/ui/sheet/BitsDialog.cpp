/*
 * Splits a value into one check box per bit and joins the boxes into a value again. m_boxes is
 * indexed by bit number, not by position on screen, so captions, boxes and bits share the same
 * index.
 */
#include "ui/sheet/BitsDialog.h"
#include "ui/DialogButtons.h"
#include "ui/comm/DialogTitle.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

BitsDialog::BitsDialog(int value, const std::array<QString, kAuxBitCount>& captions, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Bits"));
    auto* layout = new QVBoxLayout(this);
    const AuxBits bits = AuxBitsOfValue(value);
    // The highest bit at the top, as a byte is written.
    for (int bit = kAuxBitCount - 1; bit >= 0; --bit) {
        const auto k = static_cast<std::size_t>(bit);
        m_boxes[k] = new QCheckBox(captions[k], this);
        m_boxes[k]->setChecked(bits[k]);
        layout->addWidget(m_boxes[k]);
    }

    QDialogButtonBox* buttons = NewConfirmButtons(*this, QStringLiteral("OK"));
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    PrepareDialogFrame(*this);
}

// Computed from the boxes at each call, so it follows unsaved clicks too. With only bits 0 and 2
// checked it gives 1 + 4 = 5.
int BitsDialog::Value() const
{
    AuxBits bits{};
    for (std::size_t k = 0; k < bits.size(); ++k) {
        bits[k] = m_boxes[k]->isChecked();
    }
    return AuxValueOfBits(bits);
}
