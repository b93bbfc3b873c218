// Every small dialog of the program: a title bar with the close button only (no minimise, no maximise),
// wide enough for its whole title, and buttons that all look alike (no icons, standard or not).

#include "UiTestSupport.h"

#include "comm/VersionInfo.h"
#include "comm/transport/CComModem.h"
#include "model/ErrorReport.h"
#include "model/JobConfig.h"
#include "sheet/SelectedStopsBoxes.h"
#include "sheet/StopFlagTable.h"
#include "ui/AboutDialog.h"
#include "ui/ControllerModelDialog.h"
#include "ui/DebugLevelsDialog.h"
#include "ui/DialogButtonStyle.h"
#include "ui/EditionDialog.h"
#include "ui/ErrorsDialog.h"
#include "ui/JobNumberDialog.h"
#include "ui/comm/AccessCodeDialog.h"
#include "ui/comm/ChangeAccessCodeDialog.h"
#include "ui/comm/CommOptions.h"
#include "ui/comm/DialingDialog.h"
#include "ui/comm/DialogTitle.h"
#include "ui/comm/OptionsDialog.h"
#include "ui/comm/VersionResultDialog.h"
#include "ui/sheet/AuxValueDialog.h"
#include "ui/sheet/BitsDialog.h"
#include "ui/sheet/RelayFunctionDialog.h"
#include "ui/sheet/SelectedStopsDialog.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QMessageBox>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// One row of the dialog table. `make` builds a fresh dialog at each call and hands over ownership,
// so two tests can go through the same rows without sharing a window.
struct DialogCase
{
    const char* name;
    std::function<std::unique_ptr<QDialog>()> make;
    // A row that leaves this out expects a close button. DialingDialog is the one row that passes
    // false.
    bool closeButton = true;
};

class DialogFrameTest : public ::testing::Test
{
protected:
    // Runs once, ahead of the first test of this suite, so the button style is in place before a
    // dialog of the table is built.
    static void SetUpTestSuite() { DialogButtonStyle::Install(); }

    // Builds the table per fixture, because some factories use the fixture's definition, job or
    // modem. The rows must therefore not outlive the fixture; both tests use them up inside their
    // own loop.
    std::vector<DialogCase> Cases()
    {
        // The factories capture this reference by reference. That binds them to the
        // ProgramDefinition itself and not to the local name, so they still work after Cases() has
        // returned, as long as m_definition lives.
        const ProgramDefinition& definition = *m_definition;
        return {
            {"JobNumberDialog", [] { return std::make_unique<JobNumberDialog>(5); }},
            {"EditionDialog", [] { return std::make_unique<EditionDialog>(Edition::None); }},
            {"ControllerModelDialog", [] { return std::make_unique<ControllerModelDialog>(); }},
            {"AboutDialog", [&definition] { return std::make_unique<AboutDialog>(definition); }},
            {"CompanyAboutDialog", [] { return std::make_unique<CompanyAboutDialog>(); }},
            {"ErrorsDialog",
             [] {
                 ErrorReport report;
                 // One line of text gives the dialog something to list.
                 report.AddLine("Cantidad de paradas fuera de rango");
                 return std::make_unique<ErrorsDialog>(report);
             }},
            {"DebugLevelsDialog", [] { return std::make_unique<DebugLevelsDialog>(0xFF); }},
            {"AccessCodeDialog", [] { return std::make_unique<AccessCodeDialog>(); }},
            {"ChangeAccessCodeDialog", [] { return std::make_unique<ChangeAccessCodeDialog>(); }},
            {"DialingDialog", [this] { return std::make_unique<DialingDialog>(m_modem, nullptr); }, false},
            {"OptionsDialog",
             [] {
                 // Default options and an empty port list: the dialog is built without looking at
                 // the machine's real serial ports or modems.
                 CommOptions current;
                 return std::make_unique<OptionsDialog>(current, SerialPortChoice({}, current.port),
                                                        std::vector<TapiDevice>{});
             }},
            {"VersionResultDialog", [] { return std::make_unique<VersionResultDialog>(VersionInfo{}); }},
            {"AuxValueDialog", [] { return std::make_unique<AuxValueDialog>(7); }},
            {"BitsDialog",
             [] { return std::make_unique<BitsDialog>(5, std::array<QString, kAuxBitCount>{}); }},
            {"RelayFunctionDialog",
             [&definition] { return std::make_unique<RelayFunctionDialog>(definition, 2, -1); }},
            {"SelectedStopsDialog",
             [this] {
                 // The table is read from the fixture's job. The one group below carries two
                 // captions, as many as the two indexes given to SelectedStopsBoxes.
                 const StopFlagTable table = StopFlagTable::Coordinator(*m_job);
                 return std::make_unique<SelectedStopsDialog>(
                     SelectedStopsBoxes(table, {0, 1}),
                     std::vector<SelectedStopsDialog::Group>{
                         {QStringLiteral("Llamadas eliminadas"),
                          {QStringLiteral("Ascendente"), QStringLiteral("Descendente")}}});
             }},
        };
    }

