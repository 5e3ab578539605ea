/*
 * Lays out the pH window as a constant table of declarations: position, starting text and help for
 * its frames, fields, options, buttons, timers and drawing shapes. Rows inside a frame name it as
 * their last placement value, and that frame's row comes earlier in the table. Starting texts must
 * suit the control code: both controllers begin in manual, which agrees with Control_flujo holding
 * the master in manual while the slave is. Range limits must differ, since the controllers divide
 * by their span: with 0.00 and 0.5 l/s, the starting slave set point of 0.015 is 3 %.
 */
#include "ph/controles_ph.h"

namespace ph {
namespace {

using comun::Fila_boton;
using comun::Fila_campo;
using comun::Fila_campo_multilinea;
using comun::Fila_etiqueta;
using comun::Fila_figura;
using comun::Forma;
using comun::Fila_linea;
using comun::Fila_marco;
using comun::Fila_opcion;
using comun::Fila_superficie;
using comun::Fila_temporizador;

// Lugares en twips: izquierda, arriba, ancho, alto; dentro de un marco,
// respecto del marco. Cada etiqueta va a la izquierda de su campo en la misma
// fila, o encima cuando a la izquierda no hay sitio; las unidades, a la
// derecha del campo.
constexpr comun::Declaracion Tabla[] = {
    // --- Diagrama de flujo del proceso --------------------------------------
    Fila_marco("Frame1", "Diagrama de Flujo del Proceso", 0, 0, 4455, 3135),
    // Afluente ácido, a la izquierda de la pileta.
    Fila_etiqueta("Afluente ácido", 120, 300, 1200, 225, "Frame1"),
    Fila_campo("PV_flujo_afluente", "0.165", 120, 720, 495, 285, "Frame1",
               "Caudal de afluente ácido medido, en l/s (resultado, con ruido y deriva). "
               "Es la carga del lazo: el balance de la pileta usa este caudal."),
    Fila_etiqueta("lps", 660, 750, 375, 225, "Frame1"),
    Fila_campo("Concentracion_afluente", "0.10", 120, 1080, 495, 285, "Frame1",
               "Concentración del ácido, en mol/l; por debajo de 0.00091 se toma 0.00091. "
               "Más concentración pide más neutralizante. Rige desde el siguiente tic de "
               "válvula."),
    Fila_etiqueta("mol/l", 660, 1110, 555, 225, "Frame1"),
    Fila_campo("KA_afluente", "1000", 120, 1440, 495, 285, "Frame1",
               "Constante de disociación del ácido, en mol/l. Grande: ácido fuerte, casi "
               "todo disociado; pequeña: ácido débil, que amortigua el pH."),
    Fila_etiqueta("Ka", 660, 1470, 375, 225, "Frame1"),
    Fila_campo("Relacion_molasr_afluente", "1.00", 120, 1800, 495, 285, "Frame1",
               "Iones H+ que libera cada mol de ácido (sin unidad). Multiplica la carga "
               "ácida que entra a la pileta."),
    Fila_etiqueta("mol H+/mol", 660, 1830, 900, 225, "Frame1"),
    // Neutralizante básico, a la derecha.
    Fila_etiqueta("Neutralizante Básico", 3000, 300, 1400, 225, "Frame1"),
    Fila_campo("PV_flujo_neutralizante", "0.015", 3135, 720, 495, 285, "Frame1",
               "Caudal de neutralizante medido, en l/s (resultado, con ruido y deriva). "
               "Es la medición del controlador esclavo y entra al balance de la pileta."),
    Fila_etiqueta("lps", 3675, 750, 375, 225, "Frame1"),
    Fila_campo("Concentracion_neutralizante", "0.10", 3120, 1080, 495, 285, "Frame1",
               "Concentración del neutralizante, en mol/l. Más concentración neutraliza "
               "con menos caudal: sube la ganancia del proceso. Rige desde el siguiente "
               "tic de válvula."),
    Fila_etiqueta("mol/l", 3660, 1110, 555, 225, "Frame1"),
    Fila_campo("Kb_neutralizante", "1000", 3120, 1440, 495, 285, "Frame1",
               "Constante de disociación del neutralizante, en mol/l. Grande: base fuerte, "
               "casi toda disociada."),
    Fila_etiqueta("Kb", 3660, 1470, 375, 225, "Frame1"),
    Fila_campo("Relacion_molar_neutralizante", "1.00", 3120, 1800, 495, 285, "Frame1",
               "Iones OH que libera cada mol de neutralizante (sin unidad). Multiplica la "
               "carga básica que entra a la pileta."),
    Fila_etiqueta("mol OH/mol", 3660, 1830, 765, 225, "Frame1"),
    // Válvula de neutralizante.
    Fila_campo("OP_FCV", " ", 1680, 240, 495, 285, "Frame1",
               "Apertura de la válvula de neutralizante, en % (resultado, copia de la "
               "posición). Con la característica fija el caudal de neutralizante."),
    Fila_etiqueta("%", 2220, 270, 255, 225, "Frame1"),
    // Resultados de la pileta.
    Fila_etiqueta("Alfa", 120, 2310, 330, 225, "Frame1"),
    Fila_campo("Disociacion_afluente", " ", 495, 2280, 495, 285, "Frame1",
               "Grado de disociación del ácido, de 0 a 1 (resultado): fracción que libera "
               "sus H+."),
    Fila_etiqueta("Beta", 120, 2670, 330, 225, "Frame1"),
    Fila_campo("Disociacion_neutralizante", " ", 480, 2640, 495, 285, "Frame1",
               "Grado de disociación del neutralizante, de 0 a 1 (resultado): fracción que "
               "libera sus OH."),
    Fila_etiqueta("T. resid (s)", 1080, 2310, 915, 225, "Frame1"),
    Fila_campo("Residence_time", " ", 2040, 2280, 495, 285, "Frame1",
               "Tiempo de residencia, en s (resultado): volumen de la pileta entre el "
               "caudal total de entrada. Mide lo lenta que es la respuesta del pH."),
    Fila_etiqueta("Volumen", 1080, 2670, 915, 225, "Frame1"),
    Fila_campo("Volumen_piscina", "5.00", 2040, 2640, 495, 285, "Frame1",
               "Volumen de la pileta, en litros. Más volumen, respuesta del pH más lenta y "
               "suave. Rige desde el siguiente tic de válvula."),
    Fila_etiqueta("lts", 2565, 2670, 300, 225, "Frame1"),
    Fila_etiqueta("pH del efluente", 2580, 2310, 1215, 225, "Frame1"),
    Fila_campo("ph_proceso", " ", 3840, 2280, 495, 285, "Frame1",
               "pH verdadero del contenido de la pileta (resultado), antes del analizador."),
    Fila_etiqueta("Tiempo (s)", 2895, 2670, 780, 225, "Frame1"),
    Fila_campo("Tiempo_corrida", "0.00", 3720, 2640, 615, 285, "Frame1",
               "Tiempo simulado de la corrida, en s (resultado): un segundo por tic. La "
               "corrida se detiene al pasar de 30000 s."),
    // Botones dentro de la pileta.
    Fila_etiqueta("Piscina Neutralización", 1740, 1065, 1230, 255, "Frame1"),
    Fila_boton("Command1", "RUN", 1755, 1425, 570, 255, "Frame1"),
    Fila_boton("Command4", "RESET", 2325, 1425, 660, 240, "Frame1"),
    Fila_boton("Command2", "PAUSA", 1770, 1710, 1170, 255, "Frame1"),
    // Tubería del ácido, que baja a la pileta.
    Fila_linea("Line1", 360, 600, 1800, 600, "Frame1"),
    Fila_linea("Line2", 1800, 600, 1800, 960, "Frame1"),
    // Tubería del neutralizante, que baja a la pileta.
    Fila_linea("Line3", 3840, 600, 2040, 600, "Frame1"),
    Fila_linea("Line4", 2040, 600, 2040, 960, "Frame1"),
    // Paredes y fondo de la pileta.
    Fila_linea("Line5", 1680, 960, 1680, 2040, "Frame1"),
    Fila_linea("Line6", 1680, 2040, 3000, 2040, "Frame1"),
    Fila_linea("Line7", 3000, 2040, 3000, 960, "Frame1"),
    // Cuerpo de la válvula (dos verticales y sus diagonales), vástago y actuador.
    Fila_linea("Line8", 2640, 480, 2640, 720, "Frame1"),
    Fila_linea("Line9", 2880, 480, 2880, 720, "Frame1"),
    Fila_linea("Line10", 2640, 480, 2880, 720, "Frame1"),
    Fila_linea("Line11", 2640, 720, 2880, 480, "Frame1"),
    Fila_linea("Line12", 2760, 360, 2760, 600, "Frame1"),
    Fila_figura("Shape1", Forma::Ovalo, 2640, 240, 255, 135, comun::Transparente, comun::Negro,
                "Frame1"),

    // --- Analizador de pH ---------------------------------------------------
    Fila_marco("Frame2", "Características estáticas y dinámicas de pH metro", 0, 3240, 4455, 1815),
    Fila_etiqueta("pH análisis", 120, 255, 915, 225, "Frame2"),
    Fila_campo("ph_analisis", " ", 1080, 225, 495, 285, "Frame2",
               "pH que entrega el analizador, con 2 decimales (resultado, con ruido y "
               "deriva). Se renueva en la primera mitad de cada ciclo de muestreo más "
               "análisis y queda quieto en la segunda."),
    Fila_etiqueta("PV (%)", 120, 630, 915, 225, "Frame2"),
    Fila_campo("PV_salida_analizador", "50", 1080, 600, 495, 285, "Frame2",
               "Señal del analizador, en % de su rango (resultado): la medición del "
               "controlador maestro."),
    Fila_etiqueta("Rango pH analizador", 2400, 210, 1800, 225, "Frame2"),
    Fila_etiqueta("mínimo", 1740, 510, 615, 225, "Frame2"),
    Fila_campo("Minimo_pH_analizador", "0.00", 2400, 480, 495, 285, "Frame2",
               "pH del 0 % de la señal del analizador y del gráfico. Un rango más "
               "estrecho sube la ganancia del lazo de pH."),
    Fila_etiqueta("máximo", 3000, 525, 690, 225, "Frame2"),
    Fila_campo("Maximo_pH_analizador", "14.0", 3735, 495, 495, 285, "Frame2",
               "pH del 100 % de la señal del analizador y del gráfico. Un rango más "
               "estrecho sube la ganancia del lazo de pH."),
    Fila_linea("Line13", 0, 960, 4440, 960, "Frame2"),
    Fila_etiqueta("T. muestreo (s)", 120, 1110, 1155, 225, "Frame2"),
    Fila_campo("Tiempo_muestreo_analizador", "10", 1320, 1080, 495, 285, "Frame2",
               "Tiempo de muestreo del analizador, en s. Con el de análisis forma el "
               "ciclo: la lectura se renueva durante su primera mitad y se retiene en la "
               "segunda, un retardo para el lazo. Con ciclo 0 mide sin pausa."),
    Fila_etiqueta("T. análisis (s)", 120, 1470, 1155, 225, "Frame2"),
    Fila_campo("Tiempo_analisis_analizador", "10", 1320, 1440, 495, 285, "Frame2",
               "Tiempo de análisis, en s. Se suma al de muestreo: un ciclo más largo "
               "retiene más la lectura y hace más lento el lazo de pH."),
    Fila_etiqueta("Nivel ruido", 1920, 1110, 1035, 225, "Frame2"),
    Fila_campo("Nivel_ruido_analizador", "1.00", 3000, 1080, 495, 285, "Frame2",
               "Ruido del analizador, en % de la señal: cada lectura se multiplica por un "
               "factor al azar de ese ancho alrededor de 1. El maestro lo ve como error."),
    Fila_etiqueta("% señal", 3540, 1110, 795, 225, "Frame2"),
    Fila_etiqueta("Nivel deriva", 1920, 1470, 1035, 225, "Frame2"),
    Fila_campo("Deriva_analizador", "1.00", 3000, 1440, 495, 285, "Frame2",
               "Deriva del analizador, en % de la señal: un segundo factor al azar "
               "alrededor de 1, independiente del ruido y nuevo en cada lectura."),
    Fila_etiqueta("% señal", 3540, 1470, 795, 225, "Frame2"),

    // --- Controlador maestro de pH -------------------------------------------
    Fila_marco("Frame3", "Control pH (Maestro)", 4440, 0, 2295, 3015),
    Fila_etiqueta("Ganancia", 120, 270, 915, 225, "Frame3"),
    Fila_campo("Ganancia_control_maestro", "0.10", 1080, 240, 495, 285, "Frame3",
               "Ganancia proporcional del maestro (% de salida por % de error). Acción "
               "directa: un pH bajo la consigna pide más neutralizante."),
    Fila_etiqueta("T. integral ", 120, 630, 915, 225, "Frame3"),
    Fila_campo("TI_control_maestro", "1.00", 1095, 600, 495, 285, "Frame3",
               "Tiempo integral del maestro, en min. Menor tiempo, integral más fuerte; "
               "solo integra mientras la salida anterior está entre 0 y 100 %."),
    Fila_etiqueta("min", 1635, 630, 435, 225, "Frame3"),
    Fila_etiqueta("T. derivativo", 120, 990, 915, 225, "Frame3"),
    Fila_campo("TD_control_maestro", "0.00", 1080, 960, 495, 285, "Frame3",
               "Tiempo derivativo del maestro, en min; actúa sobre el cambio del error. "
               "0 lo anula."),
    Fila_etiqueta("min", 1635, 990, 435, 225, "Frame3"),
    Fila_etiqueta("Set point", 120, 1350, 915, 225, "Frame3"),
    Fila_campo("SP_pH_efluente", "7.00", 1080, 1320, 495, 285, "Frame3",
               "Consigna de pH del maestro. En manual copia el pH analizado en cada tic, "
               "para pasar a automático sin salto."),
    Fila_opcion("Opcion_manual_maestro", "Manual", true, 240, 1695, 855, 375, "Frame3",
                "Maestro en manual: calcula pero no pasa su salida; la consigna sigue al "
                "pH analizado. La fija el modo del esclavo en cada tic."),
    Fila_opcion("Opcion_automatico_maestro", "Automático", false, 240, 1920, 1095, 255, "Frame3",
                "Maestro en automático: su salida fija la consigna de caudal del esclavo. "
                "Solo se sostiene con el esclavo en Cascada."),
    Fila_etiqueta("PV %", 120, 2310, 675, 225, "Frame3"),
    Fila_campo("PV_al_controlador_maestro", " ", 840, 2280, 495, 285, "Frame3",
               "Medición del maestro, en % del rango del analizador (resultado, copia de "
               "la señal del analizador)."),
    Fila_etiqueta("OP %", 120, 2670, 675, 225, "Frame3"),
    Fila_campo("OP_del_controlador_maestro", " ", 840, 2640, 495, 285, "Frame3",
               "Salida del maestro, en % del rango de caudal de neutralizante "
               "(resultado). En manual muestra la consigna del esclavo en %."),

    // --- Controlador esclavo de caudal ---------------------------------------
    Fila_marco("Frame4", "Control flujo (Esclavo)", 4560, 3000, 2175, 2415),
    Fila_etiqueta("Ganancia", 120, 255, 915, 225, "Frame4"),
    Fila_campo("Ganancia_control_esclavo", "0.1", 1080, 240, 495, 270, "Frame4",
               "Ganancia proporcional del esclavo (% de salida por % de error). Acción "
               "directa: un caudal bajo la consigna abre más la válvula."),
    Fila_etiqueta("T. integral ", 120, 630, 915, 225, "Frame4"),
    Fila_campo("TI_control_esclavo", "0.1", 1080, 600, 495, 285, "Frame4",
               "Tiempo integral del esclavo, en min. Menor tiempo, integral más fuerte; "
               "solo integra mientras la salida anterior está entre 0 y 100 %."),
    Fila_etiqueta("T. derivativo", 120, 990, 915, 225, "Frame4"),
    Fila_campo("TD_control_esclavo", "0.00", 1080, 960, 495, 285, "Frame4",
               "Tiempo derivativo del esclavo, en min; actúa sobre el cambio del error. "
               "0 lo anula."),
    Fila_etiqueta("Set point", 120, 1335, 915, 210, "Frame4"),
    Fila_campo("SP_flujo_en_esclavo", "0.015", 1080, 1320, 495, 285, "Frame4",
               "Consigna de caudal de neutralizante, en l/s. En Manual copia la medición; "
               "en Automático la teclea el usuario; en Cascada la escribe el maestro."),
    Fila_etiqueta("lps", 1620, 1350, 435, 225, "Frame4"),
    Fila_opcion("Opcion_manual_esclavo", "Manual", true, 120, 1560, 975, 255, "Frame4",
                "Esclavo en manual: la válvula sigue el mando OP tecleado y el maestro "
                "queda en manual."),
    Fila_opcion("Opcion_automatico_esclavo", "Automático", false, 120, 1800, 1215, 255, "Frame4",
                "Esclavo en automático: regula el caudal hacia la consigna tecleada; el "
                "maestro queda en manual."),
    Fila_opcion("Opcion_cascada_esclavo", "Cascada", false, 120, 2040, 1095, 255, "Frame4",
                "Cascada: el maestro de pH pasa a automático en su siguiente paso y fija "
                "la consigna de caudal del esclavo."),
    Fila_etiqueta("OP cont.", 1350, 1800, 735, 225, "Frame4"),
    Fila_campo("OP_controlador_esclavo", "0", 1320, 2040, 495, 285, "Frame4",
               "Mando de la válvula de neutralizante, en %. En Manual lo teclea el "
               "usuario; en los otros modos lo escribe el esclavo."),

    // --- Medición de caudal y válvula ----------------------------------------
    Fila_marco("Frame5", "Medición flujo / válvula", 6825, 0, 2295, 4095),
    Fila_etiqueta("Rango medición (lps):", 120, 240, 2055, 225, "Frame5"),
    Fila_etiqueta("mínimo", 120, 510, 555, 225, "Frame5"),
    Fila_campo("Minimo_flujo_neutralizante", "0.00", 720, 480, 495, 285, "Frame5",
               "Caudal de neutralizante del 0 % del rango, en l/s. Con la válvula lineal "
               "es el caudal a apertura 0; fija también el % que ve el esclavo."),
    Fila_etiqueta("máximo", 120, 870, 555, 225, "Frame5"),
    Fila_campo("Maximo_flujo_neutralizante", "0.5", 720, 840, 495, 285, "Frame5",
               "Caudal de neutralizante del 100 % del rango, en l/s: el que da la válvula "
               "abierta del todo. Es también la escala del caudal en el gráfico."),
    Fila_etiqueta("Nivel ruido (%)", 120, 1230, 1275, 225, "Frame5"),
    Fila_campo("Nivel_ruido_flujo_neutralizante", "1.00", 1440, 1200, 495, 285, "Frame5",
               "Ruido del medidor de caudal de neutralizante, en % del caudal, que ve el "
               "esclavo en su medición."),
    Fila_etiqueta("Nivel deriva (%)", 120, 1590, 1275, 225, "Frame5"),
    Fila_campo("Deriva_flujo_neutralizante", "1.00", 1440, 1560, 495, 285, "Frame5",
               "Deriva del medidor de caudal de neutralizante, en %: un factor al azar "
               "alrededor de 1, nuevo en cada medición."),
    Fila_opcion("Opcion_valvula_igual_porcentaje", "Válvula igual %", false, 120, 1920, 1455, 255,
                "Frame5",
                "Válvula de igual porcentaje (rangeabilidad 50): el 2 % del caudal máximo "
                "cerrada, el máximo abierta. La ganancia crece con la apertura."),
    Fila_opcion("Opcion_valvula_lineal", "Válvula lineal", true, 120, 2160, 1455, 255, "Frame5",
                "Válvula lineal: el caudal va del mínimo al máximo del rango en proporción "
                "a la apertura."),
    Fila_etiqueta("DB válvula", 120, 2550, 915, 225, "Frame5"),
    Fila_campo("Banda_muerta_valvula", "1.00", 1080, 2520, 495, 285, "Frame5",
               "Banda muerta de la válvula, en %: cuando el mando cambia, la posición "
               "queda esa cantidad por detrás en el sentido del cambio."),
    Fila_etiqueta("Sticking", 120, 2910, 915, 225, "Frame5"),
    Fila_campo("Sticking_valvula", "0.00", 1080, 2880, 495, 285, "Frame5",
               "Rozamiento estático de la válvula, en %: si el mando dista de la posición "
               "menos que esto la válvula no se mueve, y el lazo oscila a saltos."),
    Fila_etiqueta("T. reacción", 120, 3270, 915, 225, "Frame5"),
    Fila_campo("Tiempo_reaccion_valvula", "30.00", 1080, 3240, 495, 285, "Frame5",
               "Tiempo de carrera completa de la válvula, en s: cada tic avanza a lo "
               "sumo 100 / este valor %. 0 o menos cuenta como 1 s."),
    Fila_etiqueta("s", 1620, 3270, 255, 225, "Frame5"),
    Fila_etiqueta("Posición válvula", 120, 3630, 1275, 225, "Frame5"),
    Fila_campo("Posicion_real_valvula", "50.00", 1440, 3600, 495, 285, "Frame5",
               "Posición real de la válvula, en % (resultado). Se copia en OP_FCV y da "
               "el caudal de neutralizante."),

    // --- Medición de caudal afluente ----------------------------------------
    Fila_marco("Frame6", "Medición flujo afluente", 6720, 4080, 2415, 855),
    Fila_etiqueta("Flujo medio", 120, 225, 1000, 225, "Frame6"),
    Fila_campo("Flujo_medio_afluente", "0.200", 120, 480, 615, 285, "Frame6",
               "Caudal medio de afluente ácido, en l/s: la carga que el lazo debe "
               "neutralizar. Cambiarlo es la perturbación típica."),
    Fila_etiqueta("lps", 780, 510, 375, 225, "Frame6"),
    Fila_etiqueta("Deriva", 1200, 225, 585, 225, "Frame6"),
    Fila_campo("Deriva_en_flujo_afluente", "10.00", 1830, 195, 495, 285, "Frame6",
               "Deriva del caudal ácido medido, en %: un factor al azar alrededor de 1, "
               "nuevo en cada medición."),
    Fila_etiqueta("Ruido", 1200, 525, 600, 225, "Frame6"),
    Fila_campo("Ruido_senal_flujo_afluente", "10.00", 1845, 495, 495, 285, "Frame6",
               "Ruido del caudal ácido medido, en % del caudal medio: perturba la carga "
               "de la pileta en cada tic de válvula."),

    // --- Velocidad ----------------------------------------------------------
    Fila_marco("Frame7", "", 6765, 4965, 2355, 525),
    Fila_etiqueta("Velocidad", 120, 180, 840, 225, "Frame7"),
    Fila_campo("Text2", "500", 990, 150, 675, 300, "Frame7",
               "Milisegundos reales entre tics; RUN lo aplica a los dos temporizadores. "
               "0 o un texto sin número los detiene."),
    Fila_etiqueta("ms", 1710, 180, 375, 225, "Frame7"),

    // --- Marcha -------------------------------------------------------------
    // Timer1 antes que Timer2: a igual vencimiento se entrega primero.
    Fila_temporizador("Timer1", 240),
    Fila_temporizador("Timer2", 720),

    // --- Gráfico de tendencia y su leyenda ----------------------------------
    Fila_campo_multilinea("Text1",
                          "Rojo = pH     Azul = PV FIC  Division = 15 minutos \r\n"
                          "Negro = SP control pH  Violeta = SP control flujo\r\n",
                          15, 5040, 3975, 495),
    Fila_boton("Command3", "Cls", 3975, 5040, 480, 495),
    Fila_superficie("Grafico_senal_tiempo", 600, 5520, 8775, 1215, comun::Blanco),
    Fila_etiqueta("100%", 165, 5520, 405, 195),
    Fila_etiqueta("50%", 150, 6000, 405, 195),
    Fila_etiqueta("0%", 240, 6510, 330, 195),
    Fila_linea("Line14", 510, 6135, 765, 6135),
};

}  // namespace

// Hands out a view, not a copy: the span takes its pointer and row count from the array itself, so
// adding or removing a row needs no change here. The array is a namespace-scope constant with
// static storage, so the view stays valid for the whole run and callers own nothing and can't
// alter the rows. Rows come out in the order written above, frames ahead of their contents and
// Timer1 ahead of Timer2, so moving a row changes what callers see. Positions are returned as
// declared: Sticking_valvula gives 1080 from the left of Frame5, which itself starts at 6825, so
// it sits at 7905 in the window.
std::span<const comun::Declaracion> Controles_pH() { return Tabla; }

}  // namespace ph
