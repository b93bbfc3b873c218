// vtx73ctl label, run as a user runs it, on job files written by vtx73ctl new and set.

#include "CtlRunner.h"

#include <sstream>
#include <string>
#include <vector>

namespace {

// Runs the label command on job files and checks the SVG it writes, or the refusal it gives. One
// test compares whole drawings with committed ones, the next looks only at the width and height
// the model leads to, and the last feeds arguments that must fail. The drawing comparison depends
// on a job filled from a text file of assignments, which is read here and passed to set before any
// label is drawn. Each test makes its own job in the fixture's folder, so no state passes between
// them.
const std::string kLabels = std::string(VTX73_TEST_DATA_DIR) + "/labels/";

/// The PATH=VALUE lines of the representative job of the committed label drawings.
std::vector<std::string> RepresentativeAssignments()
{
    // Empty lines and lines starting with # are skipped. Any other line is kept whole, so a value
    // with spaces in it stays one argument of set.
    std::istringstream lines(ReadWholeFile(kLabels + "representative-job.txt"));
    std::vector<std::string> assignments;
    std::string line;
    while (std::getline(lines, line)) {
        if (!line.empty() && line[0] != '#') {
            assignments.push_back(line);
        }
    }
    return assignments;
}

class LabelCtlTest : public CtlTest
{
protected:
    /// A new HV job with the representative values.
    std::string RepresentativeJob() const
    {
        // All assignments go into a single set call. Limits are checked once every value is in, so
        // the order of the lines in the text file does not matter; one call per line would check
        // each value against a half-filled job.
        std::string job = NewJob("obra.a73");
        std::vector<std::string> arguments = {"set", job};
        for (const std::string& assignment : RepresentativeAssignments()) {
            arguments.push_back(assignment);
        }
        const CtlResult set = Run(arguments);
        // An ASSERT macro cannot be used here because it returns void from the enclosing function,
        // and this one returns the path. After a failed set the test goes on with the job as it is
        // and is still reported as failed.
        EXPECT_EQ(set.exitCode, 0) << set.err;
        return job;
    }
};

TEST_F(LabelCtlTest, WritesTheCommittedDrawingsOfTheRepresentativeJob)
{
    struct Row
    {
        std::string file;
        std::vector<std::string> options;
    };
    const Row rows[] = {
        {"coordinator.svg", {"--controller", "coordinator"}},
        {"external.svg", {"--controller", "external"}},
        {"car-large.svg", {"--controller", "car1"}}, // the default model, 2
        {"car-large-expansion.svg", {"--controller", "car3", "--model", "1"}},
        {"car-small.svg", {"--controller", "car2", "--model", "3", "--format", "svg"}},
    };
    const std::string job = RepresentativeJob();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.file);
        // The output takes the same file name as the committed drawing but lies in the test's
        // folder, so the committed one is only read.
        const std::string out = Path(row.file);
        std::vector<std::string> arguments = {"label"};
        arguments.insert(arguments.end(), row.options.begin(), row.options.end());
        arguments.insert(arguments.end(), {"-o", out, job});
        const CtlResult result = Run(arguments);
        ASSERT_EQ(result.exitCode, 0) << result.err;
        EXPECT_EQ(result.out, "");
        // The comparison is byte for byte, so a change in spacing or number format fails too. With
        // EXPECT_TRUE on the result of ==, a failure prints the hint below instead of both SVG
        // texts.
        EXPECT_TRUE(ReadWholeFile(out) == ReadWholeFile(kLabels + row.file))
            << out << " differs from tests/data/labels/" << row.file
            << "; if the label layout changed on purpose, refresh the committed drawings with "
            << "VTX73_UPDATE_LABELS=1 test_labels --gtest_filter='LabelGolden*'";
    }
}

TEST_F(LabelCtlTest, ModelChoosesTheCarLabelsSize)
{
    const std::string job = NewJob("nueva.a73");
    struct Row
    {
        std::string model;
        std::string size;
    };
    // Models 1 and 2 share the large size, 3 and 5 the small one. Each text is searched for as a
    // single piece, so width must stand directly before height in the SVG, with one space between
    // them.
    const Row rows[] = {{"1", "width=\"85mm\" height=\"157.2mm\""},
                        {"2", "width=\"85mm\" height=\"157.2mm\""},
                        {"3", "width=\"51.5mm\" height=\"134.3mm\""},
                        {"5", "width=\"51.5mm\" height=\"134.3mm\""}};
    for (const Row& row : rows) {
        const std::string out = Path("car" + row.model + ".svg");
        const CtlResult result = Run({"label", "--controller", "car4", "--model", row.model, "-o", out, job});
        ASSERT_EQ(result.exitCode, 0) << result.err;
        const std::string svg = ReadWholeFile(out);
        EXPECT_NE(svg.find(row.size), std::string::npos) << row.model;
    }
    const CtlResult coordinator = Run({"label", "--controller", "coordinator", "-o", Path("c.svg"), job});
    ASSERT_EQ(coordinator.exitCode, 0) << coordinator.err;
    EXPECT_NE(ReadWholeFile(Path("c.svg")).find("width=\"160mm\" height=\"25mm\""), std::string::npos);
}

TEST_F(LabelCtlTest, RefusesWhatItCannotDo)
{
    const std::string job = NewJob("obra.e73");
    struct Row
    {
        std::vector<std::string> arguments;
        std::string message; // part of the error output
    };
    const Row rows[] = {
        {{"--controller", "car7", "-o", Path("x.svg"), job}, "--controller: 'car7' no es ninguno de"},
        {{"--controller", "car1", "--model", "6", "-o", Path("x.svg"), job},
         "--model: el valor 6 está fuera del rango 1 a 5"},
        {{"--controller", "car1", "--model", "0", "-o", Path("x.svg"), job}, "--model: el valor 0"},
        {{"--controller", "coordinator", job}, "falta la opción obligatoria --output"},
        {{"--controller", "coordinator", "-o", Path("x.svg"), Path("missing.e73")}, "missing.e73"},
        {{"--controller", "coordinator", "-o", Path("no/such/folder/x.svg"), job},
         "vtx73ctl label: no se pudo escribir la etiqueta en '" + Path("no/such/folder/x.svg") +
             "': no existe el archivo o la carpeta\n"},
    };
    // The message is matched as a part of the error output, so a row may give only its telling
    // words, while the exit code must be 2 in each row.
    for (const Row& row : rows) {
        std::vector<std::string> arguments = {"label"};
        arguments.insert(arguments.end(), row.arguments.begin(), row.arguments.end());
        const CtlResult result = Run(arguments);
        SCOPED_TRACE(row.message);
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_NE(result.err.find(row.message), std::string::npos) << result.err;
    }
    // Checked once after the loop: of the rows above, those that name x.svg fail on the
    // controller, the model or the absent job, and none of them may have created it.
    EXPECT_FALSE(std::filesystem::exists(Path("x.svg")));
}

} // namespace
