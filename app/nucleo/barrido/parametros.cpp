/*
 * Splits a sweep argument at its '=' into a name and the list of texts that name will take.
 * Leer_parametro_barrido checks the name, then hands the rest to Leer_rango, which parses both
 * ends and the count and lets Valores_de_rango generate the texts, or to Leer_lista, which cuts at
 * commas and filters each piece through Valor_de_lista_aceptable. Failures travel back as false
 * plus a message in error, and the caller's parameter is assigned only after everything has
 * succeeded.
 */
#include "app/nucleo/barrido/parametros.h"

#include <charconv>
#include <cmath>
#include <set>

#include "app/nucleo/guion/lector.h"
#include "comun/numeros.h"
#include "comun/texto_decimal.h"

namespace app {
namespace {

bool Es_letra(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool Es_cifra(char c) { return c >= '0' && c <= '9'; }

std::string Citar(std::string_view texto) { return "\"" + Palabra_para_mensaje(texto) + "\""; }

// Número decimal entero (todo el texto), con signo opcional; finito.
bool Leer_extremo(std::string_view texto, double& valor) {
    std::string_view cifras = texto;
    bool negativo = false;
    // One sign at most is removed: "-2.5" leaves "2.5" and is negated at the end, while "+-5"
    // leaves "-5", which the next test rejects. That test also stops "inf" and "nan", since they
    // start with a letter.
    if (!cifras.empty() && (cifras.front() == '+' || cifras.front() == '-')) {
        negativo = cifras.front() == '-';
        cifras.remove_prefix(1);
    }
    // El signo va aparte ("+" no se lee como número). Tampoco "0x": ya no es decimal.
    if (cifras.empty() || !(Es_cifra(cifras.front()) || cifras.front() == '.')) return false;
    const char* const fin = cifras.data() + cifras.size();
    const comun::Decimal_leido r = comun::Leer_decimal(cifras.data(), fin, valor);
    // The reader must have consumed the whole text, so trailing characters as in "5abc" make it
    // fail.
    if (r.estado != comun::Lectura_decimal::bien || r.fin != fin) return false;
    if (!std::isfinite(valor)) return false;
    if (negativo) valor = -valor;
    return true;
}

bool Leer_cantidad(std::string_view texto, std::int64_t& n) {
    if (texto.empty()) return false;
    // std::from_chars would accept a leading minus, so the digits are checked first. A count too
    // large for 64 bits passes this loop and fails on r.ec below.
    for (char c : texto)
        if (!Es_cifra(c)) return false;
    const auto r = std::from_chars(texto.data(), texto.data() + texto.size(), n, 10);
    return r.ec == std::errc{} && r.ptr == texto.data() + texto.size();
}

bool Leer_rango(std::string_view nombre, std::string_view rango, Parametro_barrido& parametro,
                std::string& error) {
    const std::size_t a = rango.find(':');
    // With no ':' at all, a is npos and a + 1 wraps to 0; this search then finds nothing either,
    // so testing b alone covers both zero and one colon.
    const std::size_t b = rango.find(':', a + 1);
    // Returns false in every case, so each failed check can set the message and leave in one
    // statement.
    const auto mal = [&](std::string motivo) {
        error = "rango mal escrito para " + Con_llaves(nombre) + ": " + Citar(rango) + ": " +
                std::move(motivo);
        return false;
    };
    if (b == std::string_view::npos || rango.find(':', b + 1) != std::string_view::npos)
        return mal("se escribe DESDE:HASTA:N");
    double desde = 0, hasta = 0;
    std::int64_t n = 0;
    if (!Leer_extremo(rango.substr(0, a), desde)) return mal("DESDE no es un número");
    if (!Leer_extremo(rango.substr(a + 1, b - a - 1), hasta)) return mal("HASTA no es un número");
    if (!Leer_cantidad(rango.substr(b + 1), n))
        return mal("N no es un número entero de valores (solo cifras)");
    std::string motivo;
    if (!Valores_de_rango(desde, hasta, n, parametro.valores, motivo)) return mal(std::move(motivo));
    return true;
}

bool Leer_lista(std::string_view nombre, std::string_view lista, Parametro_barrido& parametro,
                std::string& error) {
    std::size_t desde = 0;
    for (;;) {
        const std::size_t coma = lista.find(',', desde);
        const std::string_view valor =
            lista.substr(desde, coma == std::string_view::npos ? std::string_view::npos : coma - desde);
        // Catches "1,,2" and also "1,2,": after a final comma desde equals the size, and substr
        // there gives an empty piece instead of throwing. An empty list fails on the first pass.
        if (valor.empty()) {
            error = "valor vacío en la lista de " + Con_llaves(nombre) + ": " + Citar(lista);
            return false;
        }
        if (!Valor_de_lista_aceptable(nombre, valor, error)) return false;
        // Tested before adding, so a list of exactly Max_variantes_barrido values is still
        // accepted.
        if (parametro.valores.size() >= Max_variantes_barrido) {
            error = "demasiados valores para " + Con_llaves(nombre);
            return false;
        }
        parametro.valores.emplace_back(valor);
        if (coma == std::string_view::npos) return true;
        desde = coma + 1;
    }
}

}  // namespace

std::string Con_llaves(std::string_view nombre) { return "{" + std::string(nombre) + "}"; }

bool Es_caracter_de_nombre(char c) { return Es_letra(c) || Es_cifra(c); }

bool Es_nombre_parametro(std::string_view nombre) {
    if (nombre.empty() || !Es_letra(nombre.front())) return false;
    for (char c : nombre)
        if (!Es_caracter_de_nombre(c)) return false;
    return true;
}

bool Valores_de_rango(double desde, double hasta, std::int64_t n, std::vector<std::string>& valores,
                      std::string& error) {
    if (n < 1) {
        error = "N debe ser al menos 1";
        return false;
    }
    // n is at least 1 here, so the unsigned conversion cannot turn a negative count into a huge
    // one. The limit must come before the reserve below, which allocates according to n.
    if (std::uint64_t(n) > Max_variantes_barrido) {
        error = "N es demasiado grande (a lo sumo " + std::to_string(Max_variantes_barrido) + ")";
        return false;
    }
    if (n == 1 && desde != hasta) {
        error = "con N = 1 DESDE y HASTA deben ser iguales: los dos extremos se incluyen";
        return false;
    }
    if (n > 1 && desde == hasta) {
        error = "DESDE y HASTA son iguales: N debe ser 1";
        return false;
    }
    // Two finite ends can still be too far apart: from -1e308 to 1e308 the difference overflows to
    // infinity.
    const double diferencia = hasta - desde;
    if (!std::isfinite(diferencia)) {
        error = "HASTA − DESDE no cabe en un número de doble precisión";
        return false;
    }
    std::vector<std::string> textos;
    textos.reserve(std::size_t(n));
    std::set<std::string_view> vistos;
    for (std::int64_t i = 0; i < n; ++i) {
        // For 0:10:5, i = 1 gives 0 + 10 * 1 / 4 = 2.5, and the series is 0, 2.5, 5, 7.5, 10. With
        // n = 1 the only pass takes hasta, so the division by n - 1 = 0 is never reached.
        const double x =
            i == n - 1 ? hasta : desde + diferencia * double(i) / double(n - 1);
        // The product can overflow even when the difference is finite: 1e308 * 2 is already
        // infinite before dividing.
        if (!std::isfinite(x)) {
            error = "un valor del rango no es finito";
            return false;
        }
        textos.push_back(comun::Texto_numero(x));
    }
    // A separate loop because vistos holds views into the strings of textos, which must not move
    // or change while the set is in use.
    for (const std::string& t : textos) {
        if (!vistos.insert(t).second) {
            error = "dos valores del rango se escriben igual (" + t +
                    "): el paso es más fino que las 15 cifras de los campos";
            return false;
        }
    }
    valores = std::move(textos);
    return true;
}

bool Valor_de_lista_aceptable(std::string_view nombre, std::string_view valor,
                              std::string& error) {
    if (valor.empty()) {
        error = "valor vacío para " + Con_llaves(nombre);
        return false;
    }
    for (char c : valor) {
        // Where char is signed, the bytes of accented UTF-8 letters are negative and would count
        // as below 0x20; as unsigned they are accepted.
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\' || u < 0x20 || u == 0x7F) {
            error = "el valor " + Citar(valor) + " de " + Con_llaves(nombre) +
                    " lleva comillas, una barra invertida o un carácter de control: va dentro"
                    " de un texto entre comillas del guion y no puede";
            return false;
        }
    }
    return true;
}

bool Leer_parametro_barrido(std::string_view argumento, Parametro_barrido& parametro,
                            std::string& error) {
    // Only the first '=' separates, so "A=x=y" gives A the value "x=y".
    const std::size_t igual = argumento.find('=');
    if (igual == std::string_view::npos) {
        error = "se esperaba NOMBRE=DESDE:HASTA:N o NOMBRE=V1,V2,...: " + Citar(argumento);
        return false;
    }
    const std::string_view nombre = argumento.substr(0, igual);
    const std::string_view valores = argumento.substr(igual + 1);
    if (!Es_nombre_parametro(nombre)) {
        error = "nombre de parámetro no válido: " + Citar(nombre) +
                " (letras sin acento, cifras y '_', sin empezar por cifra)";
        return false;
    }
    // Starts empty, as Leer_lista needs because it appends, and keeps half-read values out of
    // parametro when something fails.
    Parametro_barrido leido;
    leido.nombre = std::string(nombre);
    // A comma decides before a colon: "T=0:10:5" is a range, but "T=12:30,13:45" is a list of two
    // values. A single value containing ':' is therefore read as a range.
    const bool es_rango =
        valores.find(',') == std::string_view::npos && valores.find(':') != std::string_view::npos;
    if (!(es_rango ? Leer_rango(nombre, valores, leido, error)
                   : Leer_lista(nombre, valores, leido, error)))
        return false;
    parametro = std::move(leido);
    return true;
}

}  // namespace app
