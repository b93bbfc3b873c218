#pragma once

// What the job schema tests share: the sections' full names, small program definitions and helpers.

#include "model/ConfigGroup.h"
#include "model/ConfigPath.h"
#include "model/JobConfig.h"
#include "model/ProgramDefinition.h"
#include "support/Cp1252.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

const std::string kRoot = "Configuración de obra";
const std::string kGeneral = kRoot + "\\Configuración general";
const std::string kCoordinator = kRoot + "\\Configuración particular del coordinador";
const std::string kCars = kRoot + "\\Configuración particular de un controlador de cabina";

inline ProgramDefinition MakeDefinition(const std::string& profileUtf8, Edition edition = Edition::BAS)
{
    ProgramDefinition definition(edition);
    definition.LoadFromPlainText(Utf8ToCp1252(profileUtf8));
    return definition;
}

// Two times, three screen codes of which the first has no description, screen system 1 without two door
// options, and auxiliary defaults for one car parameter and one coordinator parameter.
const char* const kFullProfile =
    "[Tiempo - Por defecto]\r\n000=5\r\n001=30\r\n"
    "[Tiempo - Minimo]\r\n000=1\r\n001=0\r\n"
    "[Tiempo - Maximo]\r\n000=60\r\n001=99\r\n"
    "[Tiempo - Nombre]\r\n000=Puerta abierta\r\n001=Tiempo de viaje\r\n"
    "[Tiempo - Unidad]\r\n000=seg\r\n001=dseg\r\n"
    "[SPantalla - PAS]\r\n000=A\r\n001=B\r\n002=C\r\n"
    "[SPantalla - Descripcion]\r\n000=\r\n001=Pantalla uno\r\n002=Pantalla dos\r\n"
    "[SPantalla 001 - GrisadosPuerta]\r\n000=Zona de puerta máxima\r\n"
    "001=Apertura condicionada\r\n"
    "[SPantalla 001 - GrisadosPuertaDefault]\r\n000=1\r\n001=0\r\n"
    "[ParamAux - NombreBase]\r\n000=Retardo\r\n001=Coordinado\r\n"
    "[ParamAux - Nombre]\r\n000=2:085\r\n001=2:144\r\n"
    "[ParamAux - Valor]\r\n000=7\r\n001=3\r\n";

// Screen codes whose first one has a description and offers every door option.
const char* const kPlainProfile = "[Tiempo - Por defecto]\r\n000=5\r\n"
                                  "[Tiempo - Maximo]\r\n000=60\r\n"
                                  "[SPantalla - PAS]\r\n000=A\r\n001=B\r\n"
                                  "[SPantalla - Descripcion]\r\n000=Pantalla cero\r\n001=Pantalla uno\r\n";

inline std::vector<std::string> ChildNames(const ConfigGroup& group)
{
    std::vector<std::string> names;
    for (int i = 0; i < group.ChildCount(); ++i) {
        names.push_back(group.Child(i)->Name());
    }
    return names;
}

inline std::vector<std::string> Numbered(int count)
{
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) {
        names.push_back(std::to_string(i));
    }
    return names;
}

inline const ConfigGroup& GroupAt(const JobConfig& root, const std::string& path)
{
    auto* group = dynamic_cast<const ConfigGroup*>(FindByPath(root, path));
    if (!group) {
        throw std::runtime_error("no group " + path);
    }
    return *group;
}

class JobSchemaTest : public ::testing::Test
{
protected:
    ProgramDefinition m_plain = MakeDefinition(kPlainProfile);
    ProgramDefinition m_full = MakeDefinition(kFullProfile);
};
