// The committed label drawings in tests/data/labels: each is drawn again from the representative job and
// compared, so that any change of a layout is seen. After a deliberate change, look at the new drawings
// (rsvg-convert -o x.png file.svg) and refresh them with
//
//   VTX73_UPDATE_LABELS=1 build/bin/test_labels --gtest_filter='*LabelGolden*'

#include "LabelJobFixture.h"

#include "labels/CEtiqueta.h"
#include "labels/LabelCatalogue.h"
#include "labels/LabelSvg.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace {

// Each case builds a fresh HV job, fills it from representative-job.txt, creates the label for its
// choice and model, refreshes it from the job and renders it to SVG text. That text is compared
// byte for byte with the committed file, or written over it when the update variable is set. The
// job text is therefore shared by all cases, and a change to it can alter several drawings at
// once.
const std::string kFolder = std::string(VTX73_TEST_DATA_DIR) + "/labels/";

std::string ReadFile(const std::string& path)
{
    // Binary mode here and in the update branch keeps line endings untouched, so the comparison
    // sees the same bytes that were written. A file that cannot be opened reads as an empty
    // string, which makes a missing drawing fail the comparison.
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

/// Applies the PATH=VALUE lines of the representative job, as vtx73ctl set does, then links the job.
void ApplyAssignments(JobConfig& job, const std::string& text)
{
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        // Only the first equals sign splits the line, so a value may itself contain one.
        const size_t equals = line.find('=');
        ASSERT_NE(equals, std::string::npos) << line;
        const std::string path = line.substr(0, equals);
        const std::string value = line.substr(equals + 1);
        ConfigItem* item = FindByPath(job, path);
        ASSERT_NE(item, nullptr) << path;
        if (auto* flag = dynamic_cast<ConfigBool*>(item)) {
            // Only the exact word SI sets a flag; other values clear it.
            flag->SetValue(value == "SI");
        } else if (auto* number = dynamic_cast<ConfigInt*>(item)) {
            number->SetValue(std::stoi(value));
        } else if (auto* words = dynamic_cast<ConfigText*>(item)) {
            words->SetValue(value);
        } else {
            FAIL() << path << " is not a value";
        }
    }
    job.Link();
}

struct Golden
{
    const char* file;
    LabelChoice choice;
    int model;
};

class LabelGoldenTest : public ::testing::TestWithParam<Golden>
{
};

TEST_P(LabelGoldenTest, DrawingMatchesTheCommittedFile)
{
    const Golden& golden = GetParam();
    auto job = LabelJob(Edition::HV);
    ApplyAssignments(*job, ReadFile(kFolder + "representative-job.txt"));
    auto label = CreateLabel(golden.choice, golden.model, Edition::HV, LabelDefinition(Edition::HV));
    label->Refresh(*job);
    const std::string svg = RenderLabelSvg(*label);
    const std::string path = kFolder + golden.file;

    const char* update = std::getenv("VTX73_UPDATE_LABELS");
    // Only the exact value 1 rewrites the files, so setting the variable to 0 still compares.
    if (update != nullptr && std::string(update) == "1") {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << svg;
        GTEST_SKIP() << "wrote " << path;
    }
    // EXPECT_TRUE on the comparison, rather than EXPECT_EQ, keeps both whole drawings out of the
    // failure message.
    EXPECT_TRUE(svg == ReadFile(path))
        << path << " no longer matches the label drawn from representative-job.txt. If the layout change "
        << "is meant, look at the new drawing and refresh the files with\n"
        << "  VTX73_UPDATE_LABELS=1 " << VTX73_BIN_DIR << "/test_labels --gtest_filter='*LabelGolden*'";
}

INSTANTIATE_TEST_SUITE_P(Files, LabelGoldenTest,
                         ::testing::Values(Golden{"coordinator.svg", {LabelChoice::Kind::Coordinator, 0}, 2},
                                           Golden{"external.svg", {LabelChoice::Kind::ExternalCalls, 0}, 2},
                                           Golden{"car-large.svg", {LabelChoice::Kind::Car, 1}, 2},
                                           Golden{"car-large-expansion.svg", {LabelChoice::Kind::Car, 3}, 1},
                                           Golden{"car-small.svg", {LabelChoice::Kind::Car, 2}, 3}),
                         [](const ::testing::TestParamInfo<Golden>& info) {
                             std::string name;
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so car-large.svg becomes car_large. The loop ends at the
                             // first dot, so each file name must contain one.
                             for (const char* c = info.param.file; *c != '.'; ++c) {
                                 name += *c == '-' ? '_' : *c;
                             }
                             return name;
                         });

} // namespace
