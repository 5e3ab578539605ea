/*
 * Turns two user requests into text log entries and carries them out again from that text.
 * Entrada_escalon and Entrada_probar write the fields in a fixed order; Dar_escalon and Probar
 * read them back by position, so a change to one side needs the same change to the other. Windows
 * and loops travel as indices, looked up in whichever program receives the entry. A malformed
 * entry or an index that finds nothing ends with a message before any test starts.
 */
#include "web/pagina/operaciones.h"

#include "app/nucleo/asistente/probar.h"

namespace web {

// Counts along the registry, so a negative or too large i matches no position and ends in nullptr.
const comun::Descriptor_ventana* Ventana_numero(const app::Programa& programa, std::int64_t i) {
    std::int64_t k = 0;
    for (const comun::Descriptor_ventana* d : programa.registro())
        if (k++ == i) return d;
    return nullptr;
}

namespace {

const comun::Lazo_control* Lazo_numero(const comun::Descriptor_ventana& d, std::int64_t i) {
    // With two loops, 0 and 1 pass, while -1 and 2 give nullptr.
    if (i < 0 || std::size_t(i) >= d.lazos.size()) return nullptr;
    return &d.lazos[std::size_t(i)];
}

}  // namespace

Entrada_bitacora Entrada_escalon(int ventana, int lazo, double tamano, double tope) {
    return {'x', {Texto_entero(ventana), Texto_entero(lazo), Texto_numero(tamano), Texto_numero(tope)}};
}

bool Dar_escalon(app::Programa& programa, const app::Anotador_lazos* anotador,
                 const Entrada_bitacora& e, app::Prueba_escalon& prueba, std::string& motivo) {
    std::int64_t v = 0, l = 0;
    app::Pedido_escalon pedido;
    // The size test must come first: || stops at the first failure, so no field is read from a
    // shorter entry.
    if (e.campos.size() != 4 || !Leer_entero(e.campos[0], v) || !Leer_entero(e.campos[1], l) ||
        !Leer_numero(e.campos[2], pedido.tamano) || !Leer_numero(e.campos[3], pedido.tope)) {
        motivo = "pedido de escalón mal escrito";
        return false;
    }
    pedido.ventana = Ventana_numero(programa, v);
    // A missing window also leaves the loop null, so the one test below covers both cases.
    pedido.lazo = pedido.ventana != nullptr ? Lazo_numero(*pedido.ventana, l) : nullptr;
    if (pedido.lazo == nullptr) {
        motivo = "la ventana no tiene ese lazo";
        return false;
    }
    // Como el panel del escritorio: 60 s de línea base antes del escalón.
    pedido.antes = 60.0;
    return prueba.empezar(programa, anotador, pedido, motivo);
}

Entrada_bitacora Entrada_probar(int ventana, int lazo, const sintonia::Modelo_fopdt& modelo,
                                const app::Prueba_estandar& prueba, const app::Candidato& c) {
    // Both the tuning and its lambda can be absent; either way field 13 is written empty.
    const bool con_lambda = c.sintonia && c.sintonia->lambda;
    return {'r',
            {Texto_entero(ventana), Texto_entero(lazo), Texto_numero(modelo.K), Texto_numero(modelo.tau),
             Texto_numero(modelo.theta), Texto_numero(prueba.escalon_consigna),
             Texto_numero(prueba.escalon_carga), Texto_numero(prueba.duracion), c.nombre, c.titulo, c.kc,
             c.ti, c.td, con_lambda ? Texto_numero(*c.sintonia->lambda) : std::string(),
             c.es_actual() ? "actual" : ""}};
}

std::vector<std::uint64_t> Probar(app::Programa& programa, const Entrada_bitacora& e,
                                  app::Candidato& c, std::string& error) {
    std::int64_t v = 0, l = 0;
    sintonia::Modelo_fopdt modelo;
    app::Prueba_estandar prueba;
    if (e.campos.size() != 15 || !Leer_entero(e.campos[0], v) || !Leer_entero(e.campos[1], l) ||
        !Leer_numero(e.campos[2], modelo.K) || !Leer_numero(e.campos[3], modelo.tau) ||
        !Leer_numero(e.campos[4], modelo.theta) || !Leer_numero(e.campos[5], prueba.escalon_consigna) ||
        !Leer_numero(e.campos[6], prueba.escalon_carga) || !Leer_numero(e.campos[7], prueba.duracion)) {
        error = "pedido de prueba mal escrito";
        return {};
    }
    const comun::Descriptor_ventana* d = Ventana_numero(programa, v);
    const comun::Lazo_control* lazo = d != nullptr ? Lazo_numero(*d, l) : nullptr;
    if (lazo == nullptr) {
        error = "la ventana no tiene ese lazo";
        return {};
    }
    // La candidata con sus textos: la prueba teclea Kc, TI y TD y la
    // etiqueta lleva el título (la regla se recuerda para su λ).
    c = {};
    c.nombre = e.campos[8];
    c.titulo = e.campos[9];
    c.kc = e.campos[10];
    c.ti = e.campos[11];
    c.td = e.campos[12];
    // Any other mark gives the candidate a tuning, even when its name matches no rule; regla and
    // forma then keep their initial values.
    if (e.campos[14] != "actual") {
        sintonia::Sintonia s;
        app::Regla_y_forma rf;
        if (app::Leer_regla(c.nombre, rf)) {
            s.regla = rf.regla;
            s.forma = rf.forma;
        }
        double lambda = 0.0;
        if (Leer_numero(e.campos[13], lambda)) s.lambda = lambda;
        c.sintonia = s;
    }
    // Dereferencing d is valid here because lazo is non-null only when d was found.
    return app::Probar_sintonia(programa, *d, *lazo, modelo, prueba, c, error);
}

}  // namespace web
