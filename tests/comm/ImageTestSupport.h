/*
 * Creates default jobs from the shipped definitions, encodes them into packets and names by full
 * path the items that a decoded packet should change. A test can set values by path, encode,
 * decode into another tree, and then compare the leaves as text or the packets byte by byte. The
 * path strings have to match the item names of the tree exactly, because lookups go through
 * FindByPath. Helpers that cannot find an item or get a packet throw std::runtime_error, so a test
 * stops at the cause. The cached definitions are the only state that changes between calls.
 */
#pragma once

// What the configuration image tests share: the shipped program definitions, the items each packet gives
// back to the tree (named by path, independently of the codec), and value helpers.

#include "comm/ImageEncoder.h"
#include "model/CarControllerConfig.h"
#include "model/ConfigBool.h"
#include "model/ConfigGroup.h"
#include "model/ConfigInt.h"
#include "model/ConfigPath.h"
#include "model/ConfigText.h"
#include "model/GeneralConfig.h"
#include "model/JobConfig.h"
#include "model/ProgramDefinition.h"
#include "model/TimesGroup.h"

#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace image_test {

/// The program definition file of the edition as the build packs it beside the programs, loaded once.
inline const ProgramDefinition& ShippedDefinition(Edition edition)
{
    // Keyed by edition. Each definition sits behind its own pointer, so references handed out
    // earlier stay valid when another edition is added.
    static std::map<Edition, std::unique_ptr<ProgramDefinition>> loaded;
    // operator[] creates an empty slot the first time an edition is asked for; holding the slot by
    // reference lets the code below fill it in place.
    auto& definition = loaded[edition];
    if (!definition) {
        definition = std::make_unique<ProgramDefinition>(edition);
        const std::string path = std::string(VTX73_BIN_DIR) + "/" + EditionDefinitionFileName(edition);
        if (!definition->LoadFromFile(path)) {
            throw std::runtime_error("cannot load the program definition " + path);
        }
    }
    return *definition;
}

namespace image_paths {

// The other path constants are built from this one, so it has to stay first: constants in one
// source are initialised in the order they are written.
const std::string kRoot = "Configuración de obra";
const std::string kGeneral = kRoot + "\\Configuración general";
const std::string kCoordinator = kRoot + "\\Configuración particular del coordinador";
// Children of this group are numbered from 0 while equipment numbers of cars start at 1, so car 1
// is found at kCars + "\\0".
const std::string kCars = kRoot + "\\Configuración particular de un controlador de cabina";

// Names of numbered children are plain decimals without padding, unlike the three-digit auxiliary
// addresses in AddAux.
inline std::string N(int i)
{
    return std::to_string(i);
}

// Appends one path for each name, in the given order. `base` comes without a trailing backslash,
// since the separator is added here.
inline void Add(std::vector<std::string>& paths, const std::string& base,
                std::initializer_list<const char*> names)
{
    for (const char* name : names) {
        paths.push_back(base + "\\" + name);
    }
}

/// The auxiliary addresses of the window that the job's definition lists.
inline void AddAux(std::vector<std::string>& paths, const JobConfig& job, const std::string& group, int first,
                   int count)
{
    // The window runs from first to first + count - 1: 144 and 9 cover 144 to 152. An address the
    // definition does not list adds no path.
    for (int address = first; address < first + count; ++address) {
        char name[16];
        // The zero padding is part of the key: address 83 becomes "2:083", and "2:83" would match
        // nothing.
        std::snprintf(name, sizeof name, "2:%03d", address);
        for (const auto& param : job.Definition().AuxParams()) {
            if (param.keyName == name) {
                paths.push_back(group + "\\Parámetros auxiliares\\" + name);
                // Stopping at the first match adds the path once even if the definition lists the
                // address twice.
                break;
            }
        }
    }
}

} // namespace image_paths

