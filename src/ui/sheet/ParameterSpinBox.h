#pragma once

#include <QSpinBox>

/// The up-down of a spin binding: its arrows and keys step within the parameter's range, but any integer
/// may be typed into its edit, as into the buddy edit of an up-down, so that saving the page can answer an
/// out-of-range value with the range message instead of the edit silently refusing or clamping keys.
class ParameterSpinBox : public QSpinBox
{
    Q_OBJECT

public:
    explicit ParameterSpinBox(QWidget* parent = nullptr);

    /// The range the arrows and the up and down keys step within.
    void SetStepRange(int low, int high);
    int StepLow() const { return m_low; }
    int StepHigh() const { return m_high; }

    void stepBy(int steps) override;
    /// As wide as the step range needs, not the whole range of integers the edit takes.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    StepEnabled stepEnabled() const override;

private:
    QSize NarrowedToStepRange(QSize hint) const;

    int m_low = 0;
    int m_high = 99;
};
