/*
 * Exercises LoadJob, StoreJob and CheckHeader on real files in a temporary folder, with a
 * RecordingUi that answers the question and keeps what the user would have seen. The load tests go
 * from section, key and value through FileWith to bytes, and LoadBytes writes these and reads them
 * into a fresh tree; the store tests go from a tree to a file and look at its bytes or at the
 * SectionStore read back. Literals here are UTF-8 while the file is Windows-1252, so expected raw
 * bytes are escaped or converted with Utf8ToCp1252. Defaults and randomly chosen non-default
 * values serve as the two reference states, so that a value that was lost can be told from one
 * that was read.
 */
#include "document/JobFile.h"
#include "document/AtomicFile.h"
#include "document/SectionStore.h"
#include "model/CarControllerConfig.h"
#include "model/GeneralConfig.h"

#include "JobTreeSupport.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

namespace {

const std::string kRoot = "Configuración de obra";
// A section is named by the names of the groups from the root down, joined with backslashes; the
// tests append further group names to this in the same way.
const std::string kGeneral = kRoot + "\\Configuración general";

// A job file holding the given sections, written as the program writes them.
std::string FileWith(const std::vector<std::tuple<std::string, std::string, std::string>>& lines)
{
    SectionStore store;
    // The order of the lines given here does not reach the file, since the store writes sections
    // and keys in byte order.
    for (const auto& [section, key, value] : lines) {
        store.Put(section, key, value);
    }
    return store.ToBytes();
}

struct Loaded
{
    std::unique_ptr<JobConfig> job;
    RecordingUi ui;
    bool ok = false;
    // Kept because the question quotes the path, so expected texts are built from it.
    std::string path;
};

// Loads `bytes` as a job file of `edition` through a fresh tree.
std::unique_ptr<Loaded> LoadBytes(const TempFolder& folder, const std::string& bytes,
                                  Edition edition = Edition::BAS, bool answer = true)
{
    auto loaded = std::make_unique<Loaded>();
    loaded->path = folder.File("obra.e73");
    WriteBytes(loaded->path, bytes);
    loaded->job = TestJob(edition);
    // The answer has to be in place before LoadJob runs, because the question is asked during that
    // call. With true the detail is reported as well; with false the load ends after the question.
    loaded->ui = RecordingUi(answer);
    loaded->ok = LoadJob(*loaded->job, loaded->path, loaded->ui);
    return loaded;
}

std::string Question(int errors, const std::string& path)
{
    // Singular and plural differ at both ends of the text: 1 gives "Hubo 1 error ... del mismo", 4
    // gives "Hubo 4 errores ... de los mismos". Zero has no wording here, as a load without errors
    // asks nothing.
    return errors == 1 ? "Hubo 1 error leyendo el archivo\r\n" + path + "\r\n¿Desea ver un detalle del mismo?"
                       : "Hubo " + std::to_string(errors) + " errores leyendo el archivo\r\n" + path +
                             "\r\n¿Desea ver un detalle de los mismos?";
}

TEST(JobFile, AFileWithoutTheJobsSectionsLoadsAsDefaultsAndPassesTheHeaderCheck)
{
    // An empty file, text without a header, a foreign section and a key before any header.
    // "Producto=OTRO" in the last two must not count as the job's product, because it does not
    // stand in the root's section.
    const std::string cases[] = {
        "", "Un texto cualquiera\r\nque no es una obra.\r\n", "[Otra cosa]\r\nProducto=OTRO\r\nVersión=9\r\n",
        "Producto=OTRO\r\n", // before any section: filed with none
    };
    for (const std::string& bytes : cases) {
        TempFolder folder;
        auto loaded = LoadBytes(folder, bytes);
        EXPECT_TRUE(loaded->ok) << bytes;
        EXPECT_TRUE(loaded->ui.Quiet()) << bytes;
        loaded->job->Link();
        EXPECT_EQ(Values(*loaded->job), DefaultValues(Edition::BAS)) << bytes;
        // The old text shows that a passing check empties the message instead of leaving it as it
        // was.
        std::string message = "stale";
        // The check looks at the values in the tree. No product or version was read, so both still
        // hold their defaults, and these pass.
        EXPECT_TRUE(CheckHeader(*loaded->job, message)) << bytes;
        EXPECT_EQ(message, "");
    }
}

TEST(JobFile, AMissingFileReadsAsAnEmptyOne)
{
    TempFolder folder;
    auto job = TestJob();
    std::mt19937 random(7);
    // The tree starts away from its defaults, so equality at the end proves that loading puts
    // absent values back to their defaults and does not just leave them alone.
    SetNonDefaultValues(*job, random);
    RecordingUi ui;
    EXPECT_TRUE(LoadJob(*job, folder.File("no-such-file.e73"), ui));
    EXPECT_TRUE(ui.Quiet());
    job->Link();
    EXPECT_EQ(Values(*job), DefaultValues(Edition::BAS));
}

TEST(JobFile, TheHeaderCheckRefusesAnotherProductOrVersion)
{
    struct Case
    {
        std::string product, version;
        bool passes;
        std::string message;
    };
    const std::string foreign = "El archivo no se corresponde con el configurador utilizado";
    const std::string version = "La versión del archivo es incorrecta";
    // Both values are compared as exact text: "vtx73" and "VTX73 " are other products, and "1.10"
    // is not "1.1". A key that is present with an empty value is refused too, unlike a missing
    // key, which leaves the default.
    const Case cases[] = {
        {"VTX73", "1.1", true, ""},        {"VTX74", "1.1", false, foreign},
        {"vtx73", "1.1", false, foreign},  {"VTX73 ", "1.1", false, foreign},
        {"", "1.1", false, foreign},       {"VTX73", "1.0", false, version},
        {"VTX73", "1.10", false, version}, {"VTX73", "", false, version},
        {"OTRO", "2.0", false, foreign}, // the product is checked first
    };
    for (const Case& c : cases) {
        TempFolder folder;
        auto loaded =
            LoadBytes(folder, FileWith({{kRoot, "Producto", c.product}, {kRoot, "Versión", c.version}}));
        // A wrong product or version is no read error: the load succeeds silently, and the refusal
        // comes from the separate CheckHeader call, which a caller has to make after loading.
        EXPECT_TRUE(loaded->ok) << c.product << "/" << c.version;
        EXPECT_TRUE(loaded->ui.Quiet());
        std::string message;
        EXPECT_EQ(CheckHeader(*loaded->job, message), c.passes) << c.product << "/" << c.version;
        EXPECT_EQ(message, c.message) << c.product << "/" << c.version;
    }
}

// One malformed value: the line, the summaries of its groups, the question with the file's path, and the
// item at its default.
TEST(JobFile, AMalformedValueIsReportedUnderItsGroupsAndTakesItsDefault)
{
    // Each case puts one bad line in an otherwise empty file. The other values are absent and take
    // their defaults without an error, so the count is exactly one.
    struct Case
    {
        const char* what;
        Edition edition;
        std::string section, key, value;
        std::vector<std::string> lines;
        std::function<std::string(JobConfig&)> result;
        std::string expected;
    };
    auto stops = [](JobConfig& job) { return std::to_string(job.General().StopCount().Value()); };
    auto coordinator = [](JobConfig& job) { return job.General().WithCoordinator().Value() ? "yes" : "no"; };
    auto stopName = [](JobConfig& job) { return job.General().StopName(0).Value(); };
    const std::vector<std::string> generalSummaries = {"  1 error en 'Configuración general'",
                                                       "1 error en 'Configuración de obra'"};
    // A group's summary follows the lines of its contents, indented two blanks less. An item of
    // the general group therefore has four blanks, the group itself two and the root none, and
    // these last two lines are the same for such items.
    auto with = [&](std::vector<std::string> lines) {
        lines.insert(lines.end(), generalSummaries.begin(), generalSummaries.end());
        return lines;
    };
    // The fallback is the default of the edition, not a fixed one: 41 stops become 16 in BAS but
    // 12 in MDX, and a bad "Con Coordinador" becomes yes in BAS but no in MDX. The stop name lies
    // one group deeper, so its line has six blanks and one more summary is added.
    const Case cases[] = {
        {"41 stops", Edition::BAS, kGeneral, "Cantidad de paradas", "41",
         with({"    Cantidad de paradas - Valor '41' fuera de rango."}), stops, "16"},
        {"41 stops in MDX", Edition::MDX, kGeneral, "Cantidad de paradas", "41",
         with({"    Cantidad de paradas - Valor '41' fuera de rango."}), stops, "12"},
        {"one stop", Edition::HV, kGeneral, "Cantidad de paradas", "1",
         with({"    Cantidad de paradas - Valor '1' fuera de rango."}), stops, "16"},
        {"stops not a number", Edition::BAS, kGeneral, "Cantidad de paradas", "diez",
         with({"    Cantidad de paradas - Formato entero incorrecto: diez"}), stops, "16"},
        {"si in lower case", Edition::BAS, kGeneral, "Con Coordinador", "si",
         with({"    Con Coordinador - Formato booleano incorrecto: si"}), coordinator, "yes"},
        {"si in lower case in MDX", Edition::MDX, kGeneral, "Con Coordinador", "si",
         with({"    Con Coordinador - Formato booleano incorrecto: si"}), coordinator, "no"},
        {"a three-letter stop name",
         Edition::BAS,
         kGeneral + "\\Nombre de parada",
         "0",
         "PBA",
         {"      0 - Texto 'PBA' demasiado largo.", "    1 error en 'Nombre de parada'",
          "  1 error en 'Configuración general'", "1 error en 'Configuración de obra'"},
         stopName,
         "??"},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        auto loaded = LoadBytes(folder, FileWith({{c.section, c.key, c.value}}), c.edition);
        EXPECT_FALSE(loaded->ok) << c.what;
        EXPECT_EQ(loaded->ui.questions, std::vector<std::string>{Question(1, loaded->path)}) << c.what;
        // This has to be an ASSERT, because the next line takes the first report and would read
        // past the end of an empty vector.
        ASSERT_EQ(loaded->ui.reports.size(), 1u) << c.what;
        EXPECT_EQ(loaded->ui.reports[0], c.lines) << c.what;
        EXPECT_EQ(c.result(*loaded->job), c.expected) << c.what;
        EXPECT_TRUE(loaded->ui.errors.empty());
    }
}

TEST(JobFile, GoodValuesBesideABadOneAreTaken)
{
    TempFolder folder;
    // The bad value comes first, so the other three show that an error stops neither its own
    // section nor the group below it.
    auto loaded = LoadBytes(folder, FileWith({{kGeneral, "Cantidad de paradas", "41"},
                                              {kGeneral, "Cantidad de cabinas", "5"},
                                              {kGeneral + "\\Nombre de parada", "0", "PB"},
                                              {kGeneral + "\\Nombre de parada", "1", "P1"}}));
    // One bad value makes the whole result false even though the rest was taken, so false does not
    // mean that the tree was left unread.
    EXPECT_FALSE(loaded->ok);
    EXPECT_EQ(loaded->job->General().CarCount().Value(), 5);
    EXPECT_EQ(loaded->job->General().StopName(0).Value(), "PB");
    EXPECT_EQ(loaded->job->General().StopName(1).Value(), "P1");
}

TEST(JobFile, SeveralErrorsAreCountedAndTheDetailIsShownOnlyOnYes)
{
    // Four bad values in three groups. A summary counts the errors of the groups below it: general
    // has two of its own and one from "Nombre de parada", which makes 3, and the coordinator's one
    // brings the root to 4.
    const std::string bytes =
        FileWith({{kGeneral, "Cantidad de paradas", "41"},
                  {kGeneral, "Con Coordinador", "si"},
                  {kGeneral + "\\Nombre de parada", "3", "XYZ"},
                  {kRoot + "\\Configuración particular del coordinador", "Tiempo de tolerancia", "-"}});
    for (bool answer : {true, false}) {
        TempFolder folder;
        auto loaded = LoadBytes(folder, bytes, Edition::BAS, answer);
        EXPECT_FALSE(loaded->ok);
        EXPECT_EQ(loaded->ui.questions, std::vector<std::string>{Question(4, loaded->path)});
        // The question is the same for both answers; on No nothing may be reported, and there is
        // no first report to compare.
        if (!answer) {
            EXPECT_TRUE(loaded->ui.reports.empty());
            continue;
        }
        ASSERT_EQ(loaded->ui.reports.size(), 1u);
        EXPECT_EQ(loaded->ui.reports[0], (std::vector<std::string>{
                                             "    Cantidad de paradas - Valor '41' fuera de rango.",
                                             "    Con Coordinador - Formato booleano incorrecto: si",
                                             "      3 - Texto 'XYZ' demasiado largo.",
                                             "    1 error en 'Nombre de parada'",
                                             "  3 errores en 'Configuración general'",
                                             "    Tiempo de tolerancia - Formato entero incorrecto: -",
                                             "  1 error en 'Configuración particular del coordinador'",
                                             "4 errores en 'Configuración de obra'",
                                         }));
    }
}

TEST(JobFile, AHeaderLineWithATrailingBlankIsNoHeader)
{
    // "Cantidad de paradas=20" falls into the root's section, where no item has that name.
    TempFolder folder;
    // The blank after the bracket turns the second header into an ordinary line, so the root's
    // section stays open. An unknown key is no error, hence a successful load with the stop count
    // at its default of 16.
    auto loaded = LoadBytes(folder, "[" + Utf8ToCp1252(kRoot) + "]\r\nProducto=VTX73\r\n[" +
                                        Utf8ToCp1252(kGeneral) + "] \r\nCantidad de paradas=20\r\n");
    EXPECT_TRUE(loaded->ok);
    EXPECT_EQ(loaded->job->General().StopCount().Value(), 16);

    // The counterpart: without that blank the header counts, while blanks before a key are skipped
    // and a lone line feed ends a line just as well, so 20 is read.
    auto fixed = LoadBytes(folder, "[" + Utf8ToCp1252(kGeneral) + "]\r\n  Cantidad de paradas=20\n");
    EXPECT_EQ(fixed->job->General().StopCount().Value(), 20);
}

TEST(JobFile, StoringThenLoadingReproducesEveryValue)
{
    for (Edition edition : kSelectableEditions) {
        for (unsigned seed : {1u, 2u, 3u}) {
            TempFolder folder;
            const std::string path = folder.File("obra" + EditionJobExtension(edition));
            auto job = TestJob(edition);
            std::mt19937 random(seed);
            SetNonDefaultValues(*job, random);
            // Storing a value outside its limits would make the load below refuse it, so the
            // random values must be valid before a difference can be blamed on the file.
            ASSERT_TRUE(job->IsValid());
            RecordingUi ui;
            ASSERT_TRUE(StoreJob(*job, path, ui));
            EXPECT_TRUE(ui.Quiet());

            auto again = TestJob(edition);
            EXPECT_TRUE(LoadJob(*again, path, ui));
            // The same recorder served the store and the load, so this covers both.
            EXPECT_TRUE(ui.Quiet());
            EXPECT_EQ(Values(*again), Values(*job)) << EditionName(edition) << " seed " << seed;
            EXPECT_FALSE(again->IsChanged());

            // What was read stores to the same bytes.
            const std::string first = ReadBytes(path);
            // Writes over the same path, which is why the first bytes had to be read before this
            // call.
            ASSERT_TRUE(StoreJob(*again, path, ui));
            EXPECT_EQ(ReadBytes(path), first);
        }
    }
}

TEST(JobFile, ValuesDifferingFromTheDefaultsAreAllStored)
{
    // Each value differs from its default, so a value that is not stored or not read shows.
    TempFolder folder;
    const std::string path = folder.File("obra.e73");
    auto job = TestJob();
    std::mt19937 random(11);
    SetNonDefaultValues(*job, random);
    RecordingUi ui;
    ASSERT_TRUE(StoreJob(*job, path, ui));
    const SectionStore store = SectionStore::ReadFile(path);
    size_t values = 0;
    ForEachValue(*job, [&](ConfigItem& item) {
        ++values;
        // The item's path begins with a separator that section names do not have.
        const std::string section = item.Path().substr(1);
        std::optional<std::string> text = store.Get(section, item.Name(), 1000);
        ASSERT_TRUE(text.has_value()) << item.FullName();
        std::string expected = ValueText(item);
        // ValueText shows booleans as yes or no and texts in single quotes, while the file has SI
        // or NO and the bare text. A text that happens to be "yes" arrives here with its quotes
        // and is not mistaken for a boolean.
        if (expected == "yes" || expected == "no") {
            expected = expected == "yes" ? "SI" : "NO";
        } else if (expected.front() == '\'') {
            // Drops the opening and the closing quote: 'PB' becomes PB, and an empty text becomes
            // an empty string.
            expected = expected.substr(1, expected.size() - 2);
        }
        EXPECT_EQ(*text, expected) << item.FullName();
    });
    size_t lines = 0;
    for (const std::string& section : store.SectionNames()) {
        lines += store.Keys(section).size();
    }
    // The loop above found a line for each value; equal totals now rule out the reverse. More
    // lines would mean some that no value owns, fewer would mean two values sharing one line.
    EXPECT_EQ(lines, values);
}

TEST(JobFile, TheFileIsWindows1252WithCrLfInByteOrder)
{
    TempFolder folder;
    const std::string path = folder.File("obra.e73");
    auto job = TestJob();
    // The euro sign is byte 80 in Windows-1252 and has no place in Latin-1, so it tells the two
    // encodings apart.
    job->General().JobName().SetValue("Edificio Ñandú €");
    RecordingUi ui;
    ASSERT_TRUE(StoreJob(*job, path, ui));
    const std::string bytes = ReadBytes(path);

    const std::string start = "[Configuraci\xF3n de obra]\r\n"
                              "Producto=VTX73\r\n"
                              "Versi\xF3n=1.1\r\n"
                              "\r\n"
                              "[Configuraci\xF3n de obra\\Configuraci\xF3n general]\r\n"
                              "Cantidad de cabinas=3\r\n"
                              "Cantidad de paradas=16\r\n";
    EXPECT_EQ(bytes.substr(0, start.size()), start);
    // The literal is split after D1 because the "a" that follows is a hex digit and would be taken
    // into the escape.
    EXPECT_NE(bytes.find("Nombre de la obra=Edificio \xD1"
                         "and\xFA \x80\r\n"),
              std::string::npos);
    // Every line ends in CR LF, every section with an empty line, and nothing is UTF-8.
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n') {
            ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << "at " << i;
        }
    }
    // C3 is the first byte of the UTF-8 forms of the accented letters used here, so its absence
    // shows that they were converted.
    EXPECT_EQ(bytes.find("\xC3"), std::string::npos);
    EXPECT_EQ(bytes.substr(bytes.size() - 4), "\r\n\r\n");
    size_t headers = 0;
    // The search needs a line end before the bracket, so it misses the header at the very start of
    // the file; this is why one is added to the count below. The two bytes before a match must be
    // another line end, which makes the line between them empty.
    for (size_t at = bytes.find("\r\n["); at != std::string::npos; at = bytes.find("\r\n[", at + 1)) {
        EXPECT_EQ(bytes.substr(at - 2, 2), "\r\n") << "no empty line before the header at " << at;
        ++headers;
    }

    // Sections and keys in plain byte order: "10" before "2"; a group of groups has no section.
    const SectionStore store = SectionStore::ReadFile(path);
    const std::vector<std::string> sections = store.SectionNames();
    EXPECT_EQ(sections.size(), headers + 1);
    std::vector<std::string> raw;
    for (const std::string& section : sections) {
        // The order is that of the encoded bytes in the file, so the names are converted back
        // before they are compared.
        raw.push_back(Utf8ToCp1252(section));
    }
    EXPECT_TRUE(std::is_sorted(raw.begin(), raw.end()));
    // "Cabina" and the car controller group hold just other groups and so have no lines of their
    // own; a section exists from the first group down that has values.
    EXPECT_FALSE(store.HasSection(kGeneral + "\\Cabina"));
    EXPECT_FALSE(store.HasSection(kRoot + "\\Configuración particular de un controlador de cabina"));
    EXPECT_TRUE(store.HasSection(kGeneral + "\\Cabina\\0"));
    EXPECT_TRUE(
        store.HasSection(kRoot + "\\Configuración particular de un controlador de cabina\\2\\Puerta"));
    const std::string names = "[Configuraci\xF3n de obra\\Configuraci\xF3n general\\Nombre de parada]\r\n"
                              "0=??\r\n1=??\r\n10=??\r\n11=??\r\n";
    EXPECT_NE(bytes.find(names), std::string::npos);
    // Accented letters come after every unaccented one: "Nombre de la obra" before "Número de serie".
    const size_t general = bytes.find("[Configuraci\xF3n de obra\\Configuraci\xF3n general]\r\n");
    const size_t jobName = bytes.find("\r\nNombre de la obra=", general);
    const size_t serial = bytes.find("\r\nN\xFAmero de serie=", general);
    EXPECT_LT(jobName, serial);
    EXPECT_LT(serial, bytes.find("\r\nPulsadores de llamadas externas independientes=", general));
    // The first empty line after the general header closes its section, so this proves that the
    // serial number was found inside it and not in a later one.
    EXPECT_LT(serial, bytes.find("\r\n\r\n", general));
}