/// The full paths of the items that decoding packet `packet` of equipment `equipment` writes back, for a
/// packet encoded from `job` (which fixes the number of time parameters, the auxiliary addresses that
/// its definition lists, and the number of cars that decides the station doors of car packet 2).
inline std::vector<std::string> ImageCarriedPaths(const JobConfig& job, int equipment, int packet)
{
    using namespace image_paths;
    // Equipment 0 is the coordinator and higher numbers are cars. Packet 1 is handled first and
    // returns early; any other packet number is treated as packet 2.
    std::vector<std::string> paths;
    const std::string g = kGeneral;
    // Shared because the 40 stop names travel in different packets: in packet 1 for a car, but in
    // packet 2 for the coordinator.
    const auto stopNames = [&] {
        for (int i = 0; i < 40; ++i) {
            paths.push_back(g + "\\Nombre de parada\\" + N(i));
        }
    };
    if (packet == 1) {
        Add(paths, g, {"Número de serie", "Nombre de la obra", "Logotipo, línea 1", "Logotipo, línea 2"});
        // Only the coordinator gets the number of cars in packet 1; for a car that item is among
        // the general ones of packet 2.
        if (equipment == 0) {
            Add(paths, g, {"Cantidad de cabinas", "Cantidad de paradas"});
        } else {
            // Equipment counts cars from 1 and the tree counts from 0, so equipment 3 writes to
            // child "2" here and under "Cabina".
            const std::string k = kCars + "\\" + N(equipment - 1);
            Add(paths, g, {"Cantidad de paradas"});
            Add(paths, k, {"Función", "Número de cabina"});
            Add(paths, g + "\\Cabina\\" + N(equipment - 1),
                {"Nombre de cabina", "Primera parada del pasadizo", "Última parada del pasadizo"});
            stopNames();
        }
        return paths;
    }
    if (equipment == 0) {
        const std::string q = kCoordinator;
        stopNames();
        // The coordinator carries all four items of six stations, whereas a car's packet 2 carries
        // only the first two stations, and their doors only in one case.
        for (int s = 0; s < 6; ++s) {
            Add(paths, g + "\\Estación\\" + N(s),
                {"Primera parada de estación", "Amplitud de zona de estación", "Tiempo de retención",
                 "Puerta en estación"});
        }
        Add(paths, g,
            {"Pulsadores de llamadas externas independientes", "Funcionamiento interbloqueado", "Idioma",
             "Tipo de despacho", "Con Controlador de llamadas externas"});
        Add(paths, q,
            {"Período máximo entre inspecciones", "Tiempo de tolerancia", "Configuración de bornes",
             "Placa de expansión"});
        for (int i = 0; i < 40; ++i) {
            Add(paths, q + "\\Llamadas eliminadas\\" + N(i), {"Ascendente", "Descendente"});
        }
        for (int r = 0; r < 10; ++r) {
            Add(paths, q + "\\Relé\\" + N(r),
                {"Código de función", "Ordinal de cabina", "Ordinal de estación"});
        }
        // Addresses 144 to 152, placed under the coordinator's own group.
        AddAux(paths, job, q, 144, 9);
        return paths;
    }
    const std::string k = kCars + "\\" + N(equipment - 1);
    Add(paths, k + "\\Estaciones\\Funcionamiento aislado",
        {"Tiempo de retención", "Primera parada de estación", "Amplitud de zona de estación",
         "Puerta en estación"});
    for (int s = 0; s < 2; ++s) {
        Add(paths, g + "\\Estación\\" + N(s),
            {"Tiempo de retención", "Primera parada de estación", "Amplitud de zona de estación"});
        // The doors come back only through car 1 of a job with exactly two cars. With one or three
        // cars, or for equipment 2, the two door paths must be left out of the list.
        if (equipment == 1 && job.General().CarCount().Value() == 2) {
            Add(paths, g + "\\Estación\\" + N(s), {"Puerta en estación"});
        }
    }
    Add(paths, k + "\\Puerta",
        {"Reapertura por cualquier pulsador externo", "Intentos de apertura", "Intentos de cierre",
         "Puerta automática", "Puerta en independiente", "Zona de puerta máxima", "Preapertura",
         "Abre siempre que llega", "Pulsadores de cabina cierran puerta", "Apertura condicionada"});
    Add(paths, k + "\\Avanzada",
        {"Servicio asociado a borne ASC", "Tipo de mensaje de anunciador vocal al iniciar viaje",
         "Borrar fallas F4 y F5 por llamada externa", "Mensaje de anunciador vocal al operar puerta",
         "Mensaje de anunciador vocal al cambiar posición", "Mensaje de anunciador vocal al iniciar viaje",
         "Mensaje de anunciador vocal de sentido de próximo viaje", "Cantidad de paradas falsas",
         "Cantidad máxima de llamadas de cabina con peso minimo", "Entradas ABR y MAN Activas en 0V",
         "Anunciador vocal especial", "Mensajes de dos dígitos", "Arranque inicial arriba",
         "Llamadas exteriores destellan en cabina", "Código de posición invertido",
         "Gong solo si hay llamadas", "Puerto de supervisión"});
    Add(paths, k,
        {"Pulsador de cabina borra llamada registrada", "Período máximo entre inspecciones",
         "Tiempo de tolerancia", "Configuración de bornes", "Sistema de pantallas", "Velocidad de la cabina",
         "Apertura PAS PAD PN", "Comunicación can-bus con cabina", "Comunicación can-bus con palier",
         "Relés auxiliares en bornera Unidades", "Placa de expansión", "Con renivelación"});
    Add(paths, k + "\\Estaciones", {"Emergencia primaria", "Emergencia secundaria"});
    Add(paths, g,
        {"Idioma", "Pulsadores de llamadas externas independientes", "Tipo de despacho",
         "Funcionamiento interbloqueado", "Con Controlador de llamadas externas", "Cantidad de cabinas"});
    for (int i = 0; i < 40; ++i) {
        Add(paths, k + "\\Accesos habilitados\\" + N(i), {"Puerta primaria", "Puerta secundaria"});
        Add(paths, k + "\\Llamadas eliminadas - funcionamiento en batería\\" + N(i),
            {"Ascendente", "Descendente", "De cabina"});
        Add(paths, k + "\\Llamadas eliminadas - funcionamiento aislado\\" + N(i),
            {"Ascendente", "Descendente", "De cabina"});
    }
    // Each numbered child below is itself a value, so its path is added directly and not through
    // Add. The four loops give 10 + 8 + 4 + 7 = 29 paths.
    const std::string outputs = k + "\\Salidas";
    for (int r = 0; r < 10; ++r) {
        paths.push_back(outputs + "\\Relés de placa de base\\" + N(r));
    }
    for (int r = 0; r < 8; ++r) {
        paths.push_back(outputs + "\\Relés de placa de expansión\\" + N(r));
    }
    for (int r = 0; r < 4; ++r) {
        paths.push_back(outputs + "\\Bornes auxiliares\\" + N(r));
    }
    for (int r = 0; r < 7; ++r) {
        paths.push_back(outputs + "\\Relés de bornera unidades\\" + N(r));
    }
    Add(paths, outputs, {"Modelo de salida auxiliar", "Función de salida auxiliar", "Salida de indicador"});
    // Addresses 83 to 99, placed under this car's group.
    AddAux(paths, job, k, 83, 17);
    const TimesGroup& times = job.CarController(equipment).Times();
    // The names are read from the job's tree because their number depends on the definition. At
    // most 32 are carried: a group of 40 would add its first 32 names, a group of 20 all of them.
    for (int t = 0; t < times.ChildCount() && t < 32; ++t) {
        paths.push_back(k + "\\Tiempos\\" + times.Child(t)->Name());
    }
    // The index is fixed at 1 and does not follow the equipment, so every car's packet 2 carries
    // the second entry. For equipment 2 that is the same entry its packet 1 carries.
    Add(paths, g + "\\Cabina\\1",
        {"Nombre de cabina", "Primera parada del pasadizo", "Última parada del pasadizo"});
    return paths;
}

