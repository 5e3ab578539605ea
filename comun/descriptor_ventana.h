// Descriptor de una ventana del simulador: la ficha de una planta. Todo lo
// que el programa, el guion, las prácticas, la exportación y la interfaz
// necesitan saber de una ventana sin cargarla está aquí, declarado una vez en
// la carpeta de la ventana como una tabla constexpr: sus nombres, su tabla de
// controles, cómo se crea, cuál temporizador es su tic de proceso, qué traza
// su tendencia, qué campos guarda una práctica, sus lazos de control y los
// indicadores que los resumen. Nada de esto enlaza una biblioteca gráfica.
//
// Los controles y los números del registro de estado se nombran como en la
// tabla y en "estado": el descriptor no guarda punteros a una ventana viva,
// así que vale para cualquier ventana de su clase, cargada o no.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "comun/declaracion.h"

namespace comun {

class Generador;
class Registro_dibujos;
class Reloj;
class Ventana;

// De dónde sale un número de la ventana: el que muestra un campo de la tabla
// o uno del registro de estado, por su nombre en "estado".
struct Fuente_numero {
    enum class Origen { Ninguno, Campo, Estado };
    Origen origen = Origen::Ninguno;
    std::string_view nombre;

    constexpr bool hay() const { return origen != Origen::Ninguno; }
};

constexpr Fuente_numero Del_campo(std::string_view nombre) {
    return {Fuente_numero::Origen::Campo, nombre};
}
constexpr Fuente_numero Del_estado(std::string_view nombre) {
    return {Fuente_numero::Origen::Estado, nombre};
}

// Eje del gráfico de análisis contra el que se traza una columna de la
// tendencia: las columnas de un mismo eje comparten escala y unidad. El
// tiempo es la abscisa.
enum class Eje_tendencia {
    Tiempo,       // s
    Porcentaje,   // nivel, válvula, consigna y salidas de controlador, %
    pH,           // escala de pH
    Caudal_l_s,   // l/s
    Caudal_m3_s,  // m3/s
};

// Una columna de la tendencia: lo que se anota tras cada tic de proceso y se
// exporta como CSV con la cabecera "nombre (unidad)".
struct Columna_tendencia {
    std::string_view nombre;  // "Nivel PV"
    std::string_view unidad;  // "%"
    Fuente_numero fuente;
    Eje_tendencia eje = Eje_tendencia::Porcentaje;
    std::uint32_t color = Negro;  // 0x00BBGGRR; el del gráfico de la ventana si lo traza
};

// Sentido de la ley de un controlador, con error = consigna − medición (en %):
// Inversa, salida = bias − Kc × (suma PID del error), así que una medición
// alta sube la salida (un nivel alto abre la válvula de salida); Directa,
// salida = bias + Kc × (suma PID del error).
enum class Accion_control { Inversa, Directa };

// Opciones de la tabla que ponen el lazo en cada modo; vacía si no lo tiene.
struct Modos_lazo {
    std::string_view manual;
    std::string_view automatico;
    std::string_view cascada;
};

// Cómo se mide la respuesta de un lazo a un cambio de su consigna
// (sobreimpulso, tiempo de asentamiento y oscilación sostenida,
// app/nucleo/indicadores/respuesta_consigna.h): sobre la variable verdadera del lazo
// donde la planta la tiene (el nivel del tanque y no su transmisor), con un
// promedio centrado corto si una carga sorteada la mueve cada segundo, y con
// una banda que nunca pasa de la mitad del cambio.
struct Respuesta_lazo {
    // La variable verdadera; sin ella, la PV del lazo. Con escala, en % de
    // ella (el nivel en m sobre la altura del tanque, en % como la PV).
    Fuente_numero verdadera;
    Fuente_numero escala;
    int suavizado = 1;    // ventana del promedio centrado, muestras (impar); 1: tal cual
    double banda = 5.0;   // semiancho máximo de la banda, % del rango de la PV
};

// Un lazo de control de la planta.
struct Lazo_control {
    std::string_view nombre;  // corto, para guiones y herramientas: "nivel", "flujo", "ph"
    std::string_view titulo;  // para mostrar
    // La variable que el lazo controla tal como la cuentan sus indicadores.
    Fuente_numero pv;
    std::string_view sp;  // campo de la consigna, en unidades de la PV
    std::string_view op;  // campo de la salida del controlador, %
    // Parámetros de la ley: ganancia (% por %), tiempos integral y derivativo (min).
    std::string_view kc, ti, td;
    Modos_lazo modos;
    Accion_control accion = Accion_control::Directa;
    std::string_view unidad_pv;  // "%", "pH", "l/s"
    std::string_view unidad_op;  // "%"
    // Rango con el que el controlador pasa la PV y la consigna a %:
    // (x − mínimo) × 100 / (máximo − mínimo). Vacíos si la PV ya está en %.
    std::string_view minimo_pv, maximo_pv;
    // Campo de la carga principal del lazo, para un escalón de carga; vacío si
    // ningún campo perturba el lazo por sí solo.
    std::string_view carga;
    // Campo de la posición de la válvula que mueve el lazo (%); vacío si no la mueve él.
    std::string_view valvula;
    Respuesta_lazo respuesta;
};

// Qué mide un indicador del lazo a lo largo de una corrida.
enum class Medida_indicador {
    Error_absoluto,       // suma de |SP − PV| × 1 s
    Error_cuadratico,     // suma de (SP − PV)² × 1 s
    Recorrido_valvula,    // suma de |posición − posición anterior|, %
    Inversiones_valvula,  // cambios de sentido de la válvula
    // Respuesta al último cambio de consigna (Respuesta_lazo del lazo):
    Sobreimpulso,         // mayor paso de la consigna, % del cambio
    Tiempo_asentamiento,  // s hasta quedar dentro de la banda
};

// Un indicador del lazo, en el orden en que se muestra.
struct Indicador_lazo {
    std::string_view nombre;       // en la salida del guion, p. ej. "IAE"
    Medida_indicador medida;
    std::string_view lazo;         // nombre del lazo cuya PV, SP o válvula mide
    std::string_view unidad;       // para mostrar, p. ej. "% · s"
    std::string_view descripcion;  // para mostrar, en una línea
    // Para mostrar en tablas y leyendas, corta ("Recorrido de la válvula");
    // vacía, la del nombre (Etiqueta_indicador).
    std::string_view etiqueta = {};
};

// La etiqueta del indicador o, si no tiene, su nombre con espacios.
std::string Etiqueta_indicador(const Indicador_lazo& i);

// Un botón que cierra la corrida en curso y empieza otra (borra el gráfico),
// y cómo se llama ese cierre. La activación ("activacion") y el cierre de la
// ventana ("cierre") lo hacen en todas.
struct Cierre_corrida {
    std::string_view boton;
    std::string_view como;  // "reset", "cls"
};

// Crea la ventana con sus textos por omisión y sus temporizadores contando.
using Fabrica_ventana = std::unique_ptr<Ventana> (*)(Reloj& reloj, Generador& generador,
                                                     const Registro_dibujos* registro);

// La fábrica de una ventana que se construye con (reloj, generador, registro).
template <class Clase_ventana>
std::unique_ptr<Ventana> Crear_ventana(Reloj& reloj, Generador& generador,
                                       const Registro_dibujos* registro) {
    return std::make_unique<Clase_ventana>(reloj, generador, registro);
}

struct Descriptor_ventana {
    std::string_view nombre_en_guion;  // "nivel": orden "ventana" y prácticas
    std::string_view nombre;           // "Ventana_nivel": prefijo de "mostrar" y "estado"
    std::string_view titulo;           // título de la ventana
    std::string_view titulo_menu;      // entrada del menú "Ventana"
    std::string_view descripcion;      // qué es la planta, para "Acerca de"
    int ancho = 0, alto = 0;           // tamaño de diseño, twips
    // Tabla de controles, para validar sin cargar la ventana.
    std::span<const Declaracion> (*tabla)() = nullptr;
    Fabrica_ventana crear = nullptr;
    // Temporizador cuyo manejador es un segundo simulado: tras él se anotan la
    // tendencia y los indicadores.
    std::string_view tic_proceso;
    // Superficie del gráfico de tendencia: sus borrados empiezan corridas.
    std::string_view grafico;
    std::span<const Columna_tendencia> tendencia;
    // Campos que teclea el usuario y guarda una práctica (también los que la
    // simulación sobrescribe en algún modo, como la consigna en manual). Los
    // de resultados no se guardan: la simulación los escribe en cada tic.
    std::span<const std::string_view> entradas;
    std::span<const Lazo_control> lazos;
    std::span<const Indicador_lazo> indicadores;
    std::span<const Cierre_corrida> cierres;
    // Campo del tiempo que dura una corrida (s), que rige desde el RESET; vacío
    // si la ventana no lo tiene. Las pruebas sobre copias lo alargan a lo que
    // necesitan (app/nucleo/barrido/protocolo.h).
    std::string_view campo_limite;
};

// Fila de la tabla con ese nombre, o nullptr (las etiquetas sin nombre no son controles).
const Declaracion* Buscar_en_tabla(const Descriptor_ventana& d, std::string_view nombre);

// Qué es el campo, para tablas y mensajes, que no muestran el nombre de
// guion: el comienzo de su ayuda, hasta la primera coma, punto o paréntesis
// ("Tiempo integral del esclavo"); sin ayuda, la etiqueta que tiene a su
// izquierda a la misma altura o justo encima, en el mismo marco ("OP, %");
// sin ninguna cerca, el nombre con espacios en lugar de '_'.
std::string Rotulo_de_campo(const Descriptor_ventana& d, std::string_view nombre);

// true si el campo es de entrada: lo guarda una práctica.
bool Es_campo_de_entrada(const Descriptor_ventana& d, std::string_view nombre);

// El lazo con ese nombre, o nullptr.
const Lazo_control* Buscar_lazo(const Descriptor_ventana& d, std::string_view nombre);

}  // namespace comun
