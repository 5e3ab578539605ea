#include "ph/ley_pid.h"

#include "comun/numeros.h"
#include "comun/saturacion.h"

namespace ph {

void Paso_pid(const Memoria_pid& m, double error, double sesgo, double Kc, double TI, double TD,
              double t, comun::Generador& generador) {
    m.Error = error;
    // Integra solo con la salida anterior estrictamente dentro de 0..100; los
    // tiempos en min contra el tiempo de la corrida en s, de ahí el 60. Los
    // dos términos usan el lapso desde el paso anterior, que tras una
    // inicialización es el tiempo de corrida entero.
    if (m.OP > 0.0 && m.OP < 100.0)
        m.Integral = m.Integral + (t - m.Tiempo_anterior) * m.Error / (TI * 60.0);
    m.OP = sesgo + Kc * (m.Error + m.Integral +
                         (m.Error - m.Error_anterior) * TD * 60.0 / (t - m.Tiempo_anterior));
    m.OP = comun::Truncar(m.OP, 2);
    // Fuera de 0..100 la salida se sustituye por un sorteo alrededor del límite.
    comun::Sortear_en_saturacion(m.OP, generador);
    m.Tiempo_anterior = t;
    m.Error_anterior = m.Error;
}

}  // namespace ph