/// The value of a leaf as a text, so that a comparison names what differs.
inline std::string ImageValueText(const ConfigItem& item)
{
    // A dynamic_cast to the wrong type gives null, so the kinds are tried in turn until one fits.
    if (auto* b = dynamic_cast<const ConfigBool*>(&item)) {
        return b->Value() ? "yes" : "no";
    }
    if (auto* i = dynamic_cast<const ConfigInt*>(&item)) {
        return std::to_string(i->Value());
    }
    if (auto* t = dynamic_cast<const ConfigText*>(&item)) {
        // The quotes make an empty text visible and keep the text '5' apart from the number 5.
        return "'" + t->Value() + "'";
    }
    // Reached by groups and by any kind of item not handled above.
    return "?";
}

/// Calls `visit` on every value (not group) of the tree, in child order.
inline void ForEachImageValue(const ConfigItem& item, const std::function<void(const ConfigItem&)>& visit)
{
    // Groups are walked depth first and are not reported themselves, so an empty group causes no
    // call. A value passed in as the root is visited directly.
    if (auto* group = dynamic_cast<const ConfigGroup*>(&item)) {
        for (int i = 0; i < group->ChildCount(); ++i) {
            ForEachImageValue(*group->Child(i), visit);
        }
    } else {
        visit(item);
    }
}

