/*
 * Answers what belongs to an edition (names, file names, extensions, file filters) and which
 * edition and model a major version number stands for. Apart from the running edition, one atomic
 * value for the whole process, everything is worked out from the arguments and constant tables.
 * The version table and the lists in VersionFitsEdition are separate, so a new major version has
 * to be entered in both.
 */
#include "support/Edition.h"

#include <algorithm>
#include <atomic>
#include <initializer_list>

namespace {

// Stands at 0 until SetRunningEdition is called. Relaxed access is enough because no other data is
// published along with the value.
std::atomic<int> g_runningEdition{0};

struct VersionInfo
{
    int major;
    Edition edition;
    int model;
};

// Each major appears once, but the reverse is not unique: 25 and 55 are both HV model 2, and 26
// and 56 both HV model 0.
constexpr VersionInfo kVersions[] = {
    {5, Edition::None, 1}, {10, Edition::BAS, 1}, {15, Edition::BAS, 2}, {16, Edition::BAS, 0},
    {17, Edition::BAS, 5}, {20, Edition::HV, 1},  {25, Edition::HV, 2},  {26, Edition::HV, 0},
    {27, Edition::HV, 5},  {30, Edition::MDX, 1}, {35, Edition::MDX, 2}, {36, Edition::MDX, 0},
    {37, Edition::MDX, 5}, {55, Edition::HV, 2},  {56, Edition::HV, 0},
};

const VersionInfo* FindVersion(int major)
{
    auto it = std::find_if(std::begin(kVersions), std::end(kVersions),
                           [major](const VersionInfo& v) { return v.major == major; });
    return it == std::end(kVersions) ? nullptr : it;
}

} // namespace

std::string EditionName(Edition edition)
{
    switch (edition) {
    case Edition::BAS:
        return "BAS";
    case Edition::HV:
        return "HV";
    case Edition::MDX:
        return "MDX";
    default:
        return "??";
    }
}

std::string EditionDefinitionFileName(Edition edition)
{
    switch (edition) {
    case Edition::BAS:
        return "vtx73-bas.cfg";
    case Edition::HV:
        return "vtx73-hv.cfg";
    case Edition::MDX:
        return "vtx73-mdx.cfg";
    default:
        return "??";
    }
}

std::string EditionJobExtension(Edition edition)
{
    switch (edition) {
    case Edition::BAS:
        return ".e73";
    case Edition::HV:
        return ".a73";
    case Edition::MDX:
        return ".d73";
    default:
        return "";
    }
}

std::string EditionTitleSuffix(Edition edition)
{
    switch (edition) {
    case Edition::HV:
        return "-HV";
    case Edition::MDX:
        return "-MDX";
    // BAS ends up here together with unknown values, so an empty suffix does not tell them apart.
    default:
        return "";
    }
}

Edition EditionFromExtension(std::string_view extension)
{
    // Expects the extension without its dot and in lower case. The result of EditionJobExtension
    // does not fit as it is: ".e73" has four characters and gives None.
    if (extension.size() != 3 || extension[1] != '7' || extension[2] != '3') {
        return Edition::None;
    }
    switch (extension[0]) {
    case 'a':
        return Edition::HV;
    case 'e':
    // Two extensions lead to BAS, so the way back is not the same: EditionJobExtension gives only
    // ".e73" for it.
    case 'o':
        return Edition::BAS;
    case 'd':
        return Edition::MDX;
    default:
        return Edition::None;
    }
}

Edition RunningEdition()
{
    return static_cast<Edition>(g_runningEdition.load(std::memory_order_relaxed));
}

void SetRunningEdition(Edition edition)
{
    g_runningEdition.store(static_cast<int>(edition), std::memory_order_relaxed);
}

std::string ModelName(int model)
{
    switch (model) {
    case 1:
        return "LMR73QA";
    case 2:
        return "LMR73QB";
    case 3:
        return "LMR73QC";
    case 4:
        return "LMR73QC+";
    case 5:
        return "LMR73QD";
    // Model 0, which the version table uses for majors 16, 26, 36 and 56, gets the plain name, as
    // does any unknown number.
    default:
        return "LMR73";
    }
}

bool IsLaterModel(int model)
{
    // Of the models in the version table only 5 passes, that is majors 17, 27 and 37.
    return model >= 3 && model <= 5;
}

Edition EditionOfVersion(int major)
{
    const VersionInfo* info = FindVersion(major);
    // None has two meanings here: the major is unknown, or it is 5, which the table lists without
    // an edition.
    return info ? info->edition : Edition::None;
}

int ModelOfVersion(int major)
{
    const VersionInfo* info = FindVersion(major);
    // A result of 0 does not prove the major unknown, since 16, 26, 36 and 56 have model 0 in the
    // table.
    return info ? info->model : 0;
}

bool VersionFitsEdition(Edition edition, int major)
{
    auto among = [major](std::initializer_list<int> majors) {
        return std::find(majors.begin(), majors.end(), major) != majors.end();
    };
    switch (edition) {
    case Edition::BAS:
        // Major 5 is accepted by all three editions although EditionOfVersion gives None for it,
        // so comparing editions could not replace these lists.
        return among({5, 10, 15, 16, 17});
    case Edition::HV:
        return among({5, 20, 25, 26, 27, 55, 56});
    case Edition::MDX:
        return among({5, 30, 35, 36, 37});
    default:
        return false;
    }
}

bool VersionFitsEdition(int major)
{
    return VersionFitsEdition(RunningEdition(), major);
}

std::vector<FileFilterEntry> EditionFileFilter(Edition edition)
{
    switch (edition) {
    case Edition::BAS:
        return {{"Configuración LMR73 BAS (*.e73)", "*.e73"}, {"Configuración Z73 (*.o73)", "*.o73"}};
    case Edition::HV:
        return {{"Configuración LMR73 HV (*.a73)", "*.a73"}, {"Configuración Z73-HV (*.o73)", "*.o73"}};
    case Edition::MDX:
        return {{"Configuración LMR73 MDX (*.d73)", "*.d73"}, {"Configuración Z73 (*.o73)", "*.o73"}};
    default:
        return {};
    }
}

std::string EditionFileName(Edition edition, std::string_view path, unsigned parts)
{
    size_t slash = path.find_last_of('/');
    size_t nameStart = slash == std::string_view::npos ? 0 : slash + 1;
    std::string_view directory = path.substr(0, nameStart);
    std::string_view name = path.substr(nameStart);
    // Searched in the name alone, so that a dot in a folder is not taken for an extension:
    // "/a.b/job" keeps the base "job". Only the last dot counts, and "job.v2.e73" gives "job.v2".
    size_t dot = name.find_last_of('.');
    std::string_view base = dot == std::string_view::npos ? name : name.substr(0, dot);

    std::string result;
    if (parts & PathDirectory) {
        result += directory;
    }
    if (parts & PathBaseName) {
        result += base;
    }
    if (parts & PathExtension) {
        // The extension comes from the edition, not from the path: for HV, "/jobs/tower.e73" with
        // all three parts gives "/jobs/tower.a73".
        result += EditionJobExtension(edition);
    }
    return result;
}
