/*
 * Builds job trees from the plain program definition and compares them with tables written out
 * here, so a changed name, order, default or limit shows up as a failing row. The first test looks
 * at the children's names, the second at kinds, values and limits in the selectable editions, and
 * the third at the index constants and accessors that reach the same items. They lean on each
 * other: an index constant is right only while the child order stays put. Items are mostly found
 * by full name, with the parts joined by backslashes.
 */
#include "JobSchemaFixture.h"
#include "MapArchive.h"

#include "model/AdvancedGroup.h"
#include "model/AuxParamGroup.h"
#include "model/CarControllerConfig.h"
#include "model/CarShaftGroup.h"
#include "model/ConfigBool.h"
#include "model/ConfigInt.h"
#include "model/ConfigText.h"
#include "model/CoordinatorConfig.h"
#include "model/DoorGroup.h"
#include "model/GeneralConfig.h"
#include "model/OutputsGroup.h"
#include "model/StationGroup.h"
#include "model/StationsGroup.h"
#include "model/TimesGroup.h"
#include "support/StringTable.h"

#include <variant>

// ChildNames lists a group's children in index order and the vectors are compared whole, so an
// extra, missing or swapped child fails the row, not only a misspelt one. A new item has to be
// entered here at the position where it is added to its group.
TEST_F(JobSchemaTest, GroupsHoldTheirChildrenInOrder)
{
    // The profile decides part of the shape. Its first screen offers every door option, so
    // "Puerta" has ten children, and its single time has no name, so "Tiempos" has one child named
    // by a text from the string table.
    auto root = BuildJobTree(Edition::BAS, m_plain);
    // One controller stands for the six; index 3 is the fourth.
    const std::string car = kCars + "\\3";
    struct Case
    {
        std::string path;
        std::vector<std::string> names;
    };
    // List lengths are the fixed capacity, not the counts in use: a BAS job starts with 3 cars and
    // 16 stops, yet the car lists hold 6 entries and the stop lists 40. Names count from 0, so
    // index 5 is the last of six and 39 the last of forty.
    const Case cases[] = {
        {kRoot,
         {"Versión", "Producto", "Configuración general", "Configuración particular del coordinador",
          "Configuración particular de un controlador de cabina"}},
        {kGeneral,
         {"Número de serie", "Nombre de la obra", "Logotipo, línea 1", "Logotipo, línea 2",
          "Cantidad de cabinas", "Cantidad de paradas", "Con Coordinador",
          "Con Controlador de llamadas externas", "Pulsadores de llamadas externas independientes",
          "Funcionamiento interbloqueado", "Tipo de despacho", "Cabina", "Nombre de parada", "Estación",
          "Idioma"}},
        {kGeneral + "\\Cabina", Numbered(6)},
        {kGeneral + "\\Cabina\\5",
         {"Nombre de cabina", "Primera parada del pasadizo", "Última parada del pasadizo"}},
        {kGeneral + "\\Nombre de parada", Numbered(40)},
        {kGeneral + "\\Estación", Numbered(6)},
        {kGeneral + "\\Estación\\0",
         {"Primera parada de estación", "Amplitud de zona de estación", "Puerta en estación",
          "Tiempo de retención"}},
        {kCoordinator,
         {"Período máximo entre inspecciones", "Tiempo de tolerancia", "Placa de expansión",
          "Configuración de bornes", "Llamadas eliminadas", "Relé", "Parámetros auxiliares"}},
        {kCoordinator + "\\Llamadas eliminadas", Numbered(40)},
        {kCoordinator + "\\Llamadas eliminadas\\39", {"Ascendente", "Descendente"}},
        {kCoordinator + "\\Relé", Numbered(10)},
        {kCoordinator + "\\Relé\\9", {"Código de función", "Ordinal de cabina", "Ordinal de estación"}},
        {kCoordinator + "\\Parámetros auxiliares",
         {"2:144", "2:145", "2:146", "2:147", "2:148", "2:149", "2:150", "2:151", "2:152"}},
        {kCars, Numbered(6)},
        {car,
         {"Número de cabina",
          "Función",
          "Período máximo entre inspecciones",
          "Tiempo de tolerancia",
          "Placa de expansión",
          "Configuración de bornes",
          "Sistema de pantallas",
          "Con renivelación",
          "Velocidad de la cabina",
          "Accesos habilitados",
          "Llamadas eliminadas - funcionamiento en batería",
          "Llamadas eliminadas - funcionamiento aislado",
          "Salidas",
          "Tiempos",
          "Puerta",
          "Estaciones",
          "Avanzada",
          "Parámetros auxiliares",
          "Relés auxiliares en bornera Unidades",
          "Pulsador de cabina borra llamada registrada",
          "Comunicación can-bus con cabina",
          "Comunicación can-bus con palier",
          "Apertura PAS PAD PN"}},
        {car + "\\Accesos habilitados", Numbered(40)},
        {car + "\\Accesos habilitados\\39", {"Puerta primaria", "Puerta secundaria"}},
        {car + "\\Llamadas eliminadas - funcionamiento en batería", Numbered(40)},
        {car + "\\Llamadas eliminadas - funcionamiento en batería\\0",
         {"Ascendente", "Descendente", "De cabina"}},
        {car + "\\Llamadas eliminadas - funcionamiento aislado\\39",
         {"Ascendente", "Descendente", "De cabina"}},
        {car + "\\Salidas",
         {"Relés de placa de base", "Relés de placa de expansión", "Bornes auxiliares",
          "Modelo de salida auxiliar", "Función de salida auxiliar", "Salida de indicador",
          "Relés de bornera unidades"}},
        {car + "\\Salidas\\Relés de placa de base", Numbered(10)},
        {car + "\\Salidas\\Relés de placa de expansión", Numbered(8)},
        {car + "\\Salidas\\Bornes auxiliares", Numbered(4)},
        {car + "\\Salidas\\Relés de bornera unidades", Numbered(7)},
        {car + "\\Tiempos", {LoadText(35704)}}, // a time without a name
        {car + "\\Puerta",
         {"Puerta automática", "Zona de puerta máxima", "Preapertura", "Abre siempre que llega",
          "Pulsadores de cabina cierran puerta", "Apertura condicionada", "Puerta en independiente",
          "Intentos de cierre", "Intentos de apertura", "Reapertura por cualquier pulsador externo"}},
        {car + "\\Estaciones", {"Funcionamiento aislado", "Emergencia primaria", "Emergencia secundaria"}},
        {car + "\\Estaciones\\Funcionamiento aislado",
         {"Primera parada de estación", "Amplitud de zona de estación", "Puerta en estación",
          "Tiempo de retención"}},
        {car + "\\Avanzada",
         {"Puerto de supervisión", "Anunciador vocal especial", "Llamadas exteriores destellan en cabina",
          "Arranque inicial arriba", "Mensajes de dos dígitos", "Gong solo si hay llamadas",
          "Código de posición invertido", "Entradas ABR y MAN Activas en 0V",
          "Borrar fallas F4 y F5 por llamada externa", "Indicador LCD con mando RS-485",
          "Cantidad de paradas falsas", "Cantidad máxima de llamadas de cabina con peso minimo",
          "Mensaje de anunciador vocal al iniciar viaje", "Mensaje de anunciador vocal al cambiar posición",
          "Mensaje de anunciador vocal al operar puerta",
          "Mensaje de anunciador vocal de sentido de próximo viaje",
          "Tipo de mensaje de anunciador vocal al iniciar viaje", "Servicio asociado a borne ASC"}},
    };
    for (const Case& c : cases) {
        // GroupAt throws when the path is missing or names a value, so a mistyped path stops the
        // test rather than being compared as an empty group.
        EXPECT_EQ(ChildNames(GroupAt(*root, c.path)), c.names) << c.path;
    }
}

