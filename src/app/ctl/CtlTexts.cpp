/*
 * Builds the Spanish wording for outputs that could not be written. CannotWriteText joins what was
 * being written, the target as TargetName shows it, and the reason SystemErrorText gives for an
 * errno value. Nothing here reads errno itself, so callers must save the value before another call
 * changes it.
 */
#include "CtlTexts.h"

#include <cerrno>

std::string QuotedName(std::string_view name)
{
    return "'" + std::string(name) + "'";
}

std::string TargetName(const std::string& path)
{
    // An empty path means standard output, whose name goes unquoted to tell it from a file.
    return path.empty() ? std::string(kStandardOutputName) : QuotedName(path);
}

std::string SystemErrorText(int error)
{
    // The C library's own texts are English unless a Spanish locale is installed and chosen; the tool
    // speaks Spanish wherever it runs, so the reasons a technician meets are worded here.
    switch (error) {
    case ENOSPC:
        return "no queda espacio en el dispositivo";
    case EDQUOT:
        return "se superó la cuota de disco";
    // Both codes share one sentence, as do the other stacked cases below.
    case EACCES:
    case EPERM:
        return "permiso denegado";
    case ENOENT:
        return "no existe el archivo o la carpeta";
    case ENOTDIR:
        return "una parte de la ruta no es una carpeta";
    case EISDIR:
        return "es una carpeta";
    case EROFS:
        return "el sistema de archivos es de solo lectura";
    case EIO:
        return "error de entrada/salida";
    case EFBIG:
        return "el archivo es demasiado grande";
    case EBADF:
        return "no está abierta";
    case EPIPE:
        return "la tubería se cerró";
    case ENAMETOOLONG:
        return "el nombre es demasiado largo";
    case ENXIO:
    case ENODEV:
        return "no existe el dispositivo";
    case ETXTBSY:
        return "el archivo está en uso";
    case EMFILE:
    case ENFILE:
        return "hay demasiados archivos abiertos";
    case ELOOP:
        return "hay demasiados enlaces simbólicos en la ruta";
    case ENOMEM:
        return "no hay memoria suficiente";
    case EINVAL:
        return "argumento no válido";
    default:
        // The number is kept so that the cause can still be looked up: 110, which has no case,
        // gives "error del sistema 110".
        return "error del sistema " + std::to_string(error);
    }
}

std::string CannotWriteText(std::string_view what, const std::string& path, int error)
{
    std::string text = "no se pudo escribir " + std::string(what) + " en " + TargetName(path);
    // With 0 there is no reason to give and the sentence ends at the target. With ENOSPC, "el
    // reporte" and "a.html" it reads "no se pudo escribir el reporte en 'a.html': no queda espacio
    // en el dispositivo".
    if (error != 0) {
        text += ": " + SystemErrorText(error);
    }
    return text;
}
