/*
 * Lists the columns that the trend of each window records and pairs them with the chart surface
 * whose clearing restarts it. Each column has one source, a field or the address of a number, and
 * the other pointer is null. These point into the window, so it must outlive the trend.
 */
#include "app/nucleo/tendencia_ventanas.h"

#include <vector>

namespace app {
namespace {

Columna_tendencia De_campo(comun::Ventana& v, std::string_view cabecera, std::string_view nombre) {
    // The name is looked up once, here; afterwards the column keeps only the field's address.
    return {cabecera, &v.campo(nombre), nullptr};
}

}  // namespace

std::unique_ptr<Tendencia> Tendencia_de(nivel::Ventana_nivel& v) {
    // The position in this list is the column index of the trend: time is 0 and the OP output is
    // 6.
    std::vector<Columna_tendencia> columnas = {
        De_campo(v, "Tiempo (s)", "tiempo"),
        De_campo(v, "Nivel PV (%)", "PV_controlador"),
        De_campo(v, "Posición de la válvula (%)", "Posicion_real_valvula"),
        De_campo(v, "Consigna SP (%)", "Setpoint"),
        De_campo(v, "Flujo de entrada (m3/s)", "Flujo_entrada"),
        De_campo(v, "Flujo de salida (m3/s)", "Flujo_salida"),
        De_campo(v, "Salida OP (%)", "OP_controlador"),
    };
    return std::make_unique<Tendencia>(std::move(columnas), v.superficie("Grafico"));
}

std::unique_ptr<Tendencia> Tendencia_de(ph::Ventana_pH& v) {
    std::vector<Columna_tendencia> columnas = {
        De_campo(v, "Tiempo (s)", "Tiempo_corrida"),
        De_campo(v, "pH del efluente (pH)", "ph_proceso"),
        De_campo(v, "pH del analizador (pH)", "ph_analisis"),
        // El caudal que traza el gráfico no tiene campo propio: sale del registro.
        {"Flujo de neutralizante (l/s)", nullptr, &v.estado().Flujo_neutralizante},
        De_campo(v, "Consigna de pH (pH)", "SP_pH_efluente"),
        De_campo(v, "Consigna de flujo del esclavo (l/s)", "SP_flujo_en_esclavo"),
        De_campo(v, "Salida OP del esclavo (%)", "OP_controlador_esclavo"),
    };
    return std::make_unique<Tendencia>(std::move(columnas), v.superficie("Grafico_senal_tiempo"));
}

}  // namespace app
