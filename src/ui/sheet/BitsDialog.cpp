#include "ui/sheet/BitsDialog.h"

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

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(QStringLiteral("Cancelar"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &BitsDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &BitsDialog::reject);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

int BitsDialog::Value() const
{
    AuxBits bits{};
    for (std::size_t k = 0; k < bits.size(); ++k) {
        bits[k] = m_boxes[k]->isChecked();
    }
    return AuxValueOfBits(bits);
}
