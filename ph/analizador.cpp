// Analizador de pH sobre el efluente: ruido y deriva multiplicativos nuevos en
// cada tic (ninguno se acumula), lectura redondeada a 2 decimales. Mide durante
// la primera mitad de cada ciclo de muestreo más análisis y retiene la lectura
// en la segunda; los dos sorteos se toman siempre.
#include <cmath>
#include <limits>

#include "comun/numeros.h"
#include "ph/ventana_ph.h"

namespace ph {

void Ventana_pH::Analizador() {
    const double ciclo = tiempo_muestreo_.numero() + tiempo_analisis_.numero();  // s
    const double minimo = minimo_ph_.numero();
    // El tope del rango entra en precisión simple; uno que no cabe en un float
    // deja el porcentaje sin valor.
    float tope;
    const double maximo = comun::A_simple(maximo_ph_.numero(), tope)
                              ? double(tope)
                              : std::numeric_limits<double>::quiet_NaN();
    const double deriva = deriva_analizador_.numero();  // % de la señal
    const double ruido = ruido_analizador_.numero();    // % de la señal

    const double r1 = generador_.Aleatorio();
    double lectura = e_.pH_efluente * (1.0 + (r1 - 0.5) * ruido / 100.0);
    const double r2 = generador_.Aleatorio();
    lectura = lectura * (1.0 + (r2 - 0.5) * deriva / 100.0);
    lectura = comun::Redondear(lectura, 2);

    // Fase dentro del ciclo; un ciclo de 0 s es un analizador continuo.
    if (ciclo != 0.0) {
        const double razon = e_.Tiempo_simulado / ciclo;
        const double fase = std::fabs(razon - std::trunc(razon));
        if (fase > 0.5) return;
    }
    ph_analisis_.escribir(lectura);
    pv_salida_analizador_.escribir(100.0 * (lectura - minimo) / (maximo - minimo));
}

}  // namespace ph
