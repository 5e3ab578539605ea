#include "tests/estres/recuperacion.h"

#include <cmath>
#include <optional>
#include <string_view>

#include "comun/controles.h"
#include "comun/numeros.h"
#include "nivel/descriptor_nivel.h"
#include "ph/descriptor_ph.h"

namespace estres {
namespace {

std::optional<double> Valor(const comun::Ventana& v, std::string_view nombre) {
    for (const comun::Valor_estado& e : v.valores_estado())
        if (e.nombre == nombre) return e.valor;
    return std::nullopt;
}

// Campos a su texto por omisión y opciones a su estado de carga.
void Restaurar(comun::Ventana& v, Vigilante& vigilante, const comun::Descriptor_ventana& cual) {
    const auto tabla = v.tabla();
    for (std::size_t i = 0; i < tabla.size(); ++i) {
        const comun::Declaracion& d = tabla[i];
        if (d.clase == comun::Clase_control::Campo || d.clase == comun::Clase_control::Campo_multilinea) {
            static_cast<comun::Campo&>(v.control(i)).fijar_texto(d.texto);
            vigilante.tecleado(cual, i);
        } else if (d.clase == comun::Clase_control::Opcion && d.activa) {
            static_cast<comun::Opcion&>(v.control(i)).seleccionar();
        }
    }
}

double Texto_por_omision(const comun::Ventana& v, std::string_view campo) {
    for (const comun::Declaracion& d : v.tabla())
        if (d.nombre == campo) return comun::Leer_campo(d.texto);
    return 0.0;
}

struct Rango {
    std::string_view nombre;
    double minimo, maximo;
};

struct A_recuperar {
    comun::Ventana* ventana;
    std::vector<Rango> rangos;
};

std::string Comprobar(const A_recuperar& a, int tic) {
    for (const Rango& r : a.rangos) {
        const std::optional<double> x = Valor(*a.ventana, r.nombre);
        if (!x) return std::string(a.ventana->nombre()) + " no tiene " + std::string(r.nombre) + " en su registro";
        if (!std::isfinite(*x) || *x < r.minimo || *x > r.maximo)
            return std::string(a.ventana->nombre()) + "." + std::string(r.nombre) + " = " + comun::Texto_g17(*x) +
                   " fuera de [" + comun::Texto_g17(r.minimo) + ", " + comun::Texto_g17(r.maximo) +
                   "] en el tic " + std::to_string(tic) + " de la recuperación";
    }
    return {};
}

}  // namespace

Resultado_recuperacion Recuperar(app::Programa& programa, Vigilante& vigilante, int tics) {
    Resultado_recuperacion r;
    comun::Ventana* nivel = &programa.cargar(nivel::Descriptor_nivel);
    comun::Ventana* ph = &programa.cargar(ph::Descriptor_pH);
    Restaurar(*nivel, vigilante, nivel::Descriptor_nivel);
    Restaurar(*ph, vigilante, ph::Descriptor_pH);
    vigilante.revisar("restaurar los textos por omisión");

    nivel->boton("RESET").pulsar();
    ph->boton("Command4").pulsar();  // RESET
    vigilante.vigilar("Activate de Ventana_nivel", [&] { programa.activar(nivel::Descriptor_nivel); });
    vigilante.vigilar("Activate de Ventana_pH", [&] { programa.activar(ph::Descriptor_pH); });
    if (vigilante.hay_problema()) {
        r.problema = vigilante.problema();
        return r;
    }

    // Rangos de la planta por omisión: el nivel dentro del tanque, el pH en su
    // escala, la válvula entre -2 y 102 % (la banda muerta la deja un poco
    // fuera de 0..100).
    A_recuperar ventanas[] = {
        {nivel, {{"Nivel_real", 0.0, Texto_por_omision(*nivel, "Altura_tanque")}, {"Posicion_valvula", -2.0, 102.0}}},
        {ph, {{"pH_efluente", 0.0, 14.0}, {"Posicion_valvula", -2.0, 102.0}}},
    };
    // La posición de la válvula sobrevive a RESET y al Activate, y vuelve a
    // 100/30 % por tic con el tiempo de reacción por omisión: desde más de
    // 1000 % fuera de su carrera no llega a tiempo para la segunda mitad.
    // Entonces el usuario no tiene más salida que cerrar la ventana y volver
    // a abrirla, con un registro de estado nuevo.
    for (A_recuperar& a : ventanas) {
        const std::optional<double> p = Valor(*a.ventana, "Posicion_valvula");
        if (!p || (*p >= -1002.0 && *p <= 1102.0)) continue;
        const comun::Descriptor_ventana& cual = *programa.descriptor_de(*a.ventana);
        r.notas.push_back(std::string(a.ventana->nombre()) + ": la tormenta dejó la válvula en " +
                          comun::Texto_g17(*p) + " %, que RESET conserva; se cierra y se vuelve a abrir");
        programa.cerrar(cual);
        programa.cargar(nivel::Descriptor_nivel);
        programa.cargar(ph::Descriptor_pH);
        vigilante.vigilar("Activate de la ventana reabierta", [&] { programa.activar(cual); });
    }
    nivel = programa.ventana(nivel::Descriptor_nivel);
    ph = programa.ventana(ph::Descriptor_pH);
    ventanas[0].ventana = nivel;
    ventanas[1].ventana = ph;

    for (int n = 1; n <= tics; ++n) {
        for (comun::Ventana* v : {nivel, ph}) {
            v->temporizador("Timer1").al_vencer();
            v->temporizador("Timer2").al_vencer();
        }
        if (vigilante.hay_problema()) {
            r.problema = vigilante.problema() + " (tic " + std::to_string(n) + " de la recuperación)";
            return r;
        }
        if (n <= tics / 2) continue;  // el transitorio: la válvula vuelve y el tanque se asienta
        for (const A_recuperar& a : ventanas) {
            r.problema = Comprobar(a, n);
            if (!r.problema.empty()) return r;
        }
    }
    return r;
}

}  // namespace estres
