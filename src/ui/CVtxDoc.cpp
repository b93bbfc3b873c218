/*
 * Wraps one JobDocument in a Qt object: calls from the windows go down to m_document, and its
 * refresh and saved callbacks come back up as signals. The document asks its questions through the
 * JobUi overrides, which show modal dialogs over m_window. After a job is created, opened or
 * received, the equipment list is announced from the job's own general settings, so m_document
 * must hold that job first. The current folder lives in m_document, and UseFolder also writes it
 * to the settings for the next run.
 */
#include "ui/CVtxDoc.h"

#include "model/CarShaftGroup.h"
#include "model/ConfigBool.h"
#include "model/ConfigInt.h"
#include "model/ConfigText.h"
#include "model/GeneralConfig.h"
#include "model/JobConfig.h"
#include "support/StringTable.h"
#include "support/TextFormat.h"
#include "ui/ErrorsDialog.h"
#include "ui/JobNumberDialog.h"
#include "ui/QSettingsStore.h"
#include "ui/UiText.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>

namespace {
constexpr int kDiagramCaptionText = 35100; // "Obra %05d - %s"
// Where the current folder is kept between runs.
constexpr const char* kFolderSection = "Folders";
constexpr const char* kFolderKey = "Current";
} // namespace

CVtxDoc::CVtxDoc(Edition edition, const ProgramDefinition& definition, QWidget* window, QObject* parent)
    : QObject(parent), m_window(window), m_document(edition, definition, *this)
{
    // The folder is set directly on the document, not through UseFolder, so construction does not
    // write the setting back.
    m_document.SetRefreshHandler([this](JobDocument&) { OnRefresh(); });
    m_document.SetSavedHandler([this](const std::string& path) { OnSaved(path); });
    m_document.SetFolder(StoredFolder().toStdString());
}

QString CVtxDoc::StoredFolder()
{
    const QString stored = ToQString(QSettingsStore().ReadText(kFolderSection, kFolderKey).value_or(""));
    // A kept path that was deleted, or now names a plain file, falls back to the documents folder;
    // the setting itself stays as it was.
    if (!stored.isEmpty() && QFileInfo(stored).isDir()) {
        return stored;
    }
    return DocumentsFolder();
}

QString CVtxDoc::DocumentsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

QString CVtxDoc::CurrentFolder() const
{
    return ToQString(m_document.Folder());
}

void CVtxDoc::UseFolder(const QString& folder)
{
    if (folder.isEmpty()) {
        return;
    }
    // Made absolute because a relative path would mean another folder when the next run starts
    // elsewhere.
    const QString absolute = QFileInfo(folder).absoluteFilePath();
    m_document.SetFolder(absolute.toStdString());
    QSettingsStore().WriteText(kFolderSection, kFolderKey, absolute.toStdString());
}

void CVtxDoc::OnSaved(const std::string& path)
{
    const QString saved = QFileInfo(ToQString(path)).absoluteFilePath();
    // The folder changes before the signals, so a directly connected slot already reads the new
    // CurrentFolder(). A job stored as /obras/a.dat makes /obras current.
    UseFolder(QFileInfo(saved).absolutePath());
    emit Saved(saved);
    emit PathUsed(saved);
}

CVtxDoc::~CVtxDoc() = default;

int CVtxDoc::CarCount() const
{
    return Job().General().CarCount().Value();
}

bool CVtxDoc::WithCoordinator() const
{
    return Job().General().WithCoordinator().Value();
}

bool CVtxDoc::WithExternalCalls() const
{
    return Job().General().WithExternalCallController().Value();
}

int CVtxDoc::SerialNumber() const
{
    return Job().General().SerialNumber().Value();
}

QString CVtxDoc::DiagramCaption() const
{
    // Job 42 named Torre gives "Obra 00042 - Torre".
    return ToQString(
        TextPrintf(kDiagramCaptionText, SerialNumber(), Job().General().JobName().Value().c_str()));
}

void CVtxDoc::OnRefresh()
{
    emit Updated();
    emit ViewMenusChanged(CarCount(), WithCoordinator(), WithExternalCalls());
}

