// Parámetros de un barrido: el nombre que la plantilla escribe como {NOMBRE}
// y los textos que toma, de un rango (DESDE:HASTA:N) o de una lista
// (V1,V2,...), tal como se escriben en la línea de órdenes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace app {

struct Parametro_barrido {
    std::string nombre;               // sin llaves: "Ganancia"
    std::vector<std::string> valores; // los textos que se sustituyen, en orden
};

// Tope de variantes de un barrido (el producto de las cantidades de valores).
// La línea de órdenes reduce cada variante a su fila al terminar y la guarda
// en un temporal (barrido/filas.h); quien usa Resultados_barrido (la
// interfaz, el módulo de Python) guarda lo que imprimió cada una.
inline constexpr std::size_t Max_variantes_barrido = 1000000;

// Letra ASCII, cifra o '_': de lo que se hacen los nombres de parámetros (y
// los de ventanas y controles en la salida del guion).
bool Es_caracter_de_nombre(char c);

// Un nombre de parámetro: letras ASCII, cifras y '_', sin empezar por cifra.
bool Es_nombre_parametro(std::string_view nombre);

// "{NOMBRE}", como se escribe en la plantilla y en los mensajes.
std::string Con_llaves(std::string_view nombre);

// N valores igualmente espaciados de desde a hasta, los dos incluidos, cada
// uno escrito como los campos (Texto_numero). El valor i (de 0 a N − 1) es
// desde + (hasta − desde) · i / (N − 1), con el producto antes que la
// división, y el último es hasta tal cual: los dos extremos salen exactos.
// false con el motivo en error si N es 0, si N es 1 y los extremos difieren
// (no pueden estar los dos), si los extremos son iguales y N > 1, si un valor
// no es finito o si dos valores se escriben igual (un rango más fino que las
// 15 cifras de los campos).
bool Valores_de_rango(double desde, double hasta, std::int64_t n, std::vector<std::string>& valores,
                      std::string& error);

// Un valor de una lista tal cual (de la línea de órdenes o del módulo de
// Python): no vacío, sin comillas, barras invertidas ni caracteres de
// control. false con el motivo en error.
bool Valor_de_lista_aceptable(std::string_view nombre, std::string_view valor, std::string& error);

// Lee un argumento "NOMBRE=DESDE:HASTA:N" o "NOMBRE=V1,V2,..." (un solo valor
// sin ':' es una lista de uno). DESDE y HASTA son números decimales con signo
// opcional y exponente (no "inf" ni "nan"); N, cifras decimales. Los valores
// de una lista van tal como se escriben y no pueden ser vacíos ni llevar
// comillas, barras invertidas ni caracteres de control: se sustituyen dentro
// de un texto entre comillas del guion, y así cada variante tiene las mismas
// líneas que la plantilla. false con el motivo en error.
bool Leer_parametro_barrido(std::string_view argumento, Parametro_barrido& parametro,
                            std::string& error);

}  // namespace app
