// Value forms, fitting and emphasis of field values; the text helpers, the date and the two writers.

#include "ReportFixture.h"

#include "model/ConfigGroup.h"
#include "report/HtmlReportSink.h"
#include "report/ReportFieldLine.h"
#include "report/ReportText.h"
#include "report/ReportValueFormatter.h"
#include "report/TextReportSink.h"
#include "support/Cp1252.h"
#include "support/StringTable.h"

namespace {

using namespace report_test;

// Checks how a node's value becomes the text printed in a report field, and then the helpers and
// writers around that step. The fixture builds a job tree with a formatter on it, and Value fills
// a field description by hand, so no parameter line is parsed. The field points at the live node,
// so a test can change the tree and ask the same formatter again. Fitting and emphasis are static
// and need no formatter. The remaining tests call free functions for fields, offsets, lines,
// numbers and dates, and feed the text and HTML sinks directly.
class ValueTest : public ::testing::Test
{
protected:
    ValueTest()
        : m_definition(EditionDefinition(Edition::HV)), m_root(BuildJobTree(Edition::HV, m_definition)),
          m_formatter(*m_root, m_definition)
    {
    }

    // Returns the text before fitting; the width matters here only to forms that pad with zeros.
    // Text ids left at -1 are not given. A path that does not exist throws in Item, so a
    // misspelled one cannot pass as an empty value.
    std::string Value(const std::string& path, int form, int offset = 0, int first = -1, int second = -1,
                      int width = 0)
    {
        ReportField field;
        field.node = &Item(*m_root, path);
        field.form = form;
        field.offset = offset;
        field.firstTextId = first;
        field.secondTextId = second;
        field.width = width;
        return m_formatter.ValueText(field);
    }