void CVtxDoc::AnnounceEquipment()
{
    emit EquipmentListChanged(WithCoordinator(), CarCount());
}

void CVtxDoc::NewJob(int number)
{
    m_document.NewJob(number);
    AnnounceEquipment();
}

bool CVtxDoc::Open(const QString& path)
{
    if (!m_document.Open(path.toStdString())) {
        return false;
    }
    AnnounceEquipment();
    // The path announced is the one the document now holds, not the argument.
    emit PathUsed(ToQString(m_document.PathName()));
    return true;
}

bool CVtxDoc::Save()
{
    return m_document.Save();
}

bool CVtxDoc::SaveAs()
{
    JobNumberDialog dialog(SerialNumber(), m_window);
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    if (!m_document.SaveAs(dialog.Number())) {
        // The job has its new number even when it could not be stored: the views show it.
        OnRefresh();
        return false;
    }
    return true;
}

bool CVtxDoc::SaveCopyIn()
{
    return m_document.SaveCopyIn();
}

bool CVtxDoc::SaveModified()
{
    return m_document.SaveModified();
}

void CVtxDoc::Close()
{
    // Closed() is emitted only when a job was open, so a second call does nothing.
    if (!m_document.IsOpen()) {
        return;
    }
    m_document.Close();
    emit Closed();
}

JobDocument::SendResult CVtxDoc::Send(int equipment)
{
    return m_document.Send(equipment);
}

JobDocument::ReceiveResult CVtxDoc::Receive(int equipment, bool& newJob)
{
    const bool wasOpen = m_document.IsOpen();
    // Read before Receive, which can replace the job. With job 120 open, receiving 120 leaves
    // newJob false and receiving 121 makes it true; with none open, wasOpen decides and the -1 is
    // not compared.
    const int number = wasOpen ? SerialNumber() : -1;
    newJob = false;
    const JobDocument::ReceiveResult result = m_document.Receive(equipment);
    if (result == JobDocument::ReceiveResult::Received) {
        // The open job takes the configuration only when the controller holds that job's number.
        newJob = !wasOpen || number != SerialNumber();
        AnnounceEquipment();
    }
    return result;
}

bool CVtxDoc::AskYesNo(const std::string& text)
{
    // The :: picks the free function; without it the name finds this one-argument member and the
    // call does not compile.
    return ::AskYesNo(m_window, DisplayText(text));
}

void CVtxDoc::ShowError(const std::string& text)
{
    ShowMessage(m_window, DisplayText(text), QMessageBox::Critical);
}

void CVtxDoc::ShowErrorReport(const ErrorReport& report)
{
    ErrorsDialog dialog(report, m_window);
    dialog.exec();
}

JobUi::SaveChoice CVtxDoc::AskSaveChanges(const std::string& title)
{
    QMessageBox box(QMessageBox::Warning, MessageCaption(),
                    DisplayText(StrPrintf(kSaveChangesText, title.c_str())),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, m_window);
    box.button(QMessageBox::Yes)->setText(QStringLiteral("&Sí"));
    box.button(QMessageBox::No)->setText(QStringLiteral("&No"));
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("Cancelar"));
    box.setDefaultButton(QMessageBox::Yes);
    // Only an explicit Yes or No gives Save or Discard; pressing Escape or closing the box counts
    // as Cancel.
    switch (box.exec()) {
    case QMessageBox::Yes:
        return SaveChoice::Save;
    case QMessageBox::No:
        return SaveChoice::Discard;
    default:
        return SaveChoice::Cancel;
    }
}

bool CVtxDoc::AskFolder(const std::string& title, std::string& folder)
{
    const QString chosen = QFileDialog::getExistingDirectory(m_window, DisplayText(title), CurrentFolder(),
                                                             QFileDialog::ShowDirsOnly);
    // On cancel, folder keeps what the caller had in it and the current folder does not change.
    if (chosen.isEmpty()) {
        return false;
    }
    UseFolder(chosen);
    folder = chosen.toStdString();
    return true;
}
