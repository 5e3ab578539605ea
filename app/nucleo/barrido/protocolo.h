// La prueba de lazo cerrado que comparten el mapa de sintonía y la
// verificación del asistente, como guion para un programa nuevo (el mismo que
// "simulador --barrido" corre por cada variante): así una misma sintonía da
// los mismos índices en las dos vistas.
//
// El punto de partida es un punto de operación asentado por la sintonía que
// se prueba, no la corrida viva (como quien aplica una sintonía, pulsa RESET
// y la deja trabajar antes de mover nada):
// 1. se escriben los textos de las entradas de la ventana viva (la planta,
//    tal como el usuario la dejó) con la sintonía que se prueba en los campos
//    del controlador, y el límite de tiempo que la prueba necesita, sea cual
//    sea el de la corrida viva;
// 2. RESET, las opciones seleccionadas de la ventana viva y el lazo en
//    automático, en la consigna de la ventana viva (o la del escenario);
// 3. el asentamiento previo (previo_s); "indicadores" imprime lo contado
//    hasta ahí;
// 4. el escenario: un escalón de consigna y/o de carga, o el lazo a manual y
//    de vuelta a automático con una consigna nueva; la prueba corre
//    duracion_s tics de proceso y "indicadores" imprime otra vez.
// Las sumas de la prueba (IAE, recorrido) son la segunda impresión menos la
// primera; el sobreimpulso y el asentamiento, los de la segunda (miden el
// último cambio de consigna, el del escenario).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "comun/descriptor_ventana.h"
#include "comun/ventana.h"

namespace app {

// Los textos de las entradas de la ventana (en el orden del descriptor) y
// sus opciones seleccionadas (en el orden de la tabla).
struct Foto_ventana {
    std::vector<std::pair<std::string, std::string>> campos;
    std::vector<std::string> opciones;
};

// Solo lee la ventana.
Foto_ventana Fotografiar(const comun::Descriptor_ventana& d, const comun::Ventana& ventana);

// Lo que pasa en la prueba, tras el asentamiento previo.
struct Escenario_prueba {
    // Escalones, en unidades de la consigna y del campo de carga, sumados al
    // texto de la foto.
    std::optional<double> escalon_consigna;
    std::optional<double> escalon_carga;
    // Con escalon_consigna: el lazo pasa a manual, queda ahí Tics_en_manual
    // tics con la salida quieta (la consigna sigue a la medición) y vuelve a
    // automático con la consigna nueva.
    bool desde_manual = false;
    static constexpr std::int64_t Tics_en_manual = 60;
    // El escenario parte de otra consigna que la de la ventana (su texto, en
    // la unidad de la PV): el asentamiento previo lleva el lazo hasta ella,
    // y el escalón de consigna se suma a ella.
    std::optional<std::string> consigna_de_partida;
};

struct Tiempos_prueba {
    std::int64_t previo_s = 300;    // tics de proceso antes del escenario
    std::int64_t duracion_s = 600;  // tics de proceso desde el escenario
};

// ms de "esperar" para tics de proceso: el intervalo de carga del
// temporizador de proceso, el que tiene en un programa nuevo. false si no
// cabe o la tabla no lo tiene.
bool Milisegundos_de_tics(const comun::Descriptor_ventana& d, std::int64_t tics, std::int64_t& ms);

// El guion de la prueba: sintonia son los campos del controlador y lo que se
// escribe en ellos en el paso 1 en lugar del texto de la foto (textos, o
// marcadores {CAMPO} de una plantilla). false con el motivo si falta un campo, un escalón no da un
// número finito, un tiempo no es válido o no cabe en "esperar".
bool Guion_de_prueba(const comun::Descriptor_ventana& d, const comun::Lazo_control& lazo,
                     const Foto_ventana& foto, const Tiempos_prueba& tiempos,
                     const std::vector<std::pair<std::string, std::string>>& sintonia,
                     const Escenario_prueba& escenario, std::string& guion, std::string& error);

}  // namespace app