// Values are read from freshly built trees, so what is checked is the state a job has before
// anyone edits it. The same table serves the editions in turn, and the edition changes only which
// default column is used.
TEST_F(JobSchemaTest, ValuesHaveTheirDefaultsAndLimitsPerEdition)
{
    // The limits have one column because this table expects them to be the same in the editions
    // tested. Only the default has two, one for MDX and one for the rest.
    struct Int
    {
        int32_t defaultOthers, defaultMdx, minimum, maximum;
    };
    struct Bool
    {
        bool defaultOthers, defaultMdx;
    };
    // Texts have a single expected value, whatever the edition.
    struct Text
    {
        std::string value;
        // Compared with MaxLength as it is reported, which is -1 for the version and product
        // texts.
        int32_t maxLength;
    };
    struct Case
    {
        std::string path;
        // The alternative held also states the expected class, since the loop casts the item to
        // the matching type. Int{3, 1, 1, 6} for the car count reads as 3 by default, 1 in MDX,
        // and a range from 1 to 6.
        std::variant<Int, Bool, Text> expected;
    };
    // Car controller 2: its "Función" is 1 in every edition; its "Número de cabina" is checked below.
    const std::string car = kCars + "\\1";
    // Repeated lists are sampled by one or two entries, not checked in full. The auxiliary
    // parameters expect 255 because the plain profile has no [ParamAux] sections; the full profile
    // is the one that supplies values for some of them.
    const Case cases[] = {
        {kRoot + "\\Versión", Text{"1.1", -1}},
        {kRoot + "\\Producto", Text{"VTX73", -1}},
        {kGeneral + "\\Número de serie", Int{0, 0, 0, 65535}},
        {kGeneral + "\\Nombre de la obra", Text{LoadText(34600), 40}},
        {kGeneral + "\\Logotipo, línea 1", Text{LoadText(34601), 15}},
        {kGeneral + "\\Logotipo, línea 2", Text{LoadText(34602), 15}},
        {kGeneral + "\\Cantidad de cabinas", Int{3, 1, 1, 6}},
        {kGeneral + "\\Cantidad de paradas", Int{16, 12, 2, 40}},
        {kGeneral + "\\Con Coordinador", Bool{true, false}},
        {kGeneral + "\\Con Controlador de llamadas externas", Bool{true, false}},
        {kGeneral + "\\Pulsadores de llamadas externas independientes", Bool{false, false}},
        {kGeneral + "\\Funcionamiento interbloqueado", Bool{false, false}},
        {kGeneral + "\\Tipo de despacho", Int{3, 2, 0, 3}},
        {kGeneral + "\\Cabina\\0\\Nombre de cabina", Text{"??", 2}},
        {kGeneral + "\\Cabina\\0\\Primera parada del pasadizo", Int{1, 1, 1, 40}},
        {kGeneral + "\\Cabina\\5\\Última parada del pasadizo", Int{2, 2, 2, 40}},
        {kGeneral + "\\Nombre de parada\\39", Text{"??", 2}},
        {kGeneral + "\\Estación\\5\\Primera parada de estación", Int{0, 0, 0, 40}},
        {kGeneral + "\\Estación\\5\\Amplitud de zona de estación", Int{0, 0, 0, 40}},
        {kGeneral + "\\Estación\\5\\Puerta en estación", Bool{false, false}},
        {kGeneral + "\\Estación\\5\\Tiempo de retención", Int{0, 0, 0, 99}},
        {kGeneral + "\\Idioma", Int{0, 0, 0, 1}},
        {kCoordinator + "\\Período máximo entre inspecciones", Int{0, 0, 0, 120}},
        {kCoordinator + "\\Tiempo de tolerancia", Int{0, 0, 0, 120}},
        {kCoordinator + "\\Placa de expansión", Bool{false, false}},
        {kCoordinator + "\\Configuración de bornes", Int{0, 0, 0, 3}},
        {kCoordinator + "\\Llamadas eliminadas\\0\\Ascendente", Bool{false, false}},
        {kCoordinator + "\\Llamadas eliminadas\\0\\Descendente", Bool{false, false}},
        {kCoordinator + "\\Relé\\0\\Código de función", Int{0, 0, 0, 7}},
        {kCoordinator + "\\Relé\\0\\Ordinal de cabina", Int{0, 0, 0, 6}},
        {kCoordinator + "\\Relé\\0\\Ordinal de estación", Int{0, 0, 0, 6}},
        {kCoordinator + "\\Parámetros auxiliares\\2:152", Int{255, 255, 0, 255}},
        {car + "\\Función", Int{1, 1, 1, 3}},
        {car + "\\Período máximo entre inspecciones", Int{0, 0, 0, 120}},
        {car + "\\Tiempo de tolerancia", Int{0, 0, 0, 120}},
        {car + "\\Placa de expansión", Bool{false, false}},
        {car + "\\Configuración de bornes", Int{3, 0, 0, 6}},
        {car + "\\Sistema de pantallas", Int{1, 1, 1, 2}},
        {car + "\\Con renivelación", Bool{false, false}},
        {car + "\\Velocidad de la cabina", Int{60, 60, 10, 200}},
        {car + "\\Accesos habilitados\\0\\Puerta primaria", Bool{true, true}},
        {car + "\\Accesos habilitados\\0\\Puerta secundaria", Bool{false, false}},
        {car + "\\Llamadas eliminadas - funcionamiento en batería\\7\\De cabina", Bool{false, false}},
        {car + "\\Llamadas eliminadas - funcionamiento aislado\\7\\Ascendente", Bool{false, false}},
        {car + "\\Salidas\\Relés de placa de base\\9", Int{0, 0, 0, 255}},
        {car + "\\Salidas\\Relés de placa de expansión\\7", Int{0, 0, 0, 255}},
        {car + "\\Salidas\\Bornes auxiliares\\3", Int{0, 0, 0, 255}},
        {car + "\\Salidas\\Modelo de salida auxiliar", Int{0, 0, 0, 1}},
        {car + "\\Salidas\\Función de salida auxiliar", Int{3, 3, 0, 3}},
        {car + "\\Salidas\\Salida de indicador", Int{0, 0, 0, 2}},
        {car + "\\Salidas\\Relés de bornera unidades\\6", Int{0, 0, 0, 255}},
        {car + "\\Puerta\\Puerta automática", Bool{true, true}},
        {car + "\\Puerta\\Zona de puerta máxima", Bool{false, false}},
        {car + "\\Puerta\\Preapertura", Bool{false, false}},
        {car + "\\Puerta\\Abre siempre que llega", Bool{true, true}},
        {car + "\\Puerta\\Pulsadores de cabina cierran puerta", Bool{false, false}},
        {car + "\\Puerta\\Apertura condicionada", Bool{false, false}},
        {car + "\\Puerta\\Puerta en independiente", Bool{false, false}},
        {car + "\\Puerta\\Intentos de cierre", Int{2, 2, 1, 9}},
        {car + "\\Puerta\\Intentos de apertura", Int{2, 2, 1, 9}},
        {car + "\\Puerta\\Reapertura por cualquier pulsador externo", Bool{false, false}},
        {car + "\\Estaciones\\Funcionamiento aislado\\Primera parada de estación", Int{0, 0, 0, 40}},
        {car + "\\Estaciones\\Funcionamiento aislado\\Tiempo de retención", Int{0, 0, 0, 99}},
        {car + "\\Estaciones\\Emergencia primaria", Int{1, 1, 1, 40}},
        {car + "\\Estaciones\\Emergencia secundaria", Int{0, 0, 0, 40}},
        {car + "\\Avanzada\\Puerto de supervisión", Int{0, 0, 0, 3}},
        {car + "\\Avanzada\\Anunciador vocal especial", Bool{false, false}},
        {car + "\\Avanzada\\Mensajes de dos dígitos", Bool{true, true}},
        {car + "\\Avanzada\\Gong solo si hay llamadas", Bool{true, true}},
        {car + "\\Avanzada\\Indicador LCD con mando RS-485", Bool{false, false}},
        {car + "\\Avanzada\\Cantidad de paradas falsas", Int{0, 0, 0, 9}},
        {car + "\\Avanzada\\Cantidad máxima de llamadas de cabina con peso minimo", Int{0, 0, 0, 9}},
        {car + "\\Avanzada\\Mensaje de anunciador vocal de sentido de próximo viaje", Bool{false, false}},
        {car + "\\Avanzada\\Tipo de mensaje de anunciador vocal al iniciar viaje", Int{0, 0, 0, 1}},
        {car + "\\Avanzada\\Servicio asociado a borne ASC", Int{0, 0, 0, 1}},
        {car + "\\Parámetros auxiliares\\2:083", Int{255, 255, 0, 255}},
        {car + "\\Relés auxiliares en bornera Unidades", Bool{false, false}},
        {car + "\\Pulsador de cabina borra llamada registrada", Bool{false, false}},
        {car + "\\Comunicación can-bus con cabina", Bool{false, false}},
        {car + "\\Comunicación can-bus con palier", Bool{false, false}},
        {car + "\\Apertura PAS PAD PN", Int{0, 0, 0, 1}},
    };
    for (Edition edition : kSelectableEditions) {
        const bool mdx = edition == Edition::MDX;
        // The edition under test comes from this argument alone: m_plain was made with the
        // fixture's default, BAS, and is used for the other editions as well.
        auto root = BuildJobTree(edition, m_plain);
        for (const Case& c : cases) {
            // Path and edition both go into the message, since the same row runs once per edition.
            const std::string where = c.path + " in " + EditionName(edition);
            ConfigItem* item = FindByPath(*root, c.path);
            // Tells a missing item from one of the wrong class: dynamic_cast of null gives null
            // too, and the check after it would fail for a misleading reason. ASSERT_NE leaves the
            // whole test body, so the first missing item also ends the checks for the remaining
            // editions.
            ASSERT_NE(item, nullptr) << where;
            // get_if returns null unless that alternative is held, so the chain picks its branch
            // by the type of the row.
            if (auto* expected = std::get_if<Int>(&c.expected)) {
                auto* value = dynamic_cast<ConfigInt*>(item);
                ASSERT_NE(value, nullptr) << where;
                const int32_t def = mdx ? expected->defaultMdx : expected->defaultOthers;
                // Value and default are compared apart: a fresh item must hold its default, and
                // the default itself must be the one of this edition.
                EXPECT_EQ(value->Value(), def) << where;
                EXPECT_EQ(value->EffectiveDefault(), def) << where;
                EXPECT_EQ(value->EffectiveMinimum(), expected->minimum) << where;
                // Maximum is not lowered by the stop count: "Primera parada del pasadizo" expects
                // 40 although the job has 16 stops, or 12 in MDX. The tie to the stop count is
                // checked through the link instead.
                EXPECT_EQ(value->Maximum(), expected->maximum) << where;
                // The stop limits of the general lists follow "Cantidad de paradas".
                const bool linked =
                    c.path.starts_with(kGeneral + "\\Cabina") ||
                    (c.path.starts_with(kGeneral + "\\Estación") && value->Name() != "Tiempo de retención");
                // The link is compared by address, so it must lead to the stop count of this same
                // tree. Other items expect a null link, even those that hold a stop: "Emergencia
                // primaria" of a car also has 40 as its maximum but is not linked. The retention
                // time is excluded because it is a time, not a stop.
                EXPECT_EQ(value->MaximumLink(), linked ? &root->General().StopCount() : nullptr) << where;
            } else if (auto* expected = std::get_if<Bool>(&c.expected)) {
                auto* value = dynamic_cast<ConfigBool*>(item);
                ASSERT_NE(value, nullptr) << where;
                EXPECT_EQ(value->Value(), mdx ? expected->defaultMdx : expected->defaultOthers) << where;
                // The value was just checked against the edition's column, so this holds the
                // default to the same column.
                EXPECT_EQ(value->Default(), value->Value()) << where;
            } else {
                // Int and Bool are ruled out by now, so get can't throw. A fourth alternative in
                // the variant would need its own branch before this one.
                const Text& text = std::get<Text>(c.expected);
                auto* value = dynamic_cast<ConfigText*>(item);
                ASSERT_NE(value, nullptr) << where;
                EXPECT_EQ(value->Value(), text.value) << where;
                EXPECT_EQ(value->MaxLength(), text.maxLength) << where;
            }
        }
        // The car number stays out of the table because value and default must be equal there.
        // Here the controller has been numbered: its value is 2 while its default is 1.
        // CarController counts from 1, so this is the child at index 1.
        const ConfigInt& number = root->CarController(2).CarNumber();
        EXPECT_EQ(number.Value(), 2);
        EXPECT_EQ(number.Default(), 1);
        EXPECT_EQ(number.Minimum(), 1);
        EXPECT_EQ(number.Maximum(), 6);
        EXPECT_TRUE(root->IsValid()) << EditionName(edition);
        // A new tree counts as unchanged even though the second car's number differs from its
        // default, so IsChanged can't be read as a comparison with the defaults.
        EXPECT_FALSE(root->IsChanged()) << EditionName(edition);
    }
}

