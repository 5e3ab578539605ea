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

}  // namespace app
