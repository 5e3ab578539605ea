#include "comun/lectura_campo.h"

#include "comun/numeros.h"

namespace comun {
namespace {

bool Es_cifra(char c) { return c >= '0' && c <= '9'; }
bool Es_blanco(char c) { return c == ' ' || c == '\t'; }
bool Es_signo(char c) { return c == '+' || c == '-'; }

// Lo que se cita del texto: a lo sumo unos 24 bytes, cortados
// donde empieza un carácter UTF-8 (nunca a mitad de una letra con tilde).
std::string Cita_corta(std::string_view t) {
    constexpr std::size_t largo_citado = 24;
    if (t.size() <= largo_citado) return std::string(t);
    std::size_t corte = largo_citado;
    while (corte > 0 && (static_cast<unsigned char>(t[corte]) & 0xC0) == 0x80) --corte;
    return std::string(t.substr(0, corte)) + "…";
}

}  // namespace

Lectura_campo Leer_con_detalle(std::string_view t) {
    // La misma forma que recorre Leer_campo: blancos, signo, cifras, punto,
    // cifras (al menos una en total) y un exponente solo si tiene cifras.
    Lectura_campo l;
    l.valor = Leer_campo(t);
    const std::size_t n = t.size();
    std::size_t i = 0;
    while (i < n && Es_blanco(t[i])) ++i;
    l.inicio = l.fin = i;
    if (i == n) return l;  // En_blanco
    if (Es_signo(t[i])) ++i;
    std::size_t cifras = 0;
    bool alguna_no_nula = false;  // una mantisa con valor que se lee 0
    const auto cifra = [&](char c) {
        ++cifras;
        alguna_no_nula = alguna_no_nula || c != '0';
    };
    for (; i < n && Es_cifra(t[i]); ++i) cifra(t[i]);
    if (i < n && t[i] == '.')
        for (++i; i < n && Es_cifra(t[i]); ++i) cifra(t[i]);
    if (cifras == 0) {
        l.forma = Lectura_campo::Forma::Sin_numero;
        return l;
    }
    if (i < n && (t[i] == 'e' || t[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < n && Es_signo(t[j])) ++j;
        if (j < n && Es_cifra(t[j])) {
            while (j < n && Es_cifra(t[j])) ++j;
            i = j;
        }
    }
    l.fin = i;
    if (alguna_no_nula && l.valor == 0.0) {
        l.forma = Lectura_campo::Forma::Fuera_de_rango;
        return l;
    }
    while (i < n && Es_blanco(t[i])) ++i;
    l.forma = i == n ? Lectura_campo::Forma::Numero : Lectura_campo::Forma::Con_resto;
    return l;
}

std::string Explicar_lectura(std::string_view texto) {
    const Lectura_campo l = Leer_con_detalle(texto);
    const std::string valor = Texto_numero(l.valor);
    const std::string numero(texto.substr(l.inicio, l.fin - l.inicio));
    switch (l.forma) {
        case Lectura_campo::Forma::Numero:
        case Lectura_campo::Forma::En_blanco: return {};
        case Lectura_campo::Forma::Con_resto:
            return "se lee como " + valor + ": lo que sigue a «" + Cita_corta(numero) + "» no cuenta";
        case Lectura_campo::Forma::Sin_numero:
            return "se lee como 0: «" + Cita_corta(texto.substr(l.inicio)) +
                   "» no empieza con un número";
        case Lectura_campo::Forma::Fuera_de_rango:
            return "se lee como 0: «" + Cita_corta(numero) + "» está fuera de los números que se pueden leer";
    }
    return {};
}

}  // namespace comun
