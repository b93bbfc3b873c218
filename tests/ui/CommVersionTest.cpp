// "Resultado de la comunicación", the version command of the main window, and the progress dialog the
// commands run in: its bar and its "Cancelar".

#include "CommDialogFixture.h"

#include "comm/DeviceEndpoint.h"
#include "ui/comm/VersionResultDialog.h"

#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include <vector>

namespace {

using uitest::ModalDriver;

/// The rows of a result dialog: each value's text, or "-" for a hidden row.
std::vector<QString> Rows(const VersionResultDialog& dialog)
{
    // The order is fixed: equipment, serial number, version, car. isHidden() is asked because the
    // dialog may never have been shown: isVisible() would then be false for each label, while
    // isHidden() is true only for a row hidden on purpose.
    std::vector<QString> rows;
    for (QLabel* value :
         {dialog.EquipmentValue(), dialog.SerialValue(), dialog.VersionValue(), dialog.CarValue()}) {
        rows.push_back(value->isHidden() ? QStringLiteral("-") : value->text());
    }
    return rows;
}

TEST(VersionResultDialogTest, RowsOfEachController)
{
    // The info fields start with the minor number, so {123, 15, 77, 3} reads as version 15.123,
    // serial 00077, car 3. A minor below 10 is padded to two digits (5 gives 16.05) and the serial
    // to five. Controller 0 hides the car row, and kOtherCar hides the serial row as well.
    const struct
    {
        const char* name;
        VersionInfo info; // minor, major, serial, controller
        std::vector<QString> rows;
    } cases[] = {
        {"car 3", {123, 15, 77, 3}, {"LMR73QB-BAS", "00077", "15.123", "3"}},
        {"coordinator of version 16", {5, 16, 4, 0}, {"BRN73QB", "00004", "16.05", "-"}},
        {"coordinator of another version", {10, 26, 65535, 0}, {"BRN73QA", "65535", "26.10", "-"}},
        {"car reporting number 100", {20, 10, 9, VersionInfo::kOtherCar}, {"LMR73QA-BAS", "-", "10.20", "-"}},
        // The major number takes two places: a one-digit major starts with a blank.
        {"two decimals", {5, 1, 1, 1}, {"-", "00001", " 1.05", "1"}},
        {"three decimals", {105, 1, 1, 1}, {"-", "00001", " 1.105", "1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        VersionResultDialog dialog(c.info);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Resultado de la comunicación"));
        std::vector<QString> rows = Rows(dialog);
        // Here "-" in the expected equipment means "not compared", not a hidden row, so the actual
        // text is overwritten before the vectors are compared.
        if (c.rows[0] == QStringLiteral("-")) {
            rows[0] = QStringLiteral("-"); // the model of an unknown version is not what these cases test
        }
        EXPECT_EQ(rows, c.rows);
    }
}

TEST(VersionResultDialogTest, CaptionsIconAndOneOkButton)
{
    VersionResultDialog dialog({0, 15, 77, 2});
    QStringList captions;
    for (QLabel* label : dialog.findChildren<QLabel*>()) {
        // The buddy tells the captions from the value labels and the icon, which have none; the
        // hidden ones are left out as the user would not see them.
        if (label->buddy() != nullptr && !label->isHidden()) {
            captions.append(label->text());
        }
    }
    EXPECT_EQ(captions, (QStringList{"Equipo:", "N° Serie:", "Versión:", "Cabina:"}));
    const QList<QPushButton*> buttons = dialog.findChildren<QPushButton*>();
    ASSERT_EQ(buttons.size(), 1);
    EXPECT_EQ(buttons[0]->text(), QStringLiteral("OK"));
    // The icon is drawn, and drawn again with other colours.
    QLabel* icon = nullptr;
    for (QLabel* label : dialog.findChildren<QLabel*>()) {
        if (!label->pixmap().isNull()) {
            icon = label;
        }
    }
    ASSERT_NE(icon, nullptr);
    // The cache key identifies the contents of a pixmap, so a different key after the palette
    // change shows that the icon was replaced. The pixmap is asked for again because the label
    // holds the new one.
    const qint64 before = icon->pixmap().cacheKey();
    QPalette palette = dialog.palette();
    palette.setColor(QPalette::Window, Qt::darkBlue);
    dialog.setPalette(palette);
    EXPECT_NE(icon->pixmap().cacheKey(), before);
    buttons[0]->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

using CommVersionTest = CommDialogFixture;

TEST_F(CommVersionTest, TheVersionCommandShowsWhatTheControllerSays)
{
    std::vector<QString> rows;
    ModalDriver driver;
    // The three steps follow the order of the dialogs: access code, progress, result. LeaveRunning
    // leaves the progress dialog for the command to end.
    driver.Then(TypeAccessCode(SimulatedController::kFactoryAccessCode))
        .Then(LeaveRunning)
        .Then([&rows](QDialog* d) {
            auto* result = qobject_cast<VersionResultDialog*>(d);
            ASSERT_NE(result, nullptr) << d->metaObject()->className();
            // The texts are copied out now, since the result dialog is not there to be read once
            // Dispatch returns.
            rows = Rows(*result);
            result->accept();
        });
    m_frame->Dispatch(Cmd::kReceiveVersion);
    EXPECT_EQ(driver.Seen(), 3);
    EXPECT_EQ(driver.Unexpected(), 0);
    const VersionInfo& connected = m_comm->Connected();
    EXPECT_EQ(connected.controller, 1);
    // The expected texts are made from what the command layer stored about the connected
    // controller, so the test does not depend on the version the simulator reports. Only the car
    // is fixed, at 1.
    EXPECT_EQ(rows, (std::vector<QString>{QString::fromStdString(VersionEquipmentText(connected)),
                                          QString::fromStdString(VersionSerialText(connected)),
                                          QString::fromStdString(VersionNumberText(connected)), "1"}));
}

TEST_F(CommVersionTest, AFailedRequestShowsItsMessageAndNoResult)
{
    ModalDriver driver;
    // The controller refuses this code, so the third dialog is the error message. Three dialogs
    // seen and none unexpected also prove that no result dialog followed.
    driver.Then(TypeAccessCode(1111)).Then(LeaveRunning).Then(NoteMessage());
    m_frame->Dispatch(Cmd::kReceiveVersion);
    EXPECT_EQ(driver.Seen(), 3);
    EXPECT_EQ(driver.Unexpected(), 0);
    EXPECT_EQ(m_messages, QStringList{"Acceso Denegado - Código erróneo."});
}

/// A command that reports its count as it begins, for the host alone.
class CountingRun : public CommandRun
{
public:
    explicit CountingRun(QtCommandHost& host) : m_host(host) {}
    // Runs inside RunModal, while the progress dialog exists, so the bar's numbers are copied
    // here. EndModal comes last: it ends the dialog, and its 7 is what RunModal returns.
    void Begin() override
    {
        m_host.ShowProgress("Enviando paquete 1 de configuración...");
        m_host.ShowProgressCount(2, 5);
        bar = m_host.ProgressBar();
        if (bar != nullptr) {
            value = bar->value();
            maximum = bar->maximum();
        }
        m_host.EndModal(7);
    }
    void Cancel() override {}

    // Tells only whether there was a bar. It must not be dereferenced after RunModal, when the
    // host no longer has one.
    QProgressBar* bar = nullptr;
    // -1 stands for "not read", which neither expected number can be confused with.
    int value = -1;
    int maximum = -1;

private:
    QtCommandHost& m_host;
};

TEST(QtCommandHostTest, TheBarShowsTheExchangesDone)
{
    QtCommandHost host;
    CountingRun run(host);
    ModalDriver driver;
    // The step does nothing, as the run ends the dialog by itself.
    driver.Then([](QDialog*) {});
    EXPECT_EQ(host.RunModal(run), 7);
    ASSERT_NE(run.bar, nullptr);
    EXPECT_EQ(run.value, 2);
    EXPECT_EQ(run.maximum, 5);
    EXPECT_EQ(host.ProgressBar(), nullptr);
}

/// A controller that never answers.
class DeafDevice : public DeviceEndpoint
{
public:
    // Counts the call and drops the reply function, so the command stays waiting until its timer
    // or the user ends it.
    void OnHostBytes(const uint8_t* /*bytes*/, size_t /*length*/, const Reply& /*reply*/) override
    {
        ++sends;
    }
    int sends = 0;
};

// Tries the three ways a user can leave the progress dialog, each with a new queue, host and
// command layer, so that no state passes from one to the next.
TEST(QtCommandHostTest, CancelEndsTheCommandAtOnce)
{
    enum class Way
    {
        Button,
        Escape,
        CloseButton
    };
    for (Way way : {Way::Button, Way::Escape, Way::CloseButton}) {
        SCOPED_TRACE(static_cast<int>(way));
        QtEventQueue queue;
        QtCommandHost host;
        CComunicaciones comm(queue, host);
        // The port takes ownership of the device; this plain pointer only reads the count and is
        // valid while comm keeps the port.
        auto* device = new DeafDevice;
        comm.AsignarPuerto(
            std::make_unique<CommCableLoopback>(queue, std::unique_ptr<DeviceEndpoint>(device)));
        // With the code entered beforehand no prompt appears, so the progress dialog is the first
        // one the driver meets and the message the second.
        comm.Access().Enter(SimulatedController::kFactoryAccessCode);

        QElapsedTimer clock;
        // Stays at -1 if the message never comes, which the lower bound below catches.
        qint64 endedAfter = -1;
        QString barState;
        ModalDriver driver;
        driver
            .Then([&](QDialog* progress) {
                // While the version request waits for its reply.
                QProgressBar* bar = host.ProgressBar();
                ASSERT_NE(bar, nullptr);
                // Read before cancelling: the one exchange of the request has been sent but not
                // answered, hence "0/1".
                barState = QStringLiteral("%1/%2").arg(bar->value()).arg(bar->maximum());
                clock.start();
                if (way == Way::Button) {
                    QPushButton* cancel = nullptr;
                    for (QPushButton* button : progress->findChildren<QPushButton*>()) {
                        if (button->text() == QStringLiteral("Cancelar")) {
                            cancel = button;
                        }
                    }
                    ASSERT_NE(cancel, nullptr);
                    cancel->click();
                } else if (way == Way::Escape) {
                    QTest::keyClick(progress, Qt::Key_Escape);
                } else {
                    progress->close();
                }
            })
            .Then([&](QDialog* box) {
                endedAfter = clock.elapsed();
                box->accept();
            });
        VersionInfo info;
        // Returns only after both dialogs have been handled, so everything the steps recorded can
        // be checked from here on.
        EXPECT_FALSE(comm.PedirInfo(info));
        EXPECT_EQ(comm.LastResult(), CommandResult::Cancelled);
        ASSERT_EQ(driver.Seen(), 2);
        EXPECT_EQ(driver.Texts()[1], QStringLiteral("Comando cancelado por el usuario."));
        // One send means that the request was not repeated, neither while waiting nor after the
        // cancellation.
        EXPECT_EQ(device->sends, 1);
        EXPECT_EQ(barState, QStringLiteral("0/1"));
        // Far inside the 4 s of the reply timer: the user's request itself ends the command.
        EXPECT_GE(endedAfter, 0);
        EXPECT_LT(endedAfter, 1000);
        EXPECT_FALSE(comm.IsRunning());
    }
}

} // namespace