    // Members are initialised in this order, whatever the constructor's list says: the tree needs
    // the definition, and the formatter needs both.
    const ProgramDefinition& m_definition;
    std::unique_ptr<JobConfig> m_root;
    ReportValueFormatter m_formatter;
};

// Form 0 has fixed words, form 1 picks its word from one text id, and form 2 takes the first id
// for false and the second for true. A missing text or an unknown form gives an empty string.
TEST_F(ValueTest, BooleanForms)
{
    const std::string door = K(1) + "\\Estaciones\\Funcionamiento aislado\\Puerta en estación";
    EXPECT_EQ("No", Value(door, 0));
    EXPECT_EQ("Cerrada", Value(door, 1, 0, 410));
    EXPECT_EQ("Castellano", Value(door, 2, 0, 230, 231));
    SetBool(*m_root, door, true);
    EXPECT_EQ("Si", Value(door, 0));
    EXPECT_EQ("Abierta", Value(door, 1, 0, 410));
    EXPECT_EQ("Inglés", Value(door, 2, 0, 230, 231));
    EXPECT_EQ("", Value(door, 2, 0, 230, 439)); // no text 439
    EXPECT_EQ("", Value(door, 5, 0, 230));
}

// Form 1 pads with zeros to the field's width and counts the sign: 16 - 20 is -4, printed as
// "-004" in four places. Form 2 adds the value to the first text id: Función of car 3 is 1, so 440
// leads to text 441 and 439 to the absent 440. Form 3 prints a unit, which a stop count does not
// have, and form 100 prints the node's name.
TEST_F(ValueTest, IntegerForms)
{
    const std::string stops = kG + "\\Cantidad de paradas";
    EXPECT_EQ("17", Value(stops, 0, 1));
    EXPECT_EQ("0016", Value(stops, 1, 0, -1, -1, 4));
    EXPECT_EQ("-004", Value(stops, 1, -20, -1, -1, 4));
    EXPECT_EQ("Castellano", Value(kG + "\\Idioma", 2, 5, 230)); // form 2 ignores the offset
    EXPECT_EQ("Controlador esclavo", Value(K(3) + "\\Función", 2, 0, 440));
    EXPECT_EQ("", Value(K(3) + "\\Función", 2, 0, 439)); // 440 is not in the table
    EXPECT_EQ(m_definition.TimeUnit(0), Value(K(1) + "\\Tiempos\\" + m_definition.TimeName(0), 3));
    EXPECT_EQ("", Value(stops, 3));
    EXPECT_EQ("", Value(stops, 7));
    EXPECT_EQ("Cantidad de paradas", Value(stops, 100));
}

TEST_F(ValueTest, RelayForms)
{
    const std::string relay = K(1) + "\\Salidas\\Relés de placa de base\\0";
    SetInt(*m_root, relay, 5);
    EXPECT_EQ(m_definition.RelayShortName(5), Value(relay, 10));
    EXPECT_EQ(m_definition.RelayName(5), Value(relay, 11));
    EXPECT_EQ(m_definition.RelayDescription(5), Value(relay, 12));
    // Without this the comparison of names above would also hold if both sides were empty.
    EXPECT_FALSE(Value(relay, 11).empty());
    // The value is an index into the definition's relays. Past the end, and below zero further
    // down, the result is an empty text.
    SetInt(*m_root, relay, 300);
    EXPECT_EQ("", Value(relay, 11));
    SetInt(*m_root, relay, -1);
    EXPECT_EQ("", Value(relay, 10));
}

// The bus of the auxiliary output needs more address or enable bits as the stops grow.
TEST_F(ValueTest, BusDescriptionFollowsTheStopsAndTheModel)
{
    struct Case
    {
        int stops, model;
        const char* text;
    };
    // Model 0 keeps 4 address bits and adds one enable bit for every 16 stops begun: 17 and 32
    // need 2, 33 needs 3. Model 1 keeps one enable bit and widens the address: 16 stops fit in 4
    // bits, 17 need 5 and 40 need 6.
    const Case cases[] = {
        {16, 0, "4 bit de dirección y 1 de habilitación"}, {16, 1, "4 bit de dirección y 1 de habilitación"},
        {17, 0, "4 bit de dirección y 2 de habilitación"}, {17, 1, "5 bit de dirección y 1 de habilitación"},
        {32, 0, "4 bit de dirección y 2 de habilitación"}, {33, 0, "4 bit de dirección y 3 de habilitación"},
        {40, 1, "6 bit de dirección y 1 de habilitación"},
    };
    const std::string model = K(1) + "\\Salidas\\Modelo de salida auxiliar";
    for (const Case& c : cases) {
        // The stop count lies outside the car's own branch, so the formatter has to look it up in
        // the tree on each call.
        SetInt(*m_root, kG + "\\Cantidad de paradas", c.stops);
        SetInt(*m_root, model, c.model);
        EXPECT_EQ(c.text, Value(model, 20)) << c.stops << " stops, model " << c.model;
    }
}

// Screen codes count from one and descriptions from zero, so the index is value - 1 + offset: 2
// gives 1, and offset 1 gives 2. Offset -2 gives -1 and the full count lands past the end; both
// print nothing, as does the unknown selector 102.
TEST_F(ValueTest, ScreenSystemDescription)
{
    const std::string screen = K(1) + "\\Sistema de pantallas";
    SetInt(*m_root, screen, 2);
    EXPECT_EQ(m_definition.ScreenDescription(1), Value(screen, 30, 0, 101));
    EXPECT_EQ(m_definition.ScreenDescription(2), Value(screen, 30, 1, 101));
    EXPECT_EQ("", Value(screen, 30, -2, 101));
    EXPECT_EQ("", Value(screen, 30, m_definition.ScreenCodeCount(), 101));
    EXPECT_EQ("", Value(screen, 30, 0, 102));
}

// Entry 2 shares the name Retardo with entry 0, so it prints entry 0's key 2:083 and not its own
// 2:085.
TEST(AuxParamName, IsTheKeyOfTheFirstEntryWithTheSameDisplayName)
{
    ProgramDefinition definition(Edition::HV);
    definition.LoadFromPlainText(
        Utf8ToCp1252("[ParamAux - NombreBase]\r\n000=Retardo\r\n001=Opciones\r\n"
                     "002=Retardo\r\n"
                     "[ParamAux - Nombre]\r\n000=2:083\r\n001=2:084\r\n002=2:085\r\n"));
    auto root = BuildJobTree(Edition::HV, definition);
    ReportValueFormatter formatter(*root, definition);
    // This node is not part of the tree; the formatter needs only the field's pointer to it, so
    // each SetValue below changes what the next call prints.
    ConfigInt entry("$INDEX", 0, 0, 0);
    ReportField field;
    field.node = &entry;
    field.form = 30;
    // Under form 30 this id selects the list to look in rather than a text: 501 reads the
    // auxiliary parameters, 101 the screen descriptions.
    field.firstTextId = 501;
    const char* expected[] = {"2:083", "2:084", "2:083", "", ""};
    for (int i = 0; i < 5; ++i) {
        // The fourth pass asks for index 3, just past the three entries, and the last one for -1.
        entry.SetValue(i == 4 ? -1 : i);
        EXPECT_EQ(expected[i], formatter.ValueText(field)) << i;
    }
}

// Forms 0 and 12 both give a text node's own text. A group has no value, so only its name can be
// printed.
TEST_F(ValueTest, TextAndGroupNodes)
{
    EXPECT_EQ("Configuracion Vacía", Value(kG + "\\Nombre de la obra", 0));
    EXPECT_EQ("Configuracion Vacía", Value(kG + "\\Nombre de la obra", 12));
    EXPECT_EQ("Nombre de la obra", Value(kG + "\\Nombre de la obra", 100));
    EXPECT_EQ("", Value(kG + "\\Cabina", 0));
    EXPECT_EQ("Cabina", Value(kG + "\\Cabina", 100));
}

struct FitCase
{
    const char* text;
    // Counted in characters, not bytes: "día" fills a width of 3 although it takes four bytes in
    // UTF-8.
    int width;
    FieldAlignment alignment;
    const char* fitted;
};

// Left keeps the start and Right the end. Centre halves the difference and rounds the left part
// down: cutting "ABCDE" to 2 drops (5 - 2) / 2 = 1 character on the left and leaves "BC"; padding
// "ab" to 5 puts one blank before and two after.
const FitCase kFitCases[] = {
    {"ABCDE", 2, FieldAlignment::Left, "AB"},
    {"ABCDE", 2, FieldAlignment::Right, "DE"},
    {"ABCDE", 2, FieldAlignment::Centre, "BC"},
    {"ABCDEF", 3, FieldAlignment::Centre, "BCD"},
    {"ab", 5, FieldAlignment::Left, "ab   "},
    {"ab", 5, FieldAlignment::Right, "   ab"},
    {"ab", 5, FieldAlignment::Centre, " ab  "},
    {"ab", 2, FieldAlignment::Centre, "ab"},
    {"", 3, FieldAlignment::Left, "   "},
    {"abcdef", 2, FieldAlignment::NotFitted, "abcdef"},
    {"a", 4, FieldAlignment::NotFitted, "a"},
    {"Inglés", 3, FieldAlignment::Right, "lés"},
    {"Inglés", 8, FieldAlignment::Centre, " Inglés "},
    {"días", 3, FieldAlignment::Left, "día"},
};

class FitTest : public ::testing::TestWithParam<FitCase>
{
};

TEST_P(FitTest, FitsTheField)
{
    const FitCase& c = GetParam();
    EXPECT_EQ(c.fitted, ReportValueFormatter::FitText(c.text, c.width, c.alignment));
}

INSTANTIATE_TEST_SUITE_P(Values, FitTest, ::testing::ValuesIn(kFitCases));

// Names and units are the same whatever value was entered, so forms 3 and 100 stay plain even for
// a changed item. Form 2 still shows the value, as a word, and keeps the mark.
TEST_F(ValueTest, EmphasisIsBoldRedWhenChangedAndPlainForNamesAndUnits)
{
    ReportField field;
    field.node = &Item(*m_root, kG + "\\Idioma");
    EXPECT_EQ(ReportEmphasis::Bold, ReportValueFormatter::Emphasis(field));
    SetInt(*m_root, kG + "\\Idioma", 1);
    EXPECT_EQ(ReportEmphasis::Changed, ReportValueFormatter::Emphasis(field));
    field.form = 3;
    EXPECT_EQ(ReportEmphasis::Plain, ReportValueFormatter::Emphasis(field));
    field.form = 100;
    EXPECT_EQ(ReportEmphasis::Plain, ReportValueFormatter::Emphasis(field));
    field.form = 2;
    EXPECT_EQ(ReportEmphasis::Changed, ReportValueFormatter::Emphasis(field));
}

// The ó takes two bytes, so the field is at character 9 but byte 10. Its dollar signs are
// overwritten with as many blanks, so the next call finds the following field and the columns
// after it do not move.
TEST(FindField, RecordsColumnInCharactersAndBlanksTheField)
{
    std::string text = "Función: $$ x $";
    ReportField field;
    ASSERT_TRUE(FindField(text, field));
    EXPECT_EQ(9, field.column);
    EXPECT_EQ(10, field.byteColumn);
    EXPECT_EQ(2, field.width);
    EXPECT_EQ("Función:    x $", text);
    ASSERT_TRUE(FindField(text, field));
    EXPECT_EQ(14, field.column);
    EXPECT_EQ(1, field.width);
    EXPECT_FALSE(FindField(text, field));
}

// The plus is the separator and the number after it has its own sign, so subtracting one is
// written "+-1". Blanks around the path are trimmed, and text that is no number counts as offset
// 0.
TEST(SplitOffset, ReadsTheSignedNumberAfterThePlus)
{
    EXPECT_EQ(1, SplitOffset("$INDEX+1").offset);
    EXPECT_EQ("$INDEX", SplitOffset(" $INDEX +1").path);
    EXPECT_EQ(-1, SplitOffset("a\\b +-1").offset);
    EXPECT_EQ("a\\b", SplitOffset("a\\b +-1").path);
    EXPECT_EQ(0, SplitOffset("a\\b").offset);
    EXPECT_EQ(0, SplitOffset("a+x").offset);
}

// Carriage returns go only where they stand directly before a line feed. A final line feed ends
// the last line without opening another, so "\n" is one empty line and an empty text is none.
TEST(ReportText, SplitsLines)
{
    using Lines = std::vector<std::string>;
    EXPECT_EQ((Lines{"a", "b"}), SplitReportLines("a\r\nb"));
    EXPECT_EQ((Lines{"a", "", "b"}), SplitReportLines("a\n\nb\n"));
    EXPECT_EQ((Lines{"a\r\rb", ""}), SplitReportLines("a\r\rb\n\r\n"));
    EXPECT_EQ(Lines{}, SplitReportLines(""));
    EXPECT_EQ((Lines{""}), SplitReportLines("\n"));
}

// ParseDecimal skips blanks, accepts a sign and stops at the first other character, giving 0 if it
// read no digit. ReadsAsNumber tells a written zero from that fallback: "0" and "00" count, "x"
// and "-0" do not.
TEST(ReportText, Numbers)
{
    EXPECT_EQ(12, ParseDecimal(" 12x"));
    EXPECT_EQ(-3, ParseDecimal("-3"));
    EXPECT_EQ(5, ParseDecimal("+5"));
    EXPECT_EQ(0, ParseDecimal("x1"));
    EXPECT_TRUE(ReadsAsNumber("0"));
    EXPECT_TRUE(ReadsAsNumber("00"));
    EXPECT_TRUE(ReadsAsNumber("101"));
    EXPECT_TRUE(ReadsAsNumber("-2"));
    EXPECT_FALSE(ReadsAsNumber("x"));
    EXPECT_FALSE(ReadsAsNumber("-0"));
    EXPECT_FALSE(ReadsAsNumber(""));
}

TEST(ReportDate, SpanishNamesWhateverTheLocale)
{
    EXPECT_EQ("miércoles, 06 de marzo de 2024, 14:05", FormatReportDate(LoadText(34604), FixedTime()));
    std::tm saturday{};
    // Years count from 1900 and months from 0, so this is December 2022. The weekday is set by
    // hand and has to agree with the date.
    saturday.tm_year = 122;
    saturday.tm_mon = 11;
    saturday.tm_mday = 31;
    saturday.tm_wday = 6;
    saturday.tm_hour = 9;
    saturday.tm_min = 7;
    saturday.tm_sec = 3;
    EXPECT_EQ("sábado, 31 de diciembre de 2022, 09:07", FormatReportDate(LoadText(34604), saturday));
    // Codes the formatter does not know, and a lone percent sign at the end, are copied unchanged.
    EXPECT_EQ("sáb dic 22 12 03 % %Q %", FormatReportDate("%a %b %y %m %S %% %Q %", saturday));
    // 60 letters and five times the nine of "diciembre" make 105; the result is cut to 99
    // characters.
    EXPECT_EQ(99u, Cp1252Length(FormatReportDate(std::string(60, 'x') + "%B%B%B%B%B", saturday)));
}

// The expected text is computed through the machine's time zone, so the test holds in any zone.
TEST(ReportDate, TextOfATimeIsItsLocalTimeInTheReportFormat)
{
    const std::time_t when = 1700000000;
    std::tm local{};
    localtime_r(&when, &local);
    EXPECT_EQ(FormatReportDate("%A, %d de %B de %Y, %H:%M", local), ReportDateText(when));
}

TEST(Writers, TextKeepsEverythingPlain)
{
    TextReportSink sink;
    sink.AppendText("a <b> ");
    sink.AppendFieldValue("Si", ReportEmphasis::Changed);
    sink.AppendText("\n");
    EXPECT_EQ("a <b> Si\n", sink.Text());
}

// Template text and values are both escaped as they are appended. Page inserts the body as it
// stands, since escaping it again would spoil the tags, but it escapes the title itself. The pre
// element and the monospace font keep the fields' padding aligned.
TEST(Writers, HtmlEscapesAndMarksValues)
{
    HtmlReportSink sink;
    sink.AppendText("a<b>&\"'\n");
    sink.AppendFieldValue("x<", ReportEmphasis::Bold);
    sink.AppendFieldValue("y", ReportEmphasis::Changed);
    sink.AppendFieldValue(" z ", ReportEmphasis::Plain);
    EXPECT_EQ("a&lt;b&gt;&amp;&quot;&#39;\n<b>x&lt;</b><b class=\"changed\">y</b> z ", sink.Body());
    const std::string page = sink.Page("Obra <1>");
    EXPECT_NE(std::string::npos, page.find("<title>Obra &lt;1&gt;</title>"));
    EXPECT_NE(std::string::npos, page.find("<pre>\n" + sink.Body() + "</pre>"));
    EXPECT_NE(std::string::npos, page.find("monospace"));
    EXPECT_NE(std::string::npos, page.find("b.changed { color: #ff0000; }"));
}

} // namespace
