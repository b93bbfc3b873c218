#pragma once

// What the label layout tests share: the editions' program definitions as the build packs them, job
// trees, value setters by path, and a look into a label's texts.

#include "PackedDefinition.h"
#include "labels/CFigura.h"
#include "labels/CGrupo.h"
#include "labels/CTexto.h"
#include "model/ConfigBool.h"
#include "model/ConfigGroup.h"
#include "model/ConfigInt.h"
#include "model/ConfigPath.h"
#include "model/ConfigText.h"
#include "model/JobConfig.h"
#include "model/ProgramDefinition.h"
#include "support/Edition.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

/// The packed definition of the edition (see PackedDefinition.h).
inline const ProgramDefinition& LabelDefinition(Edition edition)
{
    return PackedDefinition(edition);
}

inline std::unique_ptr<JobConfig> LabelJob(Edition edition)
{
    return BuildJobTree(edition, LabelDefinition(edition));
}

/// Paths below the root, as the job schema names them.
inline const std::string kG = "Configuración de obra\\Configuración general\\";
inline const std::string kQ = "Configuración de obra\\Configuración particular del coordinador\\";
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

inline void SetInt(JobConfig& job, const std::string& path, int value)
{
    ItemAt<ConfigInt>(job, path).SetValue(value);
}
inline void SetBool(JobConfig& job, const std::string& path, bool value)
{
    ItemAt<ConfigBool>(job, path).SetValue(value);
}
inline void SetText(JobConfig& job, const std::string& path, const std::string& value)
{
    ItemAt<ConfigText>(job, path).SetValue(value);
}

/// Names every stop by its number ("1" to "40"), so a terminal tells which stop it carries.
inline void NumberStops(JobConfig& job)
{
    for (int j = 0; j < 40; ++j) {
        SetText(job, kG + "Nombre de parada\\" + std::to_string(j), std::to_string(j + 1));
    }
}

/// The texts below `shape`, in drawing order; with `visibleOnly` those that would draw (no invisible
/// shape on the way down).
inline void CollectTexts(const CFigura& shape, bool visibleOnly, std::vector<const CTexto*>& out)
{
    if (visibleOnly && !shape.IsVisible()) {
        return;
    }
    if (const auto* text = dynamic_cast<const CTexto*>(&shape)) {
        out.push_back(text);
        return;
    }
    if (const auto* group = dynamic_cast<const CGrupo*>(&shape)) {
        for (const auto& child : group->Children()) {
            CollectTexts(*child, visibleOnly, out);
        }
    }
}

inline std::vector<const CTexto*> TextsReading(const CFigura& shape, const std::string& content,
                                               bool visibleOnly = true)
{
    std::vector<const CTexto*> all;
    CollectTexts(shape, visibleOnly, all);
    std::vector<const CTexto*> found;
    for (const CTexto* text : all) {
        if (text->GetText() == content) {
            found.push_back(text);
        }
    }
    return found;
}

/// Whether some text that would draw reads `content`.
inline bool Shows(const CFigura& shape, const std::string& content)
{
    return !TextsReading(shape, content).empty();
}
