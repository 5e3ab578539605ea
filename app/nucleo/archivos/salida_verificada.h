// La salida estándar y la de errores del programa sin pantalla, revisadas:
// cada escritura va directa a su descriptor y el primer fallo queda anotado,
// para que el programa lo diga y termine con Codigo_fallo_salida en lugar de
// dar por buena una salida perdida (disco lleno, descriptor cerrado, una
// tubería cerrada con SIGPIPE ignorada). Con SIGPIPE en su acción de siempre,
// una tubería cerrada termina el programa en silencio, como a cualquier otra
// orden de la terminal.
#pragma once

#include <ostream>
#include <streambuf>

namespace app {

// Si 0, 1 o 2 llegan cerrados, los ocupa con /dev/null abierto al revés
// (solo lectura en 1 y 2, solo escritura en 0): ningún archivo que abra el
// programa recibe esos números, que luego tomaría por la salida, y toda
// escritura en ellos sigue fallando como en un descriptor cerrado.
void Reservar_descriptores_estandar();

// Si Reservar_descriptores_estandar ocupó fd (0, 1 o 2) porque llegó cerrado.
bool Descriptor_estandar_reservado(int fd);

// Flujo sin búfer propio sobre un descriptor; quien escribe junta sus trozos.
class Flujo_descriptor : public std::streambuf {
public:
    explicit Flujo_descriptor(int fd) : fd_(fd) {}
    // errno del primer fallo; 0 si todo se escribió.
    int error() const { return error_; }

protected:
    std::streamsize xsputn(const char* datos, std::streamsize n) override;
    int_type overflow(int_type c) override;

private:
    int fd_;
    int error_ = 0;
};

// Las dos salidas del proceso para un modo sin pantalla.
class Salidas_verificadas {
public:
    Salidas_verificadas();
    std::ostream& salida() { return salida_; }
    std::ostream& errores() { return errores_; }
    // El código con que termina el programa: codigo si las dos salidas lo
    // escribieron todo; si no, Codigo_fallo_salida, y si falló la salida
    // estándar lo dice en la de errores ("simulador: no se pudo escribir la
    // salida estándar: motivo").
    int terminar(int codigo);

private:
    Flujo_descriptor flujo_salida_;
    Flujo_descriptor flujo_errores_;
    std::ostream salida_;
    std::ostream errores_;
};

}  // namespace app
