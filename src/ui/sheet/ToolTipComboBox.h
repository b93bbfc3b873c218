#pragma once

#include <QComboBox>

/// A drop-down list whose items are too long for its width: every item carries its full text as its tool
/// tip, so the popup shows it for the item under the cursor, and the closed list shows the selected
/// item's text as its own tool tip.
class ToolTipComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit ToolTipComboBox(QWidget* parent = nullptr);

private:
    void TipRows(int first, int last);
};
