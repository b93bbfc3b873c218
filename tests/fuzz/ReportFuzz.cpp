// The report template language on any template and parameter list, merged with a job of any edition, to
// plain text and to HTML. A fault of the texts ends the run with a message; nothing else may go wrong.

#include "FuzzDefinition.h"
#include "model/ConfigGroup.h"
#include "model/ConfigInt.h"
#include "model/GeneralConfig.h"
#include "model/JobConfig.h"
#include "model/JobLimits.h"
#include "report/HtmlReportSink.h"
#include "report/ReportEngine.h"
#include "report/ReportVariables.h"
#include "report/TextReportSink.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace {

/// The jobs the reports run on: each edition's new job, and the largest installation (six cars, forty
/// stops), whose loops run longest.
const JobConfig& FuzzJob(Edition edition, bool largest)
{
    static std::unique_ptr<JobConfig> jobs[3][2];
    auto& slot = jobs[static_cast<int>(edition) - 1][largest ? 1 : 0];
    if (!slot) {
        slot = BuildJobTree(edition, FuzzDefinition(edition));
        if (largest) {
            slot->General().CarCount().ChangeValue(kMaxCars);
            slot->General().StopCount().ChangeValue(kMaxStops);
            slot->Link();
        }
    }
    return *slot;
}

} // namespace

// The first byte chooses the edition, the job and the car of "$CABINA"; then the template, a NUL byte and
// the parameter list (without a NUL, all of it is the parameter list of an empty template).
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) {
        return 0;
    }
    const uint8_t selector = data[0];
    const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    const size_t split = rest.find('\0');
    const std::string_view templateText =
        split == std::string_view::npos ? std::string_view() : rest.substr(0, split);
    const std::string_view parameterText = split == std::string_view::npos ? rest : rest.substr(split + 1);

    const Edition edition = FuzzEdition(selector);
    const JobConfig& job = FuzzJob(edition, (selector & 0x80U) != 0);
    ReportVariables variables;
    variables.SetDate("04/01/2027 10:30");
    variables.SetCar((selector / 3) % 7);

    ReportEngine engine(job, job.Definition(), variables);
    TextReportSink text;
    const ReportResult plain = engine.BuildReport(templateText, parameterText, text);
    if (!plain.ok && plain.message.empty()) {
        std::abort();
    }
    // The same run to HTML, from the state the first left ("$INDEX" keeps its value between runs).
    HtmlReportSink html;
    (void)engine.BuildReport(templateText, parameterText, html);
    (void)html.Page("Informe");
    return 0;
}
