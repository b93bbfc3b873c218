/*
 * Turns a stored definition file into in-memory tables and answers index or name queries on them.
 * LoadFromFile reads the bytes, LoadFromBytes descrambles them, and LoadFromPlainText resets the
 * object and fills the tables through ProfileText. Queries return texts by value and give a
 * neutral result for an unknown index or name, so they also work on an object that was not loaded.
 * The second half keeps one process-wide instance, created on first use, and finds its file; a
 * single mutex guards that instance and the search folder.
 */
#include "model/ProgramDefinition.h"

#include "model/DefinitionScramble.h"
#include "model/ProfileText.h"
#include "support/StringTable.h"
#include "support/TextFormat.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <optional>

namespace {

// Default texts of absent entries (string table numbers).
constexpr int kTextRelayDescription = 35700;
constexpr int kTextRelayName = 35701;
constexpr int kTextEventDescription = 35702;
constexpr int kTextTimeDescription = 35703;
constexpr int kTextTimeName = 35704;
constexpr int kTextTimeUnit = 35705;
constexpr int kTextScreenDescription = 35706;

constexpr const char* kBaseTitle = "Configurador Z73";

// Section names of the definition file.
constexpr const char* kRelayName = "Rele - Nombre";
constexpr const char* kRelayShortName = "Rele - Mnemotecnico";
constexpr const char* kRelayDescription = "Rele - Descripcion";
constexpr const char* kEventType = "Evento - Tipo";
constexpr const char* kEventDescription = "Evento - Descripcion";
constexpr const char* kTimeDefault = "Tiempo - Por defecto";
constexpr const char* kTimeMinimum = "Tiempo - Minimo";
constexpr const char* kTimeMaximum = "Tiempo - Maximo";
constexpr const char* kTimeName = "Tiempo - Nombre";
constexpr const char* kTimeShortName = "Tiempo - Mnemotecnico";
constexpr const char* kTimeDescription = "Tiempo - Descripcion";
constexpr const char* kTimeUnit = "Tiempo - Unidad";
constexpr const char* kScreenPAS = "SPantalla - PAS";
constexpr const char* kScreenPAD = "SPantalla - PAD";
constexpr const char* kScreenEXS = "SPantalla - EXS";
constexpr const char* kScreenEXD = "SPantalla - EXD";
constexpr const char* kScreenDescription = "SPantalla - Descripcion";
// The three-digit number is the 0-based screen system and the last one the 1-based block, as in
// "SPantalla 002 - Bornes1".
constexpr const char* kScreenTerminals = "SPantalla %03d - Bornes%d";
constexpr const char* kScreenDoorOptions = "SPantalla %03d - GrisadosPuerta";
constexpr const char* kScreenDoorValues = "SPantalla %03d - GrisadosPuertaDefault";
constexpr const char* kAuxDisplayName = "ParamAux - NombreBase";
constexpr const char* kAuxKeyName = "ParamAux - Nombre";
constexpr const char* kAuxValue = "ParamAux - Valor";
constexpr const char* kAuxBits = "ParamAux - Binario";
constexpr const char* kAuxBitNames = "ParamAux - %03d - Bits";
constexpr const char* kVersion = "Version configuracion";
constexpr const char* kDate = "Fecha configuracion";

// Entry keys are matched as text, so index 7 finds "007" but not an entry written as "7".
std::string Key(int index)
{
    return StrPrintf("%03d", index);
}

// Bounds check shared by the accessors: a negative index, an index past the end and an empty table
// all give null. The pointer goes into the table, so it must not be kept across a reload.
template <typename T> const T* At(const std::vector<T>& table, int i)
{
    return i >= 0 && static_cast<size_t>(i) < table.size() ? &table[static_cast<size_t>(i)] : nullptr;
}

// Accepts a null system so that callers can pass the result of At directly. Names are compared
// exactly, including case, unlike the keys in ProfileText.
const ProgramDefinition::DoorOption* FindDoorOption(const ProgramDefinition::ScreenSystem* system,
                                                    std::string_view name)
{
    if (system == nullptr) {
        return nullptr;
    }
    for (const ProgramDefinition::DoorOption& option : system->unavailableDoorOptions) {
        if (option.name == name) {
            return &option;
        }
    }
    return nullptr;
}

} // namespace

