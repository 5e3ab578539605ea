#include "app/nucleo/asistente/verificacion.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/nucleo/asistente/datos.h"
#include "app/nucleo/barrido/copias.h"
#include "app/nucleo/indicadores/lazo.h"
#include "app/sintonia/cifras.h"
#include "comun/controles.h"

namespace app {
namespace {

std::string C(double x) { return sintonia::Texto_cifras(x, 3); }
// Los IAE con las cuatro cifras con que los imprime "sintonizar verificada".
std::string I(double x) { return sintonia::Texto_cifras(x, 4); }

// Lo que tecleará la prueba en un campo: cuatro cifras significativas.
std::string Texto_tecleado(double x) { return sintonia::Texto_cifras(x, 4); }

// El valor del indicador de esa medida para el lazo en la lista del descriptor.
// Sin lazo, el primero de esa medida de cualquier lazo.
std::optional<double> Indicador(const comun::Descriptor_ventana& d, const Indicadores_lazo& ind,
                                const comun::Lazo_control* lazo, comun::Medida_indicador medida) {
    const std::vector<Valor_indicador> valores = ind.valores();
    for (std::size_t i = 0; i < d.indicadores.size() && i < valores.size(); ++i)
        if (d.indicadores[i].medida == medida &&
            (lazo == nullptr || d.indicadores[i].lazo == lazo->nombre))
            return valores[i].valor;
    return std::nullopt;
}

// Estabilidad en el último cuarto de la prueba (% del rango y % de salida).
void Juzgar_estabilidad(const std::vector<double>& pv, const std::vector<double>& sp,
                        const std::vector<double>& op, const Criterio_estable& criterio,
                        Indices_candidato& r) {
    const std::size_t n = pv.size();
    const std::size_t desde = n - n / 4;
    double error = 0.0;
    std::size_t topes = 0;
    for (std::size_t k = desde; k < n; ++k) {
        error += std::fabs(sp[k] - pv[k]);
        if (op[k] <= 0.5 || op[k] >= 99.5) ++topes;
    }
    const double cuantas = double(n - desde);
    error /= cuantas;
    const double limite = std::max(3.0 * criterio.ruido, 2.0);
    const double en_topes = double(topes) / cuantas;
    r.estable = true;
    if (!(error <= limite)) {
        r.estable = false;
        r.inestable = "en el último cuarto de la prueba el error medio es " + C(error) +
                      " % del rango (el ruido de la medición es " + C(criterio.ruido) +
                      " %): el lazo no se asienta";
    } else if (en_topes > 0.2) {
        r.estable = false;
        r.inestable = "en el último cuarto de la prueba la salida pasa el " + C(100.0 * en_topes) +
                      " % del tiempo en un tope: el lazo va de un extremo al otro";
    }
}

}  // namespace

bool Prueba_en_rango(const Prueba_estandar& prueba, std::string& motivo) {
    const double d = prueba.duracion;
    if (!std::isfinite(d) || (d != 0.0 && !(d >= Duracion_minima_prueba && d <= Duracion_maxima_prueba))) {
        motivo = "la duración de la prueba va de 6 a 1000000000 s (0: la de por omisión)";
        return false;
    }
    if (!std::isfinite(prueba.escalon_consigna) || prueba.escalon_consigna < 0.0 ||
        prueba.escalon_consigna > Escalon_consigna_maximo) {
        motivo = "el escalón de consigna va de 0 a 100 % del rango de la medición";
        return false;
    }
    if (!std::isfinite(prueba.escalon_carga) || prueba.escalon_carga < 0.0) {
        motivo = "el escalón de carga es un % de la carga, de 0 en adelante";
        return false;
    }
    return true;
}

bool Planear_prueba(const Programa& partida, const comun::Descriptor_ventana& d,
                    const comun::Lazo_control& lazo, const sintonia::Modelo_fopdt& modelo,
                    const Prueba_estandar& prueba, Plan_prueba& plan, std::string& motivo) {
    plan = {};
    if (!Prueba_en_rango(prueba, motivo)) return false;
    const comun::Ventana* v = partida.ventana(d);
    if (v == nullptr) {
        motivo = "la ventana " + std::string(d.titulo_menu) + " no está cargada";
        return false;
    }
    if (lazo.modos.automatico.empty()) {
        motivo = "el lazo " + std::string(lazo.titulo) + " no tiene modo automático";
        return false;
    }
    const auto* tic = static_cast<const comun::Temporizador*>(v->buscar(d.tic_proceso));
    if (tic == nullptr || tic->clase() != comun::Clase_control::Temporizador ||
        tic->intervalo() <= 0) {
        motivo = "la ventana " + std::string(d.titulo_menu) +
                 " está en pausa (o terminó su corrida): la verificación sigue la corrida desde "
                 "donde está y necesita que corra; pulse RUN (o RESET y RUN)";
        return false;
    }
    plan.ms_por_tic = tic->intervalo();
    Escala_pv escala;
    if (!Leer_escala(*v, lazo, escala, motivo)) return false;
    const comun::Campo* sp = v->campo_si_hay(lazo.sp);
    if (sp == nullptr || !std::isfinite(sp->numero())) {
        motivo = "la consigna del lazo (" + comun::Rotulo_de_campo(d, lazo.sp) + ") no tiene un número";
        return false;
    }

    double duracion = prueba.duracion;
    if (!(duracion > 0.0))
        duracion = std::clamp(100.0 * (modelo.theta + modelo.tau), 600.0, 7200.0);
    plan.duracion = std::ceil(duracion / 2.0) * 2.0;  // dos mitades de tics enteros
    plan.instante_carga = plan.duracion / 2.0;
    // Cada mitad se espera en milisegundos: con un tic muy largo no cabría.
    if (plan.instante_carga > double(std::numeric_limits<std::int64_t>::max() / plan.ms_por_tic)) {
        motivo = "una prueba de " + C(plan.duracion) + " s, con " + std::to_string(plan.ms_por_tic) +
                 " ms por tic, no cabe en el reloj del guion: acórtela";
        return false;
    }

    // La consigna se mueve hacia el centro del rango: desde un extremo, el
    // escalón se saldría de la escala del transmisor.
    const double sp_pct = escala.a_porcentaje(sp->numero());
    const double paso = std::fabs(prueba.escalon_consigna);
    const double nuevo_pct = sp_pct <= 50.0 ? sp_pct + paso : sp_pct - paso;
    plan.sp_antes = sp->texto();
    plan.sp_despues = Texto_tecleado(escala.de_porcentaje(nuevo_pct));
    plan.al_empezar.push_back(Tecleo::Elegir(std::string(lazo.modos.automatico)));
    plan.tras_el_modo.push_back(Tecleo::Escribir(std::string(lazo.sp), plan.sp_despues));

    if (!lazo.carga.empty() && prueba.escalon_carga != 0.0) {
        const comun::Campo* carga = v->campo_si_hay(lazo.carga);
        if (carga == nullptr || !std::isfinite(carga->numero())) {
            motivo = "la carga del lazo (" + comun::Rotulo_de_campo(d, lazo.carga) + ") no tiene un número";
            return false;
        }
        plan.carga_antes = carga->texto();
        plan.carga_despues = Texto_tecleado(carga->numero() * (1.0 + prueba.escalon_carga / 100.0));
        plan.a_la_mitad.push_back(Tecleo::Escribir(std::string(lazo.carga), plan.carga_despues));
    }
    return true;
}

std::string Guion_candidato(const Plan_prueba& plan, const comun::Lazo_control& lazo,
                            const Candidato& candidato) {
    const std::int64_t mitad = std::int64_t(plan.duracion / 2.0) * plan.ms_por_tic;
    std::string guion = Como_guion(Tecleo_de(candidato, lazo));
    const std::int64_t modo = Plan_prueba::Tics_de_modo * plan.ms_por_tic;
    guion += Como_guion(plan.al_empezar);
    guion += "esperar " + std::to_string(modo) + "\n";
    guion += Como_guion(plan.tras_el_modo);
    guion += "esperar " + std::to_string(mitad - modo) + "\n";
    guion += Como_guion(plan.a_la_mitad);
    guion += "esperar " + std::to_string(mitad) + "\n";
    return guion;
}

Verificacion Verificar(const Programa& partida, const comun::Descriptor_ventana& d,
                       const comun::Lazo_control& lazo, const sintonia::Modelo_fopdt&,
                       const Criterio_estable& criterio, std::vector<Candidato> candidatos,
                       const Plan_prueba& plan, const Opciones_barrido& opciones) {
    Verificacion v;
    v.plan = plan;
    v.candidatos = std::move(candidatos);
    v.indices.resize(v.candidatos.size());
    for (std::size_t i = 0; i < v.candidatos.size(); ++i)
        if (v.candidatos[i].es_actual()) v.actual = i;

    std::vector<std::string> guiones;
    for (const Candidato& c : v.candidatos) guiones.push_back(Guion_candidato(plan, lazo, c));
    const std::size_t tics = std::size_t(plan.duracion);

    Opciones_copias copias;
    copias.activa = &d;
    copias.al_terminar = [&](std::size_t i, Programa& copia, const Anotador_lazos& anotado) {
        Indices_candidato& r = v.indices[i];
        const Tendencia* t = anotado.tendencia(d);
        const comun::Ventana* w = copia.ventana(d);
        if (t == nullptr || w == nullptr || t->filas() < tics) {
            r.problema = "la corrida se detuvo a los " +
                         std::to_string(t != nullptr ? t->filas() : 0) + " s de " +
                         std::to_string(tics) +
                         " (llegó al fin de la corrida o a una pausa): alargue la corrida "
                         "(Limite_tiempo y RESET) o acorte la prueba";
            return;
        }
        const Columnas_lazo c = Buscar_columnas(*t, lazo);
        Escala_pv escala;
        std::string motivo;
        Leer_escala(*w, lazo, escala, motivo);
        std::vector<double> pv, sp, op;
        for (std::size_t f = 0; f < t->filas(); ++f) {
            r.t.push_back(double(f + 1));
            r.pv.push_back(t->valor(f, *c.pv));
            r.sp.push_back(t->valor(f, *c.sp));
            r.op.push_back(t->valor(f, *c.op));
            pv.push_back(escala.a_porcentaje(r.pv.back()));
            sp.push_back(escala.a_porcentaje(r.sp.back()));
        }
        if (const Indicadores_lazo* ind = copia.indicadores(d)) {
            r.iae = Indicador(d, *ind, &lazo, comun::Medida_indicador::Error_absoluto)
                        .value_or(std::numeric_limits<double>::quiet_NaN());
            // Un maestro de cascada no mueve válvula: la que recorre es la de su
            // esclavo, la única de la ventana con ese indicador.
            r.recorrido = Indicador(d, *ind, &lazo, comun::Medida_indicador::Recorrido_valvula)
                              .value_or(Indicador(d, *ind, nullptr,
                                                  comun::Medida_indicador::Recorrido_valvula)
                                            .value_or(std::numeric_limits<double>::quiet_NaN()));
        }
        if (const Indicadores_lazo* ind = copia.indicadores(d)) {
            // Sin valor (NaN) si la ventana no los declara o no vio el cambio de consigna.
            r.sobreimpulso = Indicador(d, *ind, &lazo, comun::Medida_indicador::Sobreimpulso);
            r.asentamiento = Indicador(d, *ind, &lazo, comun::Medida_indicador::Tiempo_asentamiento);
            if (r.sobreimpulso && std::isnan(*r.sobreimpulso)) r.sobreimpulso.reset();
            if (r.asentamiento && std::isnan(*r.asentamiento)) r.asentamiento.reset();
        }
        r.corrio = true;
        Juzgar_estabilidad(pv, sp, r.op, criterio, r);
    };
    const Resultados_barrido resultados = Correr_barrido_desde(partida, guiones, opciones, copias);
    v.cancelada = resultados.cancelado;
    for (std::size_t i = 0; i < v.indices.size(); ++i) {
        const Resultado_variante& rv = resultados.variantes[i];
        if (!v.indices[i].corrio && v.indices[i].problema.empty())
            v.indices[i].problema = rv.errores.empty() ? "no corrió" : rv.errores;
    }

    const Indices_candidato& actual = v.indices[v.actual];
    std::optional<std::size_t> mejor;
    for (std::size_t i = 0; i < v.indices.size(); ++i) {
        const Indices_candidato& r = v.indices[i];
        if (i == v.actual || !r.corrio || !r.estable || !std::isfinite(r.iae)) continue;
        if (!mejor || r.iae < v.indices[*mejor].iae) mejor = i;
    }
    const bool actual_sirve = actual.corrio && actual.estable && std::isfinite(actual.iae);
    if (v.cancelada) {
        v.conclusion = Conclusion_cancelada;
    } else if (!actual.corrio) {
        v.conclusion = "no se pudo simular la prueba: " + actual.problema;
    } else if (mejor && (!actual_sirve || v.indices[*mejor].iae < actual.iae)) {
        v.elegido = mejor;
        const Indices_candidato& e = v.indices[*mejor];
        v.conclusion = "la mejor es " + v.candidatos[*mejor].titulo + ": IAE " + I(e.iae) +
                       (actual_sirve ? " contra " + I(actual.iae) + " de la sintonía actual"
                                     : " (la sintonía actual no es estable en esta prueba)");
    } else if (mejor) {
        v.conclusion = "ninguna candidata mejora la sintonía actual: la mejor estable, " +
                       v.candidatos[*mejor].titulo + ", da IAE " + I(v.indices[*mejor].iae) +
                       " contra " + I(actual.iae) + "; conviene dejar la actual";
    } else {
        v.conclusion = actual_sirve
                           ? "ninguna candidata es estable en esta prueba: conviene dejar la "
                             "sintonía actual"
                           : "ninguna sintonía, tampoco la actual, es estable en esta prueba";
    }
    return v;
}

}  // namespace app
