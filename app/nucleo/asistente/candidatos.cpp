/*
 * Builds the list of controller tunings to try on a loop and turns each one into field texts and
 * keystrokes. Candidatos walks the rules and forms, asks Candidato_de_regla to compute and convert
 * each tuning, and closes with the one read from the window. Tecleo_de then converts a chosen
 * candidate into typing for the fields that the loop declares. Leer_regla and Palabra_regla
 * translate between script words and a rule with its form, and must agree on the suffix.
 */
#include "app/nucleo/asistente/candidatos.h"

#include "app/sintonia/cifras.h"
#include "comun/controles.h"

namespace app {
namespace {

constexpr std::string_view Sufijo_pid = "_pid";

// A name left empty in the loop, or one that the window does not have, gives an empty text instead
// of an error.
std::string Texto_de_campo(const comun::Ventana& v, std::string_view nombre) {
    const comun::Campo* c = nombre.empty() ? nullptr : v.campo_si_hay(nombre);
    return c != nullptr ? c->texto() : std::string();
}

}  // namespace

// The form is decided by the suffix and the rest must equal a rule name exactly: "imc_pid" gives
// pid and looks up "imc". The form in r is overwritten even when the result is false.
bool Leer_regla(std::string_view palabra, Regla_y_forma& r) {
    r.forma = sintonia::Forma::pi;
    // The strict comparison leaves a bare "_pid" whole, so it is looked up as it stands and never
    // as an empty name.
    if (palabra.size() > Sufijo_pid.size() && palabra.ends_with(Sufijo_pid)) {
        r.forma = sintonia::Forma::pid;
        palabra.remove_suffix(Sufijo_pid.size());
    }
    for (sintonia::Regla regla : sintonia::Todas_las_reglas)
        if (sintonia::Nombre(regla) == palabra) {
            r.regla = regla;
            return true;
        }
    return false;
}

std::string Palabra_regla(const Regla_y_forma& r) {
    std::string palabra(sintonia::Nombre(r.regla));
    if (r.forma == sintonia::Forma::pid) palabra += Sufijo_pid;
    return palabra;
}

std::string Titulo_regla(const Regla_y_forma& r) {
    std::string titulo;
    switch (r.regla) {
        case sintonia::Regla::imc: titulo = "IMC"; break;
        case sintonia::Regla::simc: titulo = "SIMC"; break;
        case sintonia::Regla::ziegler_nichols: titulo = "Ziegler–Nichols"; break;
        case sintonia::Regla::cohen_coon: titulo = "Cohen–Coon"; break;
        case sintonia::Regla::amigo: titulo = "AMIGO"; break;
    }
    return titulo + (r.forma == sintonia::Forma::pid ? " (PID)" : " (PI)");
}

// Checks that the loop has the fields the form needs, computes the tuning, then converts it to
// field texts. A refusal at any step comes back as a reason in words, with no partial candidate.
Candidato_o_motivo Candidato_de_regla(const sintonia::Modelo_fopdt& modelo,
                                      const comun::Lazo_control& lazo, const Regla_y_forma& regla,
                                      std::optional<double> lambda) {
    using R = Candidato_o_motivo;
    if (lazo.ti.empty())
        return R::Negado(0, "el lazo " + std::string(lazo.nombre) +
                                " no tiene tiempo integral: las reglas dan un PI o un PID");
    if (regla.forma == sintonia::Forma::pid && lazo.td.empty())
        return R::Negado(0, "el lazo " + std::string(lazo.nombre) +
                                " no tiene tiempo derivativo: pida el PI de la regla");
    const auto s = sintonia::Sintonizar(modelo, regla.regla, regla.forma, lambda);
    if (!s) return R::Negado(0, s.mensaje);
    // The action comes from the loop, not from the model; A_campos needs it to express the tuning
    // in the loop's own fields.
    const auto accion = lazo.accion == comun::Accion_control::Inversa ? sintonia::Accion::inversa
                                                                      : sintonia::Accion::directa;
    const auto campos = sintonia::A_campos(s.valor->pid, accion);
    if (!campos) return R::Negado(0, campos.mensaje);
    Candidato c;
    // The name holds no λ, so variants of one rule and form share it; the title and the stored
    // tuning tell them apart.
    c.nombre = Palabra_regla(regla);
    c.titulo = Titulo_regla(regla);
    if (s.valor->lambda)
        c.titulo += ", λ = " + sintonia::Texto_cifras(*s.valor->lambda, 3) + " s";
    c.sintonia = *s.valor;
    c.kc = campos.valor->ganancia.texto;
    c.ti = campos.valor->tiempo_integral.texto;
    // This text is filled for a PI as well; when the loop has no derivative field, Tecleo_de
    // leaves it out.
    c.td = campos.valor->tiempo_derivativo.texto;
    return R::Bien(std::move(c));
}

// sintonia stays empty here, and that is what makes es_actual true.
Candidato Candidato_actual(const comun::Ventana& v, const comun::Lazo_control& lazo) {
    Candidato c;
    c.nombre = "actual";
    c.titulo = "Sintonía actual";
    c.kc = Texto_de_campo(v, lazo.kc);
    c.ti = Texto_de_campo(v, lazo.ti);
    c.td = Texto_de_campo(v, lazo.td);
    return c;
}

std::vector<Candidato> Candidatos(const sintonia::Modelo_fopdt& modelo,
                                  const comun::Ventana& ventana, const comun::Lazo_control& lazo) {
    std::vector<Candidato> lista;
    for (sintonia::Regla regla : sintonia::Todas_las_reglas)
        for (sintonia::Forma forma : {sintonia::Forma::pi, sintonia::Forma::pid}) {
            if (forma == sintonia::Forma::pid && !sintonia::Da_pid(regla)) continue;
            const Regla_y_forma rf{regla, forma};
            // The single empty entry gives rules without λ exactly one pass through the loop
            // below.
            std::vector<std::optional<double>> lambdas{std::nullopt};
            if (sintonia::Usa_lambda(regla)) {
                const double l0 = sintonia::Lambda_por_omision(regla, modelo);
                // With a default of 2 s the values tried are 2, 6 and 20 s.
                lambdas = {l0, 3.0 * l0, 10.0 * l0};
            }
            for (const std::optional<double>& l : lambdas) {
                auto c = Candidato_de_regla(modelo, lazo, rf, l);
                // A combination that is refused is skipped and its reason dropped; the others
                // still go in.
                if (c) lista.push_back(std::move(*c.valor));
            }
        }
    // Added unconditionally and last, so the list is never empty and its final element is the
    // reference.
    lista.push_back(Candidato_actual(ventana, lazo));
    return lista;
}

std::vector<Tecleo> Tecleo_de(const Candidato& c, const comun::Lazo_control& lazo) {
    std::vector<Tecleo> t;
    // An empty name means that the loop lacks the field, so no keystroke is produced for it.
    if (!lazo.kc.empty()) t.push_back(Tecleo::Escribir(std::string(lazo.kc), c.kc));
    if (!lazo.ti.empty()) t.push_back(Tecleo::Escribir(std::string(lazo.ti), c.ti));
    if (!lazo.td.empty()) t.push_back(Tecleo::Escribir(std::string(lazo.td), c.td));
    return t;
}

std::string Texto_sintonia(const Candidato& c) {
    std::string texto;
    // Both levels are checked: the current tuning has no sintonia, and a computed one may have no
    // λ.
    if (c.sintonia && c.sintonia->lambda)
        texto += "lambda=" + sintonia::Texto_cifras(*c.sintonia->lambda, 4) + " ";
    texto += "Kc=" + c.kc + " TI=" + c.ti + " TD=" + c.td;
    return texto;
}

}  // namespace app
