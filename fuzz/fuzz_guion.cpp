// El lector de guiones ante bytes cualesquiera: o una línea de error y el
// código 2, o una corrida limpia; nunca un fallo de memoria ni un cuelgue.
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string_view>

#include "app/nucleo/guion/guion.h"

namespace {

// Un "esperar" o un "tic" grandes son corridas legítimas pero largas (con
// un intervalo de 1 ms, mil tics por segundo simulado y por temporizador):
// el fuzzer se queda con las que caben en un presupuesto. Se suman los
// números de las órdenes, fuera de los textos entre comillas y de los
// comentarios; un texto no cuesta tiempo de corrida.
bool Corrida_acotada(std::string_view texto) {
    constexpr unsigned long long presupuesto = 5000;  // ms de "esperar" más tics de "tic"
    unsigned long long suma = 0, numero = 0;
    int cifras = 0;
    bool entre_comillas = false, en_comentario = false;
    for (std::size_t i = 0; i < texto.size(); ++i) {
        const char c = texto[i];
        if (c == '\n') {
            entre_comillas = en_comentario = false;
        } else if (entre_comillas) {
            // El carácter escapado no cierra el texto (un salto de línea sí).
            if (c == '\\' && i + 1 < texto.size() && texto[i + 1] != '\n') ++i;
            else if (c == '"') entre_comillas = false;
            continue;
        } else if (en_comentario) {
            continue;
        } else if (c == '"') {
            entre_comillas = true;
        } else if (c == '#') {
            en_comentario = true;
        }
        if (!entre_comillas && !en_comentario && std::isdigit(static_cast<unsigned char>(c))) {
            if (++cifras > 7) return false;
            numero = numero * 10 + unsigned(c - '0');
            continue;
        }
        suma += numero;
        if (suma > presupuesto) return false;
        numero = 0;
        cifras = 0;
    }
    return suma + numero <= presupuesto;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t largo) {
    const std::string_view texto(reinterpret_cast<const char*>(datos), largo);
    if (!Corrida_acotada(texto)) return 0;
    std::ostringstream salida, errores;
    // Sin archivos: "exportar" y "grafico" con cualquier nombre son líneas
    // malas, y el fuzzer no deja archivos en ninguna carpeta.
    const int codigo = app::Ejecutar_guion_sin_archivos(texto, salida, errores);
    const std::string e = errores.str();
    if (codigo == 0 && !e.empty()) std::abort();  // una corrida buena no escribe errores
    if (codigo == 2 && e.rfind("guion:", 0) != 0) std::abort();
    if (codigo != 0 && codigo != 2) std::abort();
    return 0;
}
