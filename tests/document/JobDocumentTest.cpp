// The job's life: new, open, save, the configuration sheet's changes, send and receive.

#include "JobTreeSupport.h"
#include "TempFolder.h"

#include "document/JobDevice.h"
#include "document/JobDocument.h"
#include "document/JobFile.h"
#include "model/CancelledCallsGroup.h"
#include "model/CarCancelledCallsGroup.h"
#include "model/CarControllerConfig.h"
#include "model/CoordinatorConfig.h"
#include "model/DoorAccessGroup.h"
#include "model/DoorGroup.h"
#include "model/GeneralConfig.h"
#include "model/JobLimits.h"
#include "support/StringTable.h"
#include "support/TV_StringExc.h"
#include "support/TextFormat.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>

namespace {

namespace fs = std::filesystem;

/// Records every question, message and dialog; answers as told.
class FakeUi : public JobUi
{
public:
    // The question is recorded before the answer is given, so a test can check both the wording
    // and the number of questions. One answer serves every question until the test changes it.
    bool AskYesNo(const std::string& text) override
    {
        questions.push_back(text);
        return answer;
    }
    void ShowError(const std::string& text) override { errors.push_back(text); }
    // Keeps the report's lines instead of the report, so a test can compare plain strings after
    // the call that showed it has returned.
    void ShowErrorReport(const ErrorReport& report) override { reports.push_back(report.Lines()); }
    SaveChoice AskSaveChanges(const std::string& title) override
    {
        saveQuestions.push_back(title);
        return saveChoice;
    }
    // An unset folder plays the user cancelling: the title is still recorded, false is returned
    // and `chosen` is left as it was.
    bool AskFolder(const std::string& title, std::string& chosen) override
    {
        folderTitles.push_back(title);
        if (!folder) {
            return false;
        }
        chosen = *folder;
        return true;
    }

    // With these defaults questions are answered Yes, a modified job is given up without saving
    // and the folder dialog is cancelled. A test sets only the answers it depends on.
    bool answer = true;
    SaveChoice saveChoice = SaveChoice::Discard;
    std::optional<std::string> folder;

    std::vector<std::string> questions;
    std::vector<std::string> errors;
    std::vector<std::vector<std::string>> reports;
    std::vector<std::string> saveQuestions;
    std::vector<std::string> folderTitles;
};

/// Stands for the device commands: records what is sent and fills a received tree as told.
class FakeDevice : public JobDevice
{
public:
    struct Sent
    {
        // The address alone is kept, so a test can tell whether the document's own tree or a copy
        // was sent. It must not be followed once the sent tree is gone.
        const JobConfig* job;
        int equipment;
    };

    bool SendConfiguration(const JobConfig& job, int equipment) override
    {
        sent.push_back({&job, equipment});
        return sendSucceeds;
    }
    // The tree is filled before the result is returned, also when the result is false. That lets a
    // test play a transfer that breaks off after values have already arrived.
    bool ReceiveConfiguration(JobConfig& job, int equipment) override
    {
        receivedFrom.push_back(equipment);
        // Calling an empty std::function throws std::bad_function_call, so a test that sets no
        // handler receives an untouched tree.
        if (onReceive) {
            onReceive(job);
        }
        return receiveSucceeds;
    }
    int JobNumber() const override { return jobNumber; }
    void SetJobNumber(int number) override { jobNumber = number; }

    bool sendSucceeds = true;
    bool receiveSucceeds = true;
    std::function<void(JobConfig&)> onReceive;
    // The start value is no job number used in these tests, so a check for 5 or 41 passes only
    // after the number was really set.
    int jobNumber = -1;
    std::vector<Sent> sent;
    std::vector<int> receivedFrom;
};

/// A definition whose default screen system fixes "Zona de puerta máxima" to yes, so that linking a
/// fresh tree changes a value.
const ProgramDefinition& DoorFixingDefinition()
{
    // Built on the first call and kept until the program ends, so the reference returned stays
    // valid for the documents that are given it.
    static const std::unique_ptr<ProgramDefinition> definition = [] {
        auto d = std::make_unique<ProgramDefinition>(Edition::BAS);
        // The literal is UTF-8 while the definition is loaded as Windows-1252, so it is converted
        // first. Without that the accented "máxima" would arrive as other bytes than the option's
        // name.
        d->LoadFromPlainText(
            Utf8ToCp1252("[SPantalla - PAS]\n000=A\n001=B\n"
                         "[SPantalla - Descripcion]\n000=Pantalla simple\n001=Pantalla doble\n"
                         "[SPantalla 000 - GrisadosPuerta]\n000=Zona de puerta máxima\n"
                         "[SPantalla 000 - GrisadosPuertaDefault]\n000=1\n"));
        return d;
    }();
    return *definition;
}

// Gives each test a folder, a user interface and a device of its own. Documents made here refer to
// these members, so they must not outlive the fixture; the tests hold them in local variables,
// which are destroyed first.
class JobDocumentTest : public ::testing::Test
{
protected:
    // The proposed number is static and shared by all documents. Without this reset a test would
    // start with the number an earlier test in the same process left behind.
    void SetUp() override { JobDocument::SetProposedJobNumber(0); }

