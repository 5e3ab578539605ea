#include "app/nucleo/tendencia/dialecto_csv.h"

namespace app {

void Agregar_texto_csv(std::string_view texto, Dialecto_csv dialecto, std::string& destino) {
    const char sep = Separador_csv(dialecto);
    if (texto.find_first_of(std::string{sep, '"', '\n', '\r'}) == std::string_view::npos) {
        destino += texto;
        return;
    }
    destino += '"';
    for (char c : texto) {
        if (c == '"') destino += '"';
        destino += c;
    }
    destino += '"';
}

void Agregar_numero_csv(double valor, Dialecto_csv dialecto, std::string& destino) {
    if (!std::isfinite(valor)) return;
    char numero[comun::Largo_texto_numero];
    const std::size_t largo = comun::Texto_numero(valor, numero);
    if (dialecto == Dialecto_csv::Punto_y_coma)
        for (std::size_t i = 0; i < largo; ++i)
            if (numero[i] == '.') numero[i] = ',';
    destino.append(numero, largo);
}

namespace {

bool Es_cifra(char c) { return c >= '0' && c <= '9'; }

// Número decimal escrito con punto: signo opcional, cifras con a lo sumo un
// punto (al menos una cifra), y un exponente opcional (E o e, signo
// opcional, cifras). Es la forma en que escriben los números los campos y
// los guiones; "0x10", "1e" o "5 %" no lo son.
bool Es_numero_con_punto(std::string_view t) {
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    std::size_t cifras = 0;
    bool punto = false;
    for (; i < t.size(); ++i) {
        if (Es_cifra(t[i])) {
            ++cifras;
        } else if (t[i] == '.' && !punto) {
            punto = true;
        } else {
            break;
        }
    }
    if (cifras == 0) return false;
    if (i < t.size() && (t[i] == 'E' || t[i] == 'e')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        const std::size_t desde = i;
        while (i < t.size() && Es_cifra(t[i])) ++i;
        if (i == desde) return false;
    }
    return i == t.size();
}

}  // namespace

std::optional<Dialecto_csv> Dialecto_de_nombre(std::string_view nombre) {
    if (nombre == "coma") return Dialecto_csv::Coma;
    if (nombre == Nombre_punto_y_coma) return Dialecto_csv::Punto_y_coma;
    return std::nullopt;
}

void Agregar_valor_csv(std::string_view texto, Dialecto_csv dialecto, std::string& destino) {
    if (dialecto == Dialecto_csv::Punto_y_coma) {
        if (texto == "nan" || texto == "inf" || texto == "-inf") return;
        if (Es_numero_con_punto(texto)) {
            for (char c : texto) destino += c == '.' ? ',' : c;
            return;
        }
    }
    Agregar_texto_csv(texto, dialecto, destino);
}

}  // namespace app
