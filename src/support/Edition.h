#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The product edition the program runs as, fixed once at start-up. 0 means none chosen yet; any value
/// outside 1 to 3 is unknown and named "??".
enum class Edition : int
{
    None = 0,
    BAS = 1,
    HV = 2,
    MDX = 3,
};

/// The editions offered for selection, in order.
inline constexpr Edition kSelectableEditions[] = {Edition::BAS, Edition::HV, Edition::MDX};

std::string EditionName(Edition edition);
/// The program definition file of the edition ("vtx73-bas.cfg"...), "??" for none.
std::string EditionDefinitionFileName(Edition edition);
/// The extension of the job files the edition saves, with its dot (".e73"...); empty for none.
std::string EditionJobExtension(Edition edition);
/// What the window title adds to "Configurador Z73": "", "-HV" or "-MDX".
std::string EditionTitleSuffix(Edition edition);
/// The edition implied by a file extension given without its dot; Edition::None when it implies none.
Edition EditionFromExtension(std::string_view extension);

/// The process-wide running edition (Edition::None until start-up fixes it).
Edition RunningEdition();
void SetRunningEdition(Edition edition);

/// Controller models 1 to 5.
inline constexpr int kFirstModel = 1;
inline constexpr int kLastModel = 5;
/// The model proposed by default where the user chooses one.
inline constexpr int kDefaultModel = 2;
std::string ModelName(int model);
bool IsLaterModel(int model);

/// What the major number of a controller's program version says about it.
Edition EditionOfVersion(int major);
int ModelOfVersion(int major);
/// Whether a controller reporting this major number may talk to the given (by default the running) edition.
bool VersionFitsEdition(Edition edition, int major);
bool VersionFitsEdition(int major);

/// One entry of a file dialog's filter: the description shown and the pattern.
struct FileFilterEntry
{
    std::string description;
    std::string pattern;
};
/// The two filter entries of the job-file dialogs of the edition (empty for none).
std::vector<FileFilterEntry> EditionFileFilter(Edition edition);

/// Which pieces of a path EditionFileName puts into its result. There are no drives here, so Drive adds
/// nothing; Directory keeps the folder with its trailing separator.
enum PathPart : unsigned
{
    PathDrive = 1,
    PathDirectory = 2,
    PathBaseName = 4,
    PathExtension = 8,
    PathAll = 15,
};
/// `path` with its extension replaced by the edition's job-file extension, reduced to the chosen parts.
std::string EditionFileName(Edition edition, std::string_view path, unsigned parts = PathAll);
