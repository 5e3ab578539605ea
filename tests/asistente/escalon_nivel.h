// La prueba escalón del tanque en manual que usan las pruebas del asistente:
// OP de 30 a 50 % a los 601 s, hasta los 1510 s, con el azar por omisión.
#pragma once

namespace prueba_asistente {

inline constexpr const char* Escalon_nivel =
    "ventana nivel\n"
    "escribir Limite_tiempo \"5000\"\n"
    "escribir OP_controlador \"30\"\n"
    "clic RESET\nclic RUN\n"
    "esperar 600000\n"
    "escribir OP_controlador \"50\"\n"
    "esperar 910000\n";

}  // namespace prueba_asistente
