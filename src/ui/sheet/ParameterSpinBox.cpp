#include "ui/sheet/ParameterSpinBox.h"

#include <QFontMetrics>

#include <algorithm>
#include <limits>

ParameterSpinBox::ParameterSpinBox(QWidget* parent) : QSpinBox(parent)
{
    // The edit takes any integer; the range check belongs to the page's save.
    setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

void ParameterSpinBox::SetStepRange(int low, int high)
{
    m_low = std::min(low, high);
    m_high = std::max(low, high);
    updateGeometry();
}

void ParameterSpinBox::stepBy(int steps)
{
    const long long target = static_cast<long long>(value()) + steps;
    setValue(static_cast<int>(std::clamp<long long>(target, m_low, m_high)));
    selectAll();
}

QAbstractSpinBox::StepEnabled ParameterSpinBox::stepEnabled() const
{
    StepEnabled enabled = StepNone;
    if (value() < m_high) {
        enabled |= StepUpEnabled;
    }
    if (value() > m_low) {
        enabled |= StepDownEnabled;
    }
    return enabled;
}

QSize ParameterSpinBox::sizeHint() const
{
    return NarrowedToStepRange(QSpinBox::sizeHint());
}

QSize ParameterSpinBox::minimumSizeHint() const
{
    return NarrowedToStepRange(QSpinBox::minimumSizeHint());
}

QSize ParameterSpinBox::NarrowedToStepRange(QSize hint) const
{
    // The base class sizes the edit for its widest value text; take that width out and put the widest
    // text of the step range in.
    const QFontMetrics metrics(font());
    const auto widest = [&](int first, int second) {
        return std::max(metrics.horizontalAdvance(textFromValue(first)),
                        metrics.horizontalAdvance(textFromValue(second)));
    };
    hint.setWidth(hint.width() - widest(minimum(), maximum()) + widest(m_low, m_high));
    return hint;
}
