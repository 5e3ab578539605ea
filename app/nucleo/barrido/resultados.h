// Lo que deja cada variante de un barrido: las líneas Ventana.Nombre=valor
// que imprimió (las de "mostrar", "estado" e "indicadores"), su salida de
// errores y su código; y la tabla CSV de todas las variantes.
#pragma once

#include <cstddef>
#include <optional>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#include "app/nucleo/tendencia/dialecto_csv.h"

namespace app {

// Una línea "Ventana_nivel.IAE=1381.69..." de la salida de una variante.
struct Valor_impreso {
    std::string nombre;  // "Ventana_nivel.IAE"
    std::string valor;   // tal como se imprimió: un texto de campo va entre comillas y con escapes
};

struct Resultado_variante {
    std::vector<Valor_impreso> valores;  // en el orden en que se imprimieron
    std::string errores;                 // su salida de errores ("guion:N: ..." si falló)
    int codigo = 0;                      // el de "simulador --guion" con ese guion
    bool corrida = false;                // false si el barrido se canceló antes de acabarla

    // El valor que imprimió la vez número vez (desde 1) que imprimió nombre, o nullptr.
    const std::string* valor(std::string_view nombre, std::size_t vez = 1) const;
};

// Destino de la salida estándar de una variante: se queda con las líneas
// Ventana.Nombre=valor a medida que llegan y descarta las demás (el eco de
// "dibujos si"), para que una corrida con eco no guarde millones de líneas.
class Recolector_valores : public std::streambuf {
public:
    // Lo recogido hasta ahora (la última línea sin salto también cuenta).
    std::vector<Valor_impreso> tomar();

protected:
    std::streamsize xsputn(const char* datos, std::streamsize n) override;
    int_type overflow(int_type c) override;

private:
    void linea(std::string_view linea);
    std::string pendiente_;  // comienzo de una línea que aún no terminó
    std::vector<Valor_impreso> valores_;
};

// Si la línea es Ventana.Nombre=valor (nombres de letras, cifras y '_'), su
// nombre y su valor.
bool Leer_valor_impreso(std::string_view linea, Valor_impreso& valor);

// Texto de un valor para una celda: un texto entre comillas sin ellas y con
// los escapes resueltos (\" \\ \n \r \t), como lo tiene el campo; lo demás
// (números, True y False, intervalos) tal como se imprimió.
std::string Texto_de_valor(std::string_view valor);

// Columnas de los valores de un barrido: cada nombre impreso en el orden en
// que aparece por primera vez recorriendo las variantes en orden. La segunda
// vez que una variante imprime un nombre va a la columna "Nombre#2", la
// tercera a "Nombre#3", etc. celdas[v][c] es el texto (Texto_de_valor) del
// valor c en la variante v, o nullopt si esa variante no lo imprimió.
struct Tabla_barrido {
    std::vector<std::string> columnas;
    std::vector<std::vector<std::optional<std::string>>> celdas;
};
Tabla_barrido Tabular(const std::vector<Resultado_variante>& resultados);

// Una celda CSV: entre comillas (con las comillas de dentro dobladas) si
// lleva coma, comilla, salto de línea o retorno de carro; si no, tal cual.
void Agregar_celda_csv(std::string& destino, std::string_view celda);

// La tabla como CSV (filas terminadas en LF): cabecera con los nombres de
// los parámetros, las columnas de Tabular y "codigo"; una fila por variante
// con los textos de sus parámetros, sus valores (celda vacía si no lo
// imprimió) y su código de salida. En el dialecto de siempre, coma y cada
// texto tal cual; en el de planilla, la marca UTF-8 al comienzo, punto y
// coma, los números con coma decimal y los que no tienen valor (nan, inf)
// como celdas vacías (Agregar_valor_csv).
std::string Csv_barrido(const std::vector<std::string>& nombres_parametros,
                        const std::vector<std::vector<std::string>>& textos_parametros,
                        const std::vector<Resultado_variante>& resultados,
                        Dialecto_csv dialecto = Dialecto_csv::Coma);

}  // namespace app
