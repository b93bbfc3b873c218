#include "ui/CEtiquetaView.h"

#include "document/JobDocument.h"
#include "labels/CEtiqueta.h"
#include "labels/LabelCatalogue.h"
#include "labels/LabelStyle.h"
#include "labels/LabelSvg.h"
#include "labels/LabelViewModel.h"
#include "render/PdfExport.h"
#include "render/QtFontCache.h"
#include "render/QtPainter.h"
#include "render/QtTileCache.h"
#include "support/Edition.h"
#include "ui/CMainFrame.h"
#include "ui/CVtxDoc.h"
#include "ui/CommandIds.h"
#include "ui/LabelPrinting.h"
#include "ui/UiText.h"
#include "ui/ViewPrinting.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPaintEvent>
#include <QPainter>
#include <QPrinter>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

/// "&Imprimir..." without the dialog (the toolbar's direct print).
constexpr int kDirectPrint = 57608;

LabelChoice ChoiceOrThrow(int commandId)
{
    const std::optional<LabelChoice> choice = LabelChoiceFromViewCommand(commandId);
    if (!choice) {
        throw std::invalid_argument("no label for view command " + std::to_string(commandId));
    }
    return *choice;
}

int ModelOrDefault(int model)
{
    return model >= kFirstModel && model <= kLastModel ? model : kDefaultModel;
}

/// Screen pixels per label unit, from the screen's width in pixels and in millimetres (or its logical
/// resolution when it does not know its size).
float MeasurePixelsPerUnit(const QWidget& widget)
{
    const QScreen* screen = widget.screen();
    if (screen == nullptr) {
        return LabelViewModel::PixelsPerUnit(96, 254);
    }
    const int millimetres = static_cast<int>(screen->physicalSize().width());
    if (millimetres > 0) {
        return LabelViewModel::PixelsPerUnit(screen->geometry().width(), millimetres);
    }
    return float(screen->logicalDotsPerInchX() / 254.0);
}

/// The value rounded to a multiple of 2^-16.
double Dyadic(double value)
{
    constexpr double kSteps = 65536.0;
    return std::round(value * kSteps) / kSteps;
}

} // namespace

CEtiquetaView::CEtiquetaView(CVtxDoc& doc, int commandId, int model, QWidget* parent)
    : CZoomView(std::make_unique<LabelViewModel>(), parent), m_doc(doc), m_commandId(commandId),
      m_model(ModelOrDefault(model)), m_fonts(std::make_unique<QtFontCache>()),
      m_tiles(std::make_unique<QtTileCache>())
{
    m_view = static_cast<LabelViewModel*>(&Model());
    const JobDocument& document = m_doc.Document();
    m_label = CreateLabel(ChoiceOrThrow(commandId), m_model, document.GetEdition(), document.Definition());
    m_label->Refresh(document.Job());
    setWindowTitle(TableText(commandId));

    SyncWithWindow();
    m_view->Initialise(m_label->GetWidth(), m_label->GetHeight(), MeasurePixelsPerUnit(*this));
    connect(&m_doc, &CVtxDoc::Updated, this, &CEtiquetaView::OnUpdate);
}

CEtiquetaView::~CEtiquetaView()
{
    if (m_active) {
        SetZoomPane(QString());
    }
}

LabelViewModel& CEtiquetaView::ViewModel()
{
    return *m_view;
}

const LabelViewModel& CEtiquetaView::ViewModel() const
{
    return *m_view;
}

QString CEtiquetaView::ZoomText() const
{
    return ToQString(m_view->ZoomReadout());
}

void CEtiquetaView::OnUpdate()
{
    m_label->Refresh(m_doc.Document().Job());
    m_tiles->Clear();
    m_fonts->ForgetAdvances();
    viewport()->update();
}

void CEtiquetaView::DrawArea(QPainter& painter, const QRect& area, const LabelTransform& transform)
{
    // The application workspace's colour around the sheet; the sheet, its shadow and the label over it.
    painter.fillRect(area, palette().color(QPalette::Dark));
    QtPainter labelPainter(painter, transform, m_fonts.get());
    labelPainter.SetFillWideOutlines(true);
    // A group is skipped by the rectangles of its children, without their pens: shapes just outside the
    // area may still reach into it with half the widest pen, and their edges' smoothing a pixel further.
    const double reach = std::ceil(LabelStyle::kOutlinePenWidth / 2.0 *
                                   std::max(std::abs(transform.scaleX), std::abs(transform.scaleY))) +
                         2.0;
    labelPainter.SetVisibleArea(QRectF(area).adjusted(-reach, -reach, reach, reach));
    m_view->DrawSheet(labelPainter);
    m_label->Draw(labelPainter);
}

