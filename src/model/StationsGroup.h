#pragma once

#include "model/ConfigGroup.h"

class ConfigInt;
class StationGroup;

/// "Estaciones": the car controller's own station when it runs alone, and its emergency stations.
class StationsGroup : public ConfigGroup
{
public:
    static constexpr int kStandalone = 0;         ///< "Funcionamiento aislado" (StationGroup, fixed limits)
    static constexpr int kPrimaryEmergency = 1;   ///< "Emergencia primaria"
    static constexpr int kSecondaryEmergency = 2; ///< "Emergencia secundaria"

    StationsGroup();

    std::unique_ptr<ConfigItem> Clone() const override;

    StationGroup& Standalone() const;
    ConfigInt& PrimaryEmergency() const;
    ConfigInt& SecondaryEmergency() const;

protected:
    StationsGroup(const StationsGroup& other) = default;
};
