// El dibujante de figuras: compone y dibuja el modelo (modelo.h) y lo
// entrega como archivo entero en memoria (PNG, SVG, PDF) o como trama ARGB32
// para la pantalla. Hay dos, sobre la misma composición (series.h, mapa.h):
// el de Cairo y Pango, en una biblioteca compartida propia
// (libsimulador-figuras.so) para que el ejecutor de guiones no cargue Cairo
// ni Pango al arrancar (carga.h la abre al pedir la primera figura), y el de
// SVG con FreeType (dibujante_svg.h), el del navegador, que solo escribe SVG.
//
// Todas las funciones se pueden llamar desde varios hilos: la composición y
// el dibujo de texto van de a uno (Pango, fontconfig y FreeType no admiten
// más), la codificación de una trama no espera a nadie.
#pragma once

#include <cstdint>
#include <string>

#include "app/figuras/composicion.h"
#include "app/figuras/modelo.h"

namespace figuras {

// Sube con cada cambio de esta interfaz o de los tipos del modelo: una
// biblioteca de otra versión no se usa.
inline constexpr int Version_dibujante = 2;

class Dibujante {
public:
    virtual ~Dibujante() = default;

    // Dónde queda cada cosa, sin dibujar (la interfaz la pide para el
    // ratón). false con el motivo si la figura está mal formada o el lienzo
    // no tiene un tamaño posible.
    virtual bool componer(const Grafico_series& grafico, const Lienzo& lienzo,
                          Composicion_series& composicion, std::string& error) const = 0;
    virtual bool componer(const Mapa_calor& mapa, const Lienzo& lienzo,
                          Composicion_mapa& composicion, std::string& error) const = 0;

    // El archivo entero en bytes, listo para Escribir_archivo_entero.
    virtual bool archivo(const Grafico_series& grafico, Formato formato, const Lienzo& lienzo,
                         std::string& bytes, std::string& error) const = 0;
    virtual bool archivo(const Mapa_calor& mapa, Formato formato, const Lienzo& lienzo,
                         std::string& bytes, std::string& error) const = 0;

    // La figura en una trama (formato en Trama_argb), que reusa la memoria
    // de trama si ya tiene el tamaño. composicion, si no es nullptr, recibe
    // la composición con la que se dibujó.
    virtual bool trama(const Grafico_series& grafico, const Lienzo& lienzo, Trama_argb& trama,
                       Composicion_series* composicion, std::string& error) const = 0;
    virtual bool trama(const Mapa_calor& mapa, const Lienzo& lienzo, Trama_argb& trama,
                       Composicion_mapa* composicion, std::string& error) const = 0;

    // El cursor de grafico dibujado sobre sin_cursor, la trama del mismo
    // gráfico y lienzo dibujada sin cursor: lo que la vista hace con cada
    // movimiento del ratón, sin volver a trazar las series. destino queda
    // igual, píxel a píxel, que trama() del gráfico con su cursor. false si
    // sin_cursor no tiene el tamaño del lienzo.
    virtual bool trama_con_cursor(const Grafico_series& grafico, const Lienzo& lienzo,
                                  const Trama_argb& sin_cursor, Trama_argb& destino,
                                  Composicion_series* composicion, std::string& error) const = 0;

    // PNG (color verdadero de 8 bits, sin alfa) de una trama de ancho × alto
    // píxeles 0x00BBGGRR fila a fila, la de las superficies de las ventanas.
    virtual bool png_de_trama(int ancho, int alto, const std::uint32_t* pixeles, std::string& png,
                              std::string& error) const = 0;
};

}  // namespace figuras

// La única función que exporta la biblioteca: el dibujante si version es la
// suya, nullptr si no.
extern "C" const figuras::Dibujante* simulador_figuras_dibujante(int version);
