#include "tests/estres/tormenta.h"

#include <array>
#include <deque>
#include <random>

#include "comun/controles.h"
#include "tests/estres/corpus.h"

namespace estres {
namespace {

using comun::Clase_control;

// Counts trail entries, not steps: a step that first has to activate a window can add two, and one
// that finds nothing to act on adds none.
constexpr std::size_t Pasos_recordados = 16;

// Filas de la tabla de una ventana que son de alguna de las clases dadas.
std::vector<std::size_t> Filas(const comun::Ventana& v, std::initializer_list<Clase_control> clases) {
    std::vector<std::size_t> r;
    const auto tabla = v.tabla();
    for (std::size_t i = 0; i < tabla.size(); ++i)
        for (Clase_control c : clases)
            if (tabla[i].clase == c) r.push_back(i);
    return r;
}


class Tormenta {
public:
    Tormenta(app::Programa& p, Vigilante& v, std::uint64_t semilla)
        : programa_(p), vigilante_(v), azar_(semilla) {}

    Resultado_tormenta correr(std::uint64_t pasos) {
        // Counting starts at 1 so that a paso_fallido of 0 can mean no failure; a problem in the
        // third step leaves both pasos and paso_fallido at 3.
        for (std::uint64_t n = 1; n <= pasos; ++n) {
            paso();
            ++r_.pasos;
            if (vigilante_.hay_problema()) {
                r_.paso_fallido = n;
                r_.problema = vigilante_.problema();
                break;
            }
        }
        r_.ultimos_pasos.assign(recientes_.begin(), recientes_.end());
        return r_;
    }

private:
    // Uniform over 0..n-1, so al_azar(251) gives 0 to 250. n must be at least 1: with 0 the
    // subtraction wraps to the largest 64-bit value, which is why callers leave early when a list
    // of controls is empty.
    std::uint64_t al_azar(std::uint64_t n) { return std::uniform_int_distribution<std::uint64_t>(0, n - 1)(azar_); }

    // Called before the action it describes, so that a failing action is already in the trail, as
    // its last entry.
    void recordar(std::string descripcion) {
        if (recientes_.size() == Pasos_recordados) recientes_.pop_front();
        recientes_.push_back(std::move(descripcion));
    }

    using Descriptor = comun::Descriptor_ventana;

    // Una ventana del registro al azar.
    const Descriptor& una_ventana() {
        return programa_.registro()[al_azar(programa_.registro().size())];
    }
    // La siguiente ventana cargada del registro después de d, dando la vuelta;
    // nullptr si no hay otra cargada. Con dos plantas es la otra, si está
    // cargada; con más, la tormenta sigue valiendo.
    const Descriptor* otra_cargada(const Descriptor& d) const {
        const app::Registro_ventanas& r = programa_.registro();
        for (std::size_t salto = 1; salto < r.size(); ++salto) {
            const Descriptor& siguiente = r[(r.indice(d) + salto) % r.size()];
            if (programa_.ventana(siguiente) != nullptr) return &siguiente;
        }
        return nullptr;
    }

    // La ventana activa; si no hay (se cerró la activa), se activa la primera.
    const Descriptor& activa() {
        // Callers dereference the window of the returned descriptor with no null test, so it has
        // to be loaded by the time this returns.
        if (const Descriptor* d = programa_.descriptor_activa()) return *d;
        const Descriptor& primera = programa_.registro()[0];
        const std::string nombre(primera.nombre);
        recordar("activar " + nombre + " (no había ventana activa)");
        vigilante_.vigilar("Activate de " + nombre, [&] { programa_.activar(primera); });
        ++r_.activaciones;
        return primera;
    }

    void paso() {
        // Eco de dibujo a ratos: se enciende de vez en cuando y dura poco, para
        // que su costo no domine la corrida.
        if (!vigilante_.eco() ? al_azar(1000) == 0 : al_azar(30) == 0) {
            vigilante_.fijar_eco(!vigilante_.eco());
            ++r_.cambios_de_eco;
        }
        // Cumulative thresholds out of 1000: 34 % typing, 12 % button clicks, 6 % options, 1 %
        // activations, 0.1 % closes, 31.9 % ticks and 15 % clock advances. Moving one bound also
        // changes the share of the next branch.
        const std::uint64_t dado = al_azar(1000);
        if (dado < 340) escribir();
        else if (dado < 460) pulsar();
        else if (dado < 520) seleccionar();
        else if (dado < 530) activar();
        else if (dado < 531) cerrar();
        else if (dado < 850) tic();
        else avanzar();
    }

