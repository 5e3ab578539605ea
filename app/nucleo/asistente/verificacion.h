// Verificación de las sintonías candidatas por simulación, en todo el rango
// de operación: cada candidata corre una serie de escenarios con la prueba
// de barrido/protocolo.h (la misma del mapa de sintonía), cada uno en un
// programa propio con su generador: escalones de consigna chicos y grandes
// (un tercio del rango) hacia arriba y hacia abajo, el paso de manual a
// automático con la consigna lejos y escalones de carga en los dos sentidos.
// La ventana viva solo se lee (sus campos y opciones); su corrida, su límite
// de tiempo y su generador no se tocan ni limitan la prueba.
//
// Una candidata es estable si en cada escenario se asienta sin oscilación
// sostenida (indicadores/juicio_respuesta.h), no se pasa más que el escalón
// y no pasa el último cuarto en un tope de la salida. La verificada es, entre
// las estables que en ningún escenario dan más IAE que la sintonía actual, la
// de menor costo (ver Costo_escenario); si ninguna cumple, la verificación lo
// dice y no propone ninguna.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/nucleo/asistente/candidatos.h"
#include "app/nucleo/asistente/tecleo.h"
#include "app/nucleo/barrido/motor.h"
#include "app/nucleo/barrido/protocolo.h"
#include "app/nucleo/programa/programa.h"
#include "app/sintonia/modelo_fopdt.h"
#include "comun/descriptor_ventana.h"