    std::unique_ptr<JobDocument> MakeDocument(Edition edition = Edition::BAS)
    {
        // Uses the shared test definition of the edition; the other overload is for tests that
        // need linking to behave differently.
        return MakeDocument(edition, TestDefinition(edition));
    }
    std::unique_ptr<JobDocument> MakeDocument(Edition edition, const ProgramDefinition& definition)
    {
        auto document = std::make_unique<JobDocument>(edition, definition, m_ui, &m_device);
        // Must come before NewJob, which builds the path name from this folder.
        document->SetFolder(m_folder.Path().string());
        return document;
    }

    /// A job file numbered `number` in the test folder, stored by a document of its own.
    std::string StoredJob(int number, const std::string& name)
    {
        // A separate user interface keeps whatever the writer asks or reports out of m_ui, where
        // it would upset the exact comparisons. The writer also gets no device, so m_device keeps
        // its job number.
        FakeUi quiet;
        JobDocument writer(Edition::BAS, TestDefinition(Edition::BAS), quiet);
        writer.SetFolder(m_folder.Path().string());
        // As a side effect the shared proposed number moves on to the one after `number`, for
        // example to 42 for job 41.
        writer.NewJob(number);
        const std::string path = m_folder.File(name);
        // EXPECT is used because the ASSERT macros return without a value and so do not compile in
        // a function that returns a string.
        EXPECT_TRUE(writer.SaveTo(path));
        return path;
    }

    /// The configuration sheet: values changed in a clone, copied back, the flags recomputed.
    static void EditInSheet(JobDocument& document, const std::function<void(JobConfig&)>& edit)
    {
        // Clone gives its result as a more general type. Releasing it and wrapping the cast
        // pointer hands ownership over, so the copy is deleted exactly once.
        std::unique_ptr<JobConfig> copy(static_cast<JobConfig*>(document.Job().Clone().release()));
        edit(*copy);
        // The order matters: the flags are worked out from what the copying changed, so
        // recomputing them first would miss this edit.
        document.ApplyConfiguration(*copy);
        document.UpdateModifiedFlags();
    }

    // Builds the expected question from the same text constant the application has, so rewording
    // the text does not break the tests.
    static std::string CarQuestion(int car) { return StrPrintf(kCarNotModifiedText, car); }

