#pragma once

// What the report, label and PDF tests share: the editions' program definitions read from their plain
// sources, a desktop job document with a new job, and value setters by path.

#include "model/ConfigBool.h"
#include "model/ConfigInt.h"
#include "model/ConfigPath.h"
#include "model/ConfigText.h"
#include "model/JobConfig.h"
#include "model/ProgramDefinition.h"
#include "support/Cp1252.h"
#include "support/Edition.h"

#include <QWidget> // before the document, which holds a QPointer to its window

#include "ui/CVtxDoc.h"

#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>

namespace view_test {

/// The edition's definition, read once per process from its plain source in res/definitions.
inline const ProgramDefinition& Definition(Edition edition)
{
    static std::map<Edition, std::unique_ptr<ProgramDefinition>> definitions;
    auto& slot = definitions[edition];
    if (!slot) {
        std::string name = EditionDefinitionFileName(edition);
        name.replace(name.size() - 4, 4, ".ini");
        const std::string path = std::string(VTX73_SOURCE_DIR) + "/res/definitions/" + name;
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            throw std::runtime_error("cannot read " + path);
        }
        std::stringstream text;
        text << in.rdbuf();
        slot = std::make_unique<ProgramDefinition>(edition);
        slot->LoadFromPlainText(Utf8ToCp1252(text.str()));
    }
    return *slot;
}

/// Paths below the root, as the job schema names them.
inline const std::string kG = "Configuración de obra\\Configuración general\\";
inline std::string K(int car)
{
    return "Configuración de obra\\Configuración particular de un controlador de cabina\\" +
           std::to_string(car - 1) + "\\";
}

template <class T> T& ItemAt(JobConfig& job, const std::string& path)
{
    auto* item = dynamic_cast<T*>(FindByPath(job, path));
    if (item == nullptr) {
        throw std::runtime_error("no such item: " + path);
    }
    return *item;
}

/// A desktop job document of the edition holding a new job numbered `number`.
inline std::unique_ptr<CVtxDoc> NewDesktopJob(Edition edition, int number = 4711)
{
    auto doc = std::make_unique<CVtxDoc>(edition, Definition(edition), nullptr);
    doc->NewJob(number);
    return doc;
}

} // namespace view_test
