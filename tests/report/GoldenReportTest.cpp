// Whole reports of the shipped templates, compared with golden files checked by hand: the coordinator
// and a car of each edition, for a default job and for one with many changed values.
//
// Set VTX73_UPDATE_GOLDEN=1 to rewrite the golden files from the current output (then check them again).

#include "ReportFixture.h"

#include "report/ConfigReport.h"
#include "report/HtmlReportSink.h"
#include "report/TextReportSink.h"
#include "support/StringTable.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace {

using namespace report_test;

// Chooses the tree that MakeJob gives a case: the plain defaults or the one of MakeChangedJob.
enum class Job
{
    Default,
    Changed,
};

// A job with many values away from their defaults, as a technician leaves it before saving: every one is
// marked changed. HV gets two cars and forty stops, the others one car; all have the expansion board.
std::unique_ptr<JobConfig> MakeChangedJob(Edition edition, int car)
{
    auto root = BuildJobTree(edition, EditionDefinition(edition));
    const bool hv = edition == Edition::HV;
    // 40 stops for HV, 24 for BAS and 8 for MDX. The count is used again below wherever the last
    // stop is meant, so these places follow it.
    const int stops = hv ? 40 : edition == Edition::BAS ? 24 : 8;
    // The angle brackets, the ampersand and the quotes are characters with a meaning in HTML, so
    // this name also tries the escaping of the HTML page.
    SetText(*root, kG + "\\Nombre de la obra", "Edificio <Alameda> & \"Torre Norte\"");
    SetText(*root, kG + "\\Logotipo, línea 1", "Ascensores Sur");
    SetText(*root, kG + "\\Logotipo, línea 2", "Servicio 24 h");
    SetInt(*root, kG + "\\Número de serie", 1234);
    SetInt(*root, kG + "\\Cantidad de cabinas", hv ? 2 : 1);
    SetInt(*root, kG + "\\Cantidad de paradas", stops);
    SetBool(*root, kG + "\\Con Controlador de llamadas externas", true);
    SetBool(*root, kG + "\\Pulsadores de llamadas externas independientes", true);
    SetBool(*root, kG + "\\Funcionamiento interbloqueado", true);
    SetInt(*root, kG + "\\Tipo de despacho", 1);
    SetInt(*root, kG + "\\Idioma", 1);
    SetText(*root, kG + "\\Nombre de parada\\0", "PB");
    SetText(*root, kG + "\\Nombre de parada\\1", "1°");
    SetText(*root, kG + "\\Nombre de parada\\2", "ABC"); // longer than its field: cut to "AB"
    // Stop names count from 0, so the last of 40 stops is "39".
    SetText(*root, kG + "\\Nombre de parada\\" + std::to_string(stops - 1), "AZ");
    // Zero-based here, so car 3 is element "2", while K(car) below takes the car's number.
    const std::string shaft = kG + "\\Cabina\\" + std::to_string(car - 1);
    SetText(*root, shaft + "\\Nombre de cabina", "C" + std::to_string(car));
    SetInt(*root, shaft + "\\Primera parada del pasadizo", 2);
    SetInt(*root, shaft + "\\Última parada del pasadizo", stops);
    SetInt(*root, kG + "\\Estación\\0\\Primera parada de estación", 1);
    SetInt(*root, kG + "\\Estación\\0\\Amplitud de zona de estación", 4);
    SetInt(*root, kG + "\\Estación\\0\\Tiempo de retención", 45);
    SetBool(*root, kG + "\\Estación\\1\\Puerta en estación", true);
    SetInt(*root, kG + "\\Estación\\1\\Tiempo de retención", 5);

    SetBool(*root, kQ + "\\Placa de expansión", true);
    SetInt(*root, kQ + "\\Período máximo entre inspecciones", 30);
    SetInt(*root, kQ + "\\Tiempo de tolerancia", 7);
    SetInt(*root, kQ + "\\Configuración de bornes", 2);
    SetBool(*root, kQ + "\\Llamadas eliminadas\\0\\Descendente", true);
    SetBool(*root, kQ + "\\Llamadas eliminadas\\3\\Ascendente", true);
    SetInt(*root, kQ + "\\Relé\\0\\Código de función", 1);
    SetInt(*root, kQ + "\\Relé\\0\\Ordinal de cabina", 1);
    SetInt(*root, kQ + "\\Relé\\0\\Ordinal de estación", 1);
    SetInt(*root, kQ + "\\Relé\\1\\Código de función", 7);
    SetInt(*root, kQ + "\\Relé\\1\\Ordinal de cabina", 2);
    SetInt(*root, kQ + "\\Relé\\1\\Ordinal de estación", 3);
    SetInt(*root, kQ + "\\Parámetros auxiliares\\2:144", 10);
    SetInt(*root, kQ + "\\Parámetros auxiliares\\2:152", 0);

    const std::string k = K(car);
    SetBool(*root, k + "\\Placa de expansión", true);
    // False for HV and true for BAS and MDX, so the golden files of the changed jobs cover both
    // states.
    SetBool(*root, k + "\\Relés auxiliares en bornera Unidades", edition != Edition::HV);
    SetBool(*root, k + "\\Con renivelación", true);
    SetInt(*root, k + "\\Sistema de pantallas", 3);
    SetInt(*root, k + "\\Velocidad de la cabina", 150);
    SetInt(*root, k + "\\Período máximo entre inspecciones", 90);
    SetInt(*root, k + "\\Tiempo de tolerancia", 15);
    SetInt(*root, k + "\\Configuración de bornes", 6);
    SetBool(*root, k + "\\Pulsador de cabina borra llamada registrada", true);
    SetBool(*root, k + "\\Comunicación can-bus con cabina", true);
    SetInt(*root, k + "\\Apertura PAS PAD PN", 1);
    SetBool(*root, k + "\\Llamadas eliminadas - funcionamiento en batería\\0\\Descendente", true);
    SetBool(*root, k + "\\Llamadas eliminadas - funcionamiento en batería\\1\\De cabina", true);
    SetBool(*root, k + "\\Llamadas eliminadas - funcionamiento aislado\\2\\Ascendente", true);
    SetBool(*root, k + "\\Accesos habilitados\\1\\Puerta secundaria", true);
    // The last stop loses its primary door, so the end of the stop table differs from the rows
    // before it.
    SetBool(*root, k + "\\Accesos habilitados\\" + std::to_string(stops - 1) + "\\Puerta primaria", false);
    SetInt(*root, k + "\\Estaciones\\Funcionamiento aislado\\Primera parada de estación", 1);
    SetInt(*root, k + "\\Estaciones\\Funcionamiento aislado\\Amplitud de zona de estación", 3);
    SetInt(*root, k + "\\Estaciones\\Funcionamiento aislado\\Tiempo de retención", 30);
    SetBool(*root, k + "\\Estaciones\\Funcionamiento aislado\\Puerta en estación", true);
    SetInt(*root, k + "\\Estaciones\\Emergencia primaria", 2);
    SetInt(*root, k + "\\Estaciones\\Emergencia secundaria", 5);
    SetInt(*root, k + "\\Salidas\\Modelo de salida auxiliar", 1);
    SetInt(*root, k + "\\Salidas\\Función de salida auxiliar", 0);
    // One function code for each of the ten base relays; the list and the bound of the loop have
    // to stay in step. The codes differ from each other, so a report that mixed up two relays
    // would not match.
    const int baseRelays[] = {1, 2, 3, 5, 6, 9, 12, 14, 0, 255};
    for (int i = 0; i < 10; ++i) {
        SetInt(*root, k + "\\Salidas\\Relés de placa de base\\" + std::to_string(i), baseRelays[i]);
    }
    SetInt(*root, k + "\\Salidas\\Relés de placa de expansión\\0", 7);
    SetInt(*root, k + "\\Salidas\\Relés de placa de expansión\\7", 13);
    SetInt(*root, k + "\\Salidas\\Bornes auxiliares\\2", 10);
    SetInt(*root, k + "\\Salidas\\Relés de bornera unidades\\6", 11);
    // Time names belong to the edition, so the path is made from its definition and not written
    // out.
    SetInt(*root, k + "\\Tiempos\\" + EditionDefinition(edition).TimeName(0), 7);
    SetInt(*root, k + "\\Tiempos\\" + EditionDefinition(edition).TimeName(4), 5);
    // Again false for HV only, so both kinds of door are reported.
    SetBool(*root, k + "\\Puerta\\Puerta automática", edition != Edition::HV);
    SetInt(*root, k + "\\Puerta\\Intentos de cierre", 5);
    SetBool(*root, k + "\\Puerta\\Preapertura", true);
    SetInt(*root, k + "\\Avanzada\\Puerto de supervisión", 2);
    SetInt(*root, k + "\\Avanzada\\Servicio asociado a borne ASC", 1);
    SetInt(*root, k + "\\Avanzada\\Tipo de mensaje de anunciador vocal al iniciar viaje", 1);
    SetBool(*root, k + "\\Avanzada\\Mensaje de anunciador vocal al iniciar viaje", true);
    SetBool(*root, k + "\\Avanzada\\Gong solo si hay llamadas", false);
    SetInt(*root, k + "\\Avanzada\\Cantidad de paradas falsas", 2);
    SetInt(*root, k + "\\Parámetros auxiliares\\2:083", 7);
    SetInt(*root, k + "\\Parámetros auxiliares\\2:090", 200);
    // Skipped for car 1, because K(1) is then the reported car itself: the speed of 150 set above
    // would become 99, and its first relay 4 instead of 1.
    if (car != 1) {
        // Values of another car that the report must not show.
        SetInt(*root, K(1) + "\\Velocidad de la cabina", 99);
        SetInt(*root, K(1) + "\\Salidas\\Relés de placa de base\\0", 4);
    }
    // Linked last, when all the values are in place.
    root->Link();
    return root;
}