LabelTransform CEtiquetaView::DrawingTransform(QPoint* origin) const
{
    // The drawing's own pixels are the window's without the scroll position (or the centring); the
    // mapping there depends on the zoom alone. Its scale and offset are rounded to multiples of 2^-16 (far
    // below a pixel's width across the largest drawing) so that every point of the label lands on the
    // same device position, bit for bit, wherever the drawing is moved by whole pixels: a tile drawn for
    // one scroll position is then exactly what any other would have drawn.
    ZoomModel::Mapping mapping = m_view->GetMapping();
    *origin = QPoint(mapping.viewportOrigin.x, mapping.viewportOrigin.y);
    mapping.viewportOrigin = {0, 0};
    mapping.windowOrigin = {-LabelViewModel::kMargin, -LabelViewModel::kMargin};
    const LabelTransform exact = mapping.ToTransform();
    return {Dyadic(exact.scaleX), Dyadic(exact.scaleY), Dyadic(exact.offsetX), Dyadic(exact.offsetY)};
}

void CEtiquetaView::PaintWithoutCache(QPainter& painter, const QRect& dirty)
{
    QPoint origin;
    const LabelTransform transform = DrawingTransform(&origin);
    painter.save();
    painter.translate(origin);
    DrawArea(painter, dirty.translated(-origin), transform);
    painter.restore();
}

QtTileCache::Key CEtiquetaView::TileKey(const LabelTransform& transform) const
{
    return {transform.scaleX,
            transform.scaleY,
            transform.offsetX,
            transform.offsetY,
            viewport()->devicePixelRatioF(),
            palette().color(QPalette::Dark).rgb()};
}

void CEtiquetaView::OnDraw(QPainter& painter, const QRect& dirty)
{
    // The window has found its size by the time it is first painted: from now on the zoom is the user's.
    m_fitPending = false;
    QPoint origin;
    const LabelTransform transform = DrawingTransform(&origin);
    const bool drawnStraight =
        m_tiles->Paint(painter, dirty, origin, TileKey(transform),
                       [&](QPainter& target, const QRect& area) { DrawArea(target, area, transform); });
    if (drawnStraight && !m_tilesPending) {
        // The tiles of what is shown are drawn once this paint has reached the screen.
        m_tilesPending = true;
        QTimer::singleShot(0, this, &CEtiquetaView::PrepareTiles);
    }
}

void CEtiquetaView::PrepareTiles()
{
    m_tilesPending = false;
    QPoint origin;
    const LabelTransform transform = DrawingTransform(&origin);
    m_tiles->Prepare(viewport()->rect(), origin, TileKey(transform),
                     [&](QPainter& target, const QRect& area) { DrawArea(target, area, transform); });
}

void CEtiquetaView::resizeEvent(QResizeEvent* event)
{
    CZoomView::resizeEvent(event);
    if (m_fitPending && viewport()->width() > 0 && viewport()->height() > 0) {
        m_view->FitToWindow();
    }
}

void CEtiquetaView::OnZoomChanged()
{
    if (m_active) {
        SetZoomPane(ZoomText());
    }
}

void CEtiquetaView::OnActivateView(bool activating)
{
    m_active = activating;
    SetZoomPane(activating ? ZoomText() : QString());
}

void CEtiquetaView::SetZoomPane(const QString& text)
{
    emit PaneTextChanged(Pane::kZoom, text);
    if (auto* frame = qobject_cast<CMainFrame*>(window())) {
        frame->SetPaneTextById(Pane::kZoom, text);
    }
}

void CEtiquetaView::showEvent(QShowEvent* event)
{
    CZoomView::showEvent(event);
    WatchActivation();
}