namespace app {

// Los tamaños de la prueba.
struct Prueba_estandar {
    double escalon_consigna = 10.0;  // % del rango de la PV: los escalones chicos
    double escalon_carga = 10.0;     // % del valor de la carga del lazo (0: sin escalones de carga)
    double duracion = 0.0;           // s de cada escenario; 0: 100·(θ + τ) del modelo, entre 600 y 7200 s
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


// Los escalones grandes: un tercio del rango de la PV.
inline constexpr double Escalon_grande = 100.0 / 3.0;

// Un escenario de la serie.
struct Escenario_verificacion {
    std::string nombre;          // para mostrar: "consigna +10 %", "carga −10 %"…
    Escenario_prueba escenario;  // los movimientos, en unidades de los campos
    bool de_consigna = false;    // mide un cambio de consigna (si no, uno de carga)
};

// La prueba resuelta sobre la ventana viva.
struct Plan_prueba {
    Foto_ventana foto;        // la planta, la sintonía actual y las opciones de la ventana viva
    Tiempos_prueba tiempos;   // asentamiento previo y duración de cada escenario (s)
    double duracion = 0.0;    // s, la de cada escenario
    std::vector<Escenario_verificacion> escenarios;
    std::string protocolo;    // el punto de partida y los escenarios, en palabras
};

// false con el motivo si la prueba no se puede correr (un rango sin sentido,
// un lazo sin modo automático, la consigna sin número).
bool Planear_prueba(const Programa& partida, const comun::Descriptor_ventana& d,
                    const comun::Lazo_control& lazo, const sintonia::Modelo_fopdt& modelo,
                    const Prueba_estandar& prueba, Plan_prueba& plan, std::string& motivo);

// El guion de un escenario con la sintonía de un candidato.
bool Guion_candidato(const comun::Descriptor_ventana& d, const Plan_prueba& plan,
                     const comun::Lazo_control& lazo, const Candidato& candidato,
                     std::size_t escenario, std::string& guion, std::string& error);

// Lo que dejó un escenario de un candidato.
struct Indices_escenario {
    bool corrio = false;
    std::string problema;     // si no corrió: por qué
    double iae = 0.0;         // en la unidad de la PV · s, desde el escenario
    double recorrido = 0.0;   // % de carrera de la válvula, desde el escenario
    std::optional<double> sobreimpulso;  // % del cambio; sin valor en los de carga
    double asentamiento = 0.0;           // s; infinito: sin asentar
    bool oscilacion = false;             // oscilación sostenida
    bool estable = false;
    std::string inestable;    // por qué no es estable
    // La respuesta desde el escenario, para dibujarla: tiempo (s), PV y SP en
    // la unidad de la PV, OP en %.
    std::vector<double> t, pv, sp, op;
};

// Lo que dejó la serie de un candidato: por escenario y en resumen.
struct Indices_candidato {
    bool corrio = false;      // corrió todos los escenarios
    std::string problema;     // si no: por qué
    double iae = 0.0;         // suma de los escenarios
    double recorrido = 0.0;   // suma de los escenarios
    std::optional<double> sobreimpulso;  // el mayor de los de consigna
    std::optional<double> asentamiento;  // s, el mayor; infinito si alguno no se asentó
    bool estable = false;     // en todos
    std::string inestable;    // el primer escenario en que no, y por qué
    double costo = 0.0;       // promedio de Costo_escenario (la actual: 1,5 o más)
    bool no_peor = false;     // en ningún escenario da más IAE que la actual
    std::vector<Indices_escenario> escenarios;  // en el orden del plan
    // La respuesta del primer escenario (el escalón chico de consigna).
    std::vector<double> t, pv, sp, op;
};

// El costo de un escenario respecto de la sintonía actual en el mismo: el IAE
// relativo más la mitad del recorrido relativo de la válvula, más el
// sobreimpulso que pase de 20 % (en fracción del cambio). La actual da
// 1,5 más su exceso de sobreimpulso.
double Costo_escenario(const Indices_escenario& r, const Indices_escenario& actual);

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

// Umbral de saturación en el último cuarto de cada escenario: la salida no
// pasa más de un quinto del tiempo en un tope. ruido: % del rango, la
// desviación del residuo de la identificación (el error medio del último
// cuarto no pasa de tres veces el ruido y al menos 2 % del rango).
struct Criterio_estable {
    double ruido = 0.0;
};

// La misma verificación en partes, para quien no tiene hilos y tiene que
// devolver el control entre una parte y otra (el trabajador del asistente en
// la página, que atiende "Cancelar" entre dos): las variantes (cada candidata
// en cada escenario, en ese orden) se corren de a tramos, y juzgar da lo mismo
// que Verificar si se corrieron todas; si no, una verificación cancelada.
class Verificacion_por_partes {
public:
    Verificacion_por_partes(const comun::Descriptor_ventana& d, const comun::Lazo_control& lazo,
                            const Criterio_estable& criterio, std::vector<Candidato> candidatos,
                            const Plan_prueba& plan);
    ~Verificacion_por_partes();
    Verificacion_por_partes(const Verificacion_por_partes&) = delete;
    Verificacion_por_partes& operator=(const Verificacion_por_partes&) = delete;

    // Candidatas × escenarios.
    std::size_t variantes() const { return guiones_.size(); }
    std::size_t escenarios() const { return v_.plan.escenarios.size(); }
    // Corre las variantes [desde, hasta); false si se canceló (opciones.avance).
    bool correr(std::size_t desde, std::size_t hasta, const Opciones_barrido& opciones = {});
    Verificacion juzgar(bool cancelada) &&;

private:
    const comun::Descriptor_ventana& d_;
    const comun::Lazo_control& lazo_;
    Criterio_estable criterio_;
    Verificacion v_;
    std::vector<std::string> guiones_;
    std::vector<Indices_escenario> por_;
    Resultados_barrido resultados_;
    std::unique_ptr<const Programa> nuevo_;
};

Verificacion Verificar(const Programa& partida, const comun::Descriptor_ventana& d,
                       const comun::Lazo_control& lazo, const sintonia::Modelo_fopdt& modelo,
                       const Criterio_estable& criterio, std::vector<Candidato> candidatos,
                       const Plan_prueba& plan, const Opciones_barrido& opciones = {});

}  // namespace app