ProgramDefinition::ProgramDefinition(Edition edition)
    : m_edition(edition), m_title(std::string(kBaseTitle) + EditionTitleSuffix(edition))
{
}

// An empty result from descrambling leaves a fresh, unloaded definition of the same edition, so
// data from an earlier successful load does not survive a failed one.
bool ProgramDefinition::LoadFromBytes(std::string_view stored)
{
    std::optional<std::string> plain = DescrambleDefinition(stored);
    if (!plain) {
        *this = ProgramDefinition(m_edition);
        return false;
    }
    LoadFromPlainText(*plain);
    return true;
}

bool ProgramDefinition::LoadFromFile(const std::string& path)
{
    // Binary mode keeps the bytes as stored, without newline translation, which the descrambling
    // depends on.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        *this = ProgramDefinition(m_edition);
        return false;
    }
    std::string stored((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        *this = ProgramDefinition(m_edition);
        return false;
    }
    return LoadFromBytes(stored);
}

// Starts from a fresh object because the auxiliary parameters are appended; loading twice would
// otherwise list them twice. Absent entries do not make the load fail, they take default texts or
// zeros.
void ProgramDefinition::LoadFromPlainText(std::string_view plainCp1252)
{
    *this = ProgramDefinition(m_edition);
    const ProfileText profile(plainCp1252);

    // Relays and events get their full 256 rows whatever the file holds, so a missing code still
    // has a row, with the default texts from the string table.
    m_relays.resize(kRelayCount);
    for (int i = 0; i < kRelayCount; ++i) {
        Relay& relay = m_relays[static_cast<size_t>(i)];
        const std::string key = Key(i);
        relay.description = profile.GetString(kRelayDescription, key, LoadText(kTextRelayDescription));
        relay.shortName = profile.GetString(kRelayShortName, key, "");
        relay.name = profile.GetString(kRelayName, key, LoadText(kTextRelayName));
    }

    m_events.resize(kEventCount);
    for (int i = 0; i < kEventCount; ++i) {
        Event& event = m_events[static_cast<size_t>(i)];
        const std::string key = Key(i);
        event.type = profile.GetString(kEventType, key, "");
        event.description = profile.GetString(kEventDescription, key, LoadText(kTextEventDescription));
    }

    // The number of entries sets the row count, but rows are read by the consecutive keys 000, 001
    // and so on. With only 000 and 002 in the section there are two rows, and the second looks for
    // 001 and gets 0 as its default value.
    const int timeCount = std::min(profile.SectionEntryCount(kTimeDefault), kMaxTimes);
    m_times.resize(static_cast<size_t>(timeCount));
    for (int i = 0; i < timeCount; ++i) {
        Time& time = m_times[static_cast<size_t>(i)];
        const std::string key = Key(i);
        time.description = profile.GetString(kTimeDescription, key, LoadText(kTextTimeDescription));
        time.shortName = profile.GetString(kTimeShortName, key, "");
        time.name = profile.GetString(kTimeName, key, LoadText(kTextTimeName));
        time.defaultValue = profile.GetInt(kTimeDefault, key, 0);
        time.minimum = profile.GetInt(kTimeMinimum, key, 0);
        time.maximum = profile.GetInt(kTimeMaximum, key, 0);
        time.unit = profile.GetString(kTimeUnit, key, LoadText(kTextTimeUnit));
    }

    // The section buffer limits this count as well as the maximum: with seven-byte entries such as
    // "000=10", counting stops at 146, since the next one would start at byte 1022, past the last
    // start of 1021.
    const int codeCount = std::min(profile.SectionEntryCount(kScreenPAS), kMaxScreenCodes);
    m_screenCodes.resize(static_cast<size_t>(codeCount));
    for (int j = 0; j < codeCount; ++j) {
        ScreenCode& code = m_screenCodes[static_cast<size_t>(j)];
        const std::string key = Key(j);
        code.description = profile.GetString(kScreenDescription, key, LoadText(kTextScreenDescription));
        code.pas = profile.GetString(kScreenPAS, key, "");
        code.pad = profile.GetString(kScreenPAD, key, "");
        code.exs = profile.GetString(kScreenEXS, key, "");
        code.exd = profile.GetString(kScreenEXD, key, "");
    }

    // Systems are counted from the same description section that gives the screen codes their
    // texts, while the codes are counted from the PAS section. The two tables can therefore differ
    // in length, though equal indices share one description.
    const int systemCount = profile.SectionEntryCount(kScreenDescription);
    m_screenSystems.resize(static_cast<size_t>(systemCount));
    for (int j = 0; j < systemCount; ++j) {
        ScreenSystem& system = m_screenSystems[static_cast<size_t>(j)];
        system.description = profile.GetString(kScreenDescription, Key(j), LoadText(kTextScreenDescription));
        for (int block = 0; block < 4; ++block) {
            // Blocks are 0-based in the array and 1-based in the file: system 0, block 0 is read
            // from "SPantalla 000 - Bornes1".
            const std::string section = StrPrintf(kScreenTerminals, j, block + 1);
            for (int k = 0; k < 8; ++k) {
                system.terminals[static_cast<size_t>(block)][static_cast<size_t>(k)] =
                    profile.GetString(section, Key(k), "");
            }
        }
        const std::string optionSection = StrPrintf(kScreenDoorOptions, j);
        const std::string valueSection = StrPrintf(kScreenDoorValues, j);
        for (int k = 0; k < kMaxDoorOptions; ++k) {
            std::string name = profile.GetString(optionSection, Key(k), "");
            // The first absent or empty name ends the list, so options after a gap in the
            // numbering are not read.
            if (name.empty()) {
                break;
            }
            system.unavailableDoorOptions.push_back(
                DoorOption{std::move(name), profile.GetInt(valueSection, Key(k), 0)});
        }
    }

    for (int k = 0; k < kMaxAuxParams; ++k) {
        const std::string key = Key(k);
        std::string displayName = profile.GetString(kAuxDisplayName, key, "");
        // Stopping at the first gap also keeps the position in m_aux equal to the file's key
        // number, which the bit section name below is built from.
        if (displayName.empty()) {
            break;
        }
        AuxParam param;
        param.displayName = std::move(displayName);
        param.keyName = profile.GetString(kAuxKeyName, key, "");
        param.value = profile.GetInt(kAuxValue, key, 0);
        // Just the value 1 marks a parameter as a set of bits; an absent entry or another number
        // makes it a plain value, and its bit names stay empty.
        param.isBits = profile.GetInt(kAuxBits, key, 0) == 1;
        if (param.isBits) {
            const std::string bitSection = StrPrintf(kAuxBitNames, k);
            for (int b = 0; b < 8; ++b) {
                param.bitNames[static_cast<size_t>(b)] = profile.GetString(bitSection, Key(b), "");
            }
        }
        m_aux.push_back(std::move(param));
    }

    // Version and date are sections with a single entry of interest, under the key 000.
    m_version = profile.GetString(kVersion, "000", "");
    m_date = profile.GetString(kDate, "000", "");
    // Set after the tables are filled; the failure paths of the other loaders replace the object
    // and so leave this false.
    m_loaded = true;
}

