/*
 * Accumulates the CSV text of a sweep row by row, with the header and the variant rows going
 * through the same cell writer, so separators and value formatting follow one dialect throughout.
 */
#include "app/nucleo/barrido/tabla_csv.h"

namespace app {

Tabla_csv_barrido::Tabla_csv_barrido(Dialecto_csv dialecto)
    : dialecto_(dialecto), csv_(Comienzo_csv(dialecto)) {}

void Tabla_csv_barrido::celda(std::string_view texto) {
    // The separator goes before each cell but the first, so no row ends in one; fin_de_fila rearms
    // the flag for the next row.
    if (!primera_) csv_ += Separador_csv(dialecto_);
    primera_ = false;
    Agregar_valor_csv(texto, dialecto_, csv_);
}

void Tabla_csv_barrido::fin_de_fila() {
    csv_ += '\n';
    primera_ = true;
}

void Tabla_csv_barrido::encabezado(const std::vector<std::string>& parametros,
                                   const std::vector<std::string>& columnas) {
    for (const std::string& nombre : parametros) celda(nombre);
    for (const std::string& columna : columnas) celda(columna);
    celda("codigo");
    fin_de_fila();
}

void Tabla_csv_barrido::fila(const std::vector<std::string>& parametros,
                             const std::vector<std::string_view>& celdas, int codigo) {
    for (const std::string& texto : parametros) celda(texto);
    for (std::string_view texto : celdas) celda(texto);
    celda(std::to_string(codigo));
    fin_de_fila();
}

}  // namespace app
