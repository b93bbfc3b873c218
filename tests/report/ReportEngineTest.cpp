// The template language on small template and parameter pairs, against a default HV job.

#include "ReportFixture.h"

#include "report/ReportEngine.h"
#include "report/ReportVariables.h"

#include <functional>

namespace {

using namespace report_test;

// Runs the report engine on small template and parameter texts and compares what reaches a
// recording sink. The fixture owns the job tree, the report variables and the sink; Run starts
// each call with an empty sink and a new engine, while tree and variables carry over between the
// runs of one test. The merge table pairs inputs with the complete expected text. The error table
// varies one parameter line inside a fixed frame, so its line number and the text written before
// it can be checked exactly. Other tests call the engine directly to see its current node, output
// switch and loop bounds.
const std::string kK1 = K(1);

class EngineTest : public ::testing::Test
{
protected:
    // GoogleTest constructs a new fixture for each test, so a value changed in one case's tree
    // cannot reach another case.
    EngineTest() : m_root(BuildJobTree(Edition::HV, EditionDefinition(Edition::HV)))
    {
        m_variables.SetCar(1);
    }

    // Nothing held in the engine survives from one call to the next, so a relative path needs an
    // earlier path in the same run to start from. The value of $INDEX does survive, because the
    // variables belong to the fixture.
    ReportResult Run(const std::string& templateText, const std::string& parameterText)
    {
        // Without this reset a second call would append to the first one's text, and tests that
        // run twice compare only the latest output.
        m_sink = RecordingSink();
        ReportEngine engine(*m_root, EditionDefinition(Edition::HV), m_variables);
        return engine.BuildReport(templateText, parameterText, m_sink);
    }