std::string ProgramDefinition::EditionSuffix() const
{
    switch (m_edition) {
    case Edition::BAS:
        return "";
    case Edition::HV:
        return "HV";
    case Edition::MDX:
        return "MDX";
    default:
        return "??";
    }
}

std::string ProgramDefinition::DefinitionFileName() const
{
    return EditionDefinitionFileName(m_edition);
}

// An index outside the table, or an unloaded definition, gives an empty text. The other text
// accessors by index follow the same pattern.
std::string ProgramDefinition::RelayName(int i) const
{
    const Relay* relay = At(m_relays, i);
    return relay ? relay->name : std::string();
}

std::string ProgramDefinition::RelayShortName(int i) const
{
    const Relay* relay = At(m_relays, i);
    return relay ? relay->shortName : std::string();
}

std::string ProgramDefinition::RelayDescription(int i) const
{
    const Relay* relay = At(m_relays, i);
    return relay ? relay->description : std::string();
}

std::string ProgramDefinition::EventType(int i) const
{
    const Event* event = At(m_events, i);
    return event ? event->type : std::string();
}

std::string ProgramDefinition::EventDescription(int i) const
{
    const Event* event = At(m_events, i);
    return event ? event->description : std::string();
}

// Valid time indices run from 0 to this count minus 1, and the count is at most kMaxTimes.
int ProgramDefinition::TimeCount() const
{
    return static_cast<int>(m_times.size());
}