// Fails every write once `limit` bytes have reached the disk.
class FailingWriter : public FileWriter
{
public:
    explicit FailingWriter(size_t limit) : m_left(limit) {}
    long Write(int fd, const char* data, size_t size) override
    {
        // Once the budget is used up the call fails as a full disk does, with -1 and errno set.
        if (m_left == 0) {
            errno = ENOSPC;
            return -1;
        }
        // A write that crosses the limit is shortened, not refused. With 100 bytes left, a write
        // of 250 passes on 100 and the next one fails, so the caller meets a partial write before
        // the error.
        long written = FileWriter::Write(fd, data, std::min(size, m_left));
        // A failed write returns -1, which must count as nothing written; converted to size_t as
        // it is, it would raise the remaining budget by one.
        m_left -= static_cast<size_t>(std::max(written, 0L));
        return written;
    }

private:
    size_t m_left;
};

TEST(JobFile, AStoreThatFailsHalfWayLeavesThePreviousFile)
{
    TempFolder folder;
    const std::string path = folder.File("obra.e73");
    auto job = TestJob();
    std::mt19937 random(5);
    SetNonDefaultValues(*job, random);
    RecordingUi ui;
    ASSERT_TRUE(StoreJob(*job, path, ui));
    const std::string previous = ReadBytes(path);

    // This tree holds defaults and the stored one does not, so bytes of the failed store could not
    // pass for the previous file.
    auto other = TestJob();
    FailingWriter writer(previous.size() / 2);
    EXPECT_FALSE(StoreJob(*other, path, ui, &writer));
    // The failure is shown as one error message and not as the question about single values, which
    // is meant for items that could not be stored.
    EXPECT_EQ(ui.errors, std::vector<std::string>{"Error abriendo archivo"});
    EXPECT_TRUE(ui.questions.empty());
    EXPECT_EQ(ReadBytes(path), previous);
    // No partly written helper file may stay behind beside the job file.
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"obra.e73"});

    auto reread = TestJob();
    EXPECT_TRUE(LoadJob(*reread, path, ui));
    EXPECT_EQ(Values(*reread), Values(*job));
}

