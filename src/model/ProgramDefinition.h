#pragma once

#include "support/Edition.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// What the controllers of one product edition know, read from the edition's program definition file:
/// relay functions, event types, adjustable times, screen systems and auxiliary parameters, with the
/// window title and the file's version and date. All indices are 0-based; texts are UTF-8 copies.
class ProgramDefinition
{
public:
    static constexpr int kRelayCount = 256;
    static constexpr int kEventCount = 256;
    static constexpr int kMaxTimes = 32;
    static constexpr int kMaxScreenCodes = 256;
    static constexpr int kMaxDoorOptions = 8;
    static constexpr int kMaxAuxParams = 100;

    struct Relay
    {
        std::string name, shortName, description;
    };
    struct Event
    {
        std::string type, description;
    };
    struct Time
    {
        std::string shortName, name, description;
        int defaultValue = 0, minimum = 0, maximum = 0;
        std::string unit;
    };
    struct ScreenCode
    {
        std::string description, pas, pad, exs, exd;
    };
    struct DoorOption
    {
        std::string name;
        int value = 0;
    };
    struct ScreenSystem
    {
        std::string description;
        std::array<std::array<std::string, 8>, 4> terminals; ///< [block 0..3][terminal 0..7]
        std::vector<DoorOption> unavailableDoorOptions;      ///< at most kMaxDoorOptions
    };
    struct AuxParam
    {
        int value = 0;
        std::string displayName, keyName;
        bool isBits = false;
        std::array<std::string, 8> bitNames;
    };

    /// An empty, unloaded definition of the edition (title set, tables at their constructed state).
    explicit ProgramDefinition(Edition edition);

    /// Reads the stored (scrambled) bytes of a definition file; false, with the tables left empty, when
    /// the bytes are empty or fail the check byte.
    bool LoadFromBytes(std::string_view stored);
    /// Reads the definition file at `path`; false when it is missing, unreadable or damaged.
    bool LoadFromFile(const std::string& path);
    /// Reads the plain profile text (Windows-1252) of a definition file directly.
    void LoadFromPlainText(std::string_view plainCp1252);

    const std::string& Title() const { return m_title; }
    bool IsLoaded() const { return m_loaded; }
    const std::string& DefinitionVersion() const { return m_version; }
    const std::string& DefinitionDate() const { return m_date; }
    std::string EditionSuffix() const;
    std::string DefinitionFileName() const;
    Edition GetEdition() const { return m_edition; }

    std::string RelayName(int i) const;
    std::string RelayShortName(int i) const;
    std::string RelayDescription(int i) const;
    std::string EventType(int i) const;
    std::string EventDescription(int i) const;

    int TimeCount() const;
    std::string TimeName(int i) const;
    std::string TimeShortName(int i) const;
    std::string TimeDescription(int i) const;
    int TimeDefault(int i) const;
    int TimeMinimum(int i) const;
    int TimeMaximum(int i) const;
    std::string TimeUnit(int i) const;

    int ScreenCodeCount() const;
    std::string ScreenDescription(int j) const;
    std::string ScreenPAS(int j) const;
    std::string ScreenPAD(int j) const;
    std::string ScreenEXS(int j) const;
    std::string ScreenEXD(int j) const;

    /// The screen-system list (the "SPantalla - Descripcion" entries in file order).
    int ScreenSystemCount() const;
    /// Terminal name k (0..7) of block 1..4 of screen system j; "" out of range.
    std::string ScreenTerminal(int j, int block, int k) const;
    bool IsDoorOptionUnavailable(int j, std::string_view name) const;
    /// The value of an unavailable door option of screen system j, or -1 when it is not listed.
    int UnavailableDoorOptionValue(int j, std::string_view name) const;

    int AuxCount() const;
    std::string AuxName(int k) const;
    std::string AuxDisplayName(std::string_view keyName) const;
    int AuxDefault(std::string_view keyName) const;
    int AuxIsBits(std::string_view displayName) const;
    std::string AuxBitName(std::string_view displayName, int b) const;

    /// Direct read access to the tables, for reports and dialogs that list them.
    const std::vector<Time>& Times() const { return m_times; }
    const std::vector<ScreenSystem>& ScreenSystems() const { return m_screenSystems; }
    const std::vector<AuxParam>& AuxParams() const { return m_aux; }

private:
    Edition m_edition;
    std::string m_title;
    bool m_loaded = false;
    std::string m_version, m_date;
    std::vector<Relay> m_relays; // kRelayCount once loaded
    std::vector<Event> m_events; // kEventCount once loaded
    std::vector<Time> m_times;
    std::vector<ScreenCode> m_screenCodes;
    std::vector<ScreenSystem> m_screenSystems;
    std::vector<AuxParam> m_aux;
};

/// The process-wide definition of the running edition, created and loaded on the first call (after the
/// edition has been fixed). It looks for the file where SetProgramDefinitionSearchPath says, else beside
/// the running executable, else in the install's data folder beside the executable's (../share/vtx73).
ProgramDefinition& ProgramDefinitionInstance();
/// Where ProgramDefinitionInstance looks first (the --definitions option); call before the first use.
void SetProgramDefinitionSearchPath(const std::string& directory);
/// Replaces the process-wide definition (tests, and programs that load one by other means).
void SetProgramDefinitionInstance(std::unique_ptr<ProgramDefinition> definition);
/// The path of the edition's definition file where ProgramDefinitionInstance looks for it: in the search
/// folder when one is set; else beside the running executable when the file is there; else in the
/// install's data folder beside the executable's.
std::string ProgramDefinitionPath(Edition edition);
