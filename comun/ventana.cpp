/*
 * Builds one control per row of the declaration table and then finds them by position or by name.
 * The vector owns the controls; the name map and the option groups hold plain pointers into it, so
 * they are valid only while the window lives. Typed accessors go through exigir, which checks the
 * class before the cast and aborts on a mismatch, while buscar and campo_si_hay answer nullptr
 * instead.
 */
#include "comun/ventana.h"

#include <cstdio>
#include <cstdlib>
#include <limits>

#include "comun/descriptor_ventana.h"
#include "comun/reloj.h"

namespace comun {

Ventana::Ventana(std::string_view nombre, std::string_view titulo, int ancho, int alto,
                 std::span<const Declaracion> tabla, Reloj& reloj,
                 const Registro_dibujos* registro)
    : nombre_(nombre), titulo_(titulo), ancho_(ancho), alto_(alto), tabla_(tabla) {
    controles_.reserve(tabla.size());
    for (const Declaracion& d : tabla) {
        std::unique_ptr<Control> c;
        switch (d.clase) {
            case Clase_control::Campo:
            // Both field classes build the same Campo type, which is what lets campo_si_hay and
            // campo cast either one.
            case Clase_control::Campo_multilinea: c = std::make_unique<Campo>(d); break;
            case Clase_control::Opcion: c = std::make_unique<Opcion>(d); break;
            case Clase_control::Boton: c = std::make_unique<Boton>(d); break;
            case Clase_control::Temporizador: c = std::make_unique<Temporizador>(d, reloj); break;
            case Clase_control::Superficie: c = std::make_unique<Superficie>(d, registro); break;
            case Clase_control::Figura: c = std::make_unique<Figura>(d, registro); break;
            case Clase_control::Marco:
            case Clase_control::Etiqueta:
            case Clase_control::Linea: c = std::make_unique<Control_fijo>(d); break;
        }
        // emplace keeps the first entry, so a repeated name finds the earliest row; later ones,
        // like unnamed controls, are reached by index. The pointer stays good after the move
        // below, since only ownership changes hands.
        if (!d.nombre.empty()) por_nombre_.emplace(std::string(d.nombre), c.get());
        if (d.clase == Clase_control::Opcion)
            grupos_[std::string(d.marco)].push_back(static_cast<Opcion*>(c.get()));
        controles_.push_back(std::move(c));
    }
    // Each option gets the address of the list of options sharing its frame. std::map does not
    // relocate its elements, so these addresses hold as long as the group stays in grupos_.
    for (auto& [marco, miembros] : grupos_)
        for (Opcion* o : miembros) o->grupo_ = &miembros;
}

Ventana::Ventana(const Descriptor_ventana& d, Reloj& reloj, const Registro_dibujos* registro)
    : Ventana(d.nombre, d.titulo, d.ancho, d.alto, d.tabla(), reloj, registro) {}

Ventana::~Ventana() = default;

// The name is checked once here, so an unknown one gives an empty function that the caller must
// test before calling.
std::function<double()> Ventana::lector_estado(std::string_view nombre) const {
    for (const Valor_estado& v : valores_estado()) {
        if (v.nombre != nombre) continue;
        // The reader owns a copy of the name, as the view may expire, but it keeps a bare this and
        // must not outlive the window. Every call asks valores_estado again, and gives NaN if the
        // name is no longer listed.
        return [this, buscado = std::string(nombre)] {
            for (const Valor_estado& x : valores_estado())
                if (x.nombre == buscado) return x.valor;
            return std::numeric_limits<double>::quiet_NaN();
        };
    }
    return {};
}

Control* Ventana::buscar(std::string_view nombre) {
    auto it = por_nombre_.find(nombre);
    return it == por_nombre_.end() ? nullptr : it->second;
}

const Control* Ventana::buscar(std::string_view nombre) const {
    auto it = por_nombre_.find(nombre);
    return it == por_nombre_.end() ? nullptr : it->second;
}

const Campo* Ventana::campo_si_hay(std::string_view nombre) const {
    const Control* c = buscar(nombre);
    if (c == nullptr) return nullptr;
    if (c->clase() != Clase_control::Campo && c->clase() != Clase_control::Campo_multilinea)
        return nullptr;
    return static_cast<const Campo*>(c);
}

// Asking for Campo also accepts Campo_multilinea, but not the other way round; every other class
// must match exactly.
Control& Ventana::exigir(std::string_view nombre, Clase_control clase) {
    Control* c = buscar(nombre);
    const bool es_campo = clase == Clase_control::Campo &&
                          c != nullptr && c->clase() == Clase_control::Campo_multilinea;
    if (c == nullptr || (c->clase() != clase && !es_campo)) {
        // The view may lack a final null character, so its length is passed explicitly.
        std::fprintf(stderr, "control inexistente en %s: %.*s\n", nombre_.c_str(),
                     int(nombre.size()), nombre.data());
        std::abort();
    }
    return *c;
}

Campo& Ventana::campo(std::string_view n) { return static_cast<Campo&>(exigir(n, Clase_control::Campo)); }
Opcion& Ventana::opcion(std::string_view n) { return static_cast<Opcion&>(exigir(n, Clase_control::Opcion)); }
Boton& Ventana::boton(std::string_view n) { return static_cast<Boton&>(exigir(n, Clase_control::Boton)); }
Temporizador& Ventana::temporizador(std::string_view n) {
    return static_cast<Temporizador&>(exigir(n, Clase_control::Temporizador));
}
Superficie& Ventana::superficie(std::string_view n) {
    return static_cast<Superficie&>(exigir(n, Clase_control::Superficie));
}
Figura& Ventana::figura(std::string_view n) { return static_cast<Figura&>(exigir(n, Clase_control::Figura)); }

}  // namespace comun
