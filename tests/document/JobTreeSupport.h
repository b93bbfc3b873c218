#pragma once

#include "document/JobUi.h"
#include "model/ConfigBool.h"
#include "model/ConfigGroup.h"
#include "model/ConfigInt.h"
#include "model/ConfigText.h"
#include "model/ErrorReport.h"
#include "model/JobConfig.h"
#include "model/ProgramDefinition.h"
#include "support/Cp1252.h"

#include <functional>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

/// A program definition with a few times (one of them allowing negative values and one reaching the
/// largest 32-bit value), three screen systems and one auxiliary default, enough to give every part of a
/// job tree something to hold.
inline const ProgramDefinition& TestDefinition(Edition edition)
{
    static const auto build = [](Edition e) {
        auto definition = std::make_unique<ProgramDefinition>(e);
        definition->LoadFromPlainText(Utf8ToCp1252("[Tiempo - Por defecto]\n000=10\n001=0\n002=5\n"
                                                   "[Tiempo - Minimo]\n000=1\n001=-50\n002=0\n"
                                                   "[Tiempo - Maximo]\n000=100\n001=50\n002=2147483647\n"
                                                   "[Tiempo - Nombre]\n000=Tiempo de puerta abierta\n"
                                                   "001=Compensación\n002=Retención máxima\n"
                                                   "[Tiempo - Unidad]\n000=s\n001=cm\n002=ms\n"
                                                   "[SPantalla - PAS]\n000=A\n001=B\n002=C\n"
                                                   "[SPantalla - Descripcion]\n000=Pantalla simple\n"
                                                   "001=Pantalla doble\n002=Pantalla triple\n"
                                                   "[ParamAux - NombreBase]\n000=Retardo de arranque\n"
                                                   "[ParamAux - Nombre]\n000=2:083\n"
                                                   "[ParamAux - Valor]\n000=12\n"));
        return definition;
    };
    static const std::unique_ptr<ProgramDefinition> bas = build(Edition::BAS);
    static const std::unique_ptr<ProgramDefinition> hv = build(Edition::HV);
    static const std::unique_ptr<ProgramDefinition> mdx = build(Edition::MDX);
    return edition == Edition::MDX ? *mdx : edition == Edition::HV ? *hv : *bas;
}

inline std::unique_ptr<JobConfig> TestJob(Edition edition = Edition::BAS)
{
    return BuildJobTree(edition, TestDefinition(edition));
}

/// Calls `visit` on every value (not group) of the tree, in child order.
inline void ForEachValue(ConfigItem& item, const std::function<void(ConfigItem&)>& visit)
{
    if (auto* group = dynamic_cast<ConfigGroup*>(&item)) {
        for (int i = 0; i < group->ChildCount(); ++i) {
            ForEachValue(*group->Child(i), visit);
        }
    } else {
        visit(item);
    }
}

/// The value of a leaf as a text, for comparisons that name the item that differs.
inline std::string ValueText(const ConfigItem& item)
{
    if (auto* b = dynamic_cast<const ConfigBool*>(&item)) {
        return b->Value() ? "yes" : "no";
    }
    if (auto* i = dynamic_cast<const ConfigInt*>(&item)) {
        return std::to_string(i->Value());
    }
    if (auto* t = dynamic_cast<const ConfigText*>(&item)) {
        return "'" + t->Value() + "'";
    }
    return "?";
}

/// Every value of the tree as "full name = value", in child order.
inline std::vector<std::string> Values(ConfigItem& root)
{
    std::vector<std::string> values;
    ForEachValue(root,
                 [&](ConfigItem& item) { values.push_back(item.FullName() + " = " + ValueText(item)); });
    return values;
}

/// The values of a job of the edition reset to its defaults and linked, as a file without values reads:
/// the auxiliary parameters of the car controllers then hold the definition's defaults, not the 255 a
/// newly built tree starts with.
inline std::vector<std::string> DefaultValues(Edition edition)
{
    auto job = TestJob(edition);
    job->ResetToDefault();
    job->Link();
    return Values(*job);
}

/// Gives every value of the tree a value within its (effective) limits that differs from its default
/// where the limits allow, drawn from `random`: texts of any allowed length with accented letters and
/// the file's own punctuation, integers across their whole range including the extremes.
inline void SetNonDefaultValues(ConfigItem& root, std::mt19937& random)
{
    static const std::vector<std::string> kLetters = {"a", "Z", "ñ", "Ñ", "á", "é",  "í", "ó", "ú", "ü", "€",
                                                      " ", "=", "[", "]", "%", "\\", "0", "9", "¿", "ß"};
    ForEachValue(root, [&](ConfigItem& item) {
        if (auto* b = dynamic_cast<ConfigBool*>(&item)) {
            b->SetValue(!b->Default());
        } else if (auto* n = dynamic_cast<ConfigInt*>(&item)) {
            const int64_t low = n->EffectiveMinimum(), high = n->EffectiveMaximum();
            int64_t value = n->EffectiveDefault();
            if (high > low) {
                switch (random() % 4) {
                case 0:
                    value = low;
                    break;
                case 1:
                    value = high;
                    break;
                default:
                    value = low + static_cast<int64_t>(random() % static_cast<uint64_t>(high - low + 1));
                }
                if (value == n->EffectiveDefault()) {
                    value = value == high ? low : value + 1;
                }
            }
            n->SetValue(static_cast<int32_t>(value));
        } else if (auto* t = dynamic_cast<ConfigText*>(&item)) {
            const size_t limit = t->MaxLength() < 0 ? 60 : static_cast<size_t>(t->MaxLength());
            std::string text;
            // The longest allowed text now and then, else any length; never the default.
            const size_t length = random() % 3 == 0 ? limit : random() % (limit + 1);
            for (size_t i = 0; i < length; ++i) {
                text += kLetters[random() % kLetters.size()];
            }
            if (text == t->Default()) {
                text = limit > 0 ? "ñ" : "";
            }
            t->SetValue(text);
        }
    });
}

/// A JobUi that records what it is asked and shown, and answers every question alike.
class RecordingUi : public JobUi
{
public:
    explicit RecordingUi(bool answer = true) : m_answer(answer) {}

    bool AskYesNo(const std::string& text) override
    {
        questions.push_back(text);
        return m_answer;
    }
    void ShowError(const std::string& text) override { errors.push_back(text); }
    void ShowErrorReport(const ErrorReport& report) override { reports.push_back(report.Lines()); }

    bool Quiet() const { return questions.empty() && errors.empty() && reports.empty(); }

    std::vector<std::string> questions;
    std::vector<std::string> errors;
    std::vector<std::vector<std::string>> reports;

private:
    bool m_answer;
};
