// Lo que hacen las órdenes del guion sobre los controles de una ventana y el
// reloj, con sus comprobaciones y sus mensajes, una vez leídos los argumentos.
// Las comparten el ejecutor de guiones, que antes lee la línea, y quien maneja
// el programa llamada a llamada (el módulo de Python): un control que no
// existe o que no es de la clase que pide la orden se explica igual en los
// dos, con el mismo texto. Cada comprobación deja el motivo en error y
// devuelve nullptr o false si no vale.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "comun/controles.h"
#include "comun/reloj.h"
#include "comun/ventana.h"

namespace app {

// Último instante (ms) al que "esperar" lleva el reloj virtual: deja sitio para
// el mayor intervalo (2147483647 ms) sin que un vencimiento desborde 2^63 − 1.
inline constexpr std::int64_t Tiempo_guion_maximo = INT64_MAX - 2147483647;

// El control de la ventana con ese nombre.
comun::Control* Buscar_control(comun::Ventana& ventana, std::string_view nombre,
                               std::string& error);

// Lo que cada orden acepta: "escribir" un campo de texto (también el
// multilínea), "clic" un botón o una opción, "tic" un temporizador.
comun::Campo* Como_campo(comun::Control& control, std::string& error);
bool Es_pulsable(const comun::Control& control, std::string& error);
comun::Temporizador* Como_temporizador(comun::Control& control, std::string& error);
// "tic T N" pide N ≥ 1.
bool Tics_validos(std::int64_t veces, std::string& error);

// "ventana NOMBRE" con un nombre que no es de ninguna ventana.
std::string Ventana_desconocida(std::string_view nombre);

// "clic": un botón corre su manejador; una opción queda elegida.
void Pulsar(comun::Control& control);
// "tic": corre N veces el manejador sin tocar el calendario del
// temporizador, las N aunque una de ellas lo detenga.
void Correr_tics(comun::Temporizador& temporizador, std::int64_t veces);
// "esperar": avanza el reloj ms milisegundos (ms ≥ 0) hasta
// Instante_de_espera, entregando cada tic que vence.
void Esperar(comun::Reloj& reloj, std::int64_t ms);
// Ahora más ms, sin pasar de Tiempo_guion_maximo.
std::int64_t Instante_de_espera(const comun::Reloj& reloj, std::int64_t ms);

}  // namespace app
