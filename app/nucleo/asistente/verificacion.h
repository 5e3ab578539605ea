// Verificación de las sintonías candidatas por simulación: cada candidata se
// teclea en una copia del programa en el instante de la partida (campos,
// opciones, registro de estado y un generador propio en el mismo estado; ver
// programa/copia.h) y corre una prueba estándar de lazo cerrado: el lazo a
// automático con un escalón de consigna y, a la mitad, uno de carga. Las
// copias corren a la vez con el motor de barridos (barrido/copias.h); la
// partida no cambia y la ventana viva tampoco.
//
// De cada una se informa el IAE (el indicador del lazo), el recorrido de la
// válvula, si quedó estable y, si la ventana declara esos indicadores, el
// sobreimpulso y el tiempo de asentamiento. La verificada es la estable de
// menor IAE, y solo si su IAE es menor que el de la sintonía actual en la
// misma prueba: si ninguna la mejora, la verificación lo dice y no propone
// ninguna.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/nucleo/asistente/candidatos.h"
#include "app/nucleo/asistente/tecleo.h"
#include "app/nucleo/barrido/motor.h"
#include "app/nucleo/programa/programa.h"
#include "app/sintonia/modelo_fopdt.h"
#include "comun/descriptor_ventana.h"

namespace app {

// Los tamaños de la prueba estándar.
struct Prueba_estandar {
    double escalon_consigna = 10.0;  // % del rango de la PV, hacia el centro del rango
    double escalon_carga = 10.0;     // % del valor de la carga del lazo (0: sin escalón de carga)
    double duracion = 0.0;           // s; 0: 100·(θ + τ) del modelo, entre 600 y 7200 s
};

// Los tamaños que se aceptan, revisados antes de hacer cuentas con ellos: la
// prueba tiene dos mitades de tics enteros, y la primera, los Tics_de_modo
// del cambio de modo y al menos uno después; a lo sumo mil millones de
// segundos, que en milisegundos caben con holgura en el reloj del guion.
// Un escalón de consigna de más del rango entero no sería un escalón de la PV.
inline constexpr double Duracion_minima_prueba = 6.0;           // s
inline constexpr double Duracion_maxima_prueba = 1000000000.0;  // s
inline constexpr double Escalon_consigna_maximo = 100.0;        // % del rango

// false con el motivo si un tamaño de la prueba no está en su rango (o no es
// un número finito): duracion 0 (la de por omisión) o entre la mínima y la
// máxima, escalones no negativos y el de consigna hasta el máximo.
bool Prueba_en_rango(const Prueba_estandar& prueba, std::string& motivo);

// La prueba resuelta sobre la partida: qué se teclea y cuándo.
struct Plan_prueba {
    double duracion = 0.0;         // s (tics de proceso)
    double instante_carga = 0.0;   // s desde el comienzo
    std::int64_t ms_por_tic = 0;   // intervalo del tic de proceso en la partida
    std::string sp_antes, sp_despues;        // textos de la consigna, en la unidad de la PV
    std::string carga_antes, carga_despues;  // textos del campo de carga (vacíos: sin carga)
    std::vector<Tecleo> al_empezar;  // tras la sintonía: el modo automático
    // El escalón de consigna, Tics_de_modo tics después: en manual la
    // consigna sigue a la medición, y un maestro de cascada pasa a automático
    // en el paso de su esclavo; antes, lo tecleado se pisaría.
    std::vector<Tecleo> tras_el_modo;
    std::vector<Tecleo> a_la_mitad;  // el escalón de carga
    static constexpr std::int64_t Tics_de_modo = 2;
};

// false con el motivo si la prueba no se puede correr desde la partida (la
// ventana en pausa, un rango sin sentido, un lazo sin modo automático).
bool Planear_prueba(const Programa& partida, const comun::Descriptor_ventana& d,
                    const comun::Lazo_control& lazo, const sintonia::Modelo_fopdt& modelo,
                    const Prueba_estandar& prueba, Plan_prueba& plan, std::string& motivo);

// El guion de la variante de un candidato: su sintonía, el plan e "indicadores".
std::string Guion_candidato(const Plan_prueba& plan, const comun::Lazo_control& lazo,
                            const Candidato& candidato);

// Lo que dejó la prueba de un candidato.
struct Indices_candidato {
    bool corrio = false;      // corrió la prueba entera
    std::string problema;     // si no: por qué
    double iae = 0.0;         // en la unidad de la PV · s
    double recorrido = 0.0;   // % de carrera de la válvula
    std::optional<double> sobreimpulso;  // si la ventana declara el indicador
    std::optional<double> asentamiento;  // s, ídem; infinito si no se asentó
    bool estable = false;
    std::string inestable;    // por qué no es estable
    // La respuesta, para dibujarla: tiempo desde el comienzo (s), PV y SP en
    // la unidad de la PV, OP en %.
    std::vector<double> t, pv, sp, op;
};

// La conclusión de una verificación cancelada.
inline constexpr std::string_view Conclusion_cancelada =
    "la verificación se canceló antes de terminar: no se propone ninguna sintonía";

struct Verificacion {
    Plan_prueba plan;
    std::vector<Candidato> candidatos;  // la actual al final
    std::vector<Indices_candidato> indices;  // uno por candidato
    std::size_t actual = 0;                  // índice de la actual
    std::optional<std::size_t> elegido;      // la verificada, si mejora la actual
    std::string conclusion;                  // en palabras, para mostrar
    bool cancelada = false;
};

// Umbrales de estabilidad sobre el último cuarto de la prueba: el error medio
// no pasa de tres veces el ruido de la identificación (y al menos 2 % del
// rango) y la salida no pasa más de un quinto del tiempo en un tope.
struct Criterio_estable {
    double ruido = 0.0;  // % del rango: desviación del residuo de la identificación
};

Verificacion Verificar(const Programa& partida, const comun::Descriptor_ventana& d,
                       const comun::Lazo_control& lazo, const sintonia::Modelo_fopdt& modelo,
                       const Criterio_estable& criterio, std::vector<Candidato> candidatos,
                       const Plan_prueba& plan, const Opciones_barrido& opciones = {});

}  // namespace app