// One row is one test. The file name has no extension, as the test adds ".txt", and it also
// becomes the name of the test.
struct GoldenCase
{
    const char* file;
    Edition edition;
    int equipment;
    Job job;
};

// A new row needs a golden file of its own and a name made of letters, digits and hyphens that no
// other row uses, since the test names are derived from it. Equipment 0 is the coordinator.
const GoldenCase kCases[] = {
    {"coordinator-hv-default", Edition::HV, 0, Job::Default},
    {"coordinator-mdx-default", Edition::MDX, 0, Job::Default},
    {"coordinator-hv-changed", Edition::HV, 0, Job::Changed},
    {"car1-bas-default", Edition::BAS, 1, Job::Default},
    {"car1-bas-changed", Edition::BAS, 1, Job::Changed},
    {"car3-hv-default", Edition::HV, 3, Job::Default},
    {"car3-hv-changed", Edition::HV, 3, Job::Changed},
    {"car1-mdx-default", Edition::MDX, 1, Job::Default},
    {"car1-mdx-changed", Edition::MDX, 1, Job::Changed},
};

std::string GoldenPath(const std::string& name)
{
    return std::string(VTX73_TEST_DATA_DIR) + "/reports/" + name;
}

std::string ReadFile(const std::string& path)
{
    // Read as binary, so line ends are compared byte for byte on every platform. A file that
    // cannot be opened gives an empty string.
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// In an update run the file is written first and then read back through the usual path, so the
// comparison passes by construction. Such a run says nothing about whether the report is right.
void CompareWithGolden(const std::string& name, const std::string& actual)
{
    const std::string path = GoldenPath(name);
    const char* update = std::getenv("VTX73_UPDATE_GOLDEN");
    // Only the exact value "1" rewrites; unset, empty or "0" just compares.
    if (update != nullptr && std::string(update) == "1") {
        // The stream is a temporary, destroyed at the end of this statement. The file is therefore
        // flushed and closed before ReadFile opens it below.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << actual;
    }
    const std::string expected = ReadFile(path);
    // An empty text counts as a missing file. The assertion leaves only this function and not the
    // calling test, so callers should have nothing after it that relies on a match.
    ASSERT_FALSE(expected.empty()) << "missing golden file " << path;
    EXPECT_EQ(expected, actual) << "report differs from " << path;
}

std::unique_ptr<JobConfig> MakeJob(const GoldenCase& c)
{
    if (c.job == Job::Default) {
        return BuildJobTree(c.edition, EditionDefinition(c.edition));
    }
    // The coordinator has no car of its own, so its changed job gives the car values to car 1. A
    // case for car 3 changes car 3 and gives car 1 other values as decoys.
    return MakeChangedJob(c.edition, c.equipment == 0 ? 1 : c.equipment);
}

// A fixed time in place of the clock, or the golden files would differ from one day to the next.
std::string FixedDate()
{
    return FormatReportDate(LoadText(34604), FixedTime());
}

// Empty: it only ties the tests to the type of their parameter.
class GoldenReportTest : public ::testing::TestWithParam<GoldenCase>
{
};

TEST_P(GoldenReportTest, MatchesGoldenText)
{
    const GoldenCase& c = GetParam();
    auto root = MakeJob(c);
    ConfigReport report(*root, EditionDefinition(c.edition), c.edition, c.equipment, FixedDate());
    TextReportSink sink;
    const ReportResult result = report.Build(sink);
    // Checked before the comparison, so a failed build shows its message and not a long
    // difference. In an update run it also keeps a broken report from overwriting the golden file.
    ASSERT_TRUE(result.ok) << result.message << result.detail;
    CompareWithGolden(std::string(c.file) + ".txt", sink.Text());
}

// The suite runs once for each row of kCases, under names such as
// Reports/GoldenReportTest.MatchesGoldenText/car3_hv_default.
INSTANTIATE_TEST_SUITE_P(Reports, GoldenReportTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<GoldenCase>& info) {
                             std::string name = info.param.file;
                             for (char& ch : name) {
                                 // GoogleTest allows only letters, digits and underscores in these
                                 // names, so "car1-bas-changed" becomes "car1_bas_changed". The
                                 // golden file keeps its hyphens.
                                 ch = ch == '-' ? '_' : ch;
                             }
                             return name;
                         });

// The HTML page marks the values: bold, and bold red where changed; names and units of times stay plain.
TEST(GoldenHtmlReport, ChangedCarMatchesGoldenPage)
{
    // The same job as the text case "car3-hv-changed", so the two golden files show the same
    // values and can be checked against each other.
    auto root = MakeChangedJob(Edition::HV, 3);
    ConfigReport report(*root, EditionDefinition(Edition::HV), Edition::HV, 3, FixedDate());
    HtmlReportSink sink;
    ASSERT_TRUE(report.Build(sink).ok);
    // The page is put together after the build, from what the sink has gathered, with the title
    // given here.
    CompareWithGolden("car3-hv-changed.html", sink.Page("Reporte de configuración"));
}

} // namespace