TEST(JobFile, AFileThatCannotBeWrittenIsReportedAndNotASuccess)
{
    TempFolder folder;
    WriteBytes(folder.File("plain"), "x");
    // A folder that does not exist, a parent that is a plain file, and a target that is itself a
    // folder.
    const std::string cases[] = {folder.File("missing/obra.e73"), folder.File("plain/obra.e73"),
                                 folder.Path().string()};
    for (const std::string& path : cases) {
        auto job = TestJob();
        RecordingUi ui;
        EXPECT_FALSE(StoreJob(*job, path, ui)) << path;
        EXPECT_EQ(ui.errors, std::vector<std::string>{"Error abriendo archivo"}) << path;
        EXPECT_TRUE(ui.questions.empty());
    }
    // The failed stores must leave nothing in the folder, and the missing subfolder must not be
    // created along the way.
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"plain"});
}

TEST(JobFile, AReadOnlyFolderIsReported)
{
    if (::geteuid() == 0) {
        GTEST_SKIP() << "permissions do not bind the superuser";
    }
    TempFolder folder;
    // Without write permission the folder can be entered and listed, but no new file can be
    // created in it.
    std::filesystem::permissions(folder.Path(),
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    auto job = TestJob();
    RecordingUi ui;
    EXPECT_FALSE(StoreJob(*job, folder.File("obra.e73"), ui));
    EXPECT_EQ(ui.errors, std::vector<std::string>{"Error abriendo archivo"});
}

TEST(JobFile, ValuesThatCannotBeStoredAreOfferedAndTheFileIsStillWritten)
{
    // A tree whose root has no name gives its values no section.
    ConfigGroup root("");
    root.Add<ConfigInt>("Idioma", 1, 0, 1);
    root.Add<ConfigBool>("Con Coordinador", true);
    TempFolder folder;
    const std::string path = folder.File("obra.e73");
    RecordingUi ui;
    // False here does not mean that there is no file: both values fail, the user is asked as after
    // a bad load, and the file is written without them.
    EXPECT_FALSE(StoreJob(root, path, ui));
    EXPECT_EQ(ui.questions, std::vector<std::string>{"Hubo 2 errores escribiendo el archivo\r\n" + path +
                                                     "\r\n¿Desea ver un detalle de los mismos?"});
    ASSERT_EQ(ui.reports.size(), 1u);
    // The values sit directly under the root, so they are indented by two blanks, and the summary
    // quotes the root's empty name.
    EXPECT_EQ(ui.reports[0], (std::vector<std::string>{"  Idioma - No se pudo guardar en el archivo",
                                                       "  Con Coordinador - No se pudo guardar en el archivo",
                                                       "2 errores en ''"}));
    EXPECT_TRUE(ui.errors.empty());
    EXPECT_TRUE(std::filesystem::exists(path));
    // With no value placed in a section there is nothing to write, so the file exists with a
    // length of zero.
    EXPECT_EQ(ReadBytes(path), "");
}

TEST(JobFile, TheMessagesNameTheFullPath)
{
    TempFolder folder;
    WriteBytes(folder.File("obra.e73"), FileWith({{kGeneral, "Idioma", "7"}}));
    const std::filesystem::path previous = std::filesystem::current_path();
    // The working directory belongs to the whole process, so it is set back right after the load,
    // before the other tests run and before the temporary folder goes away.
    std::filesystem::current_path(folder.Path());
    auto job = TestJob();
    RecordingUi ui;
    EXPECT_FALSE(LoadJob(*job, "obra.e73", ui));
    std::filesystem::current_path(previous);
    // LoadJob was given the bare name, yet the question must quote the path resolved against the
    // working directory at the time of the call. The language value 7 is refused and supplies the
    // one error that makes it ask.
    EXPECT_EQ(ui.questions, std::vector<std::string>{Question(1, folder.File("obra.e73"))});
}

} // namespace
