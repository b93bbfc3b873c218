/*
 * Moves a job tree between memory and its file, with a SectionStore as the stage in between.
 * Storing serializes the tree into a store, offers the errors to the user and then writes the
 * file; loading parses the file into a store and serializes the tree from it. Both directions
 * share one serialization routine and differ only in the archive's mode. The header checks work on
 * the tree, so they need one that has already been read.
 */
#include "document/JobFile.h"

#include "document/JobArchive.h"
#include "document/JobUi.h"
#include "document/SectionStore.h"
#include "model/ConfigGroup.h"
#include "model/ConfigText.h"
#include "support/TV_Log.h"
#include "support/TextFormat.h"

#include <filesystem>

namespace {

constexpr int kOneWriteErrorText = 34532; // "Hubo 1 error escribiendo el archivo\r\n%s\r\n¿Desea ver ...?"
constexpr int kWriteErrorsText = 34533;   // "Hubo %d errores escribiendo el archivo\r\n%s\r\n¿Desea ...?"
constexpr int kOneReadErrorText = 34534;  // "Hubo 1 error leyendo el archivo\r\n%s\r\n¿Desea ver ...?"
constexpr int kReadErrorsText = 34535;    // "Hubo %d errores leyendo el archivo\r\n%s\r\n¿Desea ...?"

constexpr const char* kProductKey = "Producto";
constexpr const char* kVersionKey = "Versión";

// The file's full name, as the messages show it.
std::string FullPath(const std::string& path)
{
    std::error_code ec;
    // The overload taking an error code reports failure through `ec` instead of throwing, so a
    // path that cannot be resolved is shown as it was given.
    std::filesystem::path full = std::filesystem::absolute(path, ec);
    return ec ? path : full.string();
}

// Offers the details of the errors of a store or a read.
void OfferReport(const ErrorReport& report, int oneErrorText, int errorsText, const std::string& path,
                 JobUi& ui)
{
    const int count = report.Count();
    if (count <= 0) {
        return;
    }
    const std::string shown = FullPath(path);
    // The singular text takes only the path, the plural one the count first: 3 errors fill "%d"
    // with 3, then "%s" with the path.
    const std::string question =
        count == 1 ? TextPrintf(oneErrorText, shown.c_str()) : TextPrintf(errorsText, count, shown.c_str());
    if (ui.AskYesNo(question)) {
        ui.ShowErrorReport(report);
    }
}

// Null covers both a missing child and one that is not a ConfigText. The pointer refers into the
// tree, so it must not outlive the item.
const std::string* HeaderValue(const ConfigGroup& root, const char* name)
{
    const auto* text = dynamic_cast<const ConfigText*>(root.FindChild(name));
    return text ? &text->Value() : nullptr;
}

ErrorReport SerializeJob(ConfigGroup& root, SectionStore& store, ConfigArchive::Mode mode)
{
    JobArchive archive(mode, store);
    archive.SetSection(root.Path());
    root.Serialize(archive);
    return archive.Report();
}

} // namespace

bool IsJobFileHeader(const ConfigGroup& root, const ConfigItem& item)
{
    // Compares addresses, not names, so an item of the same name deeper in the tree does not
    // match.
    return &item == root.FindChild(kProductKey) || &item == root.FindChild(kVersionKey);
}

bool IsJobFileText(std::string_view bytes)
{
    if (bytes.empty()) {
        return true;
    }
    // Parse files lines only under a named header: "a=1" alone gives no section and is refused,
    // while "[x]" alone is enough.
    return bytes.find('\0') == std::string_view::npos && !SectionStore::Parse(bytes).IsEmpty();
}

ErrorReport WriteJob(ConfigGroup& root, SectionStore& store)
{
    return SerializeJob(root, store, ConfigArchive::Mode::Writing);
}

ErrorReport ReadJob(ConfigGroup& root, SectionStore& store)
{
    return SerializeJob(root, store, ConfigArchive::Mode::Reading);
}

bool StoreJob(ConfigGroup& root, const std::string& path, JobUi& ui, FileWriter* writer)
{
    SectionStore store;
    const ErrorReport report = WriteJob(root, store);
    // The answer only decides whether the details are shown; the write below follows either way.
    OfferReport(report, kOneWriteErrorText, kWriteErrorsText, path, ui);

    std::string failure;
    if (!store.WriteFile(path, &failure, writer)) {
        // The box says only that the file could not be written; the log keeps why.
        TV_Log(kLogError, "StoreJob - %s: %s", path.c_str(), failure.c_str());
        ui.ShowError(kCannotOpenFileText);
        return false;
    }
    return report.Count() == 0;
}

bool LoadJob(ConfigGroup& root, const std::string& path, JobUi& ui, std::vector<std::string>* readErrors)
{
    SectionStore store = SectionStore::ReadFile(path);
    const ErrorReport report = ReadJob(root, store);
    OfferReport(report, kOneReadErrorText, kReadErrorsText, path, ui);
    // Filled whatever the user answered, and replaces the vector's earlier content, with no lines
    // after a clean read.
    if (readErrors != nullptr) {
        *readErrors = report.Lines();
    }
    return report.Count() == 0;
}

bool CheckHeader(const ConfigGroup& root, std::string& message)
{
    const std::string* product = HeaderValue(root, kProductKey);
    // The product is tested first, so a file wrong in both values gets the foreign-product text.
    // Both comparisons are exact: "1.10" does not pass for "1.1".
    if (product == nullptr || *product != kJobProduct) {
        message = kForeignProductText;
        return false;
    }
    const std::string* version = HeaderValue(root, kVersionKey);
    if (version == nullptr || *version != kJobFileVersion) {
        message = kWrongVersionText;
        return false;
    }
    message.clear();
    return true;
}
