// La única escritura de la tabla CSV de un barrido: una fila de encabezado
// (los parámetros, las columnas de lo impreso y "codigo") y una fila por
// variante, en el dialecto pedido. La usan el CSV en memoria (Csv_barrido,
// barrido/resultados.h, el del módulo de Python) y el que se escribe por
// trozos desde los temporales (barrido/filas.h, el de la línea de órdenes):
// así los dos dan el mismo archivo byte a byte sin repetir cómo se escribe.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/nucleo/tendencia/dialecto_csv.h"

namespace app {

class Tabla_csv_barrido {
public:
    // Empieza con lo que el dialecto pone al comienzo del archivo.
    explicit Tabla_csv_barrido(Dialecto_csv dialecto);

    void encabezado(const std::vector<std::string>& parametros,
                    const std::vector<std::string>& columnas);
    // celdas: una por columna del encabezado, vacía donde la variante no
    // imprimió ese valor.
    void fila(const std::vector<std::string>& parametros,
              const std::vector<std::string_view>& celdas, int codigo);

    // Lo escrito desde el comienzo o desde el último vaciar().
    const std::string& texto() const { return csv_; }
    void vaciar() { csv_.clear(); }

private:
    void celda(std::string_view texto);
    void fin_de_fila();

    Dialecto_csv dialecto_;
    std::string csv_;
    bool primera_ = true;  // de la fila en curso
};

}  // namespace app