// The constants are positions in the child order. If an item were inserted before one of them,
// code using it would reach a neighbour without any error from the compiler. Pairing a constant
// with a name catches that: kGeneral has to be 2, as the version and the product come first.
TEST_F(JobSchemaTest, NamedIndicesAndAccessorsAddressTheRightItems)
{
    auto root = BuildJobTree(Edition::HV, m_plain);
    const GeneralConfig& general = root->General();
    const CarControllerConfig& car = root->CarController(2);
    struct Case
    {
        // Refers to a group inside root, so root must outlive the table.
        const ConfigGroup& group;
        int index;
        const char* name;
    };
    // The last child of a group is the most telling row, since an insertion anywhere before it
    // moves it: kLanguage is 14 only while fourteen children precede it. kStopCount is 5, after
    // the serial number, the job name, two logo lines and the car count.
    const Case cases[] = {
        {*root, JobConfig::kGeneral, "Configuración general"},
        {*root, JobConfig::kCoordinator, "Configuración particular del coordinador"},
        {*root, JobConfig::kCarControllers, "Configuración particular de un controlador de cabina"},
        {general, GeneralConfig::kStopCount, "Cantidad de paradas"},
        {general, GeneralConfig::kCarCount, "Cantidad de cabinas"},
        {general, GeneralConfig::kWithExternalCallController, "Con Controlador de llamadas externas"},
        {general, GeneralConfig::kStations, "Estación"},
        {general, GeneralConfig::kLanguage, "Idioma"},
        {root->Coordinator(), CoordinatorConfig::kAuxParams, "Parámetros auxiliares"},
        {car, CarControllerConfig::kScreenSystem, "Sistema de pantallas"},
        {car, CarControllerConfig::kAuxParams, "Parámetros auxiliares"},
        {car, CarControllerConfig::kPasPadPnOpening, "Apertura PAS PAD PN"},
        {car.Door(), DoorGroup::kMaxDoorZone, "Zona de puerta máxima"},
        {car.Door(), DoorGroup::kConditionalOpening, "Apertura condicionada"},
        {car.Door(), DoorGroup::kReopenByAnyHallButton, "Reapertura por cualquier pulsador externo"},
        {car.Outputs(), OutputsGroup::kUnitTerminalRelays, "Relés de bornera unidades"},
        {car.Stations(), StationsGroup::kSecondaryEmergency, "Emergencia secundaria"},
        {car.Advanced(), AdvancedGroup::kSupervisionPort, "Puerto de supervisión"},
        {car.Advanced(), AdvancedGroup::kAscTerminalService, "Servicio asociado a borne ASC"},
    };
    for (const Case& c : cases) {
        // The child is dereferenced on the next line, so a null has to end the test here.
        ASSERT_NE(c.group.Child(c.index), nullptr) << c.name;
        EXPECT_EQ(c.group.Child(c.index)->Name(), c.name);
    }
    // Numbers and names are offset by one: controller 2 is called "1", since names follow the
    // index from 0.
    EXPECT_EQ(car.Name(), "1");
    // Comparing addresses shows that the accessor returns the item in the tree and not a copy,
    // here for both ends of the range 1 to 6.
    EXPECT_EQ(&root->CarController(1), root->CarControllers().Child(0));
    EXPECT_EQ(&root->CarController(6), root->CarControllers().Child(5));
    // The nearest numbers outside the range on either side. 0 is what a caller would pass who
    // mistakes the number for an index. EXPECT_THROW also accepts classes derived from
    // logic_error, such as out_of_range.
    EXPECT_THROW(root->CarController(0), std::logic_error);
    EXPECT_THROW(root->CarController(7), std::logic_error);
    // The remaining checks hold typed accessors against the lookup by full name; both ways must
    // end at the same object.
    EXPECT_EQ(&general.StopCount(), FindByPath(*root, kGeneral + "\\Cantidad de paradas"));
    // Shaft and StopName take indices from 0, unlike CarController: 5 is the sixth shaft, and 39
    // below is the last of the forty stops.
    EXPECT_EQ(&general.Shaft(5).LastStop(),
              FindByPath(*root, kGeneral + "\\Cabina\\5\\Última parada del pasadizo"));
    EXPECT_EQ(&general.StopName(39), FindByPath(*root, kGeneral + "\\Nombre de parada\\39"));
}
