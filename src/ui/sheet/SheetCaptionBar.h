#pragma once

#include <QWidget>

/// The bar above the sheet's page area naming the selected item: its text in the highlight-text colour
/// on a gradient from the button-shadow colour to the button-face colour (plain button shadow on a screen
/// of 256 colours or fewer).
class SheetCaptionBar : public QWidget
{
    Q_OBJECT

public:
    explicit SheetCaptionBar(QWidget* parent = nullptr);

    QString Text() const { return m_text; }
    void SetText(const QString& text);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
};
