/*
 * Answers, from fixed data, what each of the two windows is called in scripts, which table
 * describes its controls and which fields are inputs. Selection is two-way: whatever is not
 * Cual::Nivel gets the pH data, so a third window would need changes in each of these choices.
 * Names are compared exactly, including case.
 */
#include "app/nucleo/practica_ventanas.h"

#include <algorithm>

#include "nivel/controles_nivel.h"
#include "ph/controles_ph.h"

namespace app {
namespace {

// Parámetros del tanque, la entrada, la válvula, el controlador, el
// transmisor y la marcha.
constexpr std::string_view Entradas_nivel[] = {
    "Diametro_tanque", "Altura_tanque", "Flujo_entrada_promedio", "Sigma_flujo",
    "CV_valvula", "Banda_muerta", "Stiction", "Tiempo_de_reaccion",
    "Ganancia", "Tiempo_integral", "Tiempo_derivativo", "Setpoint",
    "OP_controlador", "Densidad", "Ruido_nivel", "Deriva_nivel",
    "Tiempo_simulacion", "Limite_tiempo",
};

// Química de la pileta, analizador, los dos controladores, la medición de
// caudal, la válvula, el caudal de ácido y la velocidad.
constexpr std::string_view Entradas_ph[] = {
    "Concentracion_afluente", "KA_afluente", "Relacion_molasr_afluente",
    "Concentracion_neutralizante", "Kb_neutralizante", "Relacion_molar_neutralizante",
    "Volumen_piscina",
    "Minimo_pH_analizador", "Maximo_pH_analizador", "Tiempo_muestreo_analizador",
    "Tiempo_analisis_analizador", "Nivel_ruido_analizador", "Deriva_analizador",
    "Ganancia_control_maestro", "TI_control_maestro", "TD_control_maestro", "SP_pH_efluente",
    "Ganancia_control_esclavo", "TI_control_esclavo", "TD_control_esclavo",
    "SP_flujo_en_esclavo", "OP_controlador_esclavo",
    "Minimo_flujo_neutralizante", "Maximo_flujo_neutralizante",
    "Nivel_ruido_flujo_neutralizante", "Deriva_flujo_neutralizante",
    "Banda_muerta_valvula", "Sticking_valvula", "Tiempo_reaccion_valvula",
    "Flujo_medio_afluente", "Deriva_en_flujo_afluente", "Ruido_senal_flujo_afluente",
    "Text2",
};

}  // namespace

std::string_view Nombre_en_guion(Cual cual) { return cual == Cual::Nivel ? "nivel" : "ph"; }

// Searches through Nombre_en_guion instead of keeping a second list, so both directions agree.
// cual is written only on a match: "ph" sets it, while "PH" returns false and leaves it alone.
bool Ventana_de_nombre(std::string_view nombre, Cual& cual) {
    for (Cual c : Ventanas_practica) {
        if (Nombre_en_guion(c) == nombre) {
            cual = c;
            return true;
        }
    }
    return false;
}

// Returns a view of the table without copying it.
std::span<const comun::Declaracion> Tabla_de(Cual cual) {
    return cual == Cual::Nivel ? nivel::Controles_nivel() : ph::Controles_pH();
}

const comun::Declaracion* Buscar_en_tabla(Cual cual, std::string_view nombre) {
    if (nombre.empty()) return nullptr;  // las etiquetas sin nombre no son controles
    // The result points into the table itself, and the first row wins if a name is repeated.
    for (const comun::Declaracion& d : Tabla_de(cual))
        if (d.nombre == nombre) return &d;
    return nullptr;
}

// The answer depends on the window: "Setpoint" is an input for Cual::Nivel but not for pH, whose
// list has "SP_pH_efluente". A name absent from the list, or an empty one, gives false.
bool Es_campo_de_entrada(Cual cual, std::string_view nombre) {
    const std::span<const std::string_view> entradas =
        cual == Cual::Nivel ? std::span<const std::string_view>(Entradas_nivel)
                            : std::span<const std::string_view>(Entradas_ph);
    return std::find(entradas.begin(), entradas.end(), nombre) != entradas.end();
}

}  // namespace app
