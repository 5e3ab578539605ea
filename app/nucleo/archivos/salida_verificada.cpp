/*
 * Writes program output straight to file descriptors and turns any lost byte into a failing exit
 * code. Flujo_descriptor is the unbuffered stream buffer behind both ostreams: character output
 * reaches xsputn, directly or through overflow, and xsputn keeps the errno of the failure that
 * stopped it. Salidas_verificadas::terminar reads those errors, so it belongs after the last
 * write.
 */
#include "app/nucleo/archivos/salida_verificada.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "app/nucleo/archivos/codigos_salida.h"
#include "app/nucleo/archivos/motivo_sistema.h"

namespace app {

namespace {
bool reservados[3] = {false, false, false};
}  // namespace

void Reservar_descriptores_estandar() {
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        // Only EBADF means the number is closed; a descriptor that is open is left as it came.
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        // open da el número libre más bajo, que es este.
        const int tapon = ::open("/dev/null", fd == STDIN_FILENO ? O_WRONLY : O_RDONLY);
        // If open returned some other number, it is closed so that it does not leak, and the entry
        // stays false.
        if (tapon >= 0 && tapon != fd) ::close(tapon);
        reservados[fd] = tapon == fd;
    }
}

bool Descriptor_estandar_reservado(int fd) {
    return fd >= STDIN_FILENO && fd <= STDERR_FILENO && reservados[fd];
}

std::streamsize Flujo_descriptor::xsputn(const char* datos, std::streamsize n) {
    // After a failure nothing more is written, so error_ keeps the first errno and no later text
    // follows a gap.
    if (error_ != 0) return 0;
    std::streamsize escritos = 0;
    while (escritos < n) {
        // write may accept only part of the data; the next pass resumes at escritos.
        const ssize_t r = ::write(fd_, datos + escritos, std::size_t(n - escritos));
        if (r >= 0) {
            escritos += r;
            continue;
        }
        if (errno == EINTR) continue;
        if (errno == EAGAIN) {
            // Un descriptor sin bloqueo heredado así: se espera a que acepte.
            pollfd espera{fd_, POLLOUT, 0};
            ::poll(&espera, 1, -1);
            continue;
        }
        error_ = errno;
        break;
    }
    return escritos;
}

Flujo_descriptor::int_type Flujo_descriptor::overflow(int_type c) {
    // overflow with eof carries no character, so it reports success without writing.
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    const char byte = traits_type::to_char_type(c);
    return xsputn(&byte, 1) == 1 ? c : traits_type::eof();
}

Salidas_verificadas::Salidas_verificadas()
    : flujo_salida_(STDOUT_FILENO),
      flujo_errores_(STDERR_FILENO),
      salida_(&flujo_salida_),
      errores_(&flujo_errores_) {}

int Salidas_verificadas::terminar(int codigo) {
    salida_.flush();
    errores_.flush();
    if (flujo_salida_.error() != 0) {
        const std::string mensaje = "simulador: no se pudo escribir la salida estándar: " +
                                    Motivo_sistema(flujo_salida_.error()) + "\n";
        // The message goes out through the other stream; the failure code is returned even if this
        // write fails too.
        errores_.write(mensaje.data(), std::streamsize(mensaje.size()));
        errores_.flush();
        return Codigo_fallo_salida;
    }
    return flujo_errores_.error() != 0 ? Codigo_fallo_salida : codigo;
}

}  // namespace app
