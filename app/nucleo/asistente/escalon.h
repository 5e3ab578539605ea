// La prueba escalón guiada del asistente de sintonía: pone el lazo en manual
// y mueve su salida el tamaño pedido, como lo haría el usuario, y después
// mira la corrida (sin tocarla) hasta que la medición se asienta o pasa el
// tiempo elegido. Lo que deja es el tramo de la tendencia que se identifica.
//
// La salida de un maestro de cascada en manual sigue a la consigna de su
// esclavo (el esclavo en automático), así que en él el escalón se teclea en
// esa consigna, pasado a la unidad del esclavo; el descriptor lo dice: el
// modo manual del maestro es el automático de otro lazo.
#pragma once

#include <string>
#include <vector>

#include "app/nucleo/programa/anotador.h"
#include "app/nucleo/asistente/datos.h"
#include "app/nucleo/asistente/identificacion.h"
#include "app/nucleo/asistente/tecleo.h"
#include "app/nucleo/programa/programa.h"
#include "comun/descriptor_ventana.h"

namespace app {

struct Pedido_escalon {
    const comun::Descriptor_ventana* ventana = nullptr;
    const comun::Lazo_control* lazo = nullptr;
    double tamano = 10.0;  // % de salida, con signo
    double tope = 600.0;   // s simulados tras el escalón, a lo sumo
    double antes = 60.0;   // s de la tendencia antes del escalón que entran al tramo
};

// Qué teclear para la prueba y dónde queda la salida: false con el motivo si
// el lazo no tiene modo manual, o la salida nueva se sale de 0 a 100 %.
bool Planear_escalon(const Programa& programa, const Pedido_escalon& pedido,
                     std::vector<Tecleo>& tecleos, double& op_antes, double& op_despues,
                     std::string& motivo);

class Prueba_escalon {
public:
    // Teclea el modo manual y el escalón en la ventana viva; la tendencia
    // del tiempo de ahora en adelante es la respuesta.
    bool empezar(Programa& programa, const Anotador_lazos* anotador, const Pedido_escalon& pedido,
                 std::string& motivo);

    struct Avance {
        double transcurrido = 0.0;  // s simulados desde el escalón
        double fraccion = 0.0;      // del tope, 0 a 1
        bool asentada = false;      // la medición dejó de moverse
        bool terminada = false;     // asentada o en el tope
        std::string texto;          // para mostrar
    };
    // Mira la corrida: lee la tendencia, no toca nada.
    Avance avance(const Programa& programa, const Anotador_lazos* anotador) const;

    // El tramo de la prueba para identificar: desde un poco antes del escalón
    // hasta ahora.
    Pedido_identificacion pedido_identificacion(const Programa& programa,
                                                const Anotador_lazos* anotador) const;

    bool en_curso() const { return pedido_.lazo != nullptr; }
    const Pedido_escalon& pedido() const { return pedido_; }
    double instante() const { return instante_; }

private:
    Pedido_escalon pedido_;
    double instante_ = 0.0;  // s de la tendencia en que se tecleó el escalón
};

// La medición se asentó tras el escalón en t0: al menos 40 muestras después,
// y la pendiente de la segunda mitad de la respuesta, sostenida todo lo que
// duró la prueba, movería la medición menos de una décima del cambio desde
// antes del escalón; además la prueba dura cinco veces lo que la medición
// tardó en hacer el 63 % de ese cambio.
bool Asentada(const Datos_lazo& datos, double t0);

}  // namespace app
