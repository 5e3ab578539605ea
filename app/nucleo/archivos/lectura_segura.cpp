#include "app/nucleo/archivos/lectura_segura.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "app/nucleo/archivos/motivo_sistema.h"
#include "app/nucleo/archivos/salida_verificada.h"

namespace app {
namespace {

constexpr std::size_t Trozo = std::size_t(1) << 16;  // bytes por lectura

// Un archivo común que, aun así, haría esperar (/proc/kmsg, que da los
// mensajes del núcleo a medida que llegan): como una FIFO, no se lee.
constexpr const char* Motivo_esperaria =
    "leerlo haría esperar a que llegue algo, como en una tubería: no es un archivo común que se "
    "pueda leer de una vez";

// Lee fd hasta su fin o hasta pasar el tope. Con esperar, un descriptor sin
// bloqueo (una tubería heredada así) se espera con poll en lugar de darlo por
// terminado; sin esperar, una lectura que tendría que esperar es un fallo.
// Con revisar_antes, antes de cada lectura se mira (sin esperar) que haya
// algo que leer: para un archivo común abierto con bloqueo, donde read se
// quedaría esperando en lugar de fallar.
Lectura_archivo Leer_hasta_el_tope(int fd, std::size_t tope, std::size_t previsto, bool esperar,
                                   bool revisar_antes, std::string& contenido, std::string& motivo) {
    contenido.clear();
    contenido.reserve(std::min(previsto, tope));
    char trozo[Trozo];
    for (;;) {
        // Nunca más de un byte pasado el tope: basta para saber que sobra.
        const std::size_t falta = tope - contenido.size() + 1;
        if (revisar_antes) {
            pollfd listo{fd, POLLIN, 0};
            if (::poll(&listo, 1, 0) == 0) {
                motivo = Motivo_esperaria;
                return Lectura_archivo::Fallo;
            }
        }
        const ssize_t n = ::read(fd, trozo, std::min(sizeof trozo, falta));
        if (n < 0) {
            if (errno == EINTR) continue;
            if (errno == EAGAIN && !esperar) {
                motivo = Motivo_esperaria;
                return Lectura_archivo::Fallo;
            }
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
    else
        resultado = Leer_hasta_el_tope(fd, tope, std::size_t(datos.st_size), false, false, contenido, motivo);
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
        return Leer_hasta_el_tope(STDIN_FILENO, tope, 0, true, false, contenido, motivo);
    if (S_ISDIR(datos.st_mode) || S_ISBLK(datos.st_mode)) {
        motivo = Clase_de_archivo(datos.st_mode);
        return Lectura_archivo::Fallo;
    }
    // Abierta solo para escribir, read daría EBADF, que se leería como un
    // descriptor cerrado. Uno que llegó cerrado lo ocupa /dev/null así
    // (Reservar_descriptores_estandar), y se dice cerrado.
    const int modo = ::fcntl(STDIN_FILENO, F_GETFL);
    if (modo != -1 && (modo & O_ACCMODE) == O_WRONLY) {
        motivo = Descriptor_estandar_reservado(STDIN_FILENO) ? Motivo_sistema(EBADF)
                                                              : "está abierta solo para escribir";
        return Lectura_archivo::Fallo;
    }
    // Un archivo común se lee de una vez; uno que haría esperar, no, igual
    // que por su nombre. Una tubería o una terminal sí se esperan: es de
    // donde se quiere leer.
    const bool comun = S_ISREG(datos.st_mode);
    const std::size_t previsto = comun ? std::size_t(datos.st_size) : 0;
    return Leer_hasta_el_tope(STDIN_FILENO, tope, previsto, !comun, comun, contenido, motivo);
}

}  // namespace app
