/*
 * Draws a row of fixed panes beside a stretching label and gives access to them by index.
 * SetIndicators builds the panes; the other methods then reach them through PaneAt, where setters
 * ignore an index without a pane and getters return a default. The label is index 0 and is not in
 * m_panes, so index n is m_panes[n - 1], and a caller holding an id gets the index from
 * CommandToIndex. Setters store state in the pane and request a repaint, and paintEvent later
 * draws from that state.
 */
#include "ui/CPaneStatusBar.h"

#include "ui/Icons.h"

#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QStyle>
#include <QStyleOptionFrame>

namespace {
// The frame and the room around a pane's content.
constexpr int kPanePadding = 6;
} // namespace

/// One fixed pane: a sunken box with a text, a picture or a progress bar.
class CPaneStatusBar::Pane : public QWidget
{
public:
    Pane(int id, const QString& text, int width, QWidget* parent)
        : QWidget(parent), m_id(id), m_text(text), m_sizeText(text), m_width(width)
    {
        // The tool tip keeps the first text; SetText changes only what is drawn.
        setToolTip(text);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    }

    int Id() const { return m_id; }

    void SetKind(unsigned flags)
    {
        if (flags == m_flags) {
            return;
        }
        m_flags = flags;
        // The mask drops alignment and other bits: 0x800002 gives 0x800000, a progress pane,
        // whatever its alignment.
        const bool progress = (flags & kKindMask) == kKindProgress;
        // The bar lives only as long as the progress kind. Changing other flags keeps it, and its
        // value with it.
        if (progress && !m_progress) {
            m_progress = new QProgressBar(this);
            m_progress->setTextVisible(false);
            // The pane may already have its final size, and then no resize event would place the
            // bar.
            m_progress->setGeometry(rect().adjusted(2, 2, -2, -2));
            // A child created after its parent became visible stays hidden until shown.
            m_progress->show();
        } else if (!progress && m_progress) {
            // Pointers handed out earlier by PaneProgress are invalid from here on.
            delete m_progress;
            m_progress = nullptr;
        }
        update();
    }
    unsigned Kind() const { return m_flags; }

    void SetImages(const QString& enabledName, const QString& disabledName)
    {
        m_enabledImage = enabledName;
        m_disabledImage = disabledName;
        update();
    }
    QString CurrentImage() const
    {
        if ((m_flags & kKindMask) != kKindBitmap) {
            return {};
        }
        return m_enabled ? m_enabledImage : m_disabledImage;
    }

    void SetText(const QString& text)
    {
        if (text == m_text) {
            return;
        }
        m_text = text;
        update();
    }
    const QString& Text() const { return m_text; }

    void SetPaneEnabled(bool enabled)
    {
        if (m_enabled != enabled) {
            m_enabled = enabled;
            update();
        }
    }
    bool PaneEnabled() const { return m_enabled; }
    QProgressBar* Progress() const { return m_progress; }

