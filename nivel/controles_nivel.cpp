/*
 * Describes the level window as one constant table holding the place, starting text and help text
 * of its controls. A frame's row comes before the rows inside it, whose places are relative to
 * that frame. The starting texts are also the default inputs, since the simulation reads its
 * numbers back from the fields: 3.00 m by 10.00 m gives 7.07 m3/m and 70.69 m3. Result fields
 * start blank, and Paso_tanque divides by the text of Capacitancia, so Calcular_geometria has to
 * run before the first Timer2 tic. The sizes of Grafico and of the tank column reappear as plain
 * numbers in the drawing methods and must change together with them.
 */
#include "nivel/controles_nivel.h"

namespace nivel {
namespace {

using comun::Fila_boton;
using comun::Fila_campo;
using comun::Fila_etiqueta;
using comun::Fila_figura;
using comun::Forma;
using comun::Fila_linea;
using comun::Fila_marco;
using comun::Fila_opcion;
using comun::Fila_superficie;
using comun::Fila_temporizador;

// The byte order is blue, green, red from high to low, so 0xFFFF00 means blue FF, green FF, red
// 00; read as red, green, blue it would be yellow. Columna_de_nivel takes this value for both of
// its colours. The level code leaves that column at its full 2445 twips and shows the level by
// resizing Sombra over it, so the column's height is the scale of the drawing. Inicializar and
// Paso_tanque both multiply by the same 2445: if the height changes in the table and not there,
// the visible liquid no longer matches the percentage in PV_controlador.
constexpr std::uint32_t Cian = 0xFFFF00;  // azul y verde llenos: el líquido
// The three bytes are equal, so this grey reads the same in either byte order. Sombra uses it, and
// its height is (1 - level / tank height) * 2445, measured down from the top of the tank. At half
// height that is 1222.5 twips, at 75 % it is 611.25, and with a full tank it is 0. Medir_nivel
// limits the measured level to between 0 and the tank height, which keeps the result between 0 and
// 2445 during the run. Sombra is wider than the column, from 1365 to 3060 against 1410 to 3030, so
// no cyan shows at the sides of the empty part.
constexpr std::uint32_t Gris = 0xC0C0C0;  // la parte vacía del tanque

// Lugares en twips: izquierda, arriba, ancho, alto; dentro de un marco, respecto
// del marco. Cada etiqueta sin lugar propio va a la izquierda de su campo, en
// la misma fila.
constexpr comun::Declaracion Tabla[] = {
    // --- Tanque ---------------------------------------------------------------
    Fila_marco("Frame4", "Tanque cilíndrico vertical", 3150, 60, 2550, 1515),
    Fila_etiqueta("Diámetro (m)", 120, 225, 1035, 255, "Frame4"),
    Fila_campo("Diametro_tanque", "3.00", 1215, 225, 615, 255, "Frame4",
               "Diámetro interior del tanque, en m. Con la altura fija el volumen y la "
               "capacitancia; el nivel lo toma en el siguiente tic de geometría."),
    Fila_etiqueta("Altura (m)", 120, 525, 1035, 270, "Frame4"),
    Fila_campo("Altura_tanque", "10.00", 1215, 525, 615, 270, "Frame4",
               "Altura del tanque, en m. Es el 100 % del nivel medido y de la consigna; "
               "la inicialización arranca con el tanque a media altura."),
    Fila_etiqueta("Capacitancia", 120, 810, 1035, 285, "Frame4"),
    Fila_campo("Capacitancia", " ", 1215, 810, 615, 285, "Frame4",
               "Volumen por metro de altura, en m3/m (resultado). El balance divide por "
               "este valor: cuanto mayor, más despacio cambia el nivel."),
    Fila_etiqueta("m3/m", 1935, 900, 555, 225, "Frame4"),
    Fila_etiqueta("Volumen", 120, 1110, 1020, 285, "Frame4"),
    Fila_campo("Volumen", " ", 1200, 1110, 645, 285, "Frame4",
               "Volumen total del tanque, en m3 (resultado, solo informa)."),
    Fila_etiqueta("m3", 1920, 1155, 375, 225, "Frame4"),

    // --- Caudal de entrada ----------------------------------------------------
    Fila_marco("Frame3", "Señal de flujo de entrada", 5790, 3660, 2445, 1020),
    Fila_etiqueta("Promedio", 120, 240, 870, 285, "Frame3"),
    Fila_campo("Flujo_entrada_promedio", "10.00", 1050, 240, 555, 285, "Frame3",
               "Caudal medio que entra al tanque, en m3/s. Es la carga del lazo: la "
               "válvula de salida debe evacuar lo mismo para sostener el nivel."),
    Fila_etiqueta("m3/s", 1665, 450, 555, 225, "Frame3"),
    Fila_etiqueta("Desv. est.", 120, 600, 870, 285, "Frame3"),
    Fila_campo("Sigma_flujo", "2.50", 1050, 600, 540, 285, "Frame3",
               "Desviación estándar del caudal de entrada, en m3/s: cada segundo se "
               "sortea un caudal nuevo alrededor del promedio. 0 lo deja constante."),

    // --- Válvula --------------------------------------------------------------
    Fila_marco("Frame2", "Válvula de control de nivel", 5790, 1860, 3600, 1770),
    Fila_etiqueta("Cv ", 120, 285, 1020, 285, "Frame2"),
    Fila_campo("CV_valvula", "1200", 1200, 285, 555, 285, "Frame2",
               "Coeficiente de la válvula: caudal de salida en m3/s = Cv × "
               "característica × raíz(presión de fondo / densidad). Mayor Cv, más "
               "ganancia del proceso."),
    Fila_etiqueta("DB, %", 120, 615, 1020, 285, "Frame2"),
    Fila_campo("Banda_muerta", "1.00", 1200, 615, 555, 285, "Frame2",
               "Banda muerta de la válvula, en %. Mientras el mando sube la posición "
               "queda esa cantidad por debajo; mientras baja, por encima; con el mando "
               "quieto no hay desfase."),
    Fila_etiqueta("Stiction, %", 120, 975, 1035, 285, "Frame2"),
    Fila_campo("Stiction", "0.00", 1215, 975, 555, 285, "Frame2",
               "Rozamiento estático de la válvula, en %. Si el mando dista de la "
               "posición menos que este valor la válvula no se mueve; se suelta a "
               "saltos cuando la diferencia lo alcanza."),
    Fila_etiqueta("Velocidad, s", 120, 1305, 1020, 285, "Frame2"),
    Fila_campo("Tiempo_de_reaccion", "30.00", 1200, 1305, 525, 285, "Frame2",
               "Tiempo de carrera completa de la válvula, en s: cada segundo avanza a "
               "lo sumo 100 / este valor %. 0 o menos cuenta como 1 s."),
    Fila_etiqueta("Posición válvula, %", 2040, 210, 1500, 255, "Frame2"),
    Fila_campo("Posicion_real_valvula", " ", 2595, 480, 600, 315, "Frame2",
               "Posición real de la válvula, en % (resultado). El caudal de salida del "
               "tic siguiente se calcula con este valor."),
    Fila_opcion("Opcion_igual_porcentaje", "Igual porcentaje", false, 2055, 1035, 1455, 255,
                "Frame2",
                "Característica de igual porcentaje (rangeabilidad 50): el 2 % del caudal "
                "con la válvula cerrada, todo al 100 %. Rige desde el siguiente tic."),
    Fila_opcion("Opcion_lineal", "Lineal", true, 2070, 1350, 1440, 240, "Frame2",
                "Característica lineal: el caudal es proporcional a la posición de la "
                "válvula. Rige desde el siguiente tic."),

    // --- Controlador ----------------------------------------------------------
    Fila_marco("Frame1", "Controlador de nivel", 5775, 0, 3615, 1800),
    Fila_opcion("Opcion_manual", "Manual", true, 135, 225, 1215, 210, "Frame1",
                "Modo manual: la válvula sigue la salida OP que escriba el usuario y la "
                "consigna copia la medición, para pasar a automático sin salto."),
    Fila_opcion("Opcion_auto", "Auto", false, 1245, 255, 795, 195, "Frame1",
                "Modo automático: el PID calcula la salida OP cada segundo a partir de "
                "la consigna y la medición."),
    Fila_etiqueta("Ganancia", 120, 495, 855, 285, "Frame1"),
    Fila_campo("Ganancia", "0.100", 1035, 495, 585, 285, "Frame1",
               "Ganancia proporcional del controlador (sin unidad). Acción inversa: un "
               "nivel sobre la consigna abre la válvula de salida."),
    Fila_etiqueta("TI, min", 120, 780, 840, 285, "Frame1"),
    Fila_campo("Tiempo_integral", "0.100", 1020, 780, 570, 285, "Frame1",
               "Tiempo integral, en min. Menor tiempo, acción integral más fuerte; solo "
               "integra mientras la salida anterior está entre 0 y 100 %."),
    Fila_etiqueta("TD, min", 120, 1095, 840, 285, "Frame1"),
    Fila_campo("Tiempo_derivativo", "0.00", 1020, 1095, 585, 285, "Frame1",
               "Tiempo derivativo, en min. Actúa sobre el cambio del error, así que un "
               "salto de consigna da un golpe en la salida; 0 la anula."),
    Fila_etiqueta("SP, %", 120, 1410, 840, 285, "Frame1"),
    Fila_campo("Setpoint", "50", 1020, 1410, 555, 285, "Frame1",
               "Consigna de nivel, en % de la altura. En manual se sobrescribe con la "
               "medición en cada tic; solo se sostiene en automático."),
    Fila_etiqueta("PV, %", 2100, 210, 615, 285, "Frame1"),
    Fila_campo("PV_controlador", " ", 2775, 210, 600, 285, "Frame1",
               "Nivel medido por el transmisor, en % de la altura (resultado, con ruido "
               "y deriva). Es la entrada del controlador."),
    Fila_etiqueta("OP, %", 2100, 540, 600, 285, "Frame1"),
    Fila_campo("OP_controlador", "50.0", 2760, 540, 585, 285, "Frame1",
               "Salida del controlador, en %: el mando de la válvula. En manual la "
               "escribe el usuario; en automático, el PID."),
    Fila_etiqueta("Dens. (kg/m3)", 1650, 930, 1110, 345, "Frame1"),
    Fila_campo("Densidad", "1000", 2790, 930, 585, 345, "Frame1",
               "Densidad del líquido, en kg/m3. La presión de fondo crece con ella, pero "
               "el caudal usa presión / densidad y solo depende del nivel. Con 0 la "
               "válvula no deja pasar caudal."),

    // --- Fuera de los marcos --------------------------------------------------
    Fila_campo("Flujo_entrada", " ", 150, 345, 660, 300, {},
               "Caudal de entrada sorteado en el último segundo, en m3/s (resultado)."),
    Fila_etiqueta("m3/s", 900, 375, 495, 225),
    Fila_etiqueta("Ruido %", 4605, 1635, 690, 210),
    Fila_campo("Ruido_nivel", " 1.00", 4605, 1845, 690, 285, {},
               "Ruido del transmisor de nivel, en % de la altura: ancho total de un "
               "error uniforme sumado a cada medición."),
    Fila_etiqueta("Deriva %", 4605, 2145, 690, 210),
    Fila_campo("Deriva_nivel", " 1.00", 4620, 2355, 690, 285, {},
               "Deriva del transmisor, en %: cada segundo la medición se multiplica por "
               "un factor al azar alrededor de 1, de ancho igual a este porcentaje de "
               "la altura en m (1 % y 10 m: entre 0,95 y 1,05)."),
    Fila_etiqueta("P. fondo", 1350, 3300, 705, 255),
    Fila_campo("Presion_fondo", " ", 2115, 3285, 510, 285, {},
               "Presión hidrostática en el fondo del tanque, en kgf/cm2 (resultado): "
               "empuja el caudal a través de la válvula."),
    Fila_etiqueta("kgf/cm2", 2790, 3315, 735, 255),
    Fila_campo("Flujo_salida", " ", 4440, 3300, 690, 285, {},
               "Caudal que sale por la válvula, en m3/s (resultado)."),
    Fila_etiqueta("m3/s", 5250, 3345, 495, 225),
    Fila_etiqueta("Altura, %", 1320, 3630, 735, 285),
    Fila_campo("Elevacion_liquido", " ", 2115, 3630, 510, 285, {},
               "Nivel medido, en % de la altura (resultado, igual que PV)."),
    Fila_etiqueta("Tiempo, s", 1245, 3945, 825, 285),
    Fila_campo("tiempo", " ", 2130, 3975, 495, 285, {},
               "Tiempo simulado de la corrida, en s (resultado): un segundo por tic."),
    Fila_etiqueta("Velocidad simulación", 2880, 3690, 1530, 255),
    Fila_campo("Tiempo_simulacion", "1000", 4470, 3675, 570, 285, {},
               "Milisegundos reales por segundo simulado; RUN lo aplica a los dos "
               "temporizadores. 0 detiene la simulación."),
    Fila_etiqueta("ms", 5175, 3705, 330, 225),
    Fila_etiqueta("Duración corrida, s", 2820, 4080, 1605, 255),
    Fila_campo("Limite_tiempo", "300", 4485, 4050, 570, 285, {},
               "Duración de la corrida, en s simulados; fija también la escala de tiempo "
               "del gráfico. Se toma en la inicialización (RESET)."),

    // --- Marcha ---------------------------------------------------------------
    Fila_boton("RUN", "RUN", 8280, 3765, 1020, 270),
    Fila_boton("RESET", "RESET", 8280, 4095, 990, 255),
    Fila_boton("PAUSA", "PAUSA", 8295, 4395, 990, 240),
    // Timer1 antes que Timer2: a igual vencimiento se entrega primero.
    Fila_temporizador("Timer1", 105),
    Fila_temporizador("Timer2", 120),

    // --- Gráfico de tendencia -------------------------------------------------
    Fila_etiqueta("Nivel = negro; Posición válvula = rojo; SP = azul", 225, 4410, 5000, 255),
    Fila_superficie("Grafico", 780, 4725, 8500, 1957, comun::Blanco),
    Fila_etiqueta("100%", 165, 4740, 465, 195),
    Fila_etiqueta("50%", 255, 5580, 375, 195),
    Fila_etiqueta("0 %", 225, 6450, 375, 195),

    // --- Tanque dibujado: la sombra tapa la parte vacía de la columna ---------
    Fila_figura("Columna_de_nivel", Forma::Rectangulo, 1410, 780, 1620, 2445, Cian, Cian),
    Fila_figura("Sombra", Forma::Rectangulo, 1365, 765, 1695, 2445, Gris, comun::Blanco, {}, true),

    // --- Esquema del proceso ----------------------------------------------------
    // Paredes y fondo del tanque.
    Fila_linea("Line1", 1350, 615, 1350, 3210),
    Fila_linea("Line2", 1395, 3195, 3105, 3195),
    Fila_linea("Line3", 3060, 630, 3060, 3225),
    // Tubería de entrada y de salida.
    Fila_linea("Line4", 405, 105, 1860, 105),
    Fila_linea("Line5", 1860, 120, 1860, 555),
    Fila_linea("Line6", 3120, 3075, 5160, 3075),
    // Cuerpo de la válvula, actuador y vástago.
    Fila_linea("Line7", 4065, 2925, 4065, 3225),
    Fila_linea("Line8", 4050, 2925, 4350, 3210),
    Fila_linea("Line9", 4335, 2925, 4335, 3225),
    Fila_linea("Line10", 4065, 3195, 4350, 2880),
    Fila_figura("Shape1", Forma::Ovalo, 4005, 2550, 375, 210, comun::Transparente, comun::Negro),
    Fila_linea("Line11", 4200, 2745, 4200, 3060),
    // Transmisor de nivel con su toma, y controlador.
    Fila_figura("Shape3", Forma::Circulo, 3315, 2205, 450, 465, comun::Transparente, comun::Negro),
    Fila_etiqueta("  LT", 3390, 2325, 330, 195),
    Fila_linea("Line12", 3120, 2430, 3300, 2430),
    Fila_figura("Shape2", Forma::Circulo, 3945, 1620, 510, 480, comun::Transparente, comun::Negro),
    Fila_etiqueta(" LIC", 4020, 1740, 390, 195),
    // Señales: transmisor al controlador y controlador a la válvula.
    Fila_linea("Line13", 3525, 2205, 3525, 1830),
    Fila_linea("Line14", 3555, 1830, 3960, 1830),
    Fila_linea("Line15", 4155, 2115, 4155, 2520),
    Fila_etiqueta("LCV", 4410, 2790, 375, 195),
    Fila_etiqueta("f.c.", 4035, 3255, 330, 195),
};

}  // namespace

// The table is private to this source file, so other code reaches it through this function. The
// span takes its length from the array, so adding or removing a row needs no count to be updated,
// and it keeps the row order, which matters for the two timers. Descriptor_nivel stores the
// function itself and does not call it: the descriptor is constexpr and this function is not, so a
// call there would not compile. Control names are matched by spelling: renaming PV_controlador,
// for example, also means changing the trend column and the pv entry of the control loop in the
// descriptor.
std::span<const comun::Declaracion> Controles_nivel() { return Tabla; }

}  // namespace nivel
