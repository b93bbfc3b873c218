// A job file from any bytes, as opening one does: the format check, the section store, the archive
// reading into a job tree, the header check, the job taking the values and linking, and the validation of
// one controller with its corrections. What was read, written again and read back must give the same job
// without a read error.

#include "FuzzDefinition.h"
#include "document/JobFile.h"
#include "document/SectionStore.h"
#include "model/ConfigDiff.h"
#include "model/ErrorReport.h"
#include "model/JobConfig.h"
#include "model/ValidateJob.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

// The first byte chooses the edition and the controller validated; the rest is the file.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) {
        return 0;
    }
    const Edition edition = FuzzEdition(data[0]);
    const int equipment = (data[0] / 3) % 7;
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    if (!IsJobFileText(bytes)) {
        return 0;
    }
    const ProgramDefinition& definition = FuzzDefinition(edition);

    SectionStore store = SectionStore::Parse(bytes);
    std::unique_ptr<JobConfig> read = BuildJobTree(edition, definition);
    const int readErrors = ReadJob(*read, store).Count();
    std::string refusal;
    if (readErrors == 0 && !CheckHeader(*read, refusal)) {
        return 0;
    }
    std::unique_ptr<JobConfig> job = BuildJobTree(edition, definition);
    job->ConfigGroup::CopyValue(*read);
    job->SetChanged(false);
    job->Link();

    // Saved and opened again, the job is the same.
    SectionStore written;
    WriteJob(*job, written);
    SectionStore saved = SectionStore::Parse(written.ToBytes());
    std::unique_ptr<JobConfig> reopened = BuildJobTree(edition, definition);
    if (ReadJob(*reopened, saved).Count() != 0) {
        std::fprintf(stderr, "a saved job reads with errors\n");
        std::abort();
    }
    const ConfigDiff diff(*job, *reopened);
    if (!diff.IsEmpty()) {
        const ConfigDiff::Difference& first = diff.Differences().front();
        std::fprintf(stderr, "a saved job reads back otherwise: %s '%s' -> '%s'\n", first.path.c_str(),
                     first.left.c_str(), first.right.c_str());
        std::abort();
    }

    auto copy = std::unique_ptr<JobConfig>(static_cast<JobConfig*>(job->Clone().release()));
    copy->Link();
    ErrorReport report;
    (void)ValidateJob(*copy, equipment, &report, true);
    return 0;
}
