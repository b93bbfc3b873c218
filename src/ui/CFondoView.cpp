/*
 * Shows a job's installation as pictures with captions joined by lines. The constructor creates
 * every picture and label once, as child widgets that Qt deletes with the view, and later updates
 * only move, show or hide them. A change of the document, a resize or a show leads to LayOut,
 * which passes the job's settings and the widgets' sizes to DiagramLayout and applies the
 * rectangles it returns. The result stays in m_layout, from which paintEvent draws the lines, so a
 * paint always follows the last layout.
 */
#include "ui/CFondoView.h"

#include "model/CarShaftGroup.h"
#include "model/ConfigBool.h"
#include "model/ConfigInt.h"
#include "model/ConfigText.h"
#include "model/GeneralConfig.h"
#include "model/JobConfig.h"
#include "support/TextFormat.h"
#include "ui/CVtxDoc.h"
#include "ui/Icons.h"
#include "ui/UiText.h"

#include <QLabel>
#include <QPainter>
#include <QSvgRenderer>

namespace {

constexpr int kCarCaptionText = 35110; // "Cab. %s"
// The size of the form the diagram was drawn on.
constexpr QSize kFormSize(600, 420);

} // namespace

/// One picture of the diagram, drawn from its SVG at its own size.
class CFondoView::Picture : public QWidget
{
public:
    Picture(const char* name, int id, QWidget* parent) : QWidget(parent), m_renderer(Icons::Data(name), this)
    {
        setObjectName(QString::number(id));
        // Mouse events over a picture go to the diagram beneath it.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        QSize size = Icons::NaturalSize(name);
        // The size is fixed because LayOut reads it back as input; a picture without a valid
        // natural size takes 64 by 64.
        setFixedSize(size.isValid() ? size : QSize(64, 64));
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        m_renderer.render(&painter, QRectF(rect()));
    }

private:
    QSvgRenderer m_renderer;
};

CFondoView::CFondoView(CVtxDoc& doc, QWidget* parent)
    : QWidget(parent), m_doc(doc), m_coordinator(new Picture("coordinator", kCoordinatorPicture, this)),
      m_externalCalls(new Picture("external_calls", kExternalCallsPicture, this)),
      m_coordinatorText(new QLabel(TableText(kCoordinatorText), this)),
      m_externalCallsText(new QLabel(TableText(kExternalCallsText), this))
{
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    for (int k = 0; k < DiagramLayout::kMaxCars; ++k) {
        m_cars[static_cast<size_t>(k)] = new Picture("car_controller", kFirstCarPicture + k, this);
        auto* text = new QLabel(TableText(kFirstCarText + k), this);
        text->setObjectName(QString::number(kFirstCarText + k));
        m_carTexts[static_cast<size_t>(k)] = text;
    }
    // Cars 1 and 2 have a second, larger picture; LayOut shows at most one of the two.
    for (int k = 0; k < 2; ++k) {
        m_largeCars[static_cast<size_t>(k)] =
            new Picture("car_controller_large", kFirstLargeCarPicture + k, this);
    }
    m_coordinatorText->setObjectName(QString::number(kCoordinatorText));
    m_externalCallsText->setObjectName(QString::number(kExternalCallsText));

    connect(&m_doc, &CVtxDoc::Updated, this, &CFondoView::OnUpdate);
    // Comes last because LayOut reads the sizes of the pictures and moves the labels, which must
    // all exist by now.
    OnUpdate();
}

QSize CFondoView::sizeHint() const
{
    return kFormSize;
}

void CFondoView::OnUpdate()
{
    // With no open job the previous caption stays, but the layout is still computed.
    if (m_doc.IsOpen()) {
        setWindowTitle(m_doc.DiagramCaption());
        if (parentWidget()) {
            parentWidget()->setWindowTitle(windowTitle());
        }
    }
    LayOut();
    update();
}

void CFondoView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A resize while hidden is skipped, since showEvent lays out again with the size the view has
    // by then.
    if (isVisible()) {
        LayOut();
    }
}

void CFondoView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    LayOut();
}

void CFondoView::PlaceText(QLabel* text, const QRect& picture)
{
    // The label must take its text's size before it is centred. A label 90 wide under a picture 64
    // wide at x = 100 starts at 100 + (64 - 90) / 2 = 87, so it overhangs both sides equally.
    text->adjustSize();
    const QSize size = text->size();
    text->move(picture.x() + (picture.width() - size.width()) / 2,
               picture.y() + picture.height() + DiagramLayout::kCaptionGap);
}

void CFondoView::LayOut()
{
    const GeneralConfig& general = m_doc.Job().General();
    DiagramLayout::Input input;
    input.carCount = general.CarCount().Value();
    input.withCoordinator = general.WithCoordinator().Value();
    input.withExternalCalls = general.WithExternalCallController().Value();
    input.view = size();
    input.coordinator = m_coordinator->size();
    input.car = m_cars[0]->size();
    input.largeCar = m_largeCars[0]->size();
    input.externalCalls = m_externalCalls->size();
    m_layout = DiagramLayout::Compute(input);

    m_coordinator->setGeometry(m_layout.coordinator);
    PlaceText(m_coordinatorText, m_layout.coordinator);
    m_coordinator->setVisible(m_layout.coordinatorVisible);
    m_coordinatorText->setVisible(m_layout.coordinatorVisible);

    m_externalCalls->setGeometry(m_layout.externalCalls);
    PlaceText(m_externalCallsText, m_layout.externalCalls);
    m_externalCalls->setVisible(m_layout.externalCallsVisible);
    m_externalCallsText->setVisible(m_layout.externalCallsVisible);

    for (int k = 0; k < DiagramLayout::kMaxCars; ++k) {
        const auto i = static_cast<size_t>(k);
        const bool shown = m_layout.carVisible[i];
        Picture* small = m_cars[i];
        Picture* large = k < 2 ? m_largeCars[i] : nullptr;
        // With large cars chosen, k = 1 uses its large picture and hides the small one; k = 2 has
        // no large one and falls back to the small.
        Picture* used = m_layout.largeCars && large ? large : small;
        used->setGeometry(m_layout.cars[i]);
        small->setVisible(shown && used == small);
        if (large) {
            large->setVisible(shown && used == large);
        }
        QLabel* text = m_carTexts[i];
        if (shown) {
            // Set before PlaceText, because the caption's width depends on the car's name.
            text->setText(ToQString(
                TextPrintf(kCarCaptionText,
                           general.Shaft(k).ChildRef<ConfigText>(CarShaftGroup::kCarName).Value().c_str())));
        }
        PlaceText(text, m_layout.cars[i]);
        text->setVisible(shown);
    }
}

void CFondoView::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1));
    // The lines are painted on the view itself, so the child pictures and labels appear over them.
    for (const QLine& line : m_layout.lines) {
        painter.drawLine(line);
    }
}