std::string ProgramDefinition::TimeName(int i) const
{
    const Time* time = At(m_times, i);
    return time ? time->name : std::string();
}

std::string ProgramDefinition::TimeShortName(int i) const
{
    const Time* time = At(m_times, i);
    return time ? time->shortName : std::string();
}

std::string ProgramDefinition::TimeDescription(int i) const
{
    const Time* time = At(m_times, i);
    return time ? time->description : std::string();
}

// Gives 0 for an unknown time, the same as a stored 0; compare the index with TimeCount to tell
// them apart. The minimum and maximum behave alike.
int ProgramDefinition::TimeDefault(int i) const
{
    const Time* time = At(m_times, i);
    return time ? time->defaultValue : 0;
}

int ProgramDefinition::TimeMinimum(int i) const
{
    const Time* time = At(m_times, i);
    return time ? time->minimum : 0;
}

int ProgramDefinition::TimeMaximum(int i) const
{
    const Time* time = At(m_times, i);
    return time ? time->maximum : 0;
}

std::string ProgramDefinition::TimeUnit(int i) const
{
    const Time* time = At(m_times, i);
    return time ? time->unit : std::string();
}

int ProgramDefinition::ScreenCodeCount() const
{
    return static_cast<int>(m_screenCodes.size());
}

// Reads the screen code table, not the systems, so an index that is valid for a system but past
// ScreenCodeCount gives an empty text here.
std::string ProgramDefinition::ScreenDescription(int j) const
{
    const ScreenCode* code = At(m_screenCodes, j);
    return code ? code->description : std::string();
}

std::string ProgramDefinition::ScreenPAS(int j) const
{
    const ScreenCode* code = At(m_screenCodes, j);
    return code ? code->pas : std::string();
}

std::string ProgramDefinition::ScreenPAD(int j) const
{
    const ScreenCode* code = At(m_screenCodes, j);
    return code ? code->pad : std::string();
}

std::string ProgramDefinition::ScreenEXS(int j) const
{
    const ScreenCode* code = At(m_screenCodes, j);
    return code ? code->exs : std::string();
}

std::string ProgramDefinition::ScreenEXD(int j) const
{
    const ScreenCode* code = At(m_screenCodes, j);
    return code ? code->exd : std::string();
}

int ProgramDefinition::ScreenSystemCount() const
{
    return static_cast<int>(m_screenSystems.size());
}

std::string ProgramDefinition::ScreenTerminal(int j, int block, int k) const
{
    const ScreenSystem* system = At(m_screenSystems, j);
    // Block is 1-based while k is 0-based: block 1, k 0 reads terminals[0][0]. The range test has
    // to come before the subtraction and the array indexing, which do no checking of their own.
    if (system == nullptr || block < 1 || block > 4 || k < 0 || k > 7) {
        return std::string();
    }
    return system->terminals[static_cast<size_t>(block - 1)][static_cast<size_t>(k)];
}

// An unknown screen system lists no options, so the answer for it is false, as for an option that
// is available.
bool ProgramDefinition::IsDoorOptionUnavailable(int j, std::string_view name) const
{
    return FindDoorOption(At(m_screenSystems, j), name) != nullptr;
}

int ProgramDefinition::UnavailableDoorOptionValue(int j, std::string_view name) const
{
    // A stored value may itself be -1, since it is read as a signed integer;
    // IsDoorOptionUnavailable tells that apart from an option that is not listed.
    const DoorOption* option = FindDoorOption(At(m_screenSystems, j), name);
    return option ? option->value : -1;
}

int ProgramDefinition::AuxCount() const
{
    return static_cast<int>(m_aux.size());
}

// Turns a position into the key name. AuxDisplayName and AuxDefault are then asked by that key
// name, whereas AuxIsBits and AuxBitName expect the display name.
std::string ProgramDefinition::AuxName(int k) const
{
    const AuxParam* param = At(m_aux, k);
    return param ? param->keyName : std::string();
}

std::string ProgramDefinition::AuxDisplayName(std::string_view keyName) const
{
    // With repeated key names the first parameter in file order wins; the other lookups by name
    // search in the same way.
    for (const AuxParam& param : m_aux) {
        if (param.keyName == keyName) {
            return param.displayName;
        }
    }
    return std::string();
}

