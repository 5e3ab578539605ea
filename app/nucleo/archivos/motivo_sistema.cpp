/*
 * Turns system codes into short phrases that callers put in their messages: one function starts
 * from an errno, the other from the type bits of st_mode. Neither keeps state.
 */
#include "app/nucleo/archivos/motivo_sistema.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

namespace app {

// The number comes as an argument, so the caller has to take errno before another call changes it.
std::string Motivo_sistema(int numero_error) {
    switch (numero_error) {
        case ENOENT: return "no existe";
        case EACCES: return "permiso denegado";
        case EPERM: return "operación no permitida";
        case EEXIST: return "ya existe";
        case ENOTDIR: return "una parte de la ruta no es una carpeta";
        case EISDIR: return "es una carpeta";
        case ELOOP: return "demasiados enlaces simbólicos encadenados";
        case ENAMETOOLONG: return "el nombre es demasiado largo";
        case ENOSPC: return "no queda espacio en el disco";
        case EDQUOT: return "se agotó la cuota de disco";
        case EFBIG: return "el archivo pasa del tamaño máximo permitido";
        case EROFS: return "el sistema de archivos es de solo lectura";
        case EIO: return "error de entrada/salida del disco";
        case EBADF: return "el descriptor está cerrado";
        case EPIPE: return "quien leía cerró la tubería";
        case EBUSY: return "el archivo está en uso";
        case ETXTBSY: return "el archivo es un programa en ejecución";
        case EXDEV: return "está en otro sistema de archivos";
        // The process limit and the system-wide limit share one text.
        case EMFILE:
        case ENFILE: return "hay demasiados archivos abiertos";
        case ENOMEM: return "no hay memoria suficiente";
        case ENXIO: return "el dispositivo no está disponible";
        // Returning std::string copies the text, which a later strerror call could overwrite.
        default: return std::strerror(numero_error);
    }
}

// Only the type bits count: 040755 and 040700 both give "es una carpeta". A regular file would
// fall through to the last text, so callers rule it out first.
std::string Clase_de_archivo(mode_t modo) {
    if (S_ISDIR(modo)) return "es una carpeta";
    if (S_ISCHR(modo)) return "es un dispositivo de caracteres, no un archivo común";
    if (S_ISBLK(modo)) return "es un dispositivo de bloques, no un archivo común";
    if (S_ISFIFO(modo)) return "es una tubería con nombre (FIFO), no un archivo común";
    if (S_ISSOCK(modo)) return "es un socket, no un archivo común";
    return "no es un archivo común";
}

}  // namespace app