/// The item at `path`; throws when the tree has none, so that a misspelt path fails loudly.
inline const ConfigItem& ItemAt(const JobConfig& job, const std::string& path)
{
    // The path includes the name of the root, as the constants in image_paths do.
    const ConfigItem* item = FindByPath(job, path);
    if (!item) {
        throw std::runtime_error("no item " + path);
    }
    return *item;
}

/// The full path of car controller k (1 to 6).
inline std::string Car(int k)
{
    // Applies the same shift as ImageCarriedPaths: Car(1) ends in "\\0" and Car(6) in "\\5".
    return image_paths::kCars + "\\" + std::to_string(k - 1);
}

/// A new job of the edition with the shipped definition.
inline std::unique_ptr<JobConfig> DefaultJob(Edition edition = Edition::BAS)
{
    // The definition stays in the cache of ShippedDefinition, so it outlives the job returned
    // here.
    return BuildJobTree(edition, ShippedDefinition(edition));
}

/// Packet `packet` of the equipment; throws when the encoder refuses it.
inline ImagePacket Encode(const JobConfig& job, int equipment, int packet)
{
    const std::optional<ImagePacket> image = EncodeImage(job, equipment, packet);
    // Checked before the dereference below, which is undefined on an empty optional.
    if (!image) {
        throw std::runtime_error("packet refused");
    }
    return *image;
}

/// Sets the int or bool at `path` without marking it changed.
inline void SetNumber(JobConfig& job, const std::string& path, int value)
{
    ConfigItem* item = FindByPath(job, path);
    // A missing item is null, and dynamic_cast of null is null again, so a wrong path and an item
    // of another kind both reach the throw.
    if (auto* number = dynamic_cast<ConfigInt*>(item)) {
        number->SetValue(value);
    } else if (auto* flag = dynamic_cast<ConfigBool*>(item)) {
        // Any value other than 0 sets the flag, so 2 counts as true.
        flag->SetValue(value != 0);
    } else {
        throw std::runtime_error("no number at " + path);
    }
}

// Sets the text at `path`. A path that does not exist and an item that is not a text both throw.
inline void SetText(JobConfig& job, const std::string& path, const std::string& value)
{
    auto* text = dynamic_cast<ConfigText*>(FindByPath(job, path));
    if (!text) {
        throw std::runtime_error("no text at " + path);
    }
    text->SetValue(value);
}

/// Every byte that differs, as "offset: got, expected", for readable failures.
inline std::vector<std::string> Differences(const ImagePacket& got, const ImagePacket& expected)
{
    std::vector<std::string> lines;
    // Offsets count from 0 and values are printed in decimal, so 7 in place of 9 at offset 12
    // reads "12: 7, expected 9". An empty result means that the packets agree over the whole
    // packet size.
    for (int i = 0; i < ImageLayout::kPacketSize; ++i) {
        if (got[i] != expected[i]) {
            lines.push_back(std::to_string(i) + ": " + std::to_string(got[i]) + ", expected " +
                            std::to_string(expected[i]));
        }
    }
    return lines;
}

} // namespace image_test
