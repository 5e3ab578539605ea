// Mapa de sintonía de un lazo: la prueba que la interfaz corre como barrido
// sobre dos parámetros del controlador, y lo que se lee de sus resultados.
//
// La prueba es la de barrido/protocolo.h, la misma que corre la
// verificación del asistente: desde los campos y las opciones de la ventana
// viva, que solo se leen (Fotografiar), un programa nuevo con los dos
// parámetros de la celda ({CAMPO} en la plantilla), RESET, el lazo en
// automático durante el asentamiento previo, el escalón de consigna y/o de
// carga y la prueba. Cada variante es un programa
// propio (barrido/motor.h): la ventana viva no se toca. Los temporizadores
// de la variante tienen sus intervalos de carga.
//
// El valor de una celda es el del indicador en la prueba, desde el escalón:
// las sumas (IAE, ISE, recorrido, inversiones) son la impresa al final
// menos la impresa antes del escalón; el sobreimpulso y el asentamiento, los
// del final (miden el último cambio de consigna, que es el del escalón).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/figuras/modelo.h"
#include "app/nucleo/barrido/plantilla.h"
#include "app/nucleo/barrido/protocolo.h"
#include "app/nucleo/barrido/resultados.h"
#include "comun/descriptor_ventana.h"
#include "comun/ventana.h"

namespace app {


// Un parámetro del mapa: uno de los campos de la ley del lazo (kc, ti, td) y
// su rango, N valores de desde a hasta (Valores_de_rango).
struct Eje_mapa {
    std::string campo;
    double desde = 0, hasta = 1;
    std::int64_t n = 10;
};

struct Prueba_mapa {
    std::string lazo;  // nombre del lazo en el descriptor
    Eje_mapa x, y;     // x: columnas (varía más lento), y: filas
    // Escalones, en unidades de la consigna y del campo de carga.
    std::optional<double> escalon_consigna;
    std::optional<double> escalon_carga;
    std::int64_t previo_s = 300;    // tics de proceso antes del escalón
    std::int64_t duracion_s = 600;  // tics de proceso desde el escalón
    std::string indicador;          // nombre en el descriptor, p. ej. "IAE"
};

// Lo que el formulario del mapa propone al elegir un lazo, desde los campos
// de la ventana viva (solo los lee): ganancia × tiempo integral, cada eje
// con diez valores de un paso redondo (1, 2 o 5 por una potencia de diez)
// cerca de 0,8 veces el valor del campo, de un paso a diez pasos (la
// sintonía de partida suele ser tímida: el mapa llega a unas ocho veces
// más), o de 0,1 a 1 si no es positivo; el escalón de consigna, un décimo
// del rango de la medición (de 100 si no lo tiene); el de carga, un décimo
// de la carga (1 si no la hay o es 0), y el primer indicador del lazo. Los
// números, escritos como los campos. La interfaz y la página proponen lo
// mismo.
struct Omision_mapa {
    std::string campo_x, campo_y;
    std::string desde_x, hasta_x, desde_y, hasta_y;
    std::int64_t n_x = 10, n_y = 10;
    std::string escalon_consigna, escalon_carga;
    bool hay_carga = false;
    std::string indicador;  // vacío si el lazo no tiene ninguno
};
Omision_mapa Omision_de_mapa(const comun::Descriptor_ventana& d, const comun::Ventana& viva,
                             const comun::Lazo_control& lazo);

// El mapa listo para correr: la plantilla (con {x.campo} y {y.campo}) y
// sus variantes, x el primer parámetro.
struct Mapa_preparado {
    std::string texto;  // la plantilla tal cual, para "simulador --barrido"
    Plantilla_barrido plantilla;
};

// false con el motivo en error si el lazo o el indicador no son del
// descriptor, un eje no es kc, ti ni td del lazo (o los dos son el mismo),
// un rango no vale, no hay escalón, el escalón de carga va en un lazo sin
// carga, el sobreimpulso o el asentamiento se piden sin escalón de consigna,
// un tiempo no es positivo (el previo puede ser 0) o no cabe en "esperar",
// o un texto de la ventana lleva uno de los marcadores.
bool Preparar_mapa(const comun::Descriptor_ventana& d, const Foto_ventana& foto,
                   const Prueba_mapa& prueba, Mapa_preparado& mapa, std::string& error);

// El valor de cada celda, valores[fila * columnas + columna] como en
// figuras::Mapa_calor; NaN si la variante no corrió entera, terminó con un
// código distinto de 0, no imprimió el indicador o este no tiene valor
// finito (el sobreimpulso y el asentamiento sin asentar).
std::vector<double> Valores_mapa(const comun::Descriptor_ventana& d, const Prueba_mapa& prueba,
                                 const Mapa_preparado& mapa,
                                 const std::vector<Resultado_variante>& resultados);

// La figura: ejes con los campos y sus textos, el indicador con su unidad,
// menor es mejor.
figuras::Mapa_calor Figura_mapa(const comun::Descriptor_ventana& d, const Prueba_mapa& prueba,
                                const Mapa_preparado& mapa, std::vector<double> valores);

// La variante de una celda (x varía más lento) y el par de textos que la
// celda escribe en los campos del controlador.
std::size_t Variante_de(const Mapa_preparado& mapa, figuras::Celda celda);
struct Par_sintonia {
    std::string campo_x, texto_x;
    std::string campo_y, texto_y;
};
Par_sintonia Par_de(const Prueba_mapa& prueba, const Mapa_preparado& mapa, figuras::Celda celda);

// Lo que se lee de una celda bajo el ratón: "Ganancia = 0.5, Tiempo
// integral = 0.2: IAE = 1174.13 % · s" (el valor con seis cifras, como los
// indicadores; "sin valor" si no lo tiene). figura es la de Figura_mapa.
std::string Texto_celda_mapa(const comun::Descriptor_ventana& d, const Prueba_mapa& prueba,
                             const Mapa_preparado& mapa, const figuras::Mapa_calor& figura,
                             figuras::Celda celda);

// La tabla CSV del mapa: los dos campos, el indicador (el valor de la
// celda, %.17g; "nan" sin valor) y el código, una fila por variante.
std::string Csv_mapa(const Prueba_mapa& prueba, const Mapa_preparado& mapa,
                     const std::vector<double>& valores,
                     const std::vector<Resultado_variante>& resultados);

}  // namespace app
