// Pileta de neutralización: mezcla perfecta de volumen fijo con dos entradas,
// el afluente ácido y el neutralizante básico. El único estado dinámico es la
// carga protónica neta del contenido (H+ menos OH-, mol/l); el pH sale de ella
// por el equilibrio del agua, [H+]·[OH-] = 1e-14.
#include <cmath>

#include "comun/matematica.h"
#include "comun/numeros.h"
#include "ph/ventana_ph.h"

namespace ph {

void Ventana_pH::Preparar_pileta(Corte corte) {
    e_.Volumen_mezcla = volumen_piscina_.numero();
    e_.Flujo_neutralizante = pv_flujo_neutralizante_.numero();
    // Piso de concentración: un ácido vacío o nulo cuenta como 0.00091 mol/l.
    e_.Conc_afluente = concentracion_afluente_.numero();
    if (e_.Conc_afluente < 0.00091) e_.Conc_afluente = 0.00091;
    e_.Conc_neutralizante = concentracion_neutralizante_.numero();
    e_.Relacion_afluente = relacion_afluente_.numero();
    e_.Relacion_neutralizante = relacion_neutralizante_.numero();
    e_.Constante_Ka = ka_afluente_.numero();
    e_.Constante_Kb = kb_neutralizante_.numero();

    // Raíz positiva de C·n·α² + K·α − K = 0 para cada corriente.
    const double Ka = e_.Constante_Ka, Ca = e_.Conc_afluente, na = e_.Relacion_afluente;
    e_.Alfa = (-Ka + std::sqrt(Ka * Ka + 4.0 * Ka * Ca * na)) / (2.0 * Ca * na);
    const double Kb = e_.Constante_Kb, Cb = e_.Conc_neutralizante,
                 nb = e_.Relacion_neutralizante;
    e_.Beta = (-Kb + std::sqrt(Kb * Kb + 4.0 * Kb * Cb * nb)) / (2.0 * Cb * nb);

    switch (corte) {
        case Corte::Sin_cortar: break;
        case Corte::Hacia_abajo:
            e_.Alfa = comun::Cortar_hacia_abajo(e_.Alfa, 4);
            e_.Beta = comun::Cortar_hacia_abajo(e_.Beta, 4);
            break;
        case Corte::Hacia_cero:
            e_.Alfa = comun::Truncar(e_.Alfa, 4);
            e_.Beta = comun::Truncar(e_.Beta, 4);
            break;
    }

    // El neutralizante lleva 1e-07 mol/l de carga por encima de sus OH liberados.
    e_.Carga_neutralizante = 1e-07 - e_.Beta * (nb * Cb);
    e_.Carga_afluente = e_.Alfa * (Ca * na);
}

void Ventana_pH::Mostrar_pileta() {
    disociacion_afluente_.escribir(e_.Alfa);
    disociacion_neutralizante_.escribir(e_.Beta);
    tiempo_residencia_.escribir(e_.Tiempo_residencia);
}

void Ventana_pH::Paso_pileta() {
    const double V = e_.Volumen_mezcla;
    const double Fa = e_.Flujo_afluente, Fb = e_.Flujo_neutralizante;
    const double Zin = e_.Carga_afluente, Zb = e_.Carga_neutralizante;
    const double Z = e_.Carga_piscina;
    const double dt = e_.Paso_integracion;

    // Fracción del volumen que se renueva en el paso. Hasta 1, un paso de
    // Euler de V·dZ/dt = Fa·(Zin − Z) + Fb·(Zb − Z); por encima el paso
    // explícito se pasaría de la mezcla de entrada (y más allá de 2 divergería),
    // así que la pileta queda con esa mezcla, que es a donde tiende.
    const double renovado = dt * (Fa + Fb) / V;
    if (renovado > 1.0) {
        e_.Carga_piscina = (Fa * Zin + Fb * Zb) / (Fa + Fb);
        e_.Delta_carga = e_.Carga_piscina - Z;
    } else {
        // Sin caudal ni volumen el cambio no tiene valor: ni el cambio ni la
        // carga se tocan (la carga no sigue moviéndose con un cambio viejo).
        const double delta = dt * ((Zin - Z) * (Fa / V) + (Zb - Z) * (Fb / V));
        e_.Delta_carga = delta;
        e_.Carga_piscina = Z + delta;
    }

    // [H+] es la raíz positiva de [H+]² − Z·[H+] − 1e-14 = 0. Con cargas muy
    // básicas la suma se cancela en doble precisión; entonces se usa la forma
    // equivalente 1e-14 / (raíz − Z/2), que no pierde cifras.
    const double z = e_.Carga_piscina;
    const double raiz = std::sqrt(z * z * 0.25 + 1e-14);
    double hidrogeno = raiz + z * 0.5;
    if (!(hidrogeno > 0.0)) hidrogeno = 1e-14 / (raiz - z * 0.5);
    e_.pH_efluente = -comun::Log10(hidrogeno);
}

}  // namespace ph