    QSize sizeHint() const override
    {
        // Measures the first text, not the current one, so changing messages never moves the
        // panes. With a width of 40 and a text 52 wide, the result is 52 + 6 = 58.
        const int textWidth = fontMetrics().horizontalAdvance(m_sizeText);
        return {std::max(m_width, textWidth) + kPanePadding, fontMetrics().height() + 4};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void resizeEvent(QResizeEvent* /*event*/) override
    {
        if (m_progress) {
            m_progress->setGeometry(rect().adjusted(2, 2, -2, -2));
        }
    }

    void paintEvent(QPaintEvent* /*event*/) override
    {
        QPainter painter(this);
        QStyleOptionFrame frame;
        frame.initFrom(this);
        frame.frameShape = QFrame::StyledPanel;
        frame.state |= QStyle::State_Sunken;
        frame.lineWidth = 1;
        style()->drawPrimitive(QStyle::PE_FrameStatusBarItem, &frame, &painter, this);

        const QRect inner = rect().adjusted(2, 1, -2, -1);
        painter.setClipRect(inner);
        switch (m_flags & kKindMask) {
        case kKindText:
        case kKindText2: {
            painter.setPen(
                palette().color(m_enabled ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
            painter.drawText(inner, Alignment(), m_text);
            break;
        }
        case kKindBitmap: {
            const QString name = CurrentImage();
            if (name.isEmpty()) {
                break;
            }
            const std::string key = name.toStdString();
            QSize size = Icons::NaturalSize(key);
            // Stretched pictures, and those without a valid natural size, fill the pane. Others
            // keep their size, cut in each direction to fit: 16x16 in a space of 40x12 becomes
            // 16x12.
            if (!size.isValid() || (m_flags & kStretchBitmap)) {
                size = inner.size();
            }
            size = size.boundedTo(inner.size());
            // Takes the layout direction into account, so left and right swap in a right-to-left
            // layout.
            const QRect place = QStyle::alignedRect(layoutDirection(), Alignment(), size, inner);
            painter.drawPixmap(place, Icons::Render(key, size, devicePixelRatioF()));
            break;
        }
        // A progress bar paints itself as a child widget, so only the border is drawn here.
        default:
            break;
        }
    }

private:
    // Turns the low flag bits into Qt alignment, left and vertically centred by default, so
    // kAlignVCenter needs no test. Centre wins over right when both are set: 0x3 gives centred.
    Qt::Alignment Alignment() const
    {
        Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
        if (m_flags & kAlignHCenter) {
            // The old horizontal bits must be cleared, or left and centre would both be set.
            alignment = (alignment & ~Qt::AlignHorizontal_Mask) | Qt::AlignHCenter;
        } else if (m_flags & kAlignRight) {
            alignment = (alignment & ~Qt::AlignHorizontal_Mask) | Qt::AlignRight;
        }
        if (m_flags & kAlignBottom) {
            alignment = (alignment & ~Qt::AlignVertical_Mask) | Qt::AlignBottom;
        }
        return alignment;
    }

    int m_id;
    QString m_text;
    /// The resource text the pane is sized for.
    QString m_sizeText;
    int m_width;
    unsigned m_flags = kKindText;
    QString m_enabledImage;
    QString m_disabledImage;
    bool m_enabled = true;
    // Null except in the progress kind; owned by the pane as its parent.
    QProgressBar* m_progress = nullptr;
};

CPaneStatusBar::CPaneStatusBar(QWidget* parent) : QStatusBar(parent), m_idle(new QLabel(this))
{
    // The stretch factor gives the label the room that the panes leave free.
    addWidget(m_idle, 1);
}

void CPaneStatusBar::SetIndicators(const std::vector<Indicator>& indicators, const QString& idleText)
{
    for (Pane* pane : m_panes) {
        // removeWidget only takes the pane out of the bar, so it is deleted separately. Kinds,
        // pictures and enabled states are lost and must be set again after each call.
        removeWidget(pane);
        delete pane;
    }
    m_panes.clear();
    m_idle->setText(idleText);
    for (const Indicator& indicator : indicators) {
        auto* pane = new Pane(indicator.id, indicator.text, indicator.width, this);
        addPermanentWidget(pane);
        m_panes.push_back(pane);
    }
}

CPaneStatusBar::Pane* CPaneStatusBar::PaneAt(int index) const
{
    // With three panes, indices 1 to 3 map to slots 0 to 2. The -1 that CommandToIndex gives for
    // an unknown id is refused here too.
    if (index < 1 || index > static_cast<int>(m_panes.size())) {
        return nullptr;
    }
    return m_panes[static_cast<size_t>(index - 1)];
}

int CPaneStatusBar::CommandToIndex(int id) const
{
    if (id == 0) {
        return 0;
    }
    for (size_t i = 0; i < m_panes.size(); ++i) {
        // If two panes share an id, the first one is found.
        if (m_panes[i]->Id() == id) {
            return static_cast<int>(i) + 1;
        }
    }
    return -1;
}

int CPaneStatusBar::PaneId(int index) const
{
    const Pane* pane = PaneAt(index);
    // 0 stands both for pane 0 and for an index without a pane.
    return pane ? pane->Id() : 0;
}

void CPaneStatusBar::SetPaneKind(int index, unsigned flags)
{
    if (Pane* pane = PaneAt(index)) {
        pane->SetKind(flags);
    }
}

unsigned CPaneStatusBar::PaneKind(int index) const
{
    const Pane* pane = PaneAt(index);
    return pane ? pane->Kind() : kKindText;
}

void CPaneStatusBar::SetPaneImages(int index, const QString& enabledName, const QString& disabledName)
{
    if (Pane* pane = PaneAt(index)) {
        pane->SetImages(enabledName, disabledName);
    }
}

void CPaneStatusBar::SetPaneText(int index, const QString& text)
{
    if (index == 0) {
        m_idle->setText(text);
    } else if (Pane* pane = PaneAt(index)) {
        pane->SetText(text);
    }
}

QString CPaneStatusBar::PaneText(int index) const
{
    if (index == 0) {
        return m_idle->text();
    }
    const Pane* pane = PaneAt(index);
    return pane ? pane->Text() : QString();
}

void CPaneStatusBar::SetPaneEnabled(int index, bool enabled)
{
    if (Pane* pane = PaneAt(index)) {
        pane->SetPaneEnabled(enabled);
    }
}

bool CPaneStatusBar::IsPaneEnabled(int index) const
{
    const Pane* pane = PaneAt(index);
    // Pane 0 has no enabled state of its own and counts as enabled.
    return pane ? pane->PaneEnabled() : true;
}

QString CPaneStatusBar::PaneImage(int index) const
{
    const Pane* pane = PaneAt(index);
    return pane ? pane->CurrentImage() : QString();
}

QProgressBar* CPaneStatusBar::PaneProgress(int index) const
{
    const Pane* pane = PaneAt(index);
    return pane ? pane->Progress() : nullptr;
}

QWidget* CPaneStatusBar::PaneWidget(int index) const
{
    // Null for pane 0 as well, although the label draws it.
    return PaneAt(index);
}
