// The report view: the controller and caption of its command, the fixed-pitch text with its bold and red
// values, the rebuild on every job change keeping the selection, copy and select all with "Cortar"
// disabled, the program's accelerators left to the program, and the PDF of its pages.

#include "ui/CConfigView.h"
#include "ui/CommandIds.h"
#include "ui/UiText.h"

#include "ViewTestSupport.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMainWindow>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFragment>

#include <memory>
#include <stdexcept>
#include <vector>

namespace {

using namespace view_test;

// The tests build a CConfigView on a desktop job, act on it through its public methods and read
// the resulting document back. The fixture makes a new HV job for every test; a test edits
// parameters in it and then either constructs a view or calls Refresh on one that is shown, so an
// edit has to come before the step that renders it. For formatting, the document is flattened into
// pairs of text and character format, which IsBold and IsRed then judge. The other tests look at
// plain text, cursor, clipboard, shortcuts and the exported file.
struct Fragment
{
    QString text;
    QTextCharFormat format;
};

// Walks the blocks in order and, inside each, its fragments, which are runs of characters sharing
// one format. A value formatted differently from the text around it therefore comes out as an
// entry of its own. An empty block adds nothing.
std::vector<Fragment> Fragments(const QTextDocument& document)
{
    std::vector<Fragment> out;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.isValid()) {
                out.push_back({fragment.text(), fragment.charFormat()});
            }
        }
    }
    return out;
}

/// The fragments whose text, without the blanks around it, is `text`.
std::vector<Fragment> FragmentsReading(const QTextDocument& document, const QString& text)
{
    std::vector<Fragment> found;
    for (const Fragment& f : Fragments(document)) {
        // The whole trimmed run must match: "  95 " is found for "95", but "95 m" is not. A value
        // with the same format as its neighbours would be part of a longer run and would not be
        // found.
        if (f.text.trimmed() == text) {
            found.push_back(f);
        }
    }
    return found;
}

bool IsBold(const QTextCharFormat& format)
{
    // Heavier weights than Bold count too; the lighter DemiBold does not.
    return format.fontWeight() >= QFont::Bold;
}

bool IsRed(const QTextCharFormat& format)
{
    // A format without its own foreground brush uses the default text colour, so the property is
    // tested before the colour is compared. Only full red passes; a darker shade would not.
    return format.hasProperty(QTextFormat::ForegroundBrush) &&
           format.foreground().color() == QColor(255, 0, 0);
}

class ReportViewTest : public ::testing::Test
{
protected:
    void SetUp() override { m_doc = NewDesktopJob(Edition::HV); }

    JobConfig& Job() { return m_doc->Job(); }
    /// Announces a change of the job; the shown `view` has rebuilt when it returns.
    void Refresh(const CConfigView& view)
    {
        // The count is taken before the announcement, so that a rebuild made during RefreshViews
        // itself is counted as well.
        const int before = view.BuildCount();
        m_doc->Document().RefreshViews(true);
        // qWaitFor runs the event loop, which lets a deferred rebuild happen. Both conditions are
        // needed: the count shows that a rebuild took place, IsStale that none is still due. On a
        // timeout the assertion leaves only this helper, and the test goes on with the failure
        // recorded.
        ASSERT_TRUE(QTest::qWaitFor([&] { return view.BuildCount() > before && !view.IsStale(); }, 5000));
    }

    // Belongs to the fixture, so it outlives the views, which live inside the test bodies and
    // refer to it.
    std::unique_ptr<CVtxDoc> m_doc;
};

TEST_F(ReportViewTest, CommandChoosesTheControllerAndTheCaption)
{
    ItemAt<ConfigInt>(Job(), kG + "Cantidad de cabinas").SetValue(3);
    // The index in the path counts from 0: entry 2 is the third car, whose name the report of
    // command 33004 shows. The count is raised to three first.
    ItemAt<ConfigText>(Job(), kG + "Cabina\\2\\Nombre de cabina").SetValue("C3");
    struct Case
    {
        int command;
        int equipment;
        QString line;
    };
    // The equipment number is the command less 33001, so 33001 gives 0, the coordinator, and 33004
    // gives car 3. Car 6 has a report although the job was set to three cars, with nothing
    // expected after its "Nombre: ".
    const Case cases[] = {
        {33001, 0, QStringLiteral("CONFIGURACION DE COORDINADOR BRN73QA V5.XX")},
        {33002, 1, QStringLiteral("        Cabina número:             1 - Nombre: ")},
        {33004, 3, QStringLiteral("        Cabina número:             3 - Nombre: C3")},
        {33007, 6, QStringLiteral("        Cabina número:             6 - Nombre: ")},
    };
    for (const Case& c : cases) {
        CConfigView view(*m_doc, c.command);
        EXPECT_EQ(c.equipment, view.Equipment());
        EXPECT_EQ(TableText(c.command), view.windowTitle());
        EXPECT_TRUE(view.LastResult().ok) << view.LastResult().detail;
        EXPECT_TRUE(view.toPlainText().contains(c.line)) << c.command;
        EXPECT_TRUE(view.isReadOnly());
    }
    // The numbers just outside the range on both sides, 33008 and 33000, must be refused by the
    // constructor itself.
    EXPECT_THROW(CConfigView(*m_doc, 33008), std::invalid_argument);
    EXPECT_THROW(CConfigView(*m_doc, 33000), std::invalid_argument);
}

