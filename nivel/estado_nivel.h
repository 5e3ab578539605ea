// Registro de estado de Ventana_nivel: los números con nombre que viven tanto
// como la ventana. Cada uno vale 0 hasta su primera asignación, y una
// asignación sin valor finito no lo cambia.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "comun/numero.h"
#include "comun/ventana.h"

namespace nivel {

struct Estado_nivel {
    // Tanque.
    comun::Numero Nivel_real;           // nivel verdadero del líquido, m
    comun::Numero Caudal_entrada;       // caudal de entrada del tic, m3/s, 2 decimales
    comun::Numero Caudal_salida;        // caudal de salida, m3/s, 2 decimales
    comun::Numero Diametro;             // diámetro leído, m
    comun::Numero Altura;               // altura leída, m
    comun::Numero Volumen_tanque;       // m3, 2 decimales
    comun::Numero Capacitancia_tanque;  // m3 por metro de altura, 2 decimales
    // Corrida.
    comun::Numero Tiempo_simulado;   // s
    comun::Numero Paso_integracion;  // s por tic (1)
    comun::Numero Tiempo_limite;     // duración de la corrida, s
    comun::Numero Contador_grafico;  // contador del bucle de la rejilla, twips
    // Controlador.
    comun::Numero SP_nivel;              // consigna de la última llamada automática, %
    comun::Numero PV_nivel;              // medición de la última llamada automática, %
    comun::Numero Error_nivel;           // SP - PV, %
    comun::Numero Error_anterior_nivel;  // error de la llamada automática anterior, %
    comun::Numero Ganancia_nivel;        // sin unidad
    comun::Numero TI_nivel;              // min
    comun::Numero TD_nivel;              // min
    comun::Numero Integral_nivel;        // suma integral, en unidades del error (%)
    comun::Numero Bias_nivel;            // salida retenida en manual, %
    comun::Numero OP_nivel;              // salida de la última llamada automática, %
    // Válvula.
    comun::Numero Comando_valvula;           // mando leído de OP_controlador, %
    comun::Numero Comando_valvula_anterior;  // mando del movimiento anterior, %
    comun::Numero Posicion_valvula;          // %
    comun::Numero Tiempo_reaccion;           // carrera completa, s
    comun::Numero Velocidad_valvula;         // recorrido por tic, %
    comun::Numero Stiction_actual;           // %
};

// Todos los miembros del registro con su nombre (orden de declaración).
std::vector<comun::Valor_estado> Valores_estado(const Estado_nivel& e);
// Lectura del número con ese nombre (el registro debe vivir más que ella), o vacía.
std::function<double()> Lector_estado(const Estado_nivel& e, std::string_view nombre);

}  // namespace nivel
