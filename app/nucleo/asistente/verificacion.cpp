#include "app/nucleo/asistente/verificacion.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "app/nucleo/asistente/datos.h"
#include "app/nucleo/barrido/copias.h"
#include "app/nucleo/indicadores/juicio_respuesta.h"
#include "comun/numero_vivo.h"
#include "app/sintonia/cifras.h"
#include "comun/controles.h"
#include "comun/numeros.h"

namespace app {
namespace {

constexpr double Nan = std::numeric_limits<double>::quiet_NaN();

std::string C(double x) { return sintonia::Texto_cifras(x, 3); }
// Los IAE con las cuatro cifras con que los imprime "sintonizar verificada".
std::string I(double x) { return sintonia::Texto_cifras(x, 4); }

// Un porcentaje con signo para el nombre de un escenario: "+10 %", "−33.3 %".
std::string Con_signo(double p) {
    return (p >= 0 ? "+" : "−") + sintonia::Texto_cifras(std::fabs(p), 3) + " %";
}

const std::string* Texto_en_foto(const Foto_ventana& foto, std::string_view campo) {
    for (const auto& [nombre, texto] : foto.campos)
        if (nombre == campo) return &texto;
    return nullptr;
}

double Leido(const Resultado_variante& r, const std::string& nombre, std::size_t vez) {
    const std::string* texto = r.valor(nombre, vez);
    if (texto == nullptr) return Nan;
    // "%.17g" de C, con "inf" y "nan" (un asentamiento que no llegó).
    char* fin = nullptr;
    const double x = std::strtod(texto->c_str(), &fin);
    return fin == texto->c_str() + texto->size() && !texto->empty() ? x : Nan;
}

// El nombre impreso del indicador de esa medida para el lazo; sin lazo (un
// maestro de cascada no mueve válvula: la que recorre es la de su esclavo),
// el primero de esa medida.
std::string Nombre_indicador(const comun::Descriptor_ventana& d, const comun::Lazo_control& lazo,
                             comun::Medida_indicador medida) {
    for (const comun::Indicador_lazo& i : d.indicadores)
        if (i.medida == medida && i.lazo == lazo.nombre)
            return std::string(d.nombre) + "." + std::string(i.nombre);
    for (const comun::Indicador_lazo& i : d.indicadores)
        if (i.medida == medida) return std::string(d.nombre) + "." + std::string(i.nombre);
    return {};
}

// Lo que se lee de la tendencia anotada de una copia: la respuesta desde el
// escenario y su juicio (indicadores/juicio_respuesta.h, sobre la variable
// verdadera del lazo, como los indicadores).
void Leer_respuesta(const Plan_prueba& plan, std::size_t s, const comun::Descriptor_ventana& d,
                    const comun::Lazo_control& lazo, Programa& copia, const Anotador_lazos& anotado,
                    const Criterio_estable& criterio, Indices_escenario& r) {
    const Tendencia* t = anotado.tendencia(d);
    comun::Ventana* w = copia.ventana(d);
    const Escenario_verificacion& e = plan.escenarios[s];
    const std::size_t desde = std::size_t(plan.tiempos.previo_s) +
                              (e.escenario.desde_manual ? std::size_t(Escenario_prueba::Tics_en_manual) : 0);
    const std::size_t tics = std::size_t(plan.tiempos.duracion_s);
    if (t == nullptr || w == nullptr || t->filas() < desde + tics || desde == 0) {
        r.problema = "la corrida de la prueba se detuvo a los " +
                     std::to_string(t != nullptr ? t->filas() : 0) + " s de " +
                     std::to_string(desde + tics);
        return;
    }
    const Columnas_lazo c = Buscar_columnas(*t, lazo);
    std::optional<std::size_t> verdadera;
    for (std::size_t k = 0; k < t->columnas(); ++k)
        if (t->declaracion(k).nombre == std::string(lazo.nombre) + " verdadera") verdadera = k;
    Escala_pv escala;
    std::string motivo;
    Leer_escala(*w, lazo, escala, motivo);
    // La variable verdadera en la unidad de la PV, con la cuenta de los
    // indicadores (el nivel en m, en % de la altura).
    // Sin std::optional: GCC 12 avisa de un valor sin inicializar que no lo es.
    const bool hay_escala = lazo.respuesta.escala.hay();
    const double escala_verdadera =
        hay_escala ? comun::Resolver_fuente(*w, lazo.respuesta.escala).leer() : 0.0;
    std::vector<double> y;
    for (std::size_t f = desde; f < desde + tics; ++f) {
        r.t.push_back(double(f - desde + 1));
        r.pv.push_back(t->valor(f, *c.pv));
        r.sp.push_back(t->valor(f, *c.sp));
        r.op.push_back(t->valor(f, *c.op));
        const double v = verdadera ? t->valor(f, *verdadera) : r.pv.back();
        y.push_back(hay_escala ? 100.0 * (v / escala_verdadera) : v);
    }
    const double consigna = r.sp.front();
    const double cambio = e.de_consigna ? consigna - t->valor(desde - 1, *c.sp) : 0.0;
    const double banda =
        Banda_asentamiento(lazo.respuesta.banda, escala.maximo - escala.minimo, cambio);
    const Juicio_respuesta j = Juzgar_respuesta(
        Suavizar_centrado(y, std::size_t(std::max(lazo.respuesta.suavizado, 1))), consigna, cambio,
        banda, 1.0);
    r.oscilacion = j.oscilacion;
    r.asentamiento = j.asentamiento;
    if (e.de_consigna) r.sobreimpulso = j.sobreimpulso;
    r.corrio = true;

    // El último cuarto, en % del rango: el error medio de la medición y la
    // salida en un tope.
    const std::size_t n = r.pv.size(), cuarto = n - n / 4;
    // Una salida quieta en un tope es una consigna que la planta no alcanza
    // (la válvula abierta del todo no vacía más el tanque), no un lazo que
    // oscila: cuenta solo si visita los dos topes.
    double error = 0.0;
    std::size_t abajo = 0, arriba = 0;
    for (std::size_t k = cuarto; k < n; ++k) {
        error += std::fabs(escala.a_porcentaje(r.sp[k]) - escala.a_porcentaje(r.pv[k]));
        if (r.op[k] <= 0.5) ++abajo;
        if (r.op[k] >= 99.5) ++arriba;
    }
    error /= double(n - cuarto);
    const double en_topes =
        abajo > 0 && arriba > 0 ? double(abajo + arriba) / double(n - cuarto) : 0.0;
    const double limite = std::max(3.0 * criterio.ruido, 2.0);
    const std::string donde = "en «" + e.nombre + "» ";
    if (r.oscilacion)
        r.inestable = donde + "oscila sin apagarse en el último tercio de la prueba";
    else if (!std::isfinite(r.asentamiento))
        r.inestable = donde + "no se asienta (la última muestra queda fuera de ±" + C(banda) +
                      " " + std::string(lazo.unidad_pv) + ")";
    else if (r.asentamiento > 0.75 * double(tics))
        r.inestable = donde + "se asienta recién a los " + C(r.asentamiento) + " s de " +
                      std::to_string(tics) + ": casi al final de la prueba";
    else if (r.sobreimpulso && *r.sobreimpulso / 100.0 * std::fabs(cambio) > std::fabs(cambio) + banda)
        r.inestable = donde + "se pasa " + C(*r.sobreimpulso) +
                      " % del escalón: más que el escalón y la banda juntos";
    else if (!(error <= limite))
        r.inestable = donde + "el error medio del último cuarto es " + C(error) +
                      " % del rango (el ruido de la medición es " + C(criterio.ruido) + " %)";
    else if (en_topes > 0.2)
        r.inestable = donde + "la salida pasa el " + C(100.0 * en_topes) +
                      " % del último cuarto en los topes: va de un extremo al otro";
    r.estable = r.inestable.empty();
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
    plan.foto = Fotografiar(d, *v);
    plan.duracion = std::ceil(duracion);
    plan.tiempos.duracion_s = std::int64_t(plan.duracion);
    // El asentamiento previo: la mitad de la prueba, al menos 300 s.
    plan.tiempos.previo_s = std::max<std::int64_t>(300, plan.tiempos.duracion_s / 2);

    // Los escalones de consigna, en % del rango, desde la consigna de la
    // ventana y sin salirse de 10 a 90 % (más allá la válvula o el
    // transmisor llegan a su tope): los que no tienen lugar (menos de 1 % de
    // recorrido) no se corren.
    const double sp_pct = escala.a_porcentaje(sp->numero());
    const double rango = escala.maximo - escala.minimo;
    // Dónde vale el modelo: lo que recorrió la medición en la prueba escalón
    // (con un cuarto de ese recorrido de más a cada lado). Con una planta no
    // lineal (la curva de titulación del pH) un escenario que va más allá
    // prueba la sintonía donde el modelo no la calculó, y se dice.
    const double fin_modelo = modelo.base + modelo.K * modelo.tamano_escalon;
    const double margen = std::fabs(fin_modelo - modelo.base) / 4.0;
    const double modelo_desde = std::min(modelo.base, fin_modelo) - margen;
    const double modelo_hasta = std::max(modelo.base, fin_modelo) + margen;
    const auto en_el_modelo = [&](double pct) { return pct >= modelo_desde && pct <= modelo_hasta; };
    const auto consigna = [&](double desde_pct, double paso_pct, bool desde_manual, bool otra_partida) {
        const double meta = std::clamp(desde_pct + paso_pct, 10.0, 90.0);
        const double paso = meta - desde_pct;
        if (!(std::fabs(paso) >= 1.0)) return;
        // El mismo escalón desde el mismo punto (dos recortados a 10 o 90 %) va una vez.
        for (const Escenario_verificacion& otro : plan.escenarios)
            if (otro.de_consigna && otro.escenario.desde_manual == desde_manual &&
                otro.escenario.consigna_de_partida.has_value() == otra_partida &&
                otro.escenario.escalon_consigna == paso / 100.0 * rango)
                return;
        Escenario_verificacion e;
        e.nombre = (desde_manual ? "de manual a automático, consigna " : "consigna ") + Con_signo(paso);
        e.escenario.escalon_consigna = paso / 100.0 * rango;
        e.escenario.desde_manual = desde_manual;
        if (otra_partida) {
            e.escenario.consigna_de_partida = comun::Texto_numero(escala.de_porcentaje(desde_pct));
            e.nombre += " desde " + sintonia::Texto_cifras(desde_pct, 3) + " %";
        }
        if (!en_el_modelo(desde_pct) || !en_el_modelo(meta)) e.nombre += " (fuera del modelo)";
        e.de_consigna = true;
        plan.escenarios.push_back(std::move(e));
    };
    // Hacia el centro del rango, un tercio más allá: la otra punta de la
    // zona de operación.
    const double hacia_el_centro = sp_pct <= 50.0 ? Escalon_grande : -Escalon_grande;
    const double otra_punta = std::clamp(sp_pct + hacia_el_centro, 10.0, 90.0);
    const double chico = std::fabs(prueba.escalon_consigna);
    if (chico > 0.0) {
        consigna(sp_pct, chico, false, false);
        consigna(sp_pct, -chico, false, false);
    }
    consigna(sp_pct, Escalon_grande, false, false);
    consigna(sp_pct, -Escalon_grande, false, false);
    // De manual a automático con la consigna un tercio del rango más allá:
    // la maniobra de quien arranca un lazo a mano.
    consigna(sp_pct, hacia_el_centro, true, false);
    // Los escalones chicos también en la otra punta: la planta no es lineal
    // (el caudal de salida del tanque crece con la raíz del nivel).
    if (chico > 0.0 && std::fabs(otra_punta - sp_pct) >= 1.0) {
        consigna(otra_punta, chico, false, true);
        consigna(otra_punta, -chico, false, true);
    }
    if (!lazo.carga.empty() && prueba.escalon_carga != 0.0) {
        const std::string* carga = Texto_en_foto(plan.foto, lazo.carga);
        const double valor = carga != nullptr ? comun::Leer_campo(*carga) : Nan;
        if (!std::isfinite(valor)) {
            motivo = "la carga del lazo (" + std::string(lazo.carga) + ") no tiene un número";
            return false;
        }
        for (double signo : {1.0, -1.0}) {
            const double p = signo * std::fabs(prueba.escalon_carga);
            Escenario_verificacion e;
            e.nombre = "carga " + Con_signo(p);
            e.escenario.escalon_carga = valor * p / 100.0;
            plan.escenarios.push_back(std::move(e));
        }
    }
    if (plan.escenarios.empty()) {
        motivo = "la consigna no deja lugar para ningún escalón";
        return false;
    }
    plan.protocolo = "cada escenario parte de un punto de operación asentado: la planta con los "
                     "campos y las opciones de la ventana y la sintonía que se prueba, RESET y el "
                     "lazo en automático en " + sp->texto() + " " + std::string(lazo.unidad_pv) +
                     " durante " + std::to_string(plan.tiempos.previo_s) +
                     " s; entonces el escenario, " + std::to_string(plan.tiempos.duracion_s) + " s (";
    for (std::size_t i = 0; i < plan.escenarios.size(); ++i)
        plan.protocolo += (i > 0 ? "; " : "") + plan.escenarios[i].nombre;
    plan.protocolo += "); el modelo vale cerca de lo que recorrió la prueba escalón, de " +
                      sintonia::Texto_cifras(escala.de_porcentaje(std::min(modelo.base, fin_modelo)), 3) +
                      " a " +
                      sintonia::Texto_cifras(escala.de_porcentaje(std::max(modelo.base, fin_modelo)), 3) +
                      " " + std::string(lazo.unidad_pv);
    return true;
}

bool Guion_candidato(const comun::Descriptor_ventana& d, const Plan_prueba& plan,
                     const comun::Lazo_control& lazo, const Candidato& candidato,
                     std::size_t escenario, std::string& guion, std::string& error) {
    std::vector<std::pair<std::string, std::string>> sintonia;
    for (const Tecleo& t : Tecleo_de(candidato, lazo)) sintonia.emplace_back(t.control, t.texto);
    guion.clear();
    return Guion_de_prueba(d, lazo, plan.foto, plan.tiempos, sintonia,
                           plan.escenarios[escenario].escenario, guion, error);
}

double Costo_escenario(const Indices_escenario& r, const Indices_escenario& actual) {
    const auto relativo = [](double x, double ref) { return ref > 0.0 ? x / ref : (x > 0.0 ? 2.0 : 1.0); };
    double costo = relativo(r.iae, actual.iae) + 0.5 * relativo(r.recorrido, actual.recorrido);
    if (r.sobreimpulso && *r.sobreimpulso > 20.0) costo += (*r.sobreimpulso - 20.0) / 100.0;
    return costo;
}

Verificacion_por_partes::Verificacion_por_partes(const comun::Descriptor_ventana& d,
                                                 const comun::Lazo_control& lazo,
                                                 const Criterio_estable& criterio,
                                                 std::vector<Candidato> candidatos,
                                                 const Plan_prueba& plan)
    : d_(d), lazo_(lazo), criterio_(criterio) {
    Verificacion& v = v_;
    v.plan = plan;
    v.candidatos = std::move(candidatos);
    v.indices.resize(v.candidatos.size());
    for (std::size_t i = 0; i < v.candidatos.size(); ++i)
        if (v.candidatos[i].es_actual()) v.actual = i;
    const std::size_t S = plan.escenarios.size();

    guiones_.resize(v.candidatos.size() * S);
    por_.resize(guiones_.size());
    resultados_.variantes.resize(guiones_.size());
    for (std::size_t i = 0; i < v.candidatos.size(); ++i)
        for (std::size_t s = 0; s < S; ++s) {
            std::string error;
            if (!Guion_candidato(d, plan, lazo, v.candidatos[i], s, guiones_[i * S + s], error)) {
                por_[i * S + s].problema = error;
                guiones_[i * S + s].clear();
            }
        }
}

Verificacion_por_partes::~Verificacion_por_partes() = default;

bool Verificacion_por_partes::correr(std::size_t desde, std::size_t hasta, const Opciones_barrido& opciones) {
    hasta = std::min(hasta, guiones_.size());
    if (desde >= hasta) return true;
    const Plan_prueba& plan = v_.plan;
    const std::size_t S = plan.escenarios.size();
    // Cada escenario en un programa nuevo, como una variante de
    // "simulador --barrido": la copia de un programa recién arrancado. Cada
    // variante es independiente de las otras: correrlas de a tramos da lo
    // mismo que todas juntas.
    if (nuevo_ == nullptr) nuevo_ = std::make_unique<const Programa>();
    const std::vector<std::string> tramo(guiones_.begin() + std::ptrdiff_t(desde),
                                         guiones_.begin() + std::ptrdiff_t(hasta));
    Opciones_copias copias;
    copias.al_terminar = [&](std::size_t j, Programa& copia, const Anotador_lazos& anotado) {
        const std::size_t k = desde + j;
        if (!guiones_[k].empty())
            Leer_respuesta(plan, k % S, d_, lazo_, copia, anotado, criterio_, por_[k]);
    };
    Resultados_barrido r = Correr_barrido_desde(*nuevo_, tramo, opciones, copias);
    for (std::size_t j = 0; j < r.variantes.size(); ++j)
        resultados_.variantes[desde + j] = std::move(r.variantes[j]);
    if (r.cancelado) resultados_.cancelado = true;
    return !r.cancelado;
}

Verificacion Verificar(const Programa&, const comun::Descriptor_ventana& d,
                       const comun::Lazo_control& lazo, const sintonia::Modelo_fopdt&,
                       const Criterio_estable& criterio, std::vector<Candidato> candidatos,
                       const Plan_prueba& plan, const Opciones_barrido& opciones) {
    Verificacion_por_partes partes(d, lazo, criterio, std::move(candidatos), plan);
    partes.correr(0, partes.variantes(), opciones);
    return std::move(partes).juzgar(false);
}

Verificacion Verificacion_por_partes::juzgar(bool cancelada) && {
    const comun::Descriptor_ventana& d = d_;
    const comun::Lazo_control& lazo = lazo_;
    Verificacion v = std::move(v_);
    const Plan_prueba& plan = v.plan;
    const std::size_t S = plan.escenarios.size();
    std::vector<Indices_escenario>& por = por_;
    const Resultados_barrido& resultados = resultados_;
    // Sin correr todas, la verificación está cancelada (una variante que no
    // corrió queda con corrida en false).
    for (const Resultado_variante& rv : resultados.variantes)
        if (!rv.corrida) cancelada = true;
    v.cancelada = resultados.cancelado || cancelada;

    // Las sumas, de lo impreso: lo del final menos lo de antes del escenario;
    // el sobreimpulso y el asentamiento de consigna, lo impreso al final (los
    // mismos números que una celda del mapa de sintonía).
    const std::string iae = Nombre_indicador(d, lazo, comun::Medida_indicador::Error_absoluto);
    const std::string recorrido = Nombre_indicador(d, lazo, comun::Medida_indicador::Recorrido_valvula);
    const std::string sobre = Nombre_indicador(d, lazo, comun::Medida_indicador::Sobreimpulso);
    const std::string asent = Nombre_indicador(d, lazo, comun::Medida_indicador::Tiempo_asentamiento);
    for (std::size_t k = 0; k < por.size(); ++k) {
        Indices_escenario& r = por[k];
        const Resultado_variante& rv = resultados.variantes[k];
        if (!rv.corrida || rv.codigo != 0) {
            r.corrio = false;
            if (r.problema.empty()) r.problema = rv.errores.empty() ? "no corrió" : rv.errores;
            continue;
        }
        if (!r.corrio) continue;
        r.iae = Leido(rv, iae, 2) - Leido(rv, iae, 1);
        r.recorrido = recorrido.empty() ? Nan : Leido(rv, recorrido, 2) - Leido(rv, recorrido, 1);
        if (plan.escenarios[k % S].de_consigna && !sobre.empty()) {
            const double so = Leido(rv, sobre, 2);
            if (!std::isnan(so)) r.sobreimpulso = so;
            const double as = Leido(rv, asent, 2);
            if (!std::isnan(as)) r.asentamiento = as;
        }
    }

    for (std::size_t i = 0; i < v.candidatos.size(); ++i) {
        Indices_candidato& r = v.indices[i];
        r.escenarios.assign(por.begin() + std::ptrdiff_t(i * S), por.begin() + std::ptrdiff_t((i + 1) * S));
        r.corrio = true;
        r.estable = true;
        double asentamiento = 0.0;
        for (const Indices_escenario& e : r.escenarios) {
            if (!e.corrio) {
                r.corrio = false;
                if (r.problema.empty()) r.problema = e.problema;
                continue;
            }
            r.iae += e.iae;
            r.recorrido += e.recorrido;
            if (e.sobreimpulso) r.sobreimpulso = std::max(r.sobreimpulso.value_or(0.0), *e.sobreimpulso);
            asentamiento = std::max(asentamiento, e.asentamiento);
            if (!e.estable && r.estable) {
                r.estable = false;
                r.inestable = e.inestable;
            }
        }
        if (!sobre.empty()) r.asentamiento = asentamiento;
        if (!r.corrio) r.estable = false;
        if (!r.escenarios.empty()) {
            r.t = r.escenarios.front().t;
            r.pv = r.escenarios.front().pv;
            r.sp = r.escenarios.front().sp;
            r.op = r.escenarios.front().op;
        }
    }
    const Indices_candidato& actual = v.indices[v.actual];
    for (std::size_t i = 0; i < v.indices.size(); ++i) {
        Indices_candidato& r = v.indices[i];
        if (!r.corrio || !actual.corrio) continue;
        r.costo = 0.0;
        r.no_peor = true;
        for (std::size_t s = 0; s < S; ++s) {
            r.costo += Costo_escenario(r.escenarios[s], actual.escenarios[s]) / double(S);
            if (r.escenarios[s].iae > actual.escenarios[s].iae) r.no_peor = false;
        }
    }

    // La verificada: estable en todos los escenarios, en ninguno peor que la
    // actual (salvo que la actual no sea estable), y de menor costo.
    std::optional<std::size_t> mejor, mejor_estable;
    for (std::size_t i = 0; i < v.indices.size(); ++i) {
        const Indices_candidato& r = v.indices[i];
        if (i == v.actual || !r.corrio || !r.estable || !std::isfinite(r.costo)) continue;
        if (!mejor_estable || r.costo < v.indices[*mejor_estable].costo) mejor_estable = i;
        // Con la actual estable, la candidata tiene que ser no peor en cada
        // escenario y mejor en el costo (la misma sintonía no se propone).
        if (actual.estable && !(r.no_peor && r.costo < actual.costo)) continue;
        if (!mejor || r.costo < v.indices[*mejor].costo) mejor = i;
    }
    const std::string n = std::to_string(S) + " escenarios";
    if (v.cancelada) {
        v.conclusion = Conclusion_cancelada;
    } else if (!actual.corrio) {
        v.conclusion = "no se pudo simular la prueba: " + actual.problema;
    } else if (mejor) {
        v.elegido = mejor;
        const Indices_candidato& e = v.indices[*mejor];
        v.conclusion = "la mejor es " + v.candidatos[*mejor].titulo + ": se asienta sin oscilar en los " + n +
                       (actual.estable ? " y en ninguno da más IAE que la sintonía actual; IAE " + I(e.iae) +
                                             " contra " + I(actual.iae) + ", costo " + C(e.costo) +
                                             " contra " + C(actual.costo)
                                       : "; la sintonía actual no (" + actual.inestable + ")");
    } else if (mejor_estable) {
        const Indices_candidato& e = v.indices[*mejor_estable];
        std::size_t peor = 0;
        for (std::size_t s = 0; s < S; ++s)
            if (e.escenarios[s].iae > actual.escenarios[s].iae) {
                peor = s;
                break;
            }
        v.conclusion = "ninguna candidata mejora la sintonía actual en todos los escenarios: la estable "
                       "de menor costo, " + v.candidatos[*mejor_estable].titulo + ", da más IAE en «" +
                       plan.escenarios[peor].nombre + "» (" + I(e.escenarios[peor].iae) + " contra " +
                       I(actual.escenarios[peor].iae) + "); conviene dejar la actual";
    } else {
        v.conclusion = actual.estable
                           ? "ninguna candidata se asienta sin oscilar en los " + n +
                                 ": conviene dejar la sintonía actual"
                           : "ninguna sintonía, tampoco la actual, se asienta sin oscilar en los " + n +
                                 " (la actual: " + actual.inestable + ")";
    }
    return v;
}

}  // namespace app
