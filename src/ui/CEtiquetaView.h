#pragma once

#include "labels/LabelGeometry.h"
#include "render/QtTileCache.h"
#include "ui/CZoomView.h"
#include "ui/CommandTarget.h"

#include <QPointer>
#include <QString>

#include <memory>

class CEtiqueta;
class CVtxDoc;
class LabelViewModel;
class QMdiSubWindow;
class QPrinter;
class QtFontCache;

/// The label view: one controller's terminal label, drawn on a white sheet with a drop shadow at any
/// zoom, printed at true size (one unit a tenth of a millimetre) and exported to PDF at true size. The
/// label is built once, for the view command id (33008 the coordinator, 33009 the external-call
/// controller, 33010 to 33015 car 1 to 6) and the car's controller model; every change of the job
/// refreshes its texts and visibilities. While the view is active the status bar's zoom pane shows the
/// zoom as a percentage of true size; it is emptied when the view is deactivated.
///
/// The drawn label is kept in tiles for the current zoom and device pixel ratio, so that scrolling draws
/// only what it brings into the window and a rubber band or a repaint draws nothing; a job change, a zoom
/// change or a change of the device pixel ratio drops them. The label's Qt fonts are built once.
class CEtiquetaView : public CZoomView, public CommandTarget
{
    Q_OBJECT
public:
    /// `model` is the car controller's model (1 to 5) chosen for a car label; 0 (or any other value)
    /// means the frame has none, and model 2 is drawn. Throws std::invalid_argument for a command id that
    /// names no label.
    CEtiquetaView(CVtxDoc& doc, int commandId, int model, QWidget* parent = nullptr);
    ~CEtiquetaView() override;

    int CommandId() const { return m_commandId; }
    const CEtiqueta& Label() const { return *m_label; }
    LabelViewModel& ViewModel();
    const LabelViewModel& ViewModel() const;
    /// The zoom readout, "%d%%" of true size.
    QString ZoomText() const;
    /// Whether the view is the active one (its zoom is in the pane).
    bool IsActiveView() const { return m_active; }

    bool OnCommand(int id) override;
    std::optional<bool> IsCommandEnabled(int id) const override;

    /// Writes the label as a PDF at true size; false, with `error` set, when the file cannot be written.
    bool ExportPdfTo(const QString& path, QString* error = nullptr) const;
    /// Paints the label at true size on the printer's page (the print and its preview).
    void PaintOnPrinter(QPrinter& printer) const;

    /// Paints the client area's `dirty` rectangle as the window shows it, drawing everything afresh
    /// (what the kept tiles must look like).
    void PaintWithoutCache(QPainter& painter, const QRect& dirty);
    /// The kept tiles of the drawn label.
    const QtTileCache& TileCache() const { return *m_tiles; }
    /// Whether the tiles of a paint drawn without them are still to be drawn.
    bool TilesPending() const { return m_tilesPending; }

public slots:
    /// "Acercar", "Alejar", "Tamaño original", "Ver completa".
    void ZoomIn();
    void ZoomOut();
    void ZoomOriginal();
    void ZoomFit();
    /// The standard print dialog, then the label at true size.
    void Print();
    void PrintPreview();
    /// Asks for a file name and writes the label there as a PDF.
    void ExportPdf();
    /// The job changed: the label re-reads its values and the view is repainted.
    void OnUpdate();
    /// The view became the active one (the zoom is shown) or stopped being it (the pane is emptied).
    void OnActivateView(bool activating);

signals:
    /// The text of a status-bar pane changes (the zoom pane, 102); the main window also hears of it
    /// directly.
    void PaneTextChanged(int paneId, const QString& text);

protected:
    void OnDraw(QPainter& painter, const QRect& dirty) override;
    void OnZoomChanged() override;
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    /// What the tiles drawn with `transform` are valid for.
    QtTileCache::Key TileKey(const LabelTransform& transform) const;
    /// Draws the tiles of the window's area that a paint drew without them.
    void PrepareTiles();
    /// Label units to the drawing's pixels at the current zoom; `origin` receives where the drawing's
    /// (0, 0) lies in the window.
    LabelTransform DrawingTransform(QPoint* origin) const;
    /// Draws the workspace, the sheet and the label in `area` with the mapping `transform`.
    void DrawArea(QPainter& painter, const QRect& area, const LabelTransform& transform);
    void SetZoomPane(const QString& text);
    void WatchActivation();
    QPrinter& Printer();

    CVtxDoc& m_doc;
    int m_commandId;
    int m_model;
    LabelViewModel* m_view; // the model of the zoom view, owned by the base
    std::unique_ptr<CEtiqueta> m_label;
    std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<QtFontCache> m_fonts;
    std::unique_ptr<QtTileCache> m_tiles;
    /// Set while PrepareTiles waits to run.
    bool m_tilesPending = false;
    /// The child frame the view lives in, when it lives in one.
    QPointer<QMdiSubWindow> m_frame;
    bool m_active = false;
    /// Until the view is first painted, every resize fits the label to the window again (a new frame
    /// takes its final size in several steps).
    bool m_fitPending = true;
};
