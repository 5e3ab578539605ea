#include "app/nucleo/archivos/lectura_segura.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "app/nucleo/archivos/motivo_sistema.h"

namespace app {
namespace {

constexpr std::size_t Trozo = std::size_t(1) << 16;  // bytes por lectura

// Lee fd hasta su fin o hasta pasar el tope. Un descriptor sin bloqueo (una
// tubería heredada así) se espera con poll en lugar de darlo por terminado.
Lectura_archivo Leer_hasta_el_tope(int fd, std::size_t tope, std::size_t previsto,
                                   std::string& contenido, std::string& motivo) {
    contenido.clear();
    contenido.reserve(std::min(previsto, tope));
    char trozo[Trozo];
    for (;;) {
        // Nunca más de un byte pasado el tope: basta para saber que sobra.
        const std::size_t falta = tope - contenido.size() + 1;
        const ssize_t n = ::read(fd, trozo, std::min(sizeof trozo, falta));
        if (n < 0) {
            if (errno == EINTR) continue;
            if (errno == EAGAIN) {
                pollfd espera{fd, POLLIN, 0};
                ::poll(&espera, 1, -1);
                continue;
            }
            motivo = Motivo_sistema(errno);
            return Lectura_archivo::Fallo;
        }
        if (n == 0) return Lectura_archivo::Leido;
        if (contenido.size() + std::size_t(n) > tope) {
            contenido.append(trozo, tope - contenido.size());
            return Lectura_archivo::Pasa_el_tope;
        }
        contenido.append(trozo, std::size_t(n));
    }
}

}  // namespace

Lectura_archivo Leer_archivo_acotado(const std::string& ruta, std::size_t tope,
                                     std::string& contenido, std::string& motivo) {
    contenido.clear();
    // Se mira antes de abrir: abrir algunos dispositivos ya hace algo.
    struct stat datos {};
    if (ruta.find('\0') != std::string::npos) {
        motivo = "el nombre tiene un byte nulo";
        return Lectura_archivo::Fallo;
    }
    if (::stat(ruta.c_str(), &datos) != 0) {
        motivo = Motivo_sistema(errno);
        return Lectura_archivo::Fallo;
    }
    if (!S_ISREG(datos.st_mode)) {
        motivo = Clase_de_archivo(datos.st_mode);
        return Lectura_archivo::Fallo;
    }
    const int fd = ::open(ruta.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        motivo = Motivo_sistema(errno);
        return Lectura_archivo::Fallo;
    }
    // Y otra vez con el archivo abierto, por si lo cambiaron entre tanto.
    Lectura_archivo resultado = Lectura_archivo::Fallo;
    if (::fstat(fd, &datos) != 0) motivo = Motivo_sistema(errno);
    else if (!S_ISREG(datos.st_mode)) motivo = Clase_de_archivo(datos.st_mode);
    else resultado = Leer_hasta_el_tope(fd, tope, std::size_t(datos.st_size), contenido, motivo);
    ::close(fd);
    return resultado;
}

Lectura_archivo Leer_entrada_estandar_acotada(std::size_t tope, std::string& contenido,
                                              std::string& motivo) {
    contenido.clear();
    struct stat datos {};
    // Si no se sabe qué es (en node, la entrada estándar no responde a
    // fstat), se lee sin más: si no se puede leer, lo dirá la lectura.
    if (::fstat(STDIN_FILENO, &datos) != 0)
        return Leer_hasta_el_tope(STDIN_FILENO, tope, 0, contenido, motivo);
    if (S_ISDIR(datos.st_mode) || S_ISBLK(datos.st_mode)) {
        motivo = Clase_de_archivo(datos.st_mode);
        return Lectura_archivo::Fallo;
    }
    const std::size_t previsto = S_ISREG(datos.st_mode) ? std::size_t(datos.st_size) : 0;
    return Leer_hasta_el_tope(STDIN_FILENO, tope, previsto, contenido, motivo);
}

}  // namespace app
