// Caudal de neutralizante que da la válvula y los dos medidores de caudal.
#include <cmath>

#include "comun/matematica.h"
#include "comun/numeros.h"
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
        pv_flujo_neutralizante_.escribir(base_e ? maximo * comun::Exp(exponente)
                                                : maximo * comun::Pow(50.0, exponente));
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

void Ventana_pH::Medir_afluente(bool redondear) {
    double afluente = Con_ruido_y_deriva(pv_flujo_afluente_.numero(), ruido_afluente_,
                                         deriva_afluente_);
    if (redondear) afluente = comun::Redondear(afluente, 3);
    e_.Flujo_afluente = afluente;
    pv_flujo_afluente_.escribir(afluente);
}

void Ventana_pH::Medir_neutralizante(bool redondear) {
    e_.Flujo_neutralizante = pv_flujo_neutralizante_.numero();
    double medido = Con_ruido_y_deriva(pv_flujo_neutralizante_.numero(), ruido_neutralizante_,
                                       deriva_neutralizante_);
    if (redondear) medido = comun::Redondear(medido, 3);
    e_.Flujo_neutralizante_medido = medido;
    pv_flujo_neutralizante_.escribir(medido);
}

}  // namespace ph