    void escribir() {
        const Descriptor& cual = activa();
        comun::Ventana& v = *programa_.ventana(cual);
        const auto campos = Filas(v, {Clase_control::Campo, Clase_control::Campo_multilinea});
        if (campos.empty()) return;
        const std::size_t fila = campos[al_azar(campos.size())];
        const std::string_view por_omision = v.tabla()[fila].texto;
        const std::uint64_t tipo = al_azar(100);
        std::string texto;
        // 40 % hostile corpus, 35 % a value built from the default, 25 % the default itself.
        // Valor_sensato receives the generator, so what it draws belongs to the same seeded
        // sequence.
        if (tipo < 40) {
            const auto corpus = Corpus_hostil();
            texto = corpus[al_azar(corpus.size())];
        } else if (tipo < 75) {
            texto = Valor_sensato(por_omision, azar_);
        } else {
            texto = std::string(por_omision);
        }
        recordar("escribir " + std::string(v.nombre()) + "." + std::string(v.tabla()[fila].nombre) + " " +
                 Mostrar_texto(texto));
        static_cast<comun::Campo&>(v.control(fila)).fijar_texto(texto);
        // Must follow fijar_texto: it makes the typed text the watcher's reference, without which
        // the next review would blame a handler for it.
        vigilante_.tecleado(cual, fila);
        ++r_.escrituras;
    }

    void pulsar() {
        comun::Ventana& v = *programa_.ventana(activa());
        const auto botones = Filas(v, {Clase_control::Boton});
        if (botones.empty()) return;
        const std::size_t fila = botones[al_azar(botones.size())];
        recordar("clic " + std::string(v.nombre()) + "." + std::string(v.tabla()[fila].nombre));
        static_cast<comun::Boton&>(v.control(fila)).pulsar();  // el envoltorio revisa
        ++r_.clics;
    }

    void seleccionar() {
        comun::Ventana& v = *programa_.ventana(activa());
        const auto opciones = Filas(v, {Clase_control::Opcion});
        if (opciones.empty()) return;
        const std::size_t fila = opciones[al_azar(opciones.size())];
        recordar("clic " + std::string(v.nombre()) + "." + std::string(v.tabla()[fila].nombre));
        static_cast<comun::Opcion&>(v.control(fila)).seleccionar();
        // The watcher wraps buttons and timers but not options, so the review has to be requested
        // here.
        vigilante_.revisar("seleccionar una opción");
        ++r_.opciones;
    }

    void activar() {
        const Descriptor& cual = una_ventana();
        const std::string nombre(cual.nombre);
        recordar("activar " + nombre);
        vigilante_.vigilar("Activate de " + nombre, [&] { programa_.activar(cual); });
        ++r_.activaciones;
    }

    void cerrar() {
        // Se cierra una ventana solo si queda otra abierta (cerrar la última
        // termina el programa); la que sigue en el registro pasa a ser la activa.
        const Descriptor& cual = una_ventana();
        if (programa_.ventana(cual) == nullptr) return;
        const Descriptor* queda = otra_cargada(cual);
        if (queda == nullptr) return;
        recordar("cerrar " + std::string(cual.nombre));
        programa_.cerrar(cual);
        vigilante_.vigilar("Activate tras cerrar", [&] { programa_.activar(*queda); });
        ++r_.cierres;
    }

    void tic() {
        const Descriptor* cual = &una_ventana();
        if (programa_.ventana(*cual) == nullptr) cual = otra_cargada(*cual);  // siempre queda una
        comun::Ventana& v = *programa_.ventana(*cual);
        const auto temporizadores = Filas(v, {Clase_control::Temporizador});
        if (temporizadores.empty()) return;
        const std::size_t fila = temporizadores[al_azar(temporizadores.size())];
        recordar("tic " + std::string(v.nombre()) + "." + std::string(v.tabla()[fila].nombre));
        auto& t = static_cast<comun::Temporizador&>(v.control(fila));
        if (t.al_vencer) t.al_vencer();  // el envoltorio revisa
        ++r_.tics;
    }

    void avanzar() {
        // Casi siempre un rato corto; a veces unos segundos o un minuto.
        const std::uint64_t tipo = al_azar(100);
        // 60 % of the waits span 0 to 250 ms, 32 % 0 to 2500 and 8 % 0 to 60000; just the chosen
        // branch draws a second number.
        const std::int64_t ms = std::int64_t(tipo < 60 ? al_azar(251) : tipo < 92 ? al_azar(2501) : al_azar(60001));
        comun::Reloj& reloj = programa_.reloj();
        recordar("esperar " + std::to_string(ms));
        reloj.avanzar_hasta(reloj.ahora() + ms);
        vigilante_.revisar("avanzar el reloj");
        ++r_.avances;
    }

    app::Programa& programa_;
    Vigilante& vigilante_;
    std::mt19937_64 azar_;
    Resultado_tormenta r_;
    std::deque<std::string> recientes_;
};

}  // namespace

Resultado_tormenta Correr_tormenta(app::Programa& programa, Vigilante& vigilante, std::uint64_t semilla,
                                   std::uint64_t pasos) {
    // The object serves one run: correr does not reset the counters or the trail, so a fresh one
    // is built per call.
    return Tormenta(programa, vigilante, semilla).correr(pasos);
}

}  // namespace estres
