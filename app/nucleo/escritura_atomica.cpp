#include "app/nucleo/escritura_atomica.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

namespace app {
namespace {

std::string Motivo(const std::string& ruta, int numero_error) {
    return "no se puede escribir \"" + ruta + "\": " + std::strerror(numero_error);
}

// Carpeta de la ruta (con la barra final) o vacío si es relativa sin carpeta.
std::string Carpeta_de(const std::string& ruta) {
    const std::size_t barra = ruta.rfind('/');
    return barra == std::string::npos ? std::string() : ruta.substr(0, barra + 1);
}

bool Escribir_todo(int fd, std::string_view contenido) {
    const char* p = contenido.data();
    std::size_t resto = contenido.size();
    while (resto > 0) {
        const ssize_t n = ::write(fd, p, resto);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        resto -= std::size_t(n);
    }
    return true;
}

}  // namespace

bool Escribir_archivo_entero(const std::string& ruta, std::string_view contenido,
                             std::string& error) {
    if (ruta.empty() || ruta.back() == '/') {
        error = Motivo(ruta, ruta.empty() ? ENOENT : EISDIR);
        return false;
    }
    // Nombre temporal oculto junto al destino; O_EXCL evita pisar otro que
    // exista. Los permisos 0666 pasan por la umask, como los de cualquier archivo nuevo.
    static std::atomic<unsigned> contador{0};
    const std::string base = Carpeta_de(ruta) + ".simulador-" + std::to_string(::getpid()) + "-";
    std::string temporal;
    int fd = -1;
    for (int intento = 0; intento < 100 && fd < 0; ++intento) {
        temporal = base + std::to_string(contador++) + ".tmp";
        fd = ::open(temporal.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        error = Motivo(ruta, errno);
        return false;
    }
    bool bien = Escribir_todo(fd, contenido);
    int numero_error = bien ? 0 : errno;
    // En disco antes del cambio de nombre: tras un corte de luz no queda un
    // destino vacío con el nombre nuevo.
    if (bien && ::fsync(fd) != 0) bien = false, numero_error = errno;
    if (::close(fd) != 0 && bien) bien = false, numero_error = errno;
    if (bien && ::rename(temporal.c_str(), ruta.c_str()) != 0) bien = false, numero_error = errno;
    if (!bien) {
        ::unlink(temporal.c_str());
        error = Motivo(ruta, numero_error);
    }
    return bien;
}

}  // namespace app