    std::unique_ptr<JobConfig> m_root;
    ReportVariables m_variables;
    RecordingSink m_sink;
};

struct MergeCase
{
    // Becomes the last part of the test's name, so it must be unique in its table and made of
    // letters, digits or underscores.
    const char* name;
    std::string templateText;
    std::string parameterText;
    std::string expected;
    // Changes the tree before the run; nullptr leaves the job as the fixture built it.
    std::function<void(ConfigGroup&)> setup;
};

// Parameter lines and template fields are used up in step. In LoopRestartsAtTheStartOfItsLine the
// first pass writes 0, the second returns to the start of the line and writes 1, and the field
// line after the loop goes on with the blank and the second field: "01 1". IF lines set one switch
// and do not nest. In EveryEndIfTurnsTheOutputOn, where Idioma is 0, the second IF turns the
// output back on, so A is written; the third turns it off, so B is consumed unwritten; the first
// END IF is already enough for C.
const MergeCase kMergeCases[] = {
    // Once the template is used up a field line is not even read: a bad path there is no error.
    {"FieldLineAfterLastFieldDoesNothing", "A $$\n", kG + "\\Cantidad de paradas|I\nNada\\Nada|X\n", "A 16\n",
     nullptr},
    {"LinesWithoutFieldsAreWrittenWhenAFieldLineReachesThem", "Top\n\nValue $$ end\n",
     kG + "\\Cantidad de paradas|I\n", "Top\n\nValue 16 end\n", nullptr},
    {"SeveralFieldsOfOneLineFillLeftToRight", "a $$ b $$$ c\n",
     kG + "\\Cantidad de paradas|I\n" + kG + "\\Cantidad de cabinas|I|R\n", "a 16 b   3 c\n", nullptr},
    {"CommentsAndBlankParameterLinesAreIgnored", "$$\n", "; a comment\n\n" + kG + "\\Cantidad de paradas|I\n",
     "16\n", nullptr},
    {"CarriageReturnsBeforeLineFeedsAreDropped", "x $$\r\ny\r\n", kG + "\\Cantidad de paradas|I\r\n",
     "x 16\ny\n", nullptr},
    // The heading and the row of the false IF are consumed by its field line; "After" is written again by
    // the next field line once the switch is on.
    {"FalseIfSuppressesItsHeadings", "Top $\nHeading\n\nRow $\nAfter\nEnd $\n",
     kG + "\\Idioma|I\nIF " + kG + "\\Con Coordinador = FALSE\n" + kG + "\\Idioma|I\nEND IF\n" + kG +
         "\\Idioma|I\n",
     "Top 0\nAfter\nEnd 0\n", nullptr},
    {"TrueIfWritesEverything", "Top $\nHeading\nRow $\nEnd $\n",
     kG + "\\Idioma|I\nIF " + kG + "\\Con Coordinador = TRUE\n" + kG + "\\Idioma|I\nEND IF\n" + kG +
         "\\Idioma|I\n",
     "Top 0\nHeading\nRow 0\nEnd 0\n", nullptr},
    {"NegatedIf", "A $\nB $\n",
     "IF NOT " + kG + "\\Cantidad de paradas = 16\n" + kG + "\\Idioma|I\nEND IF\n" + kG + "\\Idioma|I\n",
     "B 0\n", nullptr},
    {"IfWithoutEqualsTurnsTheOutputOff", "A $\nB $\n",
     "IF " + kG + "\\Idioma\n" + kG + "\\Idioma|I\nEND IF\n" + kG + "\\Idioma|I\n", "B 0\n", nullptr},
    {"EveryEndIfTurnsTheOutputOn", "A $\nB $\nC $\n",
     "IF " + kG + "\\Idioma = 1\nIF " + kG + "\\Idioma = 0\n$INDEX|I\nIF " + kG +
         "\\Idioma = 1\n$INDEX|I\nEND IF\nEND IF\n$INDEX|I\n",
     "A 0\nC 0\n", nullptr},
    // The loop runs all its iterations with the output off, consuming the repeated line each time, and
    // leaves $INDEX at its end bound.
    {"ForInsideFalseIfRunsAllIterations", "A $\nR $\nB $\n",
     kG + "\\Idioma|I\nIF " + kG +
         "\\Con Coordinador = FALSE\nFOR $INDEX = 0 TO 2\n$INDEX|I\nEND FOR\nEND IF\n" + "$INDEX|I\n",
     "A 0\nB 2\n", nullptr},
    {"CountingDownFromAPathBound", "Head\n$\nTail $\n",
     "FOR $INDEX = " + kG + "\\Cantidad de paradas +-1 TO 0\n$INDEX|I\nEND FOR\n$INDEX|I\n",
     "Head\n4\n3\n2\n1\n0\nTail 0\n",
     [](ConfigGroup& root) { SetInt(root, kG + "\\Cantidad de paradas", 5); }},
    {"LoopBodyHeadingIsWrittenOnce", "Heading\n\nRow $$\nEnd\n",
     "FOR $INDEX = 1 TO 3\n$INDEX|I|R|1\nEND FOR\n", "Heading\n\nRow 01\nRow 02\nRow 03\nEnd\n", nullptr},
    {"IndexPlusOneIsTheOneBasedElement", "$$\n", "FOR $INDEX = 0 TO 2\n$INDEX+1|I|R|1\nEND FOR\n",
     "01\n02\n03\n", nullptr},
    {"ForOneToOneRunsOnce", "$\n", "FOR $INDEX = 1 TO 1\n$INDEX|I\nEND FOR\n", "1\n", nullptr},
    {"SizeOfBoundWithOffset", "$\n",
     "FOR $INDEX = 0 TO $SIZEOF(" + kG + "\\Estación) +-5\n$INDEX|I\nEND FOR\n", "0\n1\n", nullptr},
    {"LoopEndingTheParameterListCompletes", "$\n", "FOR $INDEX = 0 TO 1\n$INDEX|I\nEND FOR", "0\n1\n",
     nullptr},
    // The body's template starts at the start of the line that holds the loop's first field.
    {"LoopRestartsAtTheStartOfItsLine", "$ $\n", "FOR $INDEX = 0 TO 1\n$INDEX|I\nEND FOR\n$INDEX|I\n",
     "01 1\n", nullptr},
    {"IfIndexAfterTheLoopIsFalse", "$\n Bogus - $$$\n",
     "FOR $INDEX = 0 TO 9\n$INDEX|I\nEND FOR\nIF $INDEX = 1\n$INDEX|I|R|1\nEND IF\n",
     "0\n1\n2\n3\n4\n5\n6\n7\n8\n9\n", nullptr},
    {"TextLongerThanItsFieldIsCut", "[$$]\n", kG + "\\Nombre de parada\\0|S\n", "[AB]\n",
     [](ConfigGroup& root) { SetText(root, kG + "\\Nombre de parada\\0", "ABC"); }},
    {"BooleanFormZeroFitsItsField", "[$$][$$$][$$$|R]\n",
     kK1 + "\\Accesos habilitados\\0\\Puerta primaria|B\n\\Puerta primaria|B\n\\Puerta secundaria|B|R\n",
     "[Si][Si ][ No|R]\n", nullptr},
    {"IntegerFormsOneAndZeroRight", "[$$][$$$]\n",
     kG + "\\Cantidad de cabinas|I|L|1\n\\Cantidad de cabinas|I|R\n", "[05][  5]\n",
     [](ConfigGroup& root) { SetInt(root, kG + "\\Cantidad de cabinas", 5); }},
    {"UnknownAlignmentLeavesTheValueWhole", "[$]\n", kG + "\\Nombre de la obra|S|X\n",
     "[Configuracion Vacía]\n", nullptr},
    {"EmptyAlignmentMeansLeftFormZero", "[$$$$]\n", kG + "\\Cantidad de paradas|I||1\n", "[16  ]\n", nullptr},
    {"ElementOfIndexNamesTheFirstTime", "[$$$$$$$$$$$$$$$$$$$$$$$$]\n",
     "FOR $INDEX = 0 TO 0\n" + kK1 + "\\Tiempos\\$ELEMENTO($INDEX)|I|L|100\nEND FOR\n",
     "[Tiempo de puerta abierta]\n", nullptr},
    {"ElementByNumberAndByPath", "$$ $$\n",
     kG + "\\Cabina\\$ELEMENTO(1)\\Nombre de cabina|S\n" + kG + "\\Cabina\\$ELEMENTO(" + kG +
         "\\Idioma)\\Nombre de cabina|S\n",
     "C2 C1\n",
     [](ConfigGroup& root) {
         // Element positions count from zero: $ELEMENTO(1) reaches C2, while the position read
         // from Idioma, which is 0, reaches C1. Different names in the two elements show which one
         // was taken.
         SetText(root, kG + "\\Cabina\\0\\Nombre de cabina", "C1");
         SetText(root, kG + "\\Cabina\\1\\Nombre de cabina", "C2");
     }},
    {"CarComponentIsTheCarsElement", "$ $\n",
     kG + "\\Cabina\\$CABINA\\Primera parada del pasadizo|I\n$CABINA|I\n", "1 1\n", nullptr},
    {"RelativePathWithOneBackslashNamesASibling", "$$ $$\n",
     "FOR $INDEX = 0 TO 0\n" + kK1 +
         "\\Llamadas eliminadas - funcionamiento en batería\\$INDEX\\Ascendente|B\n\\Descendente|B\nEND "
         "FOR\n",
     "No Si\n",
     [](ConfigGroup& root) {
         // Only the sibling is switched on, so "No Si" can come out only if the second line
         // replaced the last component of the first line's path.
         SetBool(root, kK1 + "\\Llamadas eliminadas - funcionamiento en batería\\0\\Descendente", true);
     }},
    {"RelativePathWithTwoBackslashesStartsAtTheGrandparent", "$$ $$\n",
     kK1 + "\\Llamadas eliminadas - funcionamiento en batería\\0\\Ascendente|B\n\\\\1\\De cabina|B\n",
     "No Si\n",
     [](ConfigGroup& root) {
         // From the node Ascendente one backslash starts in its parent, element 0, and a second
         // goes up to the group that holds the elements; "1\De cabina" is then looked up there.
         // Setting element 1 alone proves that the step up happened.
         SetBool(root, kK1 + "\\Llamadas eliminadas - funcionamiento en batería\\1\\De cabina", true);
     }},
    {"RelativeConditionStartsAtThePrecedingFieldsNode", "$$\n$$\n$$\n",
     kK1 + "\\Puerta\\Puerta automática|B\nIF \\Puerta automática = FALSE\n\\Preapertura|B\nEND IF\n" +
         "\\Abre siempre que llega|B\n",
     "Si\nSi\n", nullptr},
    {"LoopBoundPathBecomesTheCurrentNode", "$\n",
     "FOR $INDEX = 0 TO " + kG + "\\Cantidad de paradas +-16\n\\Idioma|I\nEND FOR\n", "0\n", nullptr},
    {"TrailingTemplateTextUpToTheNextFieldIsWritten", "$\nfoot\n$\nnever\n", "$INDEX|I\n", "0\nfoot\n",
     nullptr},
};

class MergeTest : public EngineTest, public ::testing::WithParamInterface<MergeCase>
{
};

TEST_P(MergeTest, WritesTheExpectedText)
{
    const MergeCase& c = GetParam();
    // Some cases print $INDEX with no loop before it and expect 0. It has to be set before the
    // run, since a loop is the only thing in these texts that changes it.
    m_variables.SetIndex(0);
    if (c.setup) {
        c.setup(*m_root);
    }
    const ReportResult result = Run(c.templateText, c.parameterText);
    // A failed run ends the test here and shows the engine's detail, which says more than the
    // difference in text that would follow.
    ASSERT_TRUE(result.ok) << result.detail;
    EXPECT_EQ(c.expected, m_sink.Text());
}

INSTANTIATE_TEST_SUITE_P(Engine, MergeTest, ::testing::ValuesIn(kMergeCases),
                         [](const ::testing::TestParamInfo<MergeCase>& info) { return info.param.name; });

// The end bound is the last value taken, not one past it: after 0 TO 9 the index is 9. The second
// run has a new engine but the same variables, and so prints 9 without any loop.
TEST_F(EngineTest, IndexKeepsItsLastValueAfterTheLoopAndBetweenRuns)
{
    ASSERT_TRUE(Run("$\n", "FOR $INDEX = 0 TO 9\n$INDEX|I\nEND FOR\n").ok);
    EXPECT_EQ(9, m_variables.Index().Value());
    ASSERT_TRUE(Run("$\n", "$INDEX|I\n").ok);
    EXPECT_EQ("9\n", m_sink.Text());
    // Stepping the index must not count as an edit, because a changed item is printed with the
    // emphasis for changed values.
    EXPECT_FALSE(m_variables.Index().IsChanged());
}

TEST_F(EngineTest, ConditionLeavesTheCurrentNodeAtItsPath)
{
    ReportEngine engine(*m_root, EditionDefinition(Edition::HV), m_variables);
    const ConfigItem* door = engine.ResolvePath(kK1 + "\\Puerta\\Puerta automática");
    // A relative path needs a node to start from. "\Puerta automática" taken from the door itself
    // leads back to the same door, so the pointer compared below must stay equal.
    engine.SetCurrentNode(door);
    engine.EvaluateCondition("  IF \\Puerta automática = TRUE  ");
    EXPECT_TRUE(engine.OutputOn());
    EXPECT_EQ(door, engine.CurrentNode());
    // The door is still on, so NOT turns a true comparison into output off.
    engine.EvaluateCondition("IF NOT \\Puerta automática = TRUE");
    EXPECT_FALSE(engine.OutputOn());
    engine.EvaluateCondition("END IF");
    EXPECT_TRUE(engine.OutputOn());
    // There is no else branch: this line has no equals sign and is not END IF, so it turns the
    // output off like any IF without a comparison. The END IF before it had turned the output on,
    // so the change is this line's own.
    engine.EvaluateCondition("ELSE IF");
    EXPECT_FALSE(engine.OutputOn());
}

// Only headers are parsed here, no pass is run. A bound is a number, a path or a $SIZEOF, each
// with an optional offset: 5 +-1 gives 4 and 2+1 gives 3.
TEST_F(EngineTest, LoopHeaderBounds)
{
    SetInt(*m_root, kG + "\\Cantidad de paradas", 5);
    ReportEngine engine(*m_root, EditionDefinition(Edition::HV), m_variables);
    const LoopBounds down = engine.ParseLoopHeader("FOR $INDEX = " + kG + "\\Cantidad de paradas +-1 TO 0");
    EXPECT_EQ(4, down.start);
    EXPECT_EQ(0, down.end);
    // Reading a path as a bound moves the current node there, so a relative path in the loop body
    // can start from it.
    EXPECT_EQ("Cantidad de paradas", engine.CurrentNode()->Name());
    const LoopBounds sized = engine.ParseLoopHeader("  FOR $INDEX = 2+1 TO $SIZEOF(" + kK1 + "\\Tiempos)  ");
    EXPECT_EQ(3, sized.start);
    // The size is the number of children and the end bound is itself run, so a loop from 0 over
    // all children needs +-1. In SizeOfBoundWithOffset six children with +-5 give the end 1, hence
    // two passes.
    EXPECT_EQ(EditionDefinition(Edition::HV).TimeCount(), sized.end);
}

TEST_F(EngineTest, ParameterLineKinds)
{
    EXPECT_EQ(ParameterLineKind::Ignored, ClassifyParameterLine(""));
    // The comment check comes before the search for IF, otherwise this line would be a condition.
    EXPECT_EQ(ParameterLineKind::Ignored, ClassifyParameterLine("; IF x = 1"));
    // A semicolon starts a comment only in the first column; after a blank the line is an ordinary
    // field line.
    EXPECT_EQ(ParameterLineKind::Field, ClassifyParameterLine(" ; not a comment|S"));
    // The marker "IF " is found anywhere in the line, even inside a path, so a component
    // containing it cannot be used in a field line.
    EXPECT_EQ(ParameterLineKind::Condition, ClassifyParameterLine("x\\IF y|I"));
    EXPECT_EQ(ParameterLineKind::Condition, ClassifyParameterLine("END IF"));
    // This line carries both markers; the condition is tested first and wins over the loop.
    EXPECT_EQ(ParameterLineKind::Condition, ClassifyParameterLine("FOR $INDEX = 0 TO 1 IF "));
    EXPECT_EQ(ParameterLineKind::Loop, ClassifyParameterLine("  END FOR"));
    EXPECT_EQ(ParameterLineKind::Loop, ClassifyParameterLine("a FOR $INDEX b"));
    // The loop marker needs the whole of "FOR $INDEX"; a shorter variable name leaves a field
    // line.
    EXPECT_EQ(ParameterLineKind::Field, ClassifyParameterLine("FOR $IND|I"));
}

// A template error stops the run with the parameter line's number; what was written stays.
struct ErrorCase
{
    const char* name;
    // Holds no line feed of its own; the test adds it. A second line in here would shift the line
    // count.
    std::string faultyLine;
};

// Each line must fail by itself, whatever follows it. Some limits are close: 0 TO 10000 is 10001
// passes, one more than the longest loop allowed, and the full integer range is 4294967296 passes,
// too many to count in an int. In RelativePathAboveTheRoot the current node is Cantidad de
// paradas: one backslash starts at its group, two at the root, and four lie above it.
const ErrorCase kErrorCases[] = {
    {"UnknownFirstComponent", "Configuracion de obra\\Configuración general\\Idioma|I"},
    {"MissingChild", kG + "\\Idiomas|I"},
    {"ComponentBelowAValue", kG + "\\Idioma\\0|I"},
    {"TypeLetterDoesNotMatch", kG + "\\Idioma|B"},
    {"MissingTypeLetter", kG + "\\Idioma"},
    {"ElementWithoutParentheses", kG + "\\Cabina\\$ELEMENTO\\Nombre de cabina|S"},
    {"ElementBeyondTheLastChild", kG + "\\Cabina\\$ELEMENTO(6)\\Nombre de cabina|S"},
    {"ElementPositionNotAnInteger",
     kG + "\\Cabina\\$ELEMENTO(" + kG + "\\Nombre de la obra)\\Nombre de cabina|S"},
    {"SizeOfNotAGroup", "FOR $INDEX = 0 TO $SIZEOF(" + kG + "\\Idioma)"},
    {"SizeOfWithoutClosingParenthesis", "FOR $INDEX = 0 TO $SIZEOF(" + kG + "\\Cabina"},
    {"LoopHeaderWithoutTo", "FOR $INDEX = 0"},
    {"LoopHeaderWithoutEquals", "FOR $INDEX 0 TO 3"},
    {"OtherLoopLine", "END FOR NOW"},
    {"LoopBoundNotAnInteger", "FOR $INDEX = 0 TO " + kG + "\\Con Coordinador"},
    {"MissingTextId", kG + "\\Idioma|I|L|2"},
    {"EmptyTextId", kG + "\\Idioma|I|L|2| "},
    {"MissingSecondTextId", kG + "\\Con Coordinador|B|L|2|400"},
    {"FormNotANumber", kG + "\\Idioma|I|L|x"},
    {"BooleanConditionNeitherTrueNorFalse", "IF " + kG + "\\Con Coordinador = true"},
    {"ConditionOnAText", "IF " + kG + "\\Nombre de la obra = 1"},
    {"RelativePathAboveTheRoot", "\\\\\\\\Idioma|I"},
    // A loop far longer than any report's, and bounds at the edge of the integers, are refused rather
    // than run for ever or wrapped around.
    {"LoopOfTooManyPasses", "FOR $INDEX = 0 TO 10000"},
    {"LoopFromTheSmallestToTheLargestInteger", "FOR $INDEX = -2147483648 TO 2147483647"},
};

class ErrorTest : public EngineTest, public ::testing::WithParamInterface<ErrorCase>
{
};

TEST_P(ErrorTest, StopsAtTheFaultyLine)
{
    // Eleven good lines, the faulty twelfth, then one that is never reached.
    std::string parameters = "; report\n\n";
    for (int i = 0; i < 9; ++i) {
        parameters += kG + "\\Cantidad de paradas|I\n";
    }
    parameters += GetParam().faultyLine + "\n" + kG + "\\Idioma|I\n";
    std::string templateText;
    // The template needs a field for each of the eleven remaining lines. With only nine, the
    // faulty line would arrive after the last field, would not be read and would raise no error.
    for (int i = 0; i < 11; ++i) {
        templateText += "v $$\n";
    }
    const ReportResult result = Run(templateText, parameters);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(12, result.line);
    EXPECT_EQ("Archivo de Parámetros tiene un formato no válido.\nLínea 12\n", result.message);
    EXPECT_FALSE(result.detail.empty());
    std::string written;
    // Nine rows and nothing of the tenth: its leading "v " is held back until its field has a
    // value.
    for (int i = 0; i < 9; ++i) {
        written += "v 16\n";
    }
    EXPECT_EQ(written, m_sink.Text());
}

INSTANTIATE_TEST_SUITE_P(Engine, ErrorTest, ::testing::ValuesIn(kErrorCases),
                         [](const ::testing::TestParamInfo<ErrorCase>& info) { return info.param.name; });

TEST_F(EngineTest, OffsetsAtTheEdgeOfTheIntegersAreHeldThereInsteadOfWrapping)
{
    // The longest loop a report allows runs; a value plus a huge offset prints the largest integer.
    ASSERT_TRUE(Run("$\n", "FOR $INDEX = 1 TO 10000\n$INDEX|I\nEND FOR\n").ok);
    // 16 + 2147483647 would be 2147483663, which an int cannot hold. The field is ten characters
    // wide, exactly the digits of the largest integer, so nothing is cut or padded.
    const ReportResult result = Run("$$$$$$$$$$\n", kG + "\\Cantidad de paradas+2147483647|I\n");
    ASSERT_TRUE(result.ok) << result.detail;
    EXPECT_EQ(m_sink.Text(), "2147483647\n");
    // A bound past the largest integer is held there: the loop runs once instead of wrapping around.
    ASSERT_TRUE(Run("$$$$$$$$$$\n", "FOR $INDEX = 2147483647 TO 2147483647+1\n$INDEX|I\nEND FOR\n").ok);
    EXPECT_EQ(m_sink.Text(), "2147483647\n");
}

// The first line of a run has no node to be relative to. Line numbers start at 1, and no text is
// written before the failure.
TEST_F(EngineTest, RelativePathWithoutCurrentNodeIsAnError)
{
    const ReportResult result = Run("$$\n", "\\Idioma|I\n");
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(1, result.line);
    EXPECT_EQ("", m_sink.Text());
}

// The " b " between the two fields belongs to the second one and is dropped with it, so the output
// ends right after 16.
TEST_F(EngineTest, ErrorAfterAFieldOfTheSameLineKeepsWhatWasWritten)
{
    const ReportResult result = Run("a $$ b $$ c\n", kG + "\\Cantidad de paradas|I\n" + kG + "\\Nada|I\n");
    EXPECT_EQ(2, result.line);
    EXPECT_EQ("a 16", m_sink.Text());
}

TEST_F(EngineTest, MissingResourceWritesNothing)
{
    ReportEngine engine(*m_root, EditionDefinition(Edition::HV), m_variables);
    const ReportResult result = engine.BuildReport(222, 999, m_sink);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(0, result.line);
    EXPECT_EQ("No se puede cargar el recurso PARAMETROS 999.", result.message);
    EXPECT_EQ("", m_sink.Text());
    EXPECT_EQ("No se puede cargar el recurso TEMPLATE 998.", engine.BuildReport(998, 207, m_sink).message);
}

} // namespace
