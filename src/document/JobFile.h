#pragma once

#include "model/ErrorReport.h"

#include <string>
#include <string_view>
#include <vector>

class ConfigGroup;
class ConfigItem;
class FileWriter;
class JobUi;
class SectionStore;

/// The texts of a refused job file and of a file that cannot be written. The system quotes them without
/// a number of its string table, so they live here.
inline constexpr const char* kForeignProductText =
    "El archivo no se corresponde con el configurador utilizado";
inline constexpr const char* kWrongVersionText = "La versión del archivo es incorrecta";
inline constexpr const char* kCannotOpenFileText = "Error abriendo archivo";
/// A file whose bytes cannot be a job file at all (see IsJobFileText); "%s" is its path.
inline constexpr const char* kNotAJobFileText = "El archivo %s no es un archivo de obra.";

/// The product and file version a job file must name.
inline constexpr const char* kJobProduct = "VTX73";
inline constexpr const char* kJobFileVersion = "1.1";

/// Whether the bytes of a file can be a job file: empty (it reads as a new job), or holding at least one
/// section of the format and no NUL byte. Anything else (random bytes, UTF-16 text, a foreign binary) is not
/// a job file, and reading it as one would give a default job as if nothing were wrong.
bool IsJobFileText(std::string_view bytes);

/// Writes the job tree `root` into `store` as a job file holds it (what StoreJob writes to its file);
/// returns what could not be written.
ErrorReport WriteJob(ConfigGroup& root, SectionStore& store);
/// Reads the job tree `root` from `store` as a job file is read (what LoadJob reads from its file);
/// returns what could not be read.
ErrorReport ReadJob(ConfigGroup& root, SectionStore& store);

/// Stores the job tree `root` in the job file at `path`, replacing it atomically. When values could not
/// be stored, asks through `ui` whether to see the details and shows them on Yes; the file is written in
/// any case. A file that cannot be written is shown as "Error abriendo archivo" and leaves the old file
/// as it was. Returns true only when no error was reported and the file was written. `writer` (tests only)
/// stands for the system's file writing.
bool StoreJob(ConfigGroup& root, const std::string& path, JobUi& ui, FileWriter* writer = nullptr);

/// Reads the job tree `root` from the job file at `path`: every value whose key is absent or malformed
/// takes its default, the others the file's value, and every changed flag is cleared. A file that cannot
/// be read reads as an empty one. Malformed values are offered through `ui` as for StoreJob. Returns true
/// when no error was reported. The caller links the tree afterwards.
/// `readErrors`, when given, receives the lines of the values that could not be read.
bool LoadJob(ConfigGroup& root, const std::string& path, JobUi& ui,
             std::vector<std::string>* readErrors = nullptr);

/// Whether `item` is one of the header values ("Producto", "Versión") directly below the job tree's root
/// `root`: what tells a job file as this program's, not a value of the job, so never set by hand.
bool IsJobFileHeader(const ConfigGroup& root, const ConfigItem& item);

/// Whether the job read into `root` belongs to this program: its "Producto" must be "VTX73" and its
/// "Versión" "1.1". On failure `message` receives the text to show.
bool CheckHeader(const ConfigGroup& root, std::string& message);
