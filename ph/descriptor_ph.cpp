#include "ph/descriptor_ph.h"

#include "ph/controles_ph.h"
#include "ph/ventana_ph.h"

namespace ph {
namespace {

using comun::Del_campo;
using comun::Del_estado;
using Eje = comun::Eje_tendencia;
using Medida = comun::Medida_indicador;

// Lo que traza el gráfico, con sus colores (pH en rojo, caudal de
// neutralizante en azul, consigna de pH en negro y consigna del esclavo en
// violeta), y los valores que lo acompañan, leídos tras cada tic de Timer1.
constexpr comun::Columna_tendencia Tendencia[] = {
    {"Tiempo", "s", Del_campo("Tiempo_corrida"), Eje::Tiempo, comun::Negro},
    {"pH del efluente", "pH", Del_campo("ph_proceso"), Eje::pH, comun::Rojo},
    {"pH del analizador", "pH", Del_campo("ph_analisis"), Eje::pH, comun::Naranja},
    // El caudal que traza el gráfico no tiene campo propio: sale del registro.
    {"Flujo de neutralizante", "l/s", Del_estado("Flujo_neutralizante"), Eje::Caudal_l_s,
     comun::Azul},
    {"Consigna de pH", "pH", Del_campo("SP_pH_efluente"), Eje::pH, comun::Negro},
    {"Consigna de flujo del esclavo", "l/s", Del_campo("SP_flujo_en_esclavo"), Eje::Caudal_l_s,
     comun::Violeta},
    {"Salida OP del esclavo", "%", Del_campo("OP_controlador_esclavo"), Eje::Porcentaje,
     comun::Verde},
};

// Química de la pileta, analizador, los dos controladores, la medición de
// caudal, la válvula, el caudal de ácido y la velocidad.
constexpr std::string_view Entradas[] = {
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

// La cascada, en el orden en que se sintoniza: de adentro hacia afuera.
// Los dos controladores son de acción directa.
constexpr comun::Lazo_control Lazos[] = {
    // Esclavo: el caudal de neutralizante medido, que mueve la válvula. Su
    // caudal depende solo de la apertura y del rango de la válvula, que es
    // también el rango de la medición: ningún campo lo perturba sin cambiar
    // la escala del controlador, así que no tiene carga propia (la de la
    // cascada, el afluente, la lleva el maestro).
    {
        .nombre = "flujo",
        .titulo = "Caudal de neutralizante (esclavo)",
        .pv = Del_campo("PV_flujo_neutralizante"),
        .sp = "SP_flujo_en_esclavo",
        .op = "OP_controlador_esclavo",
        .kc = "Ganancia_control_esclavo",
        .ti = "TI_control_esclavo",
        .td = "TD_control_esclavo",
        .modos = {.manual = "Opcion_manual_esclavo",
                  .automatico = "Opcion_automatico_esclavo",
                  .cascada = "Opcion_cascada_esclavo"},
        .accion = comun::Accion_control::Directa,
        .unidad_pv = "l/s",
        .unidad_op = "%",
        .minimo_pv = "Minimo_flujo_neutralizante",
        .maximo_pv = "Maximo_flujo_neutralizante",
        .carga = {},
        .valvula = "Posicion_real_valvula",
        // El caudal medido lleva ruido y deriva del 1 % (unos ±0,01 l/s): su
        // respuesta se mide sobre el caudal verdadero que da la válvula, tal
        // cual, con una banda de ±2 % del rango (±0,01 l/s con 0 a 0,5 l/s).
        .respuesta = {.verdadera = comun::Del_estado("Flujo_neutralizante"), .escala = {},
                      .suavizado = 1, .banda = 2.0},
    },
    // Maestro: el pH verdadero de la pileta, que el controlador ve por el
    // analizador (ph_analisis, con su muestreo y su retardo). Su salida, en %
    // del rango de caudal, es la consigna del esclavo. No elige su modo: el
    // esclavo se lo fija en cada paso (Manual y Automatico lo dejan en manual,
    // Cascada en automático), y sus opciones propias solo lo muestran. Por
    // eso su manual es el esclavo en automático sobre su propia consigna (la
    // salida del maestro la copia en %) y su automático, el esclavo en cascada.
    {
        .nombre = "ph",
        .titulo = "pH del efluente (maestro)",
        .pv = Del_estado("pH_efluente"),
        .sp = "SP_pH_efluente",
        .op = "OP_del_controlador_maestro",
        .kc = "Ganancia_control_maestro",
        .ti = "TI_control_maestro",
        .td = "TD_control_maestro",
        .modos = {.manual = "Opcion_automatico_esclavo",
                  .automatico = "Opcion_cascada_esclavo",
                  .cascada = {}},
        .accion = comun::Accion_control::Directa,
        .unidad_pv = "pH",
        .unidad_op = "%",
        .minimo_pv = "Minimo_pH_analizador",
        .maximo_pv = "Maximo_pH_analizador",
        .carga = "Flujo_medio_afluente",
        .valvula = {},
        // La PV es el pH verdadero de la pileta, sin el ruido del analizador:
        // se mide tal cual (promediar un pH que oscila de 3 a 11 mostraría un
        // 7 que la pileta nunca tuvo), con una banda de ±5 % del rango del
        // analizador (±0,7 pH con 0 a 14).
        .respuesta = {.verdadera = {}, .escala = {}, .suavizado = 1, .banda = 5.0},
    },
};

// El error del maestro es SP_pH_efluente − pH_efluente (el de la planta, no
// el analizado); el del esclavo, SP_flujo_en_esclavo − PV_flujo_neutralizante
// (l/s). La válvula de neutralizante se mueve en el tic de Timer2 y se
// muestrea tras el de proceso.
constexpr comun::Indicador_lazo Indicadores[] = {
    {"IAE_pH", Medida::Error_absoluto, "ph", "pH · s",
     "Integral del error absoluto de pH (SP − pH)", "IAE del pH"},
    {"ISE_pH", Medida::Error_cuadratico, "ph", "pH² · s", "Integral del error cuadrático de pH",
     "ISE del pH"},
    {"IAE_flujo", Medida::Error_absoluto, "flujo", "l/s · s",
     "Integral del error absoluto de caudal del esclavo (SP − PV)", "IAE del caudal"},
    {"ISE_flujo", Medida::Error_cuadratico, "flujo", "(l/s)² · s",
     "Integral del error cuadrático de caudal del esclavo", "ISE del caudal"},
    {"Recorrido_valvula", Medida::Recorrido_valvula, "flujo", "%",
     "Recorrido de la válvula de neutralizante", "Recorrido de la válvula"},
    {"Inversiones_valvula", Medida::Inversiones_valvula, "flujo", "",
     "Inversiones del sentido de la válvula de neutralizante", "Inversiones de la válvula"},
    {"Sobreimpulso_pH", Medida::Sobreimpulso, "ph", "%",
     "Sobreimpulso del pH tras el último cambio de consigna (% del cambio)",
     "Sobreimpulso del pH"},
    {"Tiempo_asentamiento_pH", Medida::Tiempo_asentamiento, "ph", "s",
     "Tiempo de asentamiento del pH (±5 % del rango del analizador, a lo sumo ±½ cambio)",
     "Asentamiento del pH"},
    {"Sobreimpulso_flujo", Medida::Sobreimpulso, "flujo", "%",
     "Sobreimpulso del caudal del esclavo tras el último cambio de consigna (% del cambio)",
     "Sobreimpulso del caudal"},
    {"Tiempo_asentamiento_flujo", Medida::Tiempo_asentamiento, "flujo", "s",
     "Tiempo de asentamiento del caudal del esclavo (±2 % del rango, a lo sumo ±½ cambio)",
     "Asentamiento del caudal"},
};

// RESET (Command4) vuelve a inicializar la corrida; Cls (Command3) solo
// borra el gráfico, pero también empieza otra corrida de la tendencia.
constexpr comun::Cierre_corrida Cierres[] = {
    {"Command4", "reset"},
    {"Command3", "cls"},
};

}  // namespace

constexpr comun::Descriptor_ventana Descriptor_pH{
    .nombre_en_guion = "ph",
    .nombre = "Ventana_pH",
    .titulo = "Simulación control de pH",
    .titulo_menu = "Control de pH",
    .descripcion = "una pileta de neutralización que recibe un afluente ácido y un "
                   "neutralizante básico, un analizador de pH con tiempos de muestreo y de "
                   "análisis, y una cascada: el controlador de pH fija la consigna del "
                   "controlador de caudal de neutralizante, que mueve la válvula.",
    .ancho = 9195,
    .alto = 5460,
    .tabla = Controles_pH,
    .crear = comun::Crear_ventana<Ventana_pH>,
    .tic_proceso = "Timer1",
    .grafico = "Grafico_senal_tiempo",
    .tendencia = Tendencia,
    .entradas = Entradas,
    .lazos = Lazos,
    .indicadores = Indicadores,
    .cierres = Cierres,
    .campo_limite = {},
};

}  // namespace ph
