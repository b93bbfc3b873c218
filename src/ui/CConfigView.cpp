#include "ui/CConfigView.h"

#include "document/JobDocument.h"
#include "model/JobConfig.h"
#include "render/PdfExport.h"
#include "render/QtReportSink.h"
#include "render/ReportPrinting.h"
#include "report/ConfigReport.h"
#include "report/ReportDate.h"
#include "support/StringTable.h"
#include "ui/CVtxDoc.h"
#include "ui/CommandIds.h"
#include "ui/DefaultReportPage.h"
#include "ui/UiText.h"
#include "ui/ViewPrinting.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QPrinter>
#include <QScrollBar>
#include <QShowEvent>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <ctime>
#include <stdexcept>

namespace {

/// Shown instead of the report when the view has no job to show.
constexpr int kNoDocumentText = 35000;
/// "&Imprimir..." without the dialog (the toolbar's direct print).
constexpr int kDirectPrint = 57608;

int EquipmentOrThrow(int commandId)
{
    if (commandId < Cmd::kFirstConfigView || commandId > Cmd::kLastConfigView) {
        throw std::invalid_argument("no report for view command " + std::to_string(commandId));
    }
    return commandId - Cmd::kFirstConfigView;
}

/// The wait cursor for a scope.
class WaitCursor
{
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace

CConfigView::CConfigView(CVtxDoc& doc, int commandId, QWidget* parent)
    : QTextEdit(parent), m_doc(doc), m_commandId(commandId)
{
    const int equipment = EquipmentOrThrow(commandId);
    const JobDocument& document = m_doc.Document();
    m_report = std::make_unique<ConfigReport>(document.Job(), document.Definition(), document.GetEdition(),
                                              equipment, ReportDateText(std::time(nullptr)));

    setReadOnly(true);
    setUndoRedoEnabled(false);
    setAcceptRichText(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The widget's font becomes its document's: both are the report's.
    setFont(ReportFont());
    SetUpReportDocument(*QTextEdit::document());
    // The lines wrap where they will on the printed page.
    const QRectF body = DefaultReportPageLayout().paintRect(QPageLayout::Point);
    setLineWrapMode(QTextEdit::FixedPixelWidth);
    setLineWrapColumnOrWidth(static_cast<int>(body.width() * logicalDpiX() / 72.0));
    setWindowTitle(TableText(commandId));

    connect(&m_doc, &CVtxDoc::Updated, this, &CConfigView::OnDocumentUpdated);
    OnUpdate();
}

CConfigView::~CConfigView() = default;

int CConfigView::Equipment() const
{
    return m_report->Equipment();
}

void CConfigView::OnUpdate()
{
    m_stale = false;
    ++m_buildCount;
    QTextDocument& text = *document();
    if (!m_doc.Document().IsOpen()) {
        text.clear();
        QtReportSink(text).AppendText(LoadText(kNoDocumentText));
        return;
    }

    ReportResult result;
    {
        WaitCursor wait;
        // One repaint for the whole rebuild.
        viewport()->setUpdatesEnabled(false);
        const QTextCursor before = textCursor();
        const int anchor = before.anchor();
        const int position = before.position();
        const int horizontal = horizontalScrollBar()->value();
        const int vertical = verticalScrollBar()->value();

        result = ReplaceWithReport(*m_report, text);

        QTextCursor after(&text);
        const int last = std::max(0, text.characterCount() - 1);
        after.setPosition(std::min(anchor, last));
        after.setPosition(std::min(position, last), QTextCursor::KeepAnchor);
        setTextCursor(after);
        horizontalScrollBar()->setValue(horizontal);
        verticalScrollBar()->setValue(vertical);
        viewport()->setUpdatesEnabled(true);
        viewport()->update();
    }
    m_lastResult = result;
    if (!result.ok) {
        ShowMessage(this, DisplayText(result.message));
    }
}

void CConfigView::OnDocumentUpdated()
{
    m_stale = true;
    PostRebuild();
}

void CConfigView::PostRebuild()
{
    if (m_rebuildPosted) {
        return;
    }
    // Queued behind the rest of the burst: every change the command makes is in by the time it runs, and
    // a frame the command closes is hidden by then.
    m_rebuildPosted = true;
    QMetaObject::invokeMethod(this, &CConfigView::RebuildIfStale, Qt::QueuedConnection);
}

bool CConfigView::IsOnScreen() const
{
    // A frame covered by a maximised sibling is shown but has nothing on the screen.
    return isVisible() && !visibleRegion().isEmpty();
}

void CConfigView::RebuildIfStale()
{
    m_rebuildPosted = false;
    if (m_stale && IsOnScreen()) {
        OnUpdate();
    }
}

void CConfigView::BringUpToDate()
{
    if (m_stale) {
        OnUpdate();
    }
}

void CConfigView::showEvent(QShowEvent* event)
{
    QTextEdit::showEvent(event);
    if (!m_frame) {
        // A covered frame comes back on the screen when it is activated; its rebuild is queued before the
        // paint of its uncovered area.
        if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) {
            m_frame = frame;
            connect(frame, &QMdiSubWindow::aboutToActivate, this, [this] {
                if (m_stale) {
                    PostRebuild();
                }
            });
        }
    }
    if (m_stale) {
        PostRebuild();
    }
}

void CConfigView::paintEvent(QPaintEvent* event)
{
    // Uncovered some other way (a sibling moved or closed): the text follows at once.
    if (m_stale) {
        PostRebuild();
    }
    QTextEdit::paintEvent(event);
}

void CConfigView::Cut()
{
    OnUpdate();
}

bool CConfigView::OnCommand(int id)
{
    switch (id) {
    case Cmd::kCopy:
        copy();
        return true;
    case Cmd::kSelectAll:
        selectAll();
        return true;
    case kCutCommand:
        Cut();
        return true;
    case Cmd::kPrint:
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

std::optional<bool> CConfigView::IsCommandEnabled(int id) const
{
    switch (id) {
    case kCutCommand:
        return false;
    case Cmd::kCopy:
    case Cmd::kSelectAll:
    case Cmd::kPrint:
    case kDirectPrint:
    case Cmd::kPrintPreview:
    case Cmd::kExportPdf:
        return true;
    default:
        return std::nullopt;
    }
}

bool CConfigView::event(QEvent* event)
{
    // The keys of the program's accelerators are the program's: the text control does not keep them for
    // itself (Ctrl+A opens a job here, as in every other view; select all is Ctrl+T).
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::SelectAll)) {
            event->ignore();
            return true;
        }
    }
    return QTextEdit::event(event);
}

QPrinter& CConfigView::Printer()
{
    // The paper is the printer's; the margins are the report's.
    return ViewPrinter(*this, m_printer,
                       QMarginsF(kReportMarginMillimetres, kReportMarginMillimetres, kReportMarginMillimetres,
                                 kReportMarginMillimetres),
                       [](QPrinter& own) { own.setPageLayout(DefaultReportPageLayout()); });
}

void CConfigView::PaintOnPrinter(QPrinter& printer)
{
    BringUpToDate();
    PaintReportPages(*document(), printer);
}

void CConfigView::Print()
{
    PrintWithDialog(*this, Printer(), [this](QPrinter& printer) { PaintOnPrinter(printer); });
}

void CConfigView::PrintPreview()
{
    PreviewPrint(*this, Printer(), [this](QPrinter& printer) { PaintOnPrinter(printer); });
}

bool CConfigView::ExportPdfTo(const QString& path, QString* error)
{
    BringUpToDate();
    return WritePdf(error, [&](std::string& message) {
        return WriteReportPdf(*document(), DefaultReportPageLayout(), windowTitle().toStdString(),
                              path.toStdString(), message);
    });
}

void CConfigView::ExportPdf()
{
    ExportPdfWithDialog(*this, windowTitle(),
                        [this](const QString& path, QString* error) { return ExportPdfTo(path, error); });
}
