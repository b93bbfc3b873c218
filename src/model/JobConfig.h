#pragma once

#include "model/ConfigGroup.h"
#include "support/Edition.h"

#include <memory>

class CarControllerConfig;
class ConfigText;
class CoordinatorConfig;
class GeneralConfig;
class ProgramDefinition;

/// "Configuración de obra": the root of a job tree. Besides building the schema it runs the linking step
/// that derives the car controllers' numbers and functions from the installation, makes the stop limits
/// follow "Cantidad de paradas" and adjusts the door options to the screen systems. The program
/// definition it was built with must outlive the tree and its clones.
class JobConfig : public ConfigGroup
{
public:
    static constexpr int kVersion = 0;     ///< "Versión"
    static constexpr int kProduct = 1;     ///< "Producto"
    static constexpr int kGeneral = 2;     ///< "Configuración general"
    static constexpr int kCoordinator = 3; ///< "Configuración particular del coordinador"
    static constexpr int kCarControllers =
        4; ///< "Configuración particular de un controlador de cabina", array of kMaxCars

    /// Builds the whole tree at its defaults and links it.
    JobConfig(Edition edition, const ProgramDefinition& definition);

    std::unique_ptr<ConfigItem> Clone() const override;
    /// Copies the values, then links; returns the number of values the copy changed.
    int CopyValue(const ConfigItem& other) override;

    /// The linking step: run after building, after CopyValue, after a job file has been read, before a
    /// configuration is validated for sending and after a received one has been taken over.
    void Link();

    Edition GetEdition() const { return m_edition; }
    const ProgramDefinition& Definition() const { return *m_definition; }

    ConfigText& Version() const;
    ConfigText& Product() const;
    GeneralConfig& General() const;
    CoordinatorConfig& Coordinator() const;
    /// The list of the six car controllers.
    ConfigGroup& CarControllers() const;
    /// Car controller `car`, 1 to kMaxCars; throws std::logic_error outside that range.
    CarControllerConfig& CarController(int car) const;

protected:
    JobConfig(const JobConfig& other) = default;

private:
    Edition m_edition;
    const ProgramDefinition* m_definition;
};

/// A new job tree of the edition, at its defaults and linked.
std::unique_ptr<JobConfig> BuildJobTree(Edition edition, const ProgramDefinition& definition);
