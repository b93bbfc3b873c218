/*
 * Gives tests a shown main window with an attached document, built from cleared settings, plus
 * shortcuts that create a job and set its installation. SetUp clears the settings before the
 * window exists, because a new window takes its selected equipment from them. NewJob runs the real
 * command and its dialog, while SetInstallation writes the configuration directly and then
 * announces it.
 */
#pragma once

#include "UiTestSupport.h"

#include "document/JobDocument.h"
#include "model/ConfigBool.h"
#include "model/ConfigInt.h"
#include "model/GeneralConfig.h"
#include "model/JobConfig.h"
#include "ui/CMainFrame.h"
#include "ui/CVtxDoc.h"
#include "ui/CommController.h"
#include "ui/CommandIds.h"
#include "ui/FrameManager.h"
#include "ui/JobNumberDialog.h"
#include "ui/UiText.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTemporaryDir>

/// A main window of edition BAS with its document, job files named in a folder of the test's own.
class MainFrameFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        uitest::ClearSettings();
        SetRunningEdition(Edition::BAS);
        JobDocument::SetProposedJobNumber(0);
        m_frame = MakeFrame();
    }

    std::unique_ptr<CMainFrame> MakeFrame(CComunicaciones* comm = nullptr)
    {
        auto frame = std::make_unique<CMainFrame>(comm);
        frame->CreateDocument(Edition::BAS, *m_definition);
        frame->Document()->Document().SetFolder(m_folder.path().toStdString());
        frame->resize(1000, 700);
        frame->show();
        return frame;
    }

    /// "Nuevo" with `number` typed into the job-number dialog.
    void NewJob(int number)
    {
        // The driver is prepared before Dispatch, since the modal dialog has to be answered while
        // the command is still running.
        uitest::ModalDriver driver;
        driver.Then([number](QDialog* d) {
            static_cast<JobNumberDialog*>(d)->Edit()->setText(QString::number(number));
            d->accept();
        });
        m_frame->Dispatch(Cmd::kNew);
        // A failed ASSERT returns from this helper, not from the test that called it.
        ASSERT_EQ(driver.Seen(), 1);
    }

    void SetInstallation(int cars, bool coordinator, bool external)
    {
        GeneralConfig& general = Doc().Job().General();
        general.CarCount().ChangeValue(cars);
        general.WithCoordinator().ChangeValue(coordinator);
        general.WithExternalCallController().ChangeValue(external);
        Doc().Document().RefreshViews(true);
    }

    CVtxDoc& Doc() const { return *m_frame->Document(); }
    QString FolderFile(const QString& name) const { return m_folder.filePath(name); }

    // Members are destroyed in reverse order, so the window goes before the folder and the
    // definition it was given.
    std::unique_ptr<ProgramDefinition> m_definition = uitest::LoadDefinition(Edition::BAS);
    QTemporaryDir m_folder;
    std::unique_ptr<CMainFrame> m_frame;
};
