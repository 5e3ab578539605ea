// Identificación de un lazo de una ventana cargada: un modelo de primer orden
// con tiempo muerto ajustado a una prueba escalón de la corrida en curso,
// entre dos tiempos, con las columnas PV y OP del lazo (sintonia::Identificar
// hace el ajuste). Solo lee la tendencia: la corrida no cambia.
#pragma once

#include <optional>
#include <string>

#include "app/nucleo/programa/anotador.h"
#include "app/nucleo/asistente/datos.h"
#include "app/nucleo/programa/programa.h"
#include "app/sintonia/identificacion.h"
#include "app/sintonia/resultado.h"
#include "comun/descriptor_ventana.h"

namespace app {

struct Pedido_identificacion {
    const comun::Descriptor_ventana* ventana = nullptr;
    const comun::Lazo_control* lazo = nullptr;
    double desde = 0.0, hasta = 0.0;  // s, tiempos de la tendencia
    // Un escalón hecho a mano y marcado en la tendencia; sin marca, se busca en la OP.
    std::optional<sintonia::Escalon_marcado> marcado;
};

struct Identificacion_lazo {
    const comun::Descriptor_ventana* ventana = nullptr;
    const comun::Lazo_control* lazo = nullptr;
    sintonia::Identificacion ajuste;
    Datos_lazo datos;
    // Lo que recorrió la medición, de la base al final del modelo, en la
    // unidad de la PV (menor primero): el modelo vale en este tramo.
    double pv_desde = 0.0, pv_hasta = 0.0;
    // La salida antes y después del escalón, %.
    double op_antes = 0.0, op_despues = 0.0;
    // La ganancia local (% de la medición por % de salida) en la primera y
    // en la segunda mitad del cambio, si hay muestras para estimarla
    // (Ganancias_locales); y, si el proceso no parece lineal en el tramo
    // (las dos difieren) o su medición es un pH, la advertencia en palabras.
    std::optional<double> ganancia_inicio, ganancia_final;
    std::string advertencia;
};

// La ganancia local a lo largo del escalón. El modelo dice qué fracción x
// del cambio (0 a 1) debería llevar la medición en cada muestra; si el
// proceso es una dinámica lineal seguida de una curva estática (la mezcla de
// la pileta y la curva de titulación del pH), la medición contra x es esa
// curva, y su pendiente en cada mitad, dividida por el escalón, es la
// ganancia local ahí. En un proceso lineal las dos son K.
void Ganancias_locales(Identificacion_lazo& id);

enum class Motivo_identificacion {
    sin_datos,  // el lazo no tiene esas columnas, o no hay muestras en el tramo
    rechazo,    // sintonia::Identificar negó (ver rechazo)
};

using Identificacion_lazo_o_motivo =
    sintonia::Resultado<Identificacion_lazo, Motivo_identificacion>;

// Con rechazo, recibe el motivo de sintonia::Identificar cuando niega.
Identificacion_lazo_o_motivo Identificar_lazo(const Programa& programa,
                                              const Anotador_lazos* anotador,
                                              const Pedido_identificacion& pedido,
                                              sintonia::Motivo_rechazo* rechazo = nullptr);

}  // namespace app