    // Must stay declared before m_job: members are initialised in the order of declaration, and
    // BuildJobTree dereferences this pointer.
    std::unique_ptr<ProgramDefinition> m_definition = uitest::LoadDefinition(Edition::BAS);
    std::unique_ptr<JobConfig> m_job = BuildJobTree(Edition::BAS, *m_definition);
    // A member and not a local of the factory, because DialingDialog is given this object and the
    // dialog is used after the factory has returned. The path opens no real modem.
    CComModem m_modem{std::string("/dev/null"), std::string("5551234")};
};

TEST_F(DialogFrameTest, EverySmallDialogHasOnlyTheCloseButtonAndRoomForItsWholeTitle)
{
    QFont titleFont = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    // The title is measured in bold, which usually runs wider than the regular weight, so the
    // width asked for below leans to the generous side.
    titleFont.setBold(true);
    const QFontMetrics title(titleFont);
    for (const DialogCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        // Owned by the loop body, so each dialog is destroyed before the next one is built.
        std::unique_ptr<QDialog> dialog = c.make();
        const Qt::WindowFlags flags = dialog->windowFlags();
        // windowType() gives the type without the hint bits; the hints are tested one by one on
        // `flags`.
        EXPECT_EQ(dialog->windowType(), Qt::Dialog);
        EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint)); // only the buttons named
        EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
        EXPECT_TRUE(flags.testFlag(Qt::WindowSystemMenuHint));
        EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
        EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
        // The one flag that differs between rows: it must be absent for DialingDialog and present
        // for the others.
        EXPECT_EQ(flags.testFlag(Qt::WindowCloseButtonHint), c.closeButton);

        dialog->show();
        // The width is read only once the window is on screen, after the layout has been applied.
        // The ASSERT ends the whole test, so the dialogs further down the table are then not
        // looked at.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        ASSERT_FALSE(dialog->windowTitle().isEmpty());
        // The whole title and, beside it, the icon and the buttons of the title bar (two lines' worth
        // at the very least).
        EXPECT_GE(dialog->width(), title.horizontalAdvance(dialog->windowTitle()) + 2 * title.height());
        // A second, separate bound. With a title 200 pixels wide and a font height of 16 the check
        // above asks for 232 pixels; this one asks for whatever TitleBarWidth computes for the
        // dialog.
        EXPECT_GE(dialog->width(), TitleBarWidth(*dialog));
        dialog->close();
    }
}

TEST_F(DialogFrameTest, NoDialogButtonCarriesAnIcon)
{
    for (const DialogCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<QDialog> dialog = c.make();
        // findChildren searches the whole widget tree, so a button box nested in an inner panel is
        // found as well. A dialog without a button box simply adds no checks here.
        for (const QDialogButtonBox* box : dialog->findChildren<QDialogButtonBox*>()) {
            for (const QAbstractButton* button : box->buttons()) {
                EXPECT_TRUE(button->icon().isNull()) << button->text().toStdString();
            }
        }
    }
    // The standard buttons of a message box, which the platform would give icons, too.
    QMessageBox box(QMessageBox::Question, QStringLiteral("Atención"), QStringLiteral("¿Continuar?"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Ok | QMessageBox::Cancel);
    // The box is never shown: its constructor already creates the four standard buttons from the
    // flags.
    for (const QAbstractButton* button : box.buttons()) {
        EXPECT_TRUE(button->icon().isNull()) << button->text().toStdString();
    }
}

// Uses plain QDialogs without the fixture, because TitleBarWidth is given nothing but the dialog
// and its title.
TEST(DialogTitleWidth, GrowsWithTheTitleAndLeavesRoomForTheButtons)
{
    QDialog shortTitle;
    shortTitle.setWindowTitle(QStringLiteral("Bits"));
    QDialog longTitle;
    longTitle.setWindowTitle(QStringLiteral("Selección del controlador para la etiqueta"));
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    const QFontMetrics metrics(font);
    // The "- 1" turns "greater than" into "at least" for whole pixels. With titles 300 and 30
    // pixels wide the difference is 270, so a growth of 270 passes (270 > 269) and 269 fails.
    EXPECT_GT(TitleBarWidth(longTitle) - TitleBarWidth(shortTitle),
              metrics.horizontalAdvance(longTitle.windowTitle()) -
                  metrics.horizontalAdvance(QStringLiteral("Bits")) - 1);
    // Four font heights are kept for the icon and buttons: a title 30 pixels wide in a font 16
    // high needs at least 94.
    EXPECT_GE(TitleBarWidth(shortTitle),
              metrics.horizontalAdvance(QStringLiteral("Bits")) + 4 * metrics.height());
}

} // namespace
