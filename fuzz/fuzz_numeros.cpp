// Lectura y escritura de números: cualquier texto se lee como un número finito
// sin fallar; un número decimal completo se lee como lo lee strtod; todo
// double finito se escribe con el mismo texto que printf("%.15G") y se lee de
// vuelta como el mismo valor redondeado a 15 cifras significativas. Teclear
// solo cambia a lo sumo una coma por un punto, y el número que señala la
// lectura explicada se lee igual que el texto entero.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "comun/coma_decimal.h"
#include "comun/lectura_campo.h"
#include "comun/numeros.h"

namespace {

bool Es_cifra(char c) { return c >= '0' && c <= '9'; }

// El texto entero es un número decimal: signo, cifras, punto, exponente.
bool Es_decimal_completo(std::string_view t) {
    std::size_t i = 0, cifras = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    while (i < t.size() && Es_cifra(t[i])) ++i, ++cifras;
    if (i < t.size() && t[i] == '.')
        for (++i; i < t.size() && Es_cifra(t[i]); ++i) ++cifras;
    if (cifras == 0) return false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        if (i == t.size() || !Es_cifra(t[i])) return false;
        while (i < t.size() && Es_cifra(t[i])) ++i;
    }
    return i == t.size();
}

// strtod con las reglas del programa fuera de rango: más allá del mayor
// double, o por debajo del menor normal, se lee 0.
double Referencia_de_lectura(const char* texto) {
    const double v = std::strtod(texto, nullptr);
    if (!std::isfinite(v)) return 0.0;
    if (v != 0.0 && std::fabs(v) < 2.2250738585072014e-308) return 0.0;
    return v;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t largo) {
    const std::string_view texto(reinterpret_cast<const char*>(datos), largo);
    const double leido = comun::Leer_campo(texto);
    if (!std::isfinite(leido)) std::abort();
    if (largo < 400 && Es_decimal_completo(texto)) {
        char copia[401];
        std::memcpy(copia, datos, largo);
        copia[largo] = '\0';
        const double esperado = Referencia_de_lectura(copia);
        if (leido != esperado) std::abort();  // 0 y -0 valen lo mismo aquí
    }

    const std::string tecleado = comun::Teclear(texto);
    if (tecleado.size() != largo) std::abort();
    std::size_t cambios = 0;
    for (std::size_t i = 0; i < largo; ++i)
        if (tecleado[i] != texto[i] && !(texto[i] == ',' && tecleado[i] == '.' && ++cambios == 1))
            std::abort();
    const comun::Lectura_campo l = comun::Leer_con_detalle(texto);
    if (l.inicio > l.fin || l.fin > largo || l.valor != leido) std::abort();
    if (comun::Leer_campo(texto.substr(l.inicio, l.fin - l.inicio)) != leido) std::abort();
    (void)comun::Explicar_lectura(texto);

    if (largo >= sizeof(double)) {
        double x;
        std::memcpy(&x, datos, sizeof x);
        if (std::isfinite(x)) {
            char escrito[comun::Largo_texto_numero];
            const std::size_t n = comun::Texto_numero(x, escrito);
            char como_printf[64];
            std::snprintf(como_printf, sizeof como_printf, "%.15G", x);
            if (x == 0.0) std::strcpy(como_printf, "0");  // también -0
            if (std::string_view(escrito, n) != como_printf) std::abort();
            const double vuelta = comun::Leer_campo(std::string_view(escrito, n));
            // Referencia independiente: printf y strtod de la biblioteca de C.
            char referencia[64];
            std::snprintf(referencia, sizeof referencia, "%.15g", x);
            double esperado = std::strtod(referencia, nullptr);
            // Cerca del mayor double, redondear a 15 cifras se sale del rango
            // (1.79769313486232E+308) y ese texto lee 0, como todo número
            // fuera de rango; igual bajo el menor double normal.
            if (!std::isfinite(esperado)) esperado = 0.0;
            if (esperado != 0.0 && std::fabs(esperado) < 2.2250738585072014e-308) esperado = 0.0;
            if (vuelta != esperado && !(vuelta == 0.0 && esperado == 0.0)) std::abort();
        }
    }
    return 0;
}