void CEtiquetaView::WatchActivation()
{
    if (m_frame) {
        return;
    }
    QMdiSubWindow* frame = nullptr;
    for (QWidget* w = parentWidget(); w != nullptr && frame == nullptr; w = w->parentWidget()) {
        frame = qobject_cast<QMdiSubWindow*>(w);
    }
    if (frame == nullptr || frame->mdiArea() == nullptr) {
        return;
    }
    m_frame = frame;
    connect(frame->mdiArea(), &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* active) {
        if (active != nullptr && active == m_frame) {
            OnActivateView(true);
            return;
        }
        if (!m_active) {
            return;
        }
        // Another label view that takes over shows its own zoom, whichever hears of it first.
        const bool labelFollows = active != nullptr && active->widget() != nullptr &&
                                  (qobject_cast<CEtiquetaView*>(active->widget()) != nullptr ||
                                   active->widget()->findChild<CEtiquetaView*>() != nullptr);
        if (labelFollows) {
            m_active = false;
        } else {
            OnActivateView(false);
        }
    });
    if (frame->mdiArea()->activeSubWindow() == frame) {
        OnActivateView(true);
    }
}

bool CEtiquetaView::event(QEvent* event)
{
    // Outside a child frame the view is active with its own window.
    if (!m_frame && (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate)) {
        OnActivateView(event->type() == QEvent::WindowActivate);
    }
    return CZoomView::event(event);
}

void CEtiquetaView::ZoomIn()
{
    if (m_view->CanZoomIn()) {
        m_view->ZoomIn();
    }
}

void CEtiquetaView::ZoomOut()
{
    if (m_view->CanZoomOut()) {
        m_view->ZoomOut();
    }
}

void CEtiquetaView::ZoomOriginal()
{
    m_view->ZoomTrueSize();
}

void CEtiquetaView::ZoomFit()
{
    m_view->FitToWindow();
}

bool CEtiquetaView::OnCommand(int id)
{
    switch (id) {
    case Cmd::kZoomIn:
        ZoomIn();
        return true;
    case Cmd::kZoomOut:
        ZoomOut();
        return true;
    case Cmd::kZoomOriginal:
        ZoomOriginal();
        return true;
    case Cmd::kZoomFit: // also Ctrl+Alt+I and Ctrl+Alt+Esc, which elsewhere open the debug window
        ZoomFit();
        return true;
    case Cmd::kPrint:
        Print();
        return true;
    case kDirectPrint:
        Print();
        return true;
    case Cmd::kPrintPreview:
        PrintPreview();
        return true;
    case Cmd::kExportPdf:
        ExportPdf();
        return true;
    default:
        return false;
    }
}

std::optional<bool> CEtiquetaView::IsCommandEnabled(int id) const
{
    switch (id) {
    case Cmd::kZoomIn:
        return m_view->CanZoomIn();
    case Cmd::kZoomOut:
        return m_view->CanZoomOut();
    case Cmd::kZoomOriginal:
    case Cmd::kZoomFit:
    case Cmd::kPrint:
    case kDirectPrint:
    case Cmd::kPrintPreview:
    case Cmd::kExportPdf:
        return true;
    default:
        return std::nullopt;
    }
}

QPrinter& CEtiquetaView::Printer()
{
    // The label is placed from the corner of the printable area: no margins beyond the printer's own.
    return ViewPrinter(*this, m_printer, QMarginsF(0, 0, 0, 0));
}

void CEtiquetaView::PaintOnPrinter(QPrinter& printer) const
{
    QPainter painter;
    if (!painter.begin(&printer)) {
        return;
    }
    PaintLabelOnPage(*m_label, m_label->GetWidth(), m_label->GetHeight(), painter, printer.logicalDpiX(),
                     printer.logicalDpiY());
    painter.end();
}

void CEtiquetaView::Print()
{
    PrintWithDialog(*this, Printer(), [this](QPrinter& printer) { PaintOnPrinter(printer); });
}

void CEtiquetaView::PrintPreview()
{
    PreviewPrint(*this, Printer(), [this](QPrinter& printer) { PaintOnPrinter(printer); });
}

bool CEtiquetaView::ExportPdfTo(const QString& path, QString* error) const
{
    // The whole drawing: the small car label's expansion board stands beside the label's outline.
    const LabelRect area = LabelDrawingArea(*m_label);
    return WritePdf(error, [&](std::string& message) {
        return WriteLabelPdf(*m_label, area.Width(), area.Height(), path.toStdString(), message);
    });
}

void CEtiquetaView::ExportPdf()
{
    ExportPdfWithDialog(*this, windowTitle(),
                        [this](const QString& path, QString* error) { return ExportPdfTo(path, error); });
}
