// Job files damaged in every way a disk, a mail program or an editor damages them: whatever the bytes,
// reading never fails hard, leaves every value within its limits, clears every changed flag, and keeps
// the values whose lines survived.

#include "document/JobFile.h"
#include "document/SectionStore.h"
#include "model/GeneralConfig.h"

#include "JobTreeSupport.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <random>

namespace {

const std::string kGeneral = "Configuración de obra\\Configuración general";

// A stored job with values everywhere different from the defaults, and its tree.
struct StoredJob
{
    std::unique_ptr<JobConfig> job;
    std::string bytes;
};

StoredJob MakeStoredJob(const TempFolder& folder, unsigned seed)
{
    StoredJob stored;
    stored.job = TestJob();
    std::mt19937 random(seed);
    SetNonDefaultValues(*stored.job, random);
    RecordingUi ui;
    const std::string path = folder.File("source.e73");
    EXPECT_TRUE(StoreJob(*stored.job, path, ui));
    stored.bytes = ReadBytes(path);
    return stored;
}

// Where the line of `item` ("key=value" in Windows-1252) ends in the stored file, past its line feed.
size_t LineEnd(const std::string& bytes, const ConfigItem& item)
{
    const std::string header = "[" + Utf8ToCp1252(item.Path().substr(1)) + "]\r\n";
    const size_t section = bytes.find(header);
    if (section == std::string::npos) {
        return std::string::npos;
    }
    std::string value = ValueText(item);
    if (value == "yes" || value == "no") {
        value = value == "yes" ? "SI" : "NO";
    } else if (value.front() == '\'') {
        value = value.substr(1, value.size() - 2);
    }
    const std::string line = "\n" + Utf8ToCp1252(item.Name() + "=" + value) + "\r\n";
    const size_t at = bytes.find(line, section + header.size() - 1);
    return at == std::string::npos ? at : at + line.size();
}

struct Result
{
    std::unique_ptr<JobConfig> job;
    RecordingUi ui{false};
    bool ok = false;
};

// Reads `bytes` into a tree whose values are all marked changed first.
std::unique_ptr<Result> Read(const TempFolder& folder, const std::string& bytes)
{
    auto result = std::make_unique<Result>();
    const std::string path = folder.File("damaged.e73");
    WriteBytes(path, bytes);
    result->job = TestJob();
    result->job->SetChanged(true);
    result->ok = LoadJob(*result->job, path, result->ui);
    return result;
}

// What every read must give, whatever the bytes.
void ExpectSound(const Result& result, const std::string& what)
{
    EXPECT_TRUE(result.job->IsValid()) << what;
    EXPECT_FALSE(result.job->IsChanged()) << what;
    // A question is asked exactly when the read failed, and the detail is not shown on No.
    EXPECT_EQ(result.ui.questions.size(), result.ok ? 0u : 1u) << what;
    EXPECT_TRUE(result.ui.reports.empty()) << what;
    EXPECT_TRUE(result.ui.errors.empty()) << what;
}

TEST(JobFileRobustness, RandomBytesGiveADefaultJob)
{
    TempFolder folder;
    std::mt19937 random(20240611);
    const std::vector<std::string> defaults = DefaultValues(Edition::BAS);
    for (int i = 0; i < 40; ++i) {
        std::string bytes(random() % 5000, '\0');
        for (char& c : bytes) {
            c = static_cast<char>(random());
        }
        auto result = Read(folder, bytes);
        ExpectSound(*result, "random case " + std::to_string(i));
        EXPECT_TRUE(result->ok);
        result->job->Link();
        EXPECT_EQ(Values(*result->job), defaults) << "random case " << i;
    }
}

TEST(JobFileRobustness, ATruncatedFileKeepsTheValuesBeforeTheCut)
{
    TempFolder folder;
    const StoredJob stored = MakeStoredJob(folder, 3);
    std::mt19937 random(99);
    std::vector<size_t> cuts = {0, 1, stored.bytes.size() - 1, stored.bytes.size() - 3};
    for (int i = 0; i < 30; ++i) {
        cuts.push_back(random() % stored.bytes.size());
    }
    // Where each value's line ends in the file, past its line feed.
    std::vector<const ConfigItem*> sources;
    std::vector<size_t> ends;
    ForEachValue(*stored.job, [&](ConfigItem& item) {
        sources.push_back(&item);
        ends.push_back(LineEnd(stored.bytes, item));
        ASSERT_NE(ends.back(), std::string::npos) << item.FullName();
    });
    for (size_t cut : cuts) {
        const std::string what = "cut at " + std::to_string(cut);
        auto result = Read(folder, stored.bytes.substr(0, cut));
        ExpectSound(*result, what);
        size_t index = 0;
        ForEachValue(*result->job, [&](ConfigItem& item) {
            const size_t i = index++;
            if (ends[i] <= cut) {
                EXPECT_EQ(ValueText(item), ValueText(*sources[i])) << what << ": " << item.FullName();
            }
        });
        EXPECT_EQ(index, sources.size());
    }
}

TEST(JobFileRobustness, BinaryNoiseInsideAFile)
{
    TempFolder folder;
    const StoredJob stored = MakeStoredJob(folder, 4);
    std::mt19937 random(4242);
    for (int i = 0; i < 25; ++i) {
        std::string bytes = stored.bytes;
        const int changes = 1 + static_cast<int>(random() % 40);
        for (int k = 0; k < changes; ++k) {
            const size_t at = random() % bytes.size();
            switch (random() % 4) {
            case 0:
                bytes[at] = '\0';
                break;
            case 1:
                bytes.insert(at, std::string(1 + random() % 8, '\0'));
                break;
            case 2:
                bytes[at] = static_cast<char>(random());
                break;
            default:
                bytes.erase(at, 1 + random() % 20);
                break;
            }
        }
        auto result = Read(folder, bytes);
        ExpectSound(*result, "noise case " + std::to_string(i));
    }
}

TEST(JobFileRobustness, AMegabyteLine)
{
    TempFolder folder;
    const std::string huge(1 << 20, 'x');
    struct Case
    {
        const char* what;
        std::string bytes;
        bool ok;
    };
    const std::string general = "[" + Utf8ToCp1252(kGeneral) + "]\r\n";
    const Case cases[] = {
        {"a huge text value", general + "Nombre de la obra=" + huge + "\r\nIdioma=1\r\n", false},
        {"a huge number", general + "Idioma=" + std::string(1 << 20, '1') + "\r\n", false},
        {"a huge key", general + huge + "=1\r\nIdioma=1\r\n", true},
        {"a huge header", "[" + huge + "]\r\nIdioma=1\r\n", true},
        {"a huge line without equals sign", general + huge + "\r\nIdioma=1\r\n", true},
    };
    for (const Case& c : cases) {
        auto result = Read(folder, c.bytes);
        ExpectSound(*result, c.what);
        EXPECT_EQ(result->ok, c.ok) << c.what;
    }
    // The report shows only what the read considers: the limit plus one character.
    auto text = Read(folder, cases[0].bytes);
    EXPECT_EQ(text->job->General().JobName().Value(), "Configuracion Vacía");
    ASSERT_EQ(text->ui.questions.size(), 1u);
    RecordingUi ui(true);
    auto job = TestJob();
    EXPECT_FALSE(LoadJob(*job, folder.File("damaged.e73"), ui));
    ASSERT_EQ(ui.reports.size(), 1u);
    EXPECT_EQ(ui.reports[0][0],
              "    Nombre de la obra - Texto '" + std::string(41, 'x') + "' demasiado largo.");
    EXPECT_EQ(job->General().ChildAs<ConfigInt>(GeneralConfig::kLanguage)->Value(), 1);
}

TEST(JobFileRobustness, FilesWithoutLineEndsOrWithOtherOnes)
{
    TempFolder folder;
    const StoredJob stored = MakeStoredJob(folder, 6);
    std::string noEnds, crOnly, lfOnly;
    for (char c : stored.bytes) {
        if (c != '\r' && c != '\n') {
            noEnds += c;
        }
        if (c != '\n') {
            crOnly += c;
        }
        if (c != '\r') {
            lfOnly += c;
        }
    }
    const std::vector<std::string> defaults = DefaultValues(Edition::BAS);
    for (const std::string* bytes : {&noEnds, &crOnly}) {
        // One long line that is no header: nothing is read.
        auto result = Read(folder, *bytes);
        ExpectSound(*result, "one line");
        EXPECT_TRUE(result->ok);
        result->job->Link();
        EXPECT_EQ(Values(*result->job), defaults);
    }
    auto lf = Read(folder, lfOnly);
    ExpectSound(*lf, "LF only");
    EXPECT_TRUE(lf->ok);
    EXPECT_EQ(Values(*lf->job), Values(*stored.job));
}

TEST(JobFileRobustness, AFileSavedAsUtf8AndCutInsideACharacter)
{
    // An editor that re-saved the file as UTF-8 turned every accented name into other bytes: those
    // sections and keys are unknown, the ones without accents still match.
    TempFolder folder;
    const std::string utf8 = "[Configuración de obra\\Configuración general]\r\n"
                             "Idioma=1\r\n"
                             "[Configuraci\xF3n de obra\\Configuraci\xF3n general]\r\n"
                             "Cantidad de paradas=20\r\n"
                             "Nombre de la obra=Ñandú";
    for (size_t cut : {utf8.size(), utf8.size() - 1, utf8.size() - 4}) {
        auto result = Read(folder, utf8.substr(0, cut));
        ExpectSound(*result, "UTF-8 cut at " + std::to_string(cut));
        EXPECT_EQ(result->job->General().StopCount().Value(), 20);
        EXPECT_EQ(result->job->General().ChildAs<ConfigInt>(GeneralConfig::kLanguage)->Value(), 0);
    }
    // The read bytes are Windows-1252: "Ñ" in UTF-8 is two characters, "Ã‘".
    auto whole = Read(folder, utf8);
    EXPECT_EQ(whole->job->General().JobName().Value(), "Ã‘andÃº");
    auto cut = Read(folder, utf8.substr(0, utf8.size() - 1));
    EXPECT_EQ(cut->job->General().JobName().Value(), "Ã‘andÃ");
}

} // namespace
