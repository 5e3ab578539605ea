// Si hay dónde abrir las ventanas, mirado en el entorno antes de cargar Qt:
// sin pantalla, el programa lo dice en una línea y termina con
// Codigo_sin_pantalla en lugar de abortar dentro de Qt.
#pragma once

namespace app {

// Lo que Qt usaría: la plataforma pedida en QT_QPA_PLATFORM (una lista
// separada por ';', cada una con sus argumentos tras ':'), o la de la sesión.
// xcb pide DISPLAY y wayland WAYLAND_DISPLAY; las que no dibujan en una
// pantalla (offscreen, minimal, vnc…) o la dibujan ellas solas (eglfs,
// linuxfb) siempre valen, y el resto lo decide Qt.
bool Hay_pantalla();

// Escribe "simulador: no hay pantalla …; use --guion para correr sin ella"
// (nombrando DISPLAY si estaba y no se pudo abrir) en la salida de errores y
// devuelve Codigo_sin_pantalla.
int Avisar_sin_pantalla();

}  // namespace app
