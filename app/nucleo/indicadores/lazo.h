// Indicadores del desempeño de los lazos de una ventana a lo largo de una
// corrida (integrales del error, recorrido e inversiones de la válvula,
// sobreimpulso y tiempo de asentamiento tras el último cambio de consigna),
// tal como los declara su descriptor. Se calculan con lo que cada tic de proceso
// ya dejó en los campos y en el registro de estado, tras el tic: solo leen,
// nunca escriben un campo, el registro ni el generador, así que la simulación
// es la misma con ellos o sin ellos.
//
// Una corrida empieza con cada borrado del gráfico de tendencia de la ventana
// (su activación y cada cierre de corrida del descriptor: RESET y, en la de
// pH, Cls): los indicadores cuentan lo que muestra el gráfico. La válvula se
// mide desde la última posición vista; tras una activación, desde donde la
// deja la inicialización (al cargar la ventana de pH su campo dice "50.00"
// pero la válvula está en 0, y la activación lo corrige sin que la válvula se
// mueva).
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "app/nucleo/indicadores/integral_error.h"
#include "comun/numero_vivo.h"
#include "app/nucleo/indicadores/recorrido_valvula.h"
#include "app/nucleo/indicadores/respuesta_consigna.h"
#include "comun/descriptor_ventana.h"
#include "comun/superficie.h"
#include "comun/ventana.h"

namespace app {

// Tiempo simulado de cada tic de proceso, s: el ancho de los rectángulos.
inline constexpr double Paso_tic_s = 1.0;

struct Valor_indicador {
    std::string_view nombre;       // nombre en la salida del guion, p. ej. "IAE"
    double valor;
    std::string_view unidad;       // para mostrar, p. ej. "% · s"
    std::string_view descripcion;  // para mostrar, en una línea
};

class Indicadores_lazo {
public:
    // Los indicadores que declara el descriptor, sobre la ventana (de su
    // clase) ya cargada; el descriptor y la ventana deben vivir más que ellos.
    Indicadores_lazo(const comun::Descriptor_ventana& descriptor, comun::Ventana& ventana);
    Indicadores_lazo(const Indicadores_lazo&) = delete;
    Indicadores_lazo& operator=(const Indicadores_lazo&) = delete;

    // Tras cada tic de proceso de la ventana: suma la muestra del tic, antes
    // empezando una corrida nueva si el gráfico se borró desde la anterior.
    void tras_tic_proceso();
    // Tras el Activate de la ventana: corrida nueva, con la válvula donde la
    // dejó la inicialización.
    void tras_activar();
    // Los indicadores de la corrida en curso, en el orden del descriptor; si
    // el gráfico se borró después de la última muestra, los de la corrida
    // nueva sin muestras: 0, y NaN el sobreimpulso y el asentamiento (no hubo
    // cambio de consigna).
    std::vector<Valor_indicador> valores() const;

private:
    // El error SP − PV de un lazo, integrado.
    struct Error_lazo {
        std::string_view lazo;
        const comun::Campo* consigna;
        comun::Numero_vivo medicion;
        Integral_error integral;
    };
    // La válvula que mueve un lazo.
    struct Valvula_lazo {
        std::string_view lazo;
        const comun::Campo* posicion;
        Recorrido_valvula recorrido;
    };

    // La respuesta de un lazo a su último cambio de consigna.
    struct Respuesta_de_lazo {
        std::string_view lazo;
        const comun::Campo* consigna;
        comun::Numero_vivo medicion;              // la variable verdadera, o la PV
        std::optional<comun::Numero_vivo> escala;  // con ella, medicion en % de ella
        const comun::Opcion* automatico;  // nullptr: el lazo no tiene modos
        const comun::Campo* minimo;       // el rango de la PV; nullptr: ya está en %
        const comun::Campo* maximo;
        Respuesta_consigna respuesta;
    };

    // Vuelve a 0 los acumulados; con desde_ahora, la válvula se mide desde su
    // posición actual y no desde la última muestra, y la consigna se compara
    // con la de ahora.
    void reiniciar(bool desde_ahora);
    // Lee los campos y el estado del tic que acaba de correr.
    void muestrear();
    const Error_lazo& error_de(std::string_view lazo) const;
    const Valvula_lazo& valvula_de(std::string_view lazo) const;
    const Respuesta_de_lazo& respuesta_de(std::string_view lazo) const;

    const comun::Descriptor_ventana& descriptor_;
    const comun::Superficie& grafico_;
    std::uint64_t borrados_vistos_;
    // Un acumulado por lazo medido, en el orden en que lo nombran los indicadores.
    std::vector<Error_lazo> errores_;
    std::vector<Valvula_lazo> valvulas_;
    std::vector<Respuesta_de_lazo> respuestas_;
};

}  // namespace app
