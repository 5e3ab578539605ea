// Caudal de neutralizante que da la válvula y los dos medidores de caudal.
#include <cmath>

#include "ph/ventana_ph.h"

namespace ph {

void Ventana_pH::Aplicar_caracteristica(bool base_e) {
    const double A = e_.Apertura_valvula;  // %
    const double minimo = minimo_flujo_.numero();
    const double maximo = maximo_flujo_.numero();
    if (opcion_lineal_.activa())
        pv_flujo_neutralizante_.escribir((A / 100.0) * (maximo - minimo) + minimo);
    // Igual porcentaje: el máximo abierta y, con base 50, el máximo / 50 cerrada;
    // no usa el mínimo del rango.
    if (opcion_igual_porcentaje_.activa()) {
        const double exponente = A / 100.0 - 1.0;
        pv_flujo_neutralizante_.escribir(base_e ? maximo * std::exp(exponente)
                                                : maximo * std::pow(50.0, exponente));
    }
}

double Ventana_pH::Con_ruido_y_deriva(double caudal, const comun::Campo& ruido,
                                      const comun::Campo& deriva) {
    // Dos factores al azar, nuevos en cada medición: el ruido suma hasta
    // ±ruido/2 % del caudal y la deriva lo multiplica por 1 ± deriva/200.
    const double n = ruido.numero() / 100.0;
    double u = generador_.Aleatorio();
    caudal = caudal + (caudal * n) * (u - 0.5);
    const double d = deriva.numero();
    u = generador_.Aleatorio();
    caudal = caudal * ((u - 0.5) * (d / 100.0) + 1.0);
    return caudal;
}

}  // namespace ph
