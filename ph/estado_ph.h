// Registro de estado de Ventana_pH: los números con nombre que viven tanto
// como la ventana y que comparten la pileta, el analizador, los dos
// controladores y la válvula. Cada uno vale 0 hasta su primera asignación, y
// una asignación sin valor finito no lo cambia.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "comun/numero.h"
#include "comun/ventana.h"

namespace ph {

struct Estado_pH {
    // Corrida.
    comun::Numero Tiempo_simulado;    // tiempo de la corrida, s
    comun::Numero Paso_integracion;   // tiempo simulado por tic de proceso (1), s
    comun::Numero Tiempo_limite;      // fin de la corrida (30000), s
    comun::Numero Tiempo_residencia;  // volumen / caudal total de entrada, s
    // Pileta.
    comun::Numero pH_efluente;          // pH verdadero del contenido
    comun::Numero Carga_piscina;        // carga protónica neta del contenido, mol/l
    comun::Numero Delta_carga;          // cambio de la carga en el último paso, mol/l
    comun::Numero Carga_afluente;       // carga que trae el afluente ácido, mol/l
    comun::Numero Carga_neutralizante;  // carga que trae el neutralizante, mol/l
    comun::Numero Alfa;                 // grado de disociación del ácido
    comun::Numero Beta;                 // grado de disociación del neutralizante
    comun::Numero Volumen_mezcla;       // volumen de la pileta, l
    comun::Numero Conc_afluente;        // concentración del ácido (mínimo 0.00091), mol/l
    comun::Numero Conc_neutralizante;   // concentración del neutralizante, mol/l
    comun::Numero Relacion_afluente;    // mol de H+ por mol de ácido
    comun::Numero Relacion_neutralizante;  // mol de OH por mol de neutralizante
    comun::Numero Constante_Ka;         // constante de disociación del ácido, mol/l
    comun::Numero Constante_Kb;         // constante de disociación del neutralizante, mol/l
    comun::Numero Flujo_afluente;       // caudal ácido medido que usa el balance, l/s
    comun::Numero Flujo_neutralizante;  // caudal de neutralizante que usa el balance, l/s
    // Válvula y mediciones de caudal.
    comun::Numero Comando_valvula;           // mando del controlador esclavo, %
    comun::Numero Comando_valvula_anterior;  // mando del último movimiento, %
    comun::Numero Posicion_valvula;          // posición real, %
    comun::Numero Apertura_valvula;          // apertura leída de OP_FCV, %
    comun::Numero Velocidad_valvula;         // recorrido por paso, %
    comun::Numero Tiempo_reaccion;           // carrera completa, s (nunca menos de 1)
    comun::Numero Sticking_actual;           // rozamiento estático del paso, %
    comun::Numero Flujo_neutralizante_medido;  // con ruido y deriva, l/s
    // Controlador maestro de pH.
    comun::Numero OP_maestro;              // salida truncada y limitada, %
    comun::Numero Error_maestro;           // consigna - medición, %
    comun::Numero Bias_maestro;            // consigna del esclavo tomada en manual, %
    comun::Numero Error_anterior_maestro;  // error del paso anterior, %
    comun::Numero Integral_maestro;        // suma integral, %
    comun::Numero Tiempo_anterior_maestro; // tiempo del paso anterior, s
    // Controlador esclavo de caudal.
    comun::Numero OP_esclavo;              // salida truncada y limitada, %
    comun::Numero Error_esclavo;           // consigna - medición, %
    comun::Numero_simple Bias_esclavo;     // salida tecleada en manual, %, precisión simple
    comun::Numero Error_anterior_esclavo;  // error del paso automático anterior, %
    comun::Numero Integral_esclavo;        // suma integral, %
    comun::Numero Tiempo_anterior_esclavo; // tiempo del paso automático anterior, s
};

// Todos los miembros del registro con su nombre (orden de declaración).
std::vector<comun::Valor_estado> Valores_estado(const Estado_pH& e);
// Lectura del número con ese nombre (el registro debe vivir más que ella), o vacía.
std::function<double()> Lector_estado(const Estado_pH& e, std::string_view nombre);

}  // namespace ph