int ProgramDefinition::AuxDefault(std::string_view keyName) const
{
    for (const AuxParam& param : m_aux) {
        if (param.keyName == keyName) {
            return param.value;
        }
    }
    // An unknown parameter gives 255 here, not the 0 that other numeric lookups return.
    return 255;
}

int ProgramDefinition::AuxIsBits(std::string_view displayName) const
{
    for (const AuxParam& param : m_aux) {
        if (param.displayName == displayName) {
            return param.isBits ? 1 : 0;
        }
    }
    return 0;
}

std::string ProgramDefinition::AuxBitName(std::string_view displayName, int b) const
{
    // Checked first because b indexes an array of eight names directly.
    if (b < 0 || b > 7) {
        return std::string();
    }
    for (const AuxParam& param : m_aux) {
        if (param.displayName == displayName) {
            return param.bitNames[static_cast<size_t>(b)];
        }
    }
    return std::string();
}

// ---------------------------------------------------------------------------------------------------------
// The process-wide definition.

namespace {

// Guards both variables below. It is not recursive, so the helpers called with it held must not
// lock it again.
std::mutex g_instanceMutex;
std::unique_ptr<ProgramDefinition> g_instance;
std::string g_searchPath;

std::string ExecutableFolder()
{
    // The error_code overload reports failure without throwing; an unreadable link becomes an
    // empty folder name.
    std::error_code error;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : exe.parent_path().string();
}

// Where the file is: in the folder given with SetProgramDefinitionSearchPath when one was given (and
// nowhere else, so that a folder named on purpose is never silently replaced), else beside the program (a
// build tree), else in the data folder of the install the program belongs to, found from the program's
// own folder so that an install works under any prefix. Call with the mutex held.
std::string FindDefinitionFile(const std::string& fileName)
{
    namespace fs = std::filesystem;
    if (!g_searchPath.empty()) {
        return (fs::path(g_searchPath) / fileName).string();
    }
    const fs::path exeFolder = ExecutableFolder();
    const fs::path beside = exeFolder / fileName;
    std::error_code error;
    // With an empty executable folder, the path beside it is the bare file name, which resolves
    // against the working directory. An error in the file test counts as not found and leads to
    // the install folder.
    if (exeFolder.empty() || fs::is_regular_file(beside, error)) {
        return beside.string();
    }
    // The install's data folder seen from its programs' folder ("../share/vtx73"), set by the build.
    return (exeFolder / VTX73_DEFINITION_DIR_FROM_BIN / fileName).lexically_normal().string();
}

} // namespace

// The lock covers creating and replacing the instance but not the use of the returned reference,
// which stays valid only until SetProgramDefinitionInstance replaces the object.
ProgramDefinition& ProgramDefinitionInstance()
{
    std::lock_guard<std::mutex> lock(g_instanceMutex);
    if (!g_instance) {
        auto definition = std::make_unique<ProgramDefinition>(RunningEdition());
        // The result of the load is not kept: a definition that failed to load is stored as well
        // and returned by later calls without another attempt. Callers learn of it through
        // IsLoaded.
        definition->LoadFromFile(FindDefinitionFile(definition->DefinitionFileName()));
        g_instance = std::move(definition);
    }
    return *g_instance;
}

// Does not reload an instance that already exists, while ProgramDefinitionPath follows the new
// folder at once. An empty string restores the search beside the program.
void SetProgramDefinitionSearchPath(const std::string& directory)
{
    std::lock_guard<std::mutex> lock(g_instanceMutex);
    g_searchPath = directory;
}

// Takes ownership and destroys the previous definition, so references to it must no longer be in
// use. Passing null makes the next ProgramDefinitionInstance call load from the file again.
void SetProgramDefinitionInstance(std::unique_ptr<ProgramDefinition> definition)
{
    std::lock_guard<std::mutex> lock(g_instanceMutex);
    g_instance = std::move(definition);
}

// The edition may differ from the running one. The returned path need not exist, as neither the
// search folder nor the install folder is checked for the file.
std::string ProgramDefinitionPath(Edition edition)
{
    std::lock_guard<std::mutex> lock(g_instanceMutex);
    return FindDefinitionFile(EditionDefinitionFileName(edition));
}
