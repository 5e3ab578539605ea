/*
 * Gathers loop performance figures for one window. The constructor resolves what the descriptor
 * names into pointers and live readings, and creates one accumulator per loop and kind of measure.
 * After a process tick the current values are read and fed to those accumulators, and valores()
 * turns them into a list in descriptor order. The chart's count of clearings, compared with the
 * last one seen, decides when a new run begins, while activation starts one through its own call.
 */
#include "app/nucleo/indicadores/lazo.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>

namespace app {
namespace {

using Medida = comun::Medida_indicador;

bool Mide_error(Medida m) { return m == Medida::Error_absoluto || m == Medida::Error_cuadratico; }
bool Mide_respuesta(Medida m) {
    return m == Medida::Sobreimpulso || m == Medida::Tiempo_asentamiento;
}

// Ends the program, since the indicators cannot be built from a descriptor that contradicts
// itself. The %.*s precision carries each length because a string_view need not end in a null
// character.
[[noreturn]] void Descriptor_mal(const comun::Descriptor_ventana& d, std::string_view que,
                                 std::string_view nombre) {
    std::fprintf(stderr, "el descriptor de %.*s: %.*s %.*s\n", int(d.nombre.size()),
                 d.nombre.data(), int(que.size()), que.data(), int(nombre.size()), nombre.data());
    std::abort();
}

template <class Acumulado>
bool Ya_esta(const std::vector<Acumulado>& v, std::string_view lazo) {
    return std::any_of(v.begin(), v.end(), [&](const Acumulado& a) { return a.lazo == lazo; });
}

}  // namespace

// grafico_ is declared before borrados_vistos_, so it is already bound when its count is read
// here. Clearings made before construction therefore do not start a new run.
Indicadores_lazo::Indicadores_lazo(const comun::Descriptor_ventana& d, comun::Ventana& ventana)
    : descriptor_(d),
      grafico_(ventana.superficie(d.grafico)),
      borrados_vistos_(grafico_.borrados()) {
    for (const comun::Indicador_lazo& indicador : d.indicadores) {
        const comun::Lazo_control* lazo = comun::Buscar_lazo(d, indicador.lazo);
        if (lazo == nullptr)
            Descriptor_mal(d, "un indicador nombra un lazo que no tiene:", indicador.lazo);
        // Overshoot and settling time share one entry, as do both error integrals and both valve
        // counts, so two measures of a loop do not sample it twice. Whatever is neither response
        // nor error falls into the valve branch, so a new kind of measure needs a case here and in
        // valores().
        if (Mide_respuesta(indicador.medida)) {
            if (Ya_esta(respuestas_, lazo->nombre)) continue;
            const auto campo_si_hay = [&](std::string_view nombre) {
                return nombre.empty() ? nullptr : &ventana.campo(nombre);
            };
            const comun::Respuesta_lazo& rl = lazo->respuesta;
            respuestas_.push_back(
                {lazo->nombre, &ventana.campo(lazo->sp),
                 comun::Resolver_fuente(ventana, rl.verdadera.hay() ? rl.verdadera : lazo->pv),
                 rl.escala.hay() ? std::optional<comun::Numero_vivo>(comun::Resolver_fuente(ventana, rl.escala))
                                 : std::nullopt,
                 lazo->modos.automatico.empty() ? nullptr : &ventana.opcion(lazo->modos.automatico),
                 campo_si_hay(lazo->minimo_pv), campo_si_hay(lazo->maximo_pv),
                 Respuesta_consigna(std::size_t(std::max(rl.suavizado, 1)), rl.banda, Paso_tic_s)});
        } else if (Mide_error(indicador.medida)) {
            if (Ya_esta(errores_, lazo->nombre)) continue;
            errores_.push_back({lazo->nombre, &ventana.campo(lazo->sp),
                                comun::Resolver_fuente(ventana, lazo->pv), Integral_error{}});
        } else {
            if (Ya_esta(valvulas_, lazo->nombre)) continue;
            if (lazo->valvula.empty())
                Descriptor_mal(d, "el lazo no mueve una válvula:", lazo->nombre);
            const comun::Campo& posicion = ventana.campo(lazo->valvula);
            // The current position becomes the starting reference, so a first sample adds only the
            // movement since construction, unless an activation sets the reference again.
            valvulas_.push_back({lazo->nombre, &posicion, Recorrido_valvula(posicion.numero())});
        }
    }
}

void Indicadores_lazo::tras_tic_proceso() {
    if (grafico_.borrados() != borrados_vistos_) {
        borrados_vistos_ = grafico_.borrados();
        // Resetting before sampling makes this tick the first of the new run. The argument false
        // keeps the last valve position and setpoint as references, so a valve movement from 40 to
        // 43 across the clearing still counts 3.
        reiniciar(false);
    }
    muestrear();
}

void Indicadores_lazo::tras_activar() {
    // Taking the count here keeps the next tick from treating clearings up to this point as yet
    // another run.
    borrados_vistos_ = grafico_.borrados();
    reiniciar(true);
}

void Indicadores_lazo::reiniciar(bool desde_ahora) {
    for (Error_lazo& e : errores_) e.integral.reiniciar();
    for (Valvula_lazo& v : valvulas_) {
        if (desde_ahora) v.recorrido.reiniciar(v.posicion->numero());
        else v.recorrido.reiniciar();
    }
    for (Respuesta_de_lazo& r : respuestas_) {
        if (desde_ahora) r.respuesta.reiniciar(r.consigna->numero());
        else r.respuesta.reiniciar();
    }
}

void Indicadores_lazo::muestrear() {
    // A setpoint of 50 against a reading of 47 adds 3 to the absolute integral and 9 to the
    // squared one, for a tick of 1 s.
    for (Error_lazo& e : errores_)
        e.integral.agregar(e.consigna->numero() - e.medicion.leer(), Paso_tic_s);
    for (Valvula_lazo& v : valvulas_) v.recorrido.agregar(v.posicion->numero());
    for (Respuesta_de_lazo& r : respuestas_) {
        // El rango es el que usa el controlador; una PV ya en % va de 0 a 100.
        const double rango =
            r.minimo != nullptr ? r.maximo->numero() - r.minimo->numero() : 100.0;
        // La variable verdadera en la unidad de la PV: el nivel en m, en % de la altura.
        const double medicion =
            r.escala ? 100.0 * (r.medicion.leer() / r.escala->leer()) : r.medicion.leer();
        r.respuesta.agregar(r.consigna->numero(), medicion,
                            r.automatico == nullptr || r.automatico->activa(), rango);
    }
}

const Indicadores_lazo::Error_lazo& Indicadores_lazo::error_de(std::string_view lazo) const {
    // The iterator is dereferenced unchecked: the name must belong to a loop for which the
    // constructor made an entry of this kind. The same holds for the next two lookups.
    return *std::find_if(errores_.begin(), errores_.end(),
                         [&](const Error_lazo& e) { return e.lazo == lazo; });
}

const Indicadores_lazo::Valvula_lazo& Indicadores_lazo::valvula_de(std::string_view lazo) const {
    return *std::find_if(valvulas_.begin(), valvulas_.end(),
                         [&](const Valvula_lazo& v) { return v.lazo == lazo; });
}

const Indicadores_lazo::Respuesta_de_lazo& Indicadores_lazo::respuesta_de(
    std::string_view lazo) const {
    return *std::find_if(respuestas_.begin(), respuestas_.end(),
                         [&](const Respuesta_de_lazo& r) { return r.lazo == lazo; });
}

std::vector<Valor_indicador> Indicadores_lazo::valores() const {
    // Tras un borrado aún sin muestra, la corrida nueva no contó nada.
    const bool vigentes = grafico_.borrados() == borrados_vistos_;
    std::vector<Valor_indicador> lista;
    lista.reserve(descriptor_.indicadores.size());
    for (const comun::Indicador_lazo& i : descriptor_.indicadores) {
        double valor = 0.0;
        switch (i.medida) {
            case Medida::Error_absoluto: valor = error_de(i.lazo).integral.absoluta(); break;
            case Medida::Error_cuadratico: valor = error_de(i.lazo).integral.cuadratica(); break;
            case Medida::Recorrido_valvula: valor = valvula_de(i.lazo).recorrido.recorrido(); break;
            case Medida::Inversiones_valvula:
                valor = double(valvula_de(i.lazo).recorrido.inversiones());
                break;
            case Medida::Sobreimpulso: valor = respuesta_de(i.lazo).respuesta.sobreimpulso(); break;
            case Medida::Tiempo_asentamiento:
                valor = respuesta_de(i.lazo).respuesta.asentamiento();
                break;
        }
        // Una corrida sin muestras no tuvo cambio de consigna.
        const double vacio =
            Mide_respuesta(i.medida) ? std::numeric_limits<double>::quiet_NaN() : 0.0;
        lista.push_back({i.nombre, vigentes ? valor : vacio, i.unidad, i.descripcion});
    }
    return lista;
}

}  // namespace app