    TempFolder m_folder;
    FakeUi m_ui;
    FakeDevice m_device;
};

TEST_F(JobDocumentTest, NewJobIsNamedAfterItsNumberAndProposesTheNext)
{
    auto document = MakeDocument();
    int refreshes = 0;
    document->SetRefreshHandler([&](JobDocument&) { ++refreshes; });
    document->NewJob(5);

    EXPECT_TRUE(document->IsOpen());
    // The number is padded to five digits, so 5 gives "Obra 00005". A job not yet stored carries
    // ".o73"; the edition's own extension comes with saving.
    EXPECT_EQ(document->PathName(), (m_folder.Path() / "Obra 00005.o73").string());
    EXPECT_EQ(document->Title(), "Obra 00005.o73");
    EXPECT_EQ(document->Job().General().SerialNumber().Value(), 5);
    EXPECT_EQ(JobDocument::ProposedJobNumber(), 6);
    EXPECT_EQ(m_device.JobNumber(), 5);
    EXPECT_FALSE(document->IsModified());
    EXPECT_EQ(refreshes, 1);
    // Index 0 is the coordinator and the higher ones are the car controllers, numbered as the cars
    // are.
    for (int m = 0; m < JobDocument::kEquipmentCount; ++m) {
        EXPECT_FALSE(document->IsControllerModified(m)) << m;
    }

    // The next "Nuevo" takes the proposed number when nobody enters another.
    document->NewDocument();
    EXPECT_EQ(document->Title(), "Obra 00006.o73");
    EXPECT_EQ(JobDocument::ProposedJobNumber(), 7);
}

TEST_F(JobDocumentTest, NewJobResetsAnEditedJobToItsDefaults)
{
    auto document = MakeDocument();
    document->NewJob(1);
    document->Job().General().StopCount().SetValue(7);
    document->Job().General().StopName(0).SetValue("PB");
    document->NewJob(2);
    EXPECT_EQ(document->Job().General().StopCount().Value(), 16);
    EXPECT_EQ(document->Job().General().StopName(0).Value(), "??");
    EXPECT_FALSE(document->Job().IsChanged());
}

TEST_F(JobDocumentTest, AFreshJobHoldsNoChangeEvenWhereLinkingSetADoorOption)
{
    auto document = MakeDocument(Edition::BAS, DoorFixingDefinition());
    document->NewJob(3);
    const auto& zone = document->Job().CarController(1).Door().ChildRef<ConfigBool>(DoorGroup::kMaxDoorZone);
    // Shows that linking really turned the option on. Without this the next check would prove
    // nothing, as there would have been no change to clear.
    EXPECT_TRUE(zone.Value());
    EXPECT_FALSE(document->Job().IsChanged());

    // The sheet closed without a change marks no controller, so sending car 1 still asks.
    EditInSheet(*document, [](JobConfig&) {});
    for (int m = 0; m < JobDocument::kEquipmentCount; ++m) {
        EXPECT_FALSE(document->IsControllerModified(m)) << m;
    }
    m_ui.answer = false;
    // Declined shows that the question was asked and answered No. Had the changed door option
    // counted as an edit of car 1, the job would have been sent without asking.
    EXPECT_EQ(document->Send(1), JobDocument::SendResult::Declined);
    EXPECT_EQ(m_ui.questions, std::vector<std::string>{CarQuestion(1)});
}

/// The full names of the values marked changed at or below `item`, in tree order.
void CollectChanged(const ConfigItem& item, std::vector<std::string>& names)
{
    // Only values are listed. A group's own flag is not looked at; its children are visited in
    // index order, so the names come out car by car and can be compared with an ordered list.
    if (item.Kind() != ConfigKind::Group) {
        if (item.IsChanged()) {
            names.push_back(item.FullName());
        }
        return;
    }
    const auto& group = static_cast<const ConfigGroup&>(item);
    for (int i = 0; i < group.ChildCount(); ++i) {
        CollectChanged(*group.Child(i), names);
    }
}

TEST_F(JobDocumentTest, OpeningMarksExactlyTheValuesTheLinkingStepChanged)
{
    // A job stored where no screen system fixes a door option: "Zona de puerta máxima" is off in every
    // car. The fixing definition turns it on in the cars up to "Cantidad de cabinas" (3), and only there:
    // car 4 keeps it off.
    const std::string path = m_folder.File("Obra 00008.e73");
    {
        // The writer lives only in this block and uses the plain test definition, so the option is
        // stored as off. The document below then has something to change when it links.
        FakeUi quiet;
        JobDocument writer(Edition::BAS, TestDefinition(Edition::BAS), quiet);
        writer.NewJob(8);
        // The expectations below count on three cars. If the default changed, the test stops here
        // instead of failing later with a misleading list.
        ASSERT_EQ(writer.Job().General().CarCount().Value(), 3);
        for (int car = 1; car <= 4; ++car) {
            ASSERT_FALSE(
                writer.Job().CarController(car).Door().ChildRef<ConfigBool>(DoorGroup::kMaxDoorZone).Value());
        }
        ASSERT_TRUE(writer.SaveTo(path));
    }

    auto document = MakeDocument(Edition::BAS, DoorFixingDefinition());
    ASSERT_TRUE(document->Open(path));
    std::vector<std::string> expected;
    for (int car = 1; car <= 3; ++car) {
        const auto& zone =
            document->Job().CarController(car).Door().ChildRef<ConfigBool>(DoorGroup::kMaxDoorZone);
        EXPECT_TRUE(zone.Value()) << car;
        // Cars are added in rising order, the order CollectChanged walks the tree. The comparison
        // therefore fails for a missing mark as well as for an extra one, such as car 4 or an
        // unrelated value.
        expected.push_back(zone.FullName());
    }
    std::vector<std::string> changed;
    CollectChanged(document->Job(), changed);
    EXPECT_EQ(changed, expected);
    // The marks on single values and the document's modified flag are separate: what linking
    // changes is marked in the tree, yet the user is not asked to save a job he only opened.
    EXPECT_FALSE(document->IsModified());

    // Storing the job clears the marks.
    ASSERT_TRUE(document->SaveTo(path));
    EXPECT_FALSE(document->Job().IsChanged());
}

TEST_F(JobDocumentTest, OpeningAJobProposesTheNumberAfterIts)
{
    const std::string path = StoredJob(41, "Obra 00041.o73");
    auto document = MakeDocument();
    ASSERT_TRUE(document->Open(path));

    EXPECT_EQ(JobDocument::ProposedJobNumber(), 42);
    EXPECT_EQ(document->PathName(), path);
    EXPECT_EQ(document->Title(), "Obra 00041.o73");
    EXPECT_EQ(m_device.JobNumber(), 41);
    EXPECT_FALSE(document->IsModified());
    for (int m = 0; m < JobDocument::kEquipmentCount; ++m) {
        // Opposite to a new job: after opening, each controller counts as modified, because
        // nothing tells whether the equipment already holds this configuration. Sending then asks
        // no question.
        EXPECT_TRUE(document->IsControllerModified(m)) << m;
    }
    EXPECT_TRUE(m_ui.errors.empty());
}

TEST_F(JobDocumentTest, AFileThatCannotBeOpenedLeavesTheOpenJob)
{
    auto document = MakeDocument();
    document->NewJob(8);
    const std::string missing = m_folder.File("missing.e73");
    EXPECT_FALSE(document->Open(missing));
    EXPECT_EQ(m_ui.errors, std::vector<std::string>{StrPrintf(kCannotOpenJobText, missing.c_str())});
    EXPECT_EQ(document->Title(), "Obra 00008.o73");
    // Still the number after job 8; the failed open did not touch the proposal.
    EXPECT_EQ(JobDocument::ProposedJobNumber(), 9);
}

TEST_F(JobDocumentTest, AFileThatIsNoJobFileAtAllIsRefusedAndAnEmptyOneIsANewJob)
{
    auto document = MakeDocument();
    document->NewJob(8);
    // Nine serves as a marker. A new or freshly read tree would show the default 16, so finding 9
    // later proves that the open job was left alone.
    document->Job().General().StopCount().SetValue(9);
    std::string noise;
    for (int i = 0; i < 65536; ++i) {
        // The remainder lies between 0 and 250, so the bytes run from 1 to 251: i = 0 gives 14 and
        // i = 1 gives 152. The largest product, 65535 * 7919 = 518971665, still fits a 32-bit int.
        noise += static_cast<char>((i * 7919 + 13) % 251 + 1); // no NUL, no "[" line of a section
    }
    // The formula also yields the code of "[", and one at the start of a line could pass for a
    // section header, so they are all taken out.
    std::erase(noise, '[');
    // The two short cases hold NUL characters, so their strings are built with an explicit length.
    // From the literal alone the UTF-16 one would end after "[", three bytes instead of twelve.
    const struct
    {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"ruido.e73", noise},
        {"utf16.e73", std::string("\xFF\xFE[\0S\0]\0\r\0\n\0", 12)},
        {"nul.e73", std::string("[Configuración de obra]\r\nProducto=VTX73\0\r\n", 42)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = m_folder.File(c.name);
        WriteBytes(path, c.bytes);
        // Cleared for each case, since the check below wants exactly one message, with this file's
        // path.
        m_ui.errors.clear();
        EXPECT_FALSE(document->Open(path));
        EXPECT_EQ(m_ui.errors, std::vector<std::string>{StrPrintf(kNotAJobFileText, path.c_str())});
        EXPECT_EQ(document->Job().General().StopCount().Value(), 9) << "the open job was replaced";
    }
    const std::string empty = m_folder.File("vacia.e73");
    WriteBytes(empty, "");
    // An empty file is not refused like the cases above; it opens and replaces the job with the
    // nine stops.
    EXPECT_TRUE(document->Open(empty));
}

TEST_F(JobDocumentTest, AForeignHeaderRefusesOnlyAFileReadWithoutErrors)
{
    auto document = MakeDocument();
    document->NewJob(8);
    document->Job().General().StopCount().SetValue(9);

    const std::string foreign = m_folder.File("foreign.o73");
    // The section header is the right one and only the product differs, so the refusal comes from
    // the product check and not from the check for a job file.
    WriteBytes(foreign, Utf8ToCp1252("[Configuración de obra]\r\nProducto=OTRO\r\n\r\n"));
    EXPECT_FALSE(document->Open(foreign));
    EXPECT_EQ(m_ui.errors, std::vector<std::string>{kForeignProductText});
    EXPECT_EQ(document->Job().General().StopCount().Value(), 9) << "the open job was replaced";
    EXPECT_EQ(document->Title(), "Obra 00008.o73");

    // With a malformed value as well the read counts as failed, and the job opens with its defaults.
    m_ui.errors.clear();
    WriteBytes(foreign, Utf8ToCp1252("[Configuración de obra]\r\nProducto=OTRO\r\n\r\n"
                                     "[Configuración de obra\\Configuración general]\r\n"
                                     "Cantidad de paradas=41\r\nNúmero de serie=77\r\n\r\n"));
    ASSERT_TRUE(document->Open(foreign));
    EXPECT_TRUE(m_ui.errors.empty());
    // Exactly one question must exist before its text is read; without the ASSERT an empty list
    // would be indexed.
    ASSERT_EQ(m_ui.questions.size(), 1u);
    EXPECT_EQ(m_ui.questions[0], TextPrintf(34534, foreign.c_str()));
    EXPECT_EQ(m_ui.reports.size(), 1u) << "the detail is shown on Yes";
    // The 41 is rejected and the default 16 remains, not the 9 of the job open before, so nothing
    // of the old job shines through. The valid serial number 77 from the same section is still
    // taken, and the proposal follows it to 78.
    EXPECT_EQ(document->Job().General().StopCount().Value(), 16);
    EXPECT_EQ(document->Job().General().SerialNumber().Value(), 77);
    EXPECT_EQ(JobDocument::ProposedJobNumber(), 78);
}

TEST_F(JobDocumentTest, SavingUsesTheEditionsExtension)
{
    const struct
    {
        Edition edition;
        const char* fileName;
    } cases[] = {
        {Edition::BAS, "Obra 00005.e73"}, {Edition::HV, "Obra 00005.a73"}, {Edition::MDX, "Obra 00005.d73"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(EditionName(c.edition));
        // A new folder for each edition, because the check below expects to find one file only.
        TempFolder folder;
        JobDocument document(c.edition, TestDefinition(c.edition), m_ui, &m_device);
        document.SetFolder(folder.Path().string());
        document.NewJob(5);
        // A new job is unmodified, so without this the later check that saving clears the flag
        // would pass on its own.
        document.SetModifiedFlag();
        ASSERT_TRUE(document.Save());

        EXPECT_EQ(folder.Names(), std::vector<std::string>{c.fileName});
        EXPECT_EQ(document.PathName(), folder.File(c.fileName));
        EXPECT_EQ(document.Title(), c.fileName);
        EXPECT_FALSE(document.IsModified());

        // Reads the file back through a second document with no device, so the comparison covers
        // what was really stored and not what the first document still holds in memory.
        JobDocument reader(c.edition, TestDefinition(c.edition), m_ui);
        ASSERT_TRUE(reader.Open(folder.File(c.fileName)));
        EXPECT_EQ(Values(reader.Job()), Values(document.Job()));
    }
}

TEST_F(JobDocumentTest, SaveAsStoresUnderTheNewNumber)
{
    auto document = MakeDocument();
    document->NewJob(5);
    // The new number goes to the file name, the serial number and the device alike. Job 5 was
    // never stored, so the folder holds the file for 12 alone.
    ASSERT_TRUE(document->SaveAs(12));
    EXPECT_EQ(m_folder.Names(), std::vector<std::string>{"Obra 00012.e73"});
    EXPECT_EQ(document->Title(), "Obra 00012.e73");
    EXPECT_EQ(document->Job().General().SerialNumber().Value(), 12);
    EXPECT_EQ(m_device.JobNumber(), 12);
}

TEST_F(JobDocumentTest, SaveCopyInAsksForTheFolderAndKeepsThePath)
{
    auto document = MakeDocument();
    document->NewJob(5);
    const std::string path = document->PathName();

    EXPECT_FALSE(document->SaveCopyIn()) << "cancelled";
    // The title already names the file with the edition's extension, although the document itself
    // is still called "Obra 00005.o73".
    EXPECT_EQ(m_ui.folderTitles, std::vector<std::string>{LoadText(20000) + "Obra 00005.e73"});
    EXPECT_TRUE(m_folder.Names().empty());

    TempFolder other;
    m_ui.folder = other.Path().string();
    ASSERT_TRUE(document->SaveCopyIn());
    EXPECT_EQ(other.Names(), std::vector<std::string>{"Obra 00005.e73"});
    // A copy leaves the document where it was, so a later Save does not write into the folder
    // chosen for the copy.
    EXPECT_EQ(document->PathName(), path);
}

TEST_F(JobDocumentTest, AFileThatCannotBeWrittenIsNotStored)
{
    auto document = MakeDocument();
    // The folder does not exist and saving does not create it, which makes the write fail without
    // depending on access rights.
    document->SetFolder((m_folder.Path() / "no such folder").string());
    document->NewJob(5);
    document->SetModifiedFlag();
    const std::string path = document->PathName();
    EXPECT_FALSE(document->Save());
    EXPECT_EQ(m_ui.errors, std::vector<std::string>{kCannotOpenFileText});
    EXPECT_EQ(document->PathName(), path);
    // The flag must survive a failed save; otherwise closing the job would no longer ask and the
    // changes would be lost.
    EXPECT_TRUE(document->IsModified());
}

TEST_F(JobDocumentTest, SendingAFreshCoordinatorAsksAndAfterOpeningDoesNot)
{
    auto document = MakeDocument();
    document->NewJob(5);

    m_ui.answer = false;
    // Equipment 0 is the coordinator, which has a question text of its own. Declining must end the
    // send before the device is called.
    EXPECT_EQ(document->Send(0), JobDocument::SendResult::Declined);
    EXPECT_EQ(m_ui.questions, std::vector<std::string>{kCoordinatorNotModifiedText});
    EXPECT_TRUE(m_device.sent.empty());

    m_ui.answer = true;
    EXPECT_EQ(document->Send(0), JobDocument::SendResult::Sent);
    ASSERT_EQ(m_device.sent.size(), 1u);
    EXPECT_EQ(m_device.sent[0].job, &document->Job()) << "the document's own tree is sent";
    EXPECT_EQ(m_device.sent[0].equipment, 0);

    m_ui.questions.clear();
    // The stored job is opened in the same document. Opening marks the controllers as modified, so
    // the second send goes out with no question.
    ASSERT_TRUE(document->Open(StoredJob(9, "nine.e73")));
    EXPECT_EQ(document->Send(0), JobDocument::SendResult::Sent);
    EXPECT_TRUE(m_ui.questions.empty());
    EXPECT_EQ(m_device.sent.size(), 2u);
}

TEST_F(JobDocumentTest, EditingOnlyCarTwoAsksBeforeSendingCarThree)
{
    auto document = MakeDocument();
    document->NewJob(5);
    EditInSheet(*document, [](JobConfig& job) {
        job.CarController(2).ChildRef<ConfigInt>(CarControllerConfig::kCarSpeed).SetValue(90);
        // Changes in the general configuration mark no controller.
        job.General().JobName().SetValue("Torre");
    });
    EXPECT_TRUE(document->IsModified());
    for (int m = 0; m < JobDocument::kEquipmentCount; ++m) {
        // True for index 2 alone: the edit in car 2 must not spill over to the coordinator or to
        // the other cars.
        EXPECT_EQ(document->IsControllerModified(m), m == 2) << m;
    }

    m_ui.answer = false;
    EXPECT_EQ(document->Send(3), JobDocument::SendResult::Declined);
    EXPECT_EQ(m_ui.questions, std::vector<std::string>{CarQuestion(3)});
    m_ui.questions.clear();
    EXPECT_EQ(document->Send(2), JobDocument::SendResult::Sent);
    EXPECT_TRUE(m_ui.questions.empty());
    ASSERT_EQ(m_device.sent.size(), 1u);
    EXPECT_EQ(m_device.sent[0].equipment, 2);
}

TEST_F(JobDocumentTest, AnInvalidJobIsNotSentAndTheJobIsNotCorrected)
{
    auto document = MakeDocument();
    document->NewJob(5);
    // A new job has three cars, and three cars need the coordinator, so switching it off makes the
    // job invalid.
    EditInSheet(*document, [](JobConfig& job) { job.General().WithCoordinator().SetValue(false); });

    EXPECT_EQ(document->Send(1), JobDocument::SendResult::Invalid);
    EXPECT_TRUE(m_device.sent.empty());
    // Car 1 is unmodified and would normally lead to the question. That none was asked shows that
    // validation comes first.
    EXPECT_TRUE(m_ui.questions.empty());
    ASSERT_EQ(m_ui.reports.size(), 1u);
    EXPECT_EQ(m_ui.reports[0], (std::vector<std::string>{LoadText(34500), LoadText(34502)}));
    EXPECT_EQ(m_ui.errors, std::vector<std::string>{LoadText(34000)});
    EXPECT_FALSE(document->Job().General().WithCoordinator().Value()) << "only the copy was corrected";
}

TEST_F(JobDocumentTest, ADeviceFailureOrExceptionEndsTheSend)
{
    auto document = MakeDocument();
    // An opened job is used so that no question stands between Send and the device.
    ASSERT_TRUE(document->Open(StoredJob(9, "nine.e73")));
    m_device.sendSucceeds = false;
    EXPECT_EQ(document->Send(1), JobDocument::SendResult::Failed);

    struct ThrowingDevice : FakeDevice
    {
        // Throws out of the device call; Send has to catch it, show its text and report Failed,
        // the same result as for a plain false.
        bool SendConfiguration(const JobConfig&, int) override { throw TV_StringExc("puerto cerrado"); }
    } throwing;
    document->SetDevice(&throwing);
    EXPECT_EQ(document->Send(1), JobDocument::SendResult::Failed);
    // The exception's text is the only message, so the first send, where the device merely
    // returned false, showed none of its own.
    EXPECT_EQ(m_ui.errors, std::vector<std::string>{"puerto cerrado"});
}

// A controller that reports job `jobNumber` with 10 stops and, for every stop, non-default names and stop
// options; a car controller does not know about the coordinator.
void ReceiveTenStops(JobConfig& job, FakeDevice& device, int jobNumber, bool withoutCoordinator = false)
{
    GeneralConfig& general = job.General();
    general.SerialNumber().SetValue(jobNumber);
    general.StopCount().SetValue(10);
    if (withoutCoordinator) {
        general.WithCoordinator().SetValue(false);
    }
    // All kMaxStops entries are filled, not just the ten in use, so that a test can see which ones
    // above the tenth the document resets.
    for (int j = 0; j < kMaxStops; ++j) {
        general.StopName(j).SetValue("AB");
    }
    CarControllerConfig& car = job.CarController(1);
    for (int j = 0; j < kMaxStops; ++j) {
        for (int list :
             {CarControllerConfig::kCancelledCallsGroup, CarControllerConfig::kCancelledCallsAlone}) {
            auto& calls = car.ChildRef<ConfigGroup>(list).ChildRef<ConfigGroup>(j);
            for (int k = 0; k < calls.ChildCount(); ++k) {
                calls.ChildRef<ConfigBool>(k).SetValue(true);
            }
        }
        auto& access =
            car.ChildRef<ConfigGroup>(CarControllerConfig::kEnabledAccesses).ChildRef<ConfigGroup>(j);
        // Both doors get the opposite of their defaults, so a received stop and a reset one can be
        // told apart.
        access.ChildRef<ConfigBool>(DoorAccessGroup::kPrimaryDoor).SetValue(false);
        access.ChildRef<ConfigBool>(DoorAccessGroup::kSecondaryDoor).SetValue(true);
        auto& coordinator = job.Coordinator().ChildRef<ConfigGroup>(CoordinatorConfig::kCancelledCalls);
        // Up and down are cleared for every stop, the end stops included, so any true found after
        // receiving was set by the document.
        coordinator.ChildRef<ConfigGroup>(j).ChildRef<ConfigBool>(CancelledCallsGroup::kUp).SetValue(false);
        coordinator.ChildRef<ConfigGroup>(j).ChildRef<ConfigBool>(CancelledCallsGroup::kDown).SetValue(false);
    }
    // The device reports the same number as the serial number in the tree, so both say alike
    // whether this is the open job or another.
    device.jobNumber = jobNumber;
}

TEST_F(JobDocumentTest, ReceivingTenStopsFromCarOneResetsWhatLiesAbove)
{
    auto document = MakeDocument();
    document->NewJob(5);
    int refreshes = 0;
    document->SetRefreshHandler([&](JobDocument& d) {
        ++refreshes;
        // The handler must see the finished state: the modified flag is set before the refresh,
        // not after it.
        EXPECT_TRUE(d.IsModified());
    });
    m_device.onReceive = [&](JobConfig& job) { ReceiveTenStops(job, m_device, 5, true); };

    ASSERT_EQ(document->Receive(1), JobDocument::ReceiveResult::Received);
    EXPECT_EQ(m_device.receivedFrom, std::vector<int>{1});
    EXPECT_EQ(refreshes, 1);
    EXPECT_TRUE(m_ui.saveQuestions.empty()) << "the same job takes the configuration";

    const JobConfig& job = document->Job();
    const CarControllerConfig& car = job.CarController(1);
    for (int j = 0; j < kMaxStops; ++j) {
        SCOPED_TRACE("stop " + std::to_string(j));
        const bool received = j < 10;
        EXPECT_EQ(job.General().StopName(j).Value(), received ? "AB" : "??");
        const auto& calls =
            car.ChildRef<ConfigGroup>(CarControllerConfig::kCancelledCallsAlone).ChildRef<ConfigGroup>(j);
        const auto& battery =
            car.ChildRef<ConfigGroup>(CarControllerConfig::kCancelledCallsGroup).ChildRef<ConfigGroup>(j);
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(calls.ChildRef<ConfigBool>(k).Value(), received);
            EXPECT_EQ(battery.ChildRef<ConfigBool>(k).Value(), received);
        }
        const auto& access =
            car.ChildRef<ConfigGroup>(CarControllerConfig::kEnabledAccesses).ChildRef<ConfigGroup>(j);
        EXPECT_EQ(access.ChildRef<ConfigBool>(DoorAccessGroup::kPrimaryDoor).Value(), !received);
        EXPECT_EQ(access.ChildRef<ConfigBool>(DoorAccessGroup::kSecondaryDoor).Value(), received);
    }
    // Three cars work with a coordinator, whatever the car controller said.
    EXPECT_TRUE(job.General().WithCoordinator().Value());
    EXPECT_TRUE(document->IsModified());
    for (int m = 0; m < JobDocument::kEquipmentCount; ++m) {
        // Only the controller just read counts as modified, even though values outside car 1 were
        // taken over too.
        EXPECT_EQ(document->IsControllerModified(m), m == 1) << m;
    }
    EXPECT_EQ(document->Title(), "Obra 00005.o73");
}

TEST_F(JobDocumentTest, ReceivingTheCoordinatorMarksTheEndStopsCalls)
{
    auto document = MakeDocument();
    document->NewJob(5);
    m_device.onReceive = [&](JobConfig& job) { ReceiveTenStops(job, m_device, 5); };
    ASSERT_EQ(document->Receive(0), JobDocument::ReceiveResult::Received);

    const auto& calls =
        document->Job().Coordinator().ChildRef<ConfigGroup>(CoordinatorConfig::kCancelledCalls);
    for (int j = 0; j < kMaxStops; ++j) {
        const auto& stop = calls.ChildRef<ConfigGroup>(j);
        // The top stop has no upward call and the bottom one no downward call, so they are marked
        // as cancelled: up at index 9, the last of ten, and down at index 0.
        EXPECT_EQ(stop.ChildRef<ConfigBool>(CancelledCallsGroup::kUp).Value(), j == 9) << j;
        EXPECT_EQ(stop.ChildRef<ConfigBool>(CancelledCallsGroup::kDown).Value(), j == 0) << j;
    }
    // The car controller's lists are left as the controller gave them.
    const auto& car = document->Job().CarController(1);
    // Stop 20 lies above the ten in use. Receiving from car 1 would have reset it; receiving from
    // the coordinator does not touch the car's list.
    EXPECT_TRUE(car.ChildRef<ConfigGroup>(CarControllerConfig::kCancelledCallsAlone)
                    .ChildRef<ConfigGroup>(20)
                    .ChildRef<ConfigBool>(0)
                    .Value());
    EXPECT_TRUE(document->IsControllerModified(0));
}

TEST_F(JobDocumentTest, ReceivingAnotherJobClosesTheOpenOneAfterAskingToSave)
{
    auto document = MakeDocument();
    document->NewJob(5);
    // Without the flag the open job would be closed without a question and nothing would be
    // stored.
    document->SetModifiedFlag();
    m_ui.saveChoice = JobUi::SaveChoice::Save;
    m_device.onReceive = [&](JobConfig& job) { ReceiveTenStops(job, m_device, 9); };

    ASSERT_EQ(document->Receive(2), JobDocument::ReceiveResult::Received);
    // The question names the file the Yes writes.
    EXPECT_EQ(m_ui.saveQuestions, std::vector<std::string>{"Obra 00005.e73"});
    EXPECT_EQ(m_folder.Names(), std::vector<std::string>{"Obra 00005.e73"}) << "the old job was stored";
    EXPECT_EQ(document->Title(), "Obra 00009.o73");
    EXPECT_EQ(document->Job().General().SerialNumber().Value(), 9);
    EXPECT_EQ(document->Job().General().StopCount().Value(), 10);
    EXPECT_EQ(m_device.JobNumber(), 9);
    EXPECT_TRUE(document->IsModified());
    for (int m = 0; m < JobDocument::kEquipmentCount; ++m) {
        // The mark follows the equipment the job was read from. The handler fills the options of
        // car 1, yet only car 2, the one asked for, is marked.
        EXPECT_EQ(document->IsControllerModified(m), m == 2) << m;
    }
}

TEST_F(JobDocumentTest, ReceivingAnotherJobWithoutSavingStoresNothing)
{
    // Cancel has the same effect as Discard here: the received job still replaces the open one.
    // This differs from SaveModified, where Cancel returns false.
    for (JobUi::SaveChoice choice : {JobUi::SaveChoice::Discard, JobUi::SaveChoice::Cancel}) {
        auto document = MakeDocument();
        document->NewJob(5);
        document->SetModifiedFlag();
        m_ui.saveChoice = choice;
        m_device.onReceive = [&](JobConfig& job) { ReceiveTenStops(job, m_device, 9); };
        ASSERT_EQ(document->Receive(1), JobDocument::ReceiveResult::Received);
        EXPECT_EQ(document->Title(), "Obra 00009.o73");
        EXPECT_TRUE(m_folder.Names().empty());
    }
}

TEST_F(JobDocumentTest, AJobThatCannotBeStoredIsNotGivenUpForAReceivedOne)
{
    auto document = MakeDocument();
    document->SetFolder((m_folder.Path() / "no such folder").string());
    document->NewJob(5);
    document->SetModifiedFlag();
    m_ui.saveChoice = JobUi::SaveChoice::Save;
    m_device.onReceive = [&](JobConfig& job) { ReceiveTenStops(job, m_device, 9); };

    // The user chose to save and the write failed, so the received job is dropped. The serial
    // number stays 5 and the stop count 16 instead of becoming 9 and 10.
    EXPECT_EQ(document->Receive(1), JobDocument::ReceiveResult::Kept);
    EXPECT_EQ(document->Job().General().SerialNumber().Value(), 5);
    EXPECT_EQ(document->Job().General().StopCount().Value(), 16);
    EXPECT_TRUE(document->IsModified());
}

TEST_F(JobDocumentTest, ReceivingWithoutAnOpenJobCreatesOne)
{
    auto document = MakeDocument();
    // A number unlike the received 9 separates the two steps: the job is first created as 30,
    // which moves the proposal to 31, and then takes the received number, which leaves the
    // proposal alone.
    JobDocument::SetProposedJobNumber(30);
    m_device.onReceive = [&](JobConfig& job) { ReceiveTenStops(job, m_device, 9); };
    ASSERT_EQ(document->Receive(1), JobDocument::ReceiveResult::Received);
    EXPECT_TRUE(document->IsOpen());
    EXPECT_TRUE(m_ui.saveQuestions.empty());
    EXPECT_EQ(document->Title(), "Obra 00009.o73");
    EXPECT_EQ(JobDocument::ProposedJobNumber(), 31) << "the new job took the proposed number first";
}

TEST_F(JobDocumentTest, AnInvalidOrFailedReceiveTakesNothingOver)
{
    auto document = MakeDocument();
    document->NewJob(5);
    // A snapshot of all values, compared after both attempts, so one value taken over from either
    // would show.
    const std::vector<std::string> before = Values(document->Job());

    // A value out of range is corrected, but the configuration still counts as invalid.
    m_device.onReceive = [&](JobConfig& job) {
        job.CarController(1).ChildRef<ConfigInt>(CarControllerConfig::kCarSpeed).SetValue(5);
        m_device.jobNumber = 5;
    };
    EXPECT_EQ(document->Receive(1), JobDocument::ReceiveResult::Invalid);
    EXPECT_EQ(m_ui.errors, std::vector<std::string>{LoadText(34001)});

    // The data would be accepted this time, but the transfer fails after the tree was filled. The
    // open job stays unchanged only because receiving works on a tree of its own.
    m_device.onReceive = [&](JobConfig& job) { ReceiveTenStops(job, m_device, 5); };
    m_device.receiveSucceeds = false;
    EXPECT_EQ(document->Receive(1), JobDocument::ReceiveResult::Failed);

    EXPECT_EQ(Values(document->Job()), before);
    EXPECT_FALSE(document->IsModified());
    EXPECT_FALSE(document->IsControllerModified(1));
}

TEST_F(JobDocumentTest, SaveModifiedAsksOnlyForAModifiedJob)
{
    auto document = MakeDocument();
    EXPECT_TRUE(document->SaveModified()) << "no job open";
    document->NewJob(5);
    // True means that the caller may go on, not that something was written. An unmodified job
    // gives it without a question.
    EXPECT_TRUE(document->SaveModified());
    EXPECT_TRUE(m_ui.saveQuestions.empty());

    document->SetModifiedFlag();
    m_ui.saveChoice = JobUi::SaveChoice::Cancel;
    EXPECT_FALSE(document->SaveModified());
    m_ui.saveChoice = JobUi::SaveChoice::Discard;
    // Discard lets the caller go on but does not clear the modified flag, which is why the next
    // call asks again.
    EXPECT_TRUE(document->SaveModified());
    EXPECT_TRUE(m_folder.Names().empty());
    m_ui.saveChoice = JobUi::SaveChoice::Save;
    EXPECT_TRUE(document->SaveModified());
    EXPECT_EQ(m_folder.Names(), std::vector<std::string>{"Obra 00005.e73"});
    // Three questions for Cancel, Discard and Save; the two earlier calls, with no job and with an
    // unmodified one, added none.
    EXPECT_EQ(m_ui.saveQuestions.size(), 3u);
}

TEST_F(JobDocumentTest, EverySaveTellsWhereTheFileWent)
{
    auto document = MakeDocument();
    std::vector<std::string> saved;
    // The handler receives the full path actually written, which can differ from the document's
    // name before saving.
    document->SetSavedHandler([&saved](const std::string& path) { saved.push_back(path); });
    document->NewJob(5);
    EXPECT_EQ(document->SaveFileName(), "Obra 00005.e73"); // named ".o73", stored as the edition's

    document->SetModifiedFlag();
    m_ui.saveChoice = JobUi::SaveChoice::Save;
    ASSERT_TRUE(document->SaveModified()); // the close question's Yes
    // The second stored path comes from SaveAs, so the handler is told on this way too and not
    // only from the close question.
    ASSERT_TRUE(document->SaveAs(6));
    m_ui.saveChoice = JobUi::SaveChoice::Discard;
    document->SetModifiedFlag();
    ASSERT_TRUE(document->SaveModified()); // No: nothing written, nothing told
    EXPECT_EQ(saved,
              (std::vector<std::string>{m_folder.File("Obra 00005.e73"), m_folder.File("Obra 00006.e73")}));

    // A save that fails tells nothing.
    document->SetPathName(m_folder.File("no/such/folder/Obra 00006.e73"));
    EXPECT_FALSE(document->Save());
    EXPECT_EQ(saved.size(), 2u);
}

} // namespace