TEST_F(ReportViewTest, TextIsInAFixedPitchTenPointFont)
{
    CConfigView view(*m_doc, 33002);
    const QFont font = view.document()->defaultFont();
    EXPECT_EQ(10, font.pointSize());
    // QFont holds what was asked for, QFontInfo what the system really supplied. Asking the latter
    // also catches a fallback to a proportional font.
    EXPECT_TRUE(QFontInfo(font).fixedPitch()) << QFontInfo(font).family().toStdString();
    EXPECT_FALSE(font.bold() || font.italic() || font.underline() || font.strikeOut());
}

TEST_F(ReportViewTest, ValuesAreBoldChangedOnesRedTimeNamesPlain)
{
    ItemAt<ConfigText>(Job(), kG + "Nombre de la obra").SetValue("Torre Norte");
    auto& speed = ItemAt<ConfigInt>(Job(), K(1) + "Velocidad de la cabina");
    speed.SetValue(95);
    // The mark is what makes the value red: the name of the work above gets a new value without it
    // and is expected in bold but not in red.
    speed.SetChanged(true);
    CConfigView view(*m_doc, 33002);

    const auto name = FragmentsReading(*view.document(), QStringLiteral("Torre Norte"));
    // The name may stand in several places of the report, so one match is enough and the first is
    // examined. The speed below must appear exactly once.
    ASSERT_FALSE(name.empty());
    EXPECT_TRUE(IsBold(name[0].format));
    EXPECT_FALSE(IsRed(name[0].format));

    const auto changed = FragmentsReading(*view.document(), QStringLiteral("95"));
    ASSERT_EQ(1u, changed.size());
    EXPECT_TRUE(IsBold(changed[0].format));
    EXPECT_TRUE(IsRed(changed[0].format));

    // Template text, and the names and units of the times, are plain.
    for (const Fragment& f : Fragments(*view.document())) {
        // The labels share their run with other template text, so they are searched for inside the
        // fragment instead of being compared with the whole of it.
        if (f.text.contains(QStringLiteral("Obra:")) ||
            f.text.contains(QStringLiteral("Tiempo de puerta abierta"))) {
            EXPECT_FALSE(IsBold(f.format)) << f.text.toStdString();
            EXPECT_FALSE(IsRed(f.format)) << f.text.toStdString();
        }
    }
}

TEST_F(ReportViewTest, EveryUpdateRebuildsTheTextKeepingTheSelection)
{
    CConfigView view(*m_doc, 33002);
    // Refresh waits for a rebuild of a shown view, so the view is shown before the first change.
    view.show();
    const QString before = view.toPlainText();
    // The second pair selects backwards, from 400 to 300. Comparing anchor and position separately
    // proves that the direction survives, which comparing only the selected range would not.
    for (const auto& [anchor, position] : {std::pair{120, 180}, std::pair{400, 300}}) {
        QTextCursor cursor(view.document());
        cursor.setPosition(anchor);
        cursor.setPosition(position, QTextCursor::KeepAnchor);
        view.setTextCursor(cursor);

        // The name differs in each round, "Obra 120" and then "Obra 400", so the text checked
        // after Refresh can only come from that round's rebuild.
        ItemAt<ConfigText>(Job(), kG + "Nombre de la obra").SetValue("Obra " + std::to_string(anchor));
        Refresh(view);

        EXPECT_TRUE(view.toPlainText().contains(QStringLiteral("Obra %1").arg(anchor)));
        EXPECT_EQ(anchor, view.textCursor().anchor());
        EXPECT_EQ(position, view.textCursor().position());
    }
    EXPECT_NE(before, view.toPlainText());
    // The report is built afresh, not appended to.
    EXPECT_EQ(1, view.toPlainText().count(QStringLiteral("CONFIGURACION DE CONTROLADOR LMR73 PROGRAMA HV")));
}

TEST_F(ReportViewTest, SelectionBeyondAShorterReportEndsAtItsEnd)
{
    ItemAt<ConfigBool>(Job(), K(1) + "Placa de expansión").SetValue(true);
    CConfigView view(*m_doc, 33002);
    view.show();
    // The caret goes to the very end of the longer report, a position that the shorter one will
    // not have.
    view.moveCursor(QTextCursor::End);
    const int longEnd = view.textCursor().position();

    ItemAt<ConfigBool>(Job(), K(1) + "Placa de expansión").SetValue(false);
    Refresh(view);
    QTextCursor end(view.document());
    end.movePosition(QTextCursor::End);
    // Makes sure that the report did shrink. Without this the next check would also pass if the
    // caret had never needed moving.
    EXPECT_LT(end.position(), longEnd);
    EXPECT_EQ(end.position(), view.textCursor().position());
}

