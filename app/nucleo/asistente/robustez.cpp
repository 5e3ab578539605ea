#include "app/nucleo/asistente/robustez.h"

#include <cmath>

#include "app/sintonia/cifras.h"
#include "comun/numeros.h"

namespace app {
namespace {

std::string Cifras_o_inf(double x) {
    return std::isfinite(x) ? sintonia::Texto_cifras(x, 3) : std::string("inf");
}

}  // namespace

std::optional<sintonia::Ley_discreta> Ley_de(const Candidato& c, const comun::Lazo_control& lazo,
                                             double periodo) {
    // Los campos se leen como los lee el controlador: el número inicial del
    // texto, 0 si no hay.
    const double kc = comun::Leer_campo(c.kc);
    const double ti = comun::Leer_campo(c.ti);
    const double td = lazo.td.empty() ? 0.0 : comun::Leer_campo(c.td);
    if (!(std::isfinite(kc) && std::isfinite(ti) && std::isfinite(td))) return std::nullopt;
    sintonia::Ley_discreta ley;
    ley.Kc = lazo.accion == comun::Accion_control::Inversa ? -kc : kc;
    ley.TI = ti == 0.0 ? 0.0 : 60.0 * ti;
    ley.TD = 60.0 * td;
    ley.periodo = periodo;
    return ley;
}

std::optional<sintonia::Robustez> Robustez_de(const Candidato& c, const comun::Lazo_control& lazo,
                                              const sintonia::Modelo_fopdt& modelo,
                                              double periodo) {
    const auto ley = Ley_de(c, lazo, periodo);
    if (!ley) return std::nullopt;
    auto r = sintonia::Calcular_robustez(modelo, *ley);
    if (!r) return std::nullopt;
    return *r.valor;
}

std::string Texto_robustez(const std::optional<sintonia::Robustez>& r) {
    if (!r) return " sin_margenes";
    // Con el lazo del modelo inestable, el margen de fase y Ms no dicen nada
    // (Ms mide la distancia a −1 de un lazo que no lo rodea).
    if (r->estable == false)
        return " MG=" + Cifras_o_inf(r->margen_ganancia) + " MF=- Ms=- inestable_en_el_modelo";
    std::string texto = " MG=" + Cifras_o_inf(r->margen_ganancia) + " MF=" +
                        Cifras_o_inf(r->margen_fase) + " Ms=" + Cifras_o_inf(r->Ms);
    if (sintonia::Poco_robusta(*r)) texto += " poco_robusta";
    return texto;
}

}  // namespace app
