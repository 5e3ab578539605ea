/*
 * Turns an ideal PID into the values to type into a controller, refusing unusable numbers first
 * and a process sign that contradicts the controller action second. Only then are the gain's sign
 * and the time units converted, so the resulting gain is always positive.
 */
#include "app/sintonia/campos.h"

#include <cmath>

#include "app/sintonia/cifras.h"

namespace sintonia {
namespace {

using R = Campos_o_motivo;

Valor_campo Campo(double exacto, int cifras) { return {exacto, Texto_cifras(exacto, cifras)}; }

}  // namespace

Campos_o_motivo A_campos(const Pid_ideal& pid, Accion accion, int cifras) {
    // Negating the whole conjunction also rejects NaN. It must come first, because the sign test
    // below reads any Kc that is not positive as a falling process.
    if (!(std::isfinite(pid.Kc) && pid.Kc != 0.0 && std::isfinite(pid.TI) && pid.TI > 0.0 &&
          std::isfinite(pid.TD) && pid.TD >= 0.0))
        return R::Negado(Motivo_campos::sin_valor,
                         "sin valor: la sintonía necesita Kc finita y distinta de 0, TI > 0 y TD ≥ 0");
    // Kc de la regla tiene el signo de K del proceso.
    const bool proceso_sube = pid.Kc > 0.0;
    if (accion == Accion::inversa && proceso_sube)
        return R::Negado(Motivo_campos::signo,
                         "signo: el modelo tiene K > 0 (la medición sube cuando la salida sube) y el "
                         "controlador es de acción inversa, que sube la salida cuando la medición pasa "
                         "la consigna; con ese signo el lazo empujaría la medición lejos de la "
                         "consigna. Revise el escalón o la acción del controlador");
    if (accion == Accion::directa && !proceso_sube)
        return R::Negado(Motivo_campos::signo,
                         "signo: el modelo tiene K < 0 (la medición baja cuando la salida sube) y el "
                         "controlador es de acción directa, que baja la salida cuando la medición pasa "
                         "la consigna; con ese signo el lazo empujaría la medición lejos de la "
                         "consigna. Revise el escalón o la acción del controlador");
    // An inverse controller only gets here with Kc < 0, so −2 is typed as 2; a direct one already
    // has Kc > 0.
    const double Kc = accion == Accion::inversa ? -pid.Kc : pid.Kc;
    // The rules work in seconds and the fields in minutes: TI = 90 s becomes 1.5. The exact value
    // is kept beside its rounded text.
    return R::Bien(Sintonia_campos{Campo(Kc, cifras), Campo(pid.TI / 60.0, cifras),
                                   Campo(pid.TD / 60.0, cifras)});
}

}  // namespace sintonia