TEST_F(ReportViewTest, CutIsDisabledAndCutsNothing)
{
    CConfigView view(*m_doc, 33002);
    // IsCommandEnabled has three answers: false for a command the view knows but disables, true
    // for one it offers, and no value for one it leaves to others, for which OnCommand returns
    // false.
    EXPECT_EQ(std::optional<bool>(false), view.IsCommandEnabled(CConfigView::kCutCommand));
    EXPECT_EQ(std::optional<bool>(true), view.IsCommandEnabled(Cmd::kCopy));
    EXPECT_EQ(std::optional<bool>(true), view.IsCommandEnabled(Cmd::kSelectAll));
    EXPECT_FALSE(view.IsCommandEnabled(Cmd::kZoomFit).has_value());
    EXPECT_FALSE(view.OnCommand(Cmd::kZoomFit)) << "Ctrl+Alt+I is left to the debug window";

    const QString text = view.toPlainText();
    QTextCursor cursor(view.document());
    cursor.setPosition(10);
    cursor.setPosition(60, QTextCursor::KeepAnchor);
    view.setTextCursor(cursor);
    // The spy is created after the selection is made, just before the command, so it counts only
    // what the command and the keys cause.
    QSignalSpy rebuilt(view.document(), &QTextDocument::contentsChanged);

    EXPECT_TRUE(view.OnCommand(CConfigView::kCutCommand));
    EXPECT_LT(0, rebuilt.count()) << "the command arriving anyway rebuilds the report";
    // The keys go straight to the widget and not through OnCommand, so this covers the text
    // control's own handling of cut and delete. The text and the selection from 10 to 60 must both
    // survive.
    QTest::keyClick(&view, Qt::Key_X, Qt::ControlModifier);
    QTest::keyClick(&view, Qt::Key_Delete);
    EXPECT_EQ(text, view.toPlainText());
    EXPECT_EQ(10, view.textCursor().anchor());
    EXPECT_EQ(60, view.textCursor().position());
}

TEST_F(ReportViewTest, SelectAllAndCopyTakeTheWholeReport)
{
    CConfigView view(*m_doc, 33001);
    // The clipboard is shared beyond this test; emptying it keeps text left there earlier from
    // satisfying the last check.
    QGuiApplication::clipboard()->clear();
    EXPECT_TRUE(view.OnCommand(Cmd::kSelectAll));
    // The selection is compared through its document fragment because QTextCursor::selectedText
    // separates paragraphs with U+2029 instead of line feeds and would not equal toPlainText.
    EXPECT_EQ(view.toPlainText(), view.textCursor().selection().toPlainText());
    EXPECT_TRUE(view.OnCommand(Cmd::kCopy));
    EXPECT_EQ(view.toPlainText(), QGuiApplication::clipboard()->text());
}

TEST_F(ReportViewTest, ProgramAcceleratorsReachTheMainWindow)
{
    // Ctrl+A opens a job in every view; the text control must not take it for its own select all.
    QMainWindow window;
    auto* view = new CConfigView(*m_doc, 33002);
    // The window takes ownership of the view, which is why the view is created with a plain new
    // and never deleted here.
    window.setCentralWidget(view);
    QAction open(&window);
    open.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    window.addAction(&open);
    QSignalSpy opened(&open, &QAction::triggered);
    window.show();
    window.activateWindow();
    // Window shortcuts fire only in the active window, so the key must not be sent before
    // activation is confirmed.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    view->setFocus();

    QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
    // The two checks belong together: the action fired once, and the text control did not select
    // anything as well.
    EXPECT_EQ(1, opened.count());
    EXPECT_FALSE(view->textCursor().hasSelection());
}

TEST_F(ReportViewTest, PdfHoldsThePagesOfTheReport)
{
    CConfigView view(*m_doc, 33002);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("cabina1.pdf"));
    const QString text = view.toPlainText();
    QString error;
    ASSERT_TRUE(view.ExportPdfTo(path, &error)) << error.toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray pdf = file.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    // The line feed in the pattern keeps the "/Type /Pages" node of the page tree from being
    // counted as a page.
    EXPECT_GE(pdf.count("/Type /Page\n"), 3);
    EXPECT_EQ(text, view.toPlainText()) << "the view's own text is left as it was";

    // The folders in this path do not exist, so the file cannot be created; the export must report
    // that by its result and a message.
    EXPECT_FALSE(view.ExportPdfTo(folder.filePath(QStringLiteral("no/such/folder.pdf")), &error));
    EXPECT_FALSE(error.isEmpty());
}

} // namespace
