// Muestreo de la trama fina de un gráfico para la pantalla, a escala no
// entera, con las líneas de la rejilla de un solo grosor.
//
// Cada píxel de pantalla toma un píxel fino (el último que cubre: a escala
// entera son exactamente los de la trama de 15 twips). Una línea de la
// rejilla tiene el grosor de un píxel de 15 twips, Factor píxeles finos; a
// escala s cubre s píxeles de pantalla, y si s no es entero, unas veces
// ⌊s⌋ y otras ⌈s⌉ según dónde caiga: la rejilla alternaría grosores. Ningún
// muestreo uniforme lo evita, así que las líneas se ajustan a la pantalla:
// los píxeles de pantalla de cada línea pasan a ser redondear(s), quitando o
// agregando uno en el borde más lejano o más cercano a su centro, a lo sumo
// un píxel corrido. El resto del gráfico se muestrea como siempre.
#pragma once

#include <cstdint>
#include <vector>

namespace app::qt {

// Píxeles finos [desde, hasta) de una línea de la rejilla, a lo ancho o a lo alto.
struct Tramo {
    int desde, hasta;
};

// ¿Es la columna x (o la fila y) de la trama una línea de la rejilla? Lo es
// si casi toda ella (tres cuartos de 16 muestras repartidas) no es fondo: las
// trazas la cruzan en unos pocos puntos; una línea la recorre entera.
bool Columna_es_linea(const std::uint32_t* pixeles, int ancho, int alto, int x,
                      std::uint32_t fondo);
bool Fila_es_linea(const std::uint32_t* pixeles, int ancho, int alto, int y, std::uint32_t fondo);

// ¿Cae alguna de esas muestras, a lo largo de una recta de "largo" píxeles,
// en [desde, hasta)? Si no, un cambio en ese tramo no cambia la respuesta.
bool Alguna_muestra_en(int largo, int desde, int hasta);

// Los tramos seguidos de marcas.
std::vector<Tramo> Tramos(const std::vector<char>& es_linea);

// Para cada píxel de pantalla [0, pantalla), el píxel fino que muestra, con
// "escala" píxeles de pantalla por cada Factor píxeles finos ("finos" en
// total) y las líneas de la rejilla de redondear(escala) píxeles.
std::vector<int> Muestreo(int finos, int pantalla, double escala, int factor,
                          const std::vector<Tramo>& lineas);

}  // namespace app::qt
