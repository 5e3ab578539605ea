// Lo que entra a la identificación: la prueba escalón como serie de muestras,
// el escalón que se encontró o marcó, los umbrales con que se juzgan los
// datos y los motivos por los que se niega.
#pragma once

#include <cstddef>
#include <vector>

namespace sintonia {

// Muestras de la tendencia, las tres del mismo largo, una por instante.
struct Serie_escalon {
    std::vector<double> t;   // s, estrictamente creciente
    std::vector<double> pv;  // medición, % de su rango
    std::vector<double> op;  // salida del controlador, %; puede faltar si el escalón viene marcado
};

// Un escalón que el usuario marcó en la tendencia: cuándo y de cuánto.
struct Escalon_marcado {
    double instante = 0.0;  // s
    double tamano = 0.0;    // % de salida, con signo
};

// El escalón sobre el que se ajusta.
struct Escalon {
    std::size_t indice = 0;  // primera muestra con la salida nueva
    double instante = 0.0;   // s: el t de esa muestra, el t0 del modelo
    double tamano = 0.0;     // ΔU: salida después menos salida antes, %
};

enum class Motivo_rechazo {
    datos_invalidos,   // largos distintos, valores sin número o tiempos que no crecen
    sin_escalon,       // la salida no cambia de un salto apreciable
    varios_escalones,  // más de un salto, o la salida se mueve además del salto
    corto,             // faltan muestras antes o después del escalón
    sin_asentar,       // la medición sigue moviéndose al final
    ruidoso,           // el cambio no se distingue del ruido, o el modelo explica poco
};

// Umbrales con que se aceptan los datos; el porqué de cada valor está en
// docs/sintonia.md.
struct Umbrales {
    double escalon_minimo = 0.5;           // % de salida: un salto menor no es escalón
    std::size_t muestras_antes = 5;        // para la línea base (nunca menos de 1)
    std::size_t muestras_despues = 20;     // para la respuesta (nunca menos de 4)
    double constantes_de_tiempo = 3.0;     // la prueba dura al menos θ + 3τ (95 % del cambio)
    double fraccion_cola = 0.25;           // la cola: el último cuarto tras el escalón
    std::size_t muestras_cola = 10;        // y nunca menos muestras que estas
    double deriva_cola = 0.1;              // cambio en la cola / cambio total, a lo sumo
    double senal_ruido_minima = 4.0;       // |K·ΔU| / ruido, al menos
    double r2_minimo = 0.8;
};

}  // namespace sintonia
