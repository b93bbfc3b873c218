#pragma once

// The wording vtx73ctl shares among its commands, so that every command says the same thing the same way.

#include <string>
#include <string_view>

/// What standard output is called in messages.
inline constexpr std::string_view kStandardOutputName = "la salida estándar";

/// A name as messages quote it: 'name'.
std::string QuotedName(std::string_view name);

/// Where an output goes, as messages name it: the file 'path', or "la salida estándar" when `path` is
/// empty.
std::string TargetName(const std::string& path);

/// Why a system call failed, in Spanish ("no queda espacio en el dispositivo"), from its errno value.
std::string SystemErrorText(int error);

/// "no se pudo escribir <what> en <target>: <reason>", for example "no se pudo escribir el reporte en
/// 'r.txt': no queda espacio en el dispositivo"; `target` as TargetName names it; without the reason when
/// `error` is 0.
std::string CannotWriteText(std::string_view what, const std::string& path, int error);
