#include "nivel/descriptor_nivel.h"

#include "nivel/controles_nivel.h"
#include "nivel/ventana_nivel.h"

namespace nivel {
namespace {

using comun::Del_campo;
using Eje = comun::Eje_tendencia;
using Medida = comun::Medida_indicador;

// Lo que traza el gráfico (nivel medido en negro, válvula en rojo y consigna
// en azul, como en la ventana) y los valores que lo acompañan, leídos tras
// cada tic de Timer2.
constexpr comun::Columna_tendencia Tendencia[] = {
    {"Tiempo", "s", Del_campo("tiempo"), Eje::Tiempo, comun::Negro},
    {"Nivel PV", "%", Del_campo("PV_controlador"), Eje::Porcentaje, comun::Negro},
    {"Posición de la válvula", "%", Del_campo("Posicion_real_valvula"), Eje::Porcentaje,
     comun::Rojo},
    {"Consigna SP", "%", Del_campo("Setpoint"), Eje::Porcentaje, comun::Azul},
    {"Flujo de entrada", "m3/s", Del_campo("Flujo_entrada"), Eje::Caudal_m3_s, comun::Verde},
    {"Flujo de salida", "m3/s", Del_campo("Flujo_salida"), Eje::Caudal_m3_s, comun::Naranja},
    {"Salida OP", "%", Del_campo("OP_controlador"), Eje::Porcentaje, comun::Violeta},
};

// Parámetros del tanque, la entrada, la válvula, el controlador, el
// transmisor y la marcha.
constexpr std::string_view Entradas[] = {
    "Diametro_tanque", "Altura_tanque", "Flujo_entrada_promedio", "Sigma_flujo",
    "CV_valvula", "Banda_muerta", "Stiction", "Tiempo_de_reaccion",
    "Ganancia", "Tiempo_integral", "Tiempo_derivativo", "Setpoint",
    "OP_controlador", "Densidad", "Ruido_nivel", "Deriva_nivel",
    "Tiempo_simulacion", "Limite_tiempo",
};

// Un solo lazo: el nivel medido por el transmisor (ya en % de la altura), la
// válvula de salida y, como carga, el caudal medio de entrada. Un nivel alto
// debe abrir la válvula de salida: acción inversa.
//
// Su respuesta a la consigna se mide sobre el nivel verdadero del tanque
// (Nivel_real en % de Altura_tanque), no sobre el transmisor, con su ruido y
// su deriva. El caudal de entrada se sortea cada segundo (desviación de
// 2,5 m3/s sobre un tanque de 7,07 m2: unos 3,5 % de la altura en un
// segundo), así que aun el nivel verdadero bien controlado salta ±15 % de un
// segundo a otro; promediado en 21 s centrados queda a ±5 % y una oscilación
// del lazo (de un minuto o más de período) conserva al menos el 80 % de su
// amplitud. La banda: ±5 % de la altura, nunca más de la mitad del cambio.
constexpr comun::Lazo_control Lazos[] = {
    {
        .nombre = "nivel",
        .titulo = "Nivel del tanque",
        .pv = Del_campo("PV_controlador"),
        .sp = "Setpoint",
        .op = "OP_controlador",
        .kc = "Ganancia",
        .ti = "Tiempo_integral",
        .td = "Tiempo_derivativo",
        .modos = {.manual = "Opcion_manual", .automatico = "Opcion_auto", .cascada = {}},
        .accion = comun::Accion_control::Inversa,
        .unidad_pv = "%",
        .unidad_op = "%",
        .minimo_pv = {},
        .maximo_pv = {},
        .carga = "Flujo_entrada_promedio",
        .valvula = "Posicion_real_valvula",
        .respuesta = {.verdadera = comun::Del_estado("Nivel_real"),
                      .escala = comun::Del_campo("Altura_tanque"),
                      .suavizado = 21,
                      .banda = 5.0},
    },
};

// El error es Setpoint − PV_controlador (% de la altura del tanque).
constexpr comun::Indicador_lazo Indicadores[] = {
    {"IAE", Medida::Error_absoluto, "nivel", "% · s",
     "Integral del error absoluto de nivel (SP − PV)", "IAE del nivel"},
    {"ISE", Medida::Error_cuadratico, "nivel", "%² · s", "Integral del error cuadrático de nivel",
     "ISE del nivel"},
    {"Recorrido_valvula", Medida::Recorrido_valvula, "nivel", "%",
     "Recorrido de la válvula de nivel", "Recorrido de la válvula"},
    {"Inversiones_valvula", Medida::Inversiones_valvula, "nivel", "",
     "Inversiones del sentido de la válvula de nivel", "Inversiones de la válvula"},
    {"Sobreimpulso", Medida::Sobreimpulso, "nivel", "%",
     "Sobreimpulso del nivel tras el último cambio de consigna (% del cambio)",
     "Sobreimpulso del nivel"},
    {"Tiempo_asentamiento", Medida::Tiempo_asentamiento, "nivel", "s",
     "Tiempo de asentamiento del nivel verdadero (±5 % de la altura, a lo sumo ±½ cambio)",
     "Asentamiento del nivel"},
};

// RESET vuelve a inicializar el tanque y borra el gráfico.
constexpr comun::Cierre_corrida Cierres[] = {
    {"RESET", "reset"},
};

}  // namespace

constexpr comun::Descriptor_ventana Descriptor_nivel{
    .nombre_en_guion = "nivel",
    .nombre = "Ventana_nivel",
    .titulo = "Control de nivel en tanque vertical",
    .titulo_menu = "Control de nivel",
    .descripcion = "un tanque cilíndrico que se llena con un caudal aleatorio y se vacía por "
                   "una válvula de control (lineal o de igual porcentaje, con banda muerta, "
                   "stiction y velocidad limitada), con un transmisor de nivel con ruido y "
                   "deriva y un controlador PID en manual o automático.",
    .ancho = 4680,
    .alto = 3195,
    .tabla = Controles_nivel,
    .crear = comun::Crear_ventana<Ventana_nivel>,
    .tic_proceso = "Timer2",
    .grafico = "Grafico",
    .tendencia = Tendencia,
    .entradas = Entradas,
    .lazos = Lazos,
    .indicadores = Indicadores,
    .cierres = Cierres,
    .campo_limite = "Limite_tiempo",
};

}  // namespace nivel
