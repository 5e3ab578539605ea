/*
 * Reads a script line by line and carries out each order on the host it is given. Ejecutar_lineas
 * feeds lines to one Ejecutor_guion, which splits off the first word, finds the order in the table
 * and calls its orden_ method; these read their arguments through the leer_ helpers. A false
 * return means the line failed, with the reason in error_, and ends the script. Printed text
 * gathers in a shared buffer that is flushed after each order, ahead of any error message. In
 * checking mode, orders other than ventana stop once their arguments are accepted.
 */
#include "app/nucleo/guion/ejecutor.h"

#include <charconv>
#include <ostream>
#include <utility>
#include <vector>

#include "app/figuras/formato.h"
#include "app/nucleo/archivos/codigos_salida.h"
#include "app/nucleo/asistente/memoria.h"
#include "app/nucleo/archivos/nombre_archivo.h"
#include "app/nucleo/guion/ordenes.h"
#include "app/nucleo/guion/ordenes_control.h"
#include "app/nucleo/guion/progreso.h"
#include "app/nucleo/guion/salida_corridas.h"
#include "app/nucleo/guion/salida_indicadores.h"
#include "comun/controles.h"

namespace app {
namespace {

std::string Citar(std::string_view palabra) { return Palabra_para_mensaje(palabra); }

// La opción de "informe" que dibuja cada corrida desde su comienzo.
constexpr std::string_view Nombre_desde_su_comienzo = "desde_su_comienzo";

}  // namespace

Ejecutor_guion::Ejecutor_guion(Anfitrion_guion& anfitrion, Salida_guion& salida,
                               const Opciones_guion& opciones)
    : anfitrion_(anfitrion), salida_(salida), opciones_(opciones) {}

// The callback that dibujos si installs captures this, and the registry belongs to the host, which
// has to outlive the executor; it is cleared so later drawings do not call into a destroyed
// object.
Ejecutor_guion::~Ejecutor_guion() { anfitrion_.registro_dibujos().salida = nullptr; }

// Returns false so that callers can store the reason and leave in one statement, return
// fallar(...).
bool Ejecutor_guion::fallar(std::string mensaje) {
    error_ = std::move(mensaje);
    return false;
}

bool Ejecutor_guion::cancelar() {
    // The flag lets Ejecutar_lineas tell a cancelled run from a bad line, as both arrive as false.
    cancelado_ = true;
    return fallar("corrida cancelada");
}

bool Ejecutor_guion::ejecutar(std::string_view linea) {
    if (pedido_cancelar()) return cancelar();
    Palabras_guion palabras(linea);
    switch (palabras.siguiente(palabra_)) {
        case Lectura::Fin: return true;  // línea en blanco o comentario
        case Lectura::Error: return fallar(palabras.error());
        case Lectura::Palabra: break;
    }
    if (palabra_.entre_comillas) return fallar("se esperaba una orden, no un texto entre comillas");
    const Orden_guion* orden = Buscar_orden_guion(palabra_.suelta);
    if (orden == nullptr) return fallar("orden desconocida: " + Citar(palabra_.suelta));
    switch (orden->orden) {
        case Orden::Ventana: return orden_ventana(palabras);
        case Orden::Escribir: return orden_escribir(palabras, Como_escribir::Exacto);
        case Orden::Teclear: return orden_escribir(palabras, Como_escribir::Tecleado);
        case Orden::Clic: return orden_clic(palabras);
        case Orden::Esperar: return orden_esperar(palabras);
        case Orden::Tic: return orden_tic(palabras);
        case Orden::Mostrar: return orden_mostrar(palabras);
        case Orden::Estado: return orden_estado(palabras);
        case Orden::Dibujos: return orden_dibujos(palabras);
        case Orden::Indicadores: return orden_indicadores(palabras);
        case Orden::Exportar: return orden_exportar(palabras);
        case Orden::Grafico: return orden_grafico(palabras);
        case Orden::Identificar: return orden_identificar(palabras);
        case Orden::Sintonizar: return orden_sintonizar(palabras);
        case Orden::Modelo: return orden_modelo(palabras);
        case Orden::Corridas: return orden_corridas(palabras);
        case Orden::Informe: return orden_informe(palabras);
    }
    return fallar("orden desconocida: " + Citar(palabra_.suelta));
}

// --- Argumentos ---------------------------------------------------------------

bool Ejecutor_guion::leer_palabra(Palabras_guion& palabras, std::string_view que,
                                  std::string_view& palabra) {
    switch (palabras.siguiente(palabra_)) {
        case Lectura::Fin: return fallar("falta " + std::string(que));
        case Lectura::Error: return fallar(palabras.error());
        case Lectura::Palabra: break;
    }
    if (palabra_.entre_comillas)
        return fallar("se esperaba " + std::string(que) + ", no un texto entre comillas");
    // orden_ventana and orden_dibujos use this view after fin_de_linea has overwritten palabra_,
    // so it has to point into the line and not into storage of palabra_.
    palabra = palabra_.suelta;
    return true;
}

bool Ejecutor_guion::leer_texto(Palabras_guion& palabras, std::string& texto) {
    switch (palabras.siguiente(palabra_)) {
        case Lectura::Fin: return fallar("falta el texto entre comillas");
        case Lectura::Error: return fallar(palabras.error());
        case Lectura::Palabra: break;
    }
    if (!palabra_.entre_comillas)
        return fallar("el texto va entre comillas: " + Citar(palabra_.suelta));
    // Swapping hands over the text without copying it; palabra_ is left with the old contents of
    // texto, which nothing here reads.
    texto.swap(palabra_.texto);
    return true;
}

bool Ejecutor_guion::leer_numero(Palabras_guion& palabras, std::string_view que,
                                 std::int64_t& numero, bool& hay) {
    // A missing number is not an error here: hay stays false and the caller decides. tic falls
    // back to 1, while esperar rejects the line. It also tells a missing number from a written 0.
    hay = false;
    switch (palabras.siguiente(palabra_)) {
        case Lectura::Fin: return true;
        case Lectura::Error: return fallar(palabras.error());
        case Lectura::Palabra: break;
    }
    if (palabra_.entre_comillas)
        return fallar("se esperaba " + std::string(que) + ", no un texto entre comillas");
    if (!Leer_numero_guion(palabra_.suelta, numero))
        return fallar("número no válido: " + Citar(palabra_.suelta) +
                      " (solo cifras decimales, hasta 9223372036854775807)");
    hay = true;
    return true;
}

bool Ejecutor_guion::fin_de_linea(Palabras_guion& palabras) {
    switch (palabras.siguiente(palabra_)) {
        case Lectura::Fin: return true;
        case Lectura::Error: return fallar(palabras.error());
        case Lectura::Palabra: break;
    }
    if (palabra_.entre_comillas) return fallar("sobra un texto entre comillas");
    return fallar("sobra un argumento: " + Citar(palabra_.suelta));
}

bool Ejecutor_guion::leer_control(Palabras_guion& palabras, comun::Control*& control) {
    std::string_view nombre;
    if (!leer_palabra(palabras, "el nombre del control", nombre)) return false;
    // Buscar_control puts its reason straight into error_, so null is returned as failure without
    // going through fallar. The search covers the active window, so whether a name is valid
    // depends on the last ventana order.
    control = Buscar_control(anfitrion_.activa(), nombre, error_);
    return control != nullptr;
}

// --- Órdenes ------------------------------------------------------------------
// Cada orden lee la línea entera antes de actuar: una línea mal formada no
// hace nada.

bool Ejecutor_guion::orden_ventana(Palabras_guion& palabras) {
    std::string_view nombre;
    if (!leer_palabra(palabras, "el nombre de la ventana", nombre)) return false;
    if (!fin_de_linea(palabras)) return false;
    // Carried out in checking mode too: the lines that follow look up their controls in the active
    // window, so without the change they would be checked against the previous one.
    if (!anfitrion_.activar(nombre)) return fallar(Ventana_desconocida(nombre));
    return true;
}

bool Ejecutor_guion::orden_escribir(Palabras_guion& palabras, Como_escribir como) {
    comun::Control* control = nullptr;
    if (!leer_control(palabras, control)) return false;
    comun::Campo* campo = Como_campo(*control, error_);
    if (campo == nullptr) return false;
    std::string texto;
    if (!leer_texto(palabras, texto)) return false;
    if (!fin_de_linea(palabras)) return false;
    if (solo_comprobar()) return true;
    if (como == Como_escribir::Tecleado) campo->teclear(texto);
    else campo->fijar_texto(texto);
    return true;
}

bool Ejecutor_guion::orden_clic(Palabras_guion& palabras) {
    comun::Control* control = nullptr;
    if (!leer_control(palabras, control)) return false;
    if (!Es_pulsable(*control, error_)) return false;
    if (!fin_de_linea(palabras)) return false;
    if (solo_comprobar()) return true;
    Pulsar(*control);
    return true;
}

bool Ejecutor_guion::orden_esperar(Palabras_guion& palabras) {
    std::int64_t ms = 0;
    bool hay = false;
    if (!leer_numero(palabras, "el número de milisegundos", ms, hay)) return false;
    if (!hay) return fallar("falta el número de milisegundos");
    if (!fin_de_linea(palabras)) return false;
    if (solo_comprobar()) return true;
    comun::Reloj& reloj = anfitrion_.reloj();
    const std::int64_t hasta = Instante_de_espera(reloj, ms);
    Progreso_guion* const progreso = opciones_.progreso;
    // With nobody to inform and no cancel to watch, the loop is skipped and avanzar_hasta makes
    // the whole trip in one call.
    if (progreso != nullptr || opciones_.cancelar != nullptr) {
        // El mismo recorrido que avanzar_hasta, tic por tic: entre dos tics se
        // mira si se pidió cancelar y, cada 4096, se informa el avance. La
        // última llamada ya no entrega nada; avanzar_hasta solo lleva el reloj
        // hasta el instante pedido.
        for (std::uint32_t tics = 1; reloj.entregar_siguiente(hasta); ++tics) {
            // Cancelling leaves the clock at the last tic delivered, without the final advance to
            // hasta.
            if (pedido_cancelar()) return cancelar();
            // tics starts at 1, so the first report comes after tic 4096. Its wrap at 2^32 keeps
            // the spacing, since that is a multiple of 4096.
            if (progreso != nullptr && tics % 4096 == 0) progreso->tiempo(reloj.ahora());
        }
    }
    reloj.avanzar_hasta(hasta);
    return true;
}

bool Ejecutor_guion::orden_tic(Palabras_guion& palabras) {
    comun::Control* control = nullptr;
    if (!leer_control(palabras, control)) return false;
    comun::Temporizador* temporizador = Como_temporizador(*control, error_);
    if (temporizador == nullptr) return false;
    std::int64_t veces = 1;
    bool hay = false;
    if (!leer_numero(palabras, "el número de tics", veces, hay)) return false;
    // Tested only when written, since the default of 1 needs no check. A rejected count fails with
    // the reason already in error_.
    if (hay && !Tics_validos(veces, error_)) return false;
    if (!fin_de_linea(palabras)) return false;
    if (solo_comprobar()) return true;
    // Como Correr_tics, tic por tic para mirar entre dos si se pidió cancelar.
    if (!temporizador->al_vencer) return true;
    for (std::int64_t i = 0; i < veces; ++i) {
        if (pedido_cancelar()) return cancelar();
        // Calls the handler directly, not through the clock as esperar does, so the tics do not
        // wait for an interval to pass.
        temporizador->al_vencer();
        // i counts from 0: after the call with i = 4095, i + 1 is 4096 and the first report goes
        // out.
        if (opciones_.progreso != nullptr && (i + 1) % 4096 == 0)
            opciones_.progreso->tiempo(anfitrion_.reloj().ahora());
    }
    return true;
}

bool Ejecutor_guion::orden_mostrar(Palabras_guion& palabras) {
    if (!fin_de_linea(palabras)) return false;
    if (solo_comprobar()) return true;
    const comun::Ventana& ventana = anfitrion_.activa();
    Agregar_controles(ventana, listado_.orden(ventana), salida_);
    return true;
}

bool Ejecutor_guion::orden_estado(Palabras_guion& palabras) {
    if (!fin_de_linea(palabras)) return false;
    if (solo_comprobar()) return true;
    Agregar_estado(anfitrion_.activa(), salida_);
    return true;
}

bool Ejecutor_guion::orden_dibujos(Palabras_guion& palabras) {
    std::string_view valor;
    if (!leer_palabra(palabras, "si o no", valor)) return false;
    if (valor != "si" && valor != "no") return fallar("se esperaba si o no: " + Citar(valor));
    if (!fin_de_linea(palabras)) return false;
    if (solo_comprobar()) return true;
    comun::Registro_dibujos& registro = anfitrion_.registro_dibujos();
    if (valor == "si") {
        // Drawings made by later orders are written into the same buffer as their other output,
        // one per line, until dibujos no or the destructor removes the callback.
        registro.salida = [this](std::string_view linea) {
            salida_.agregar(linea);
            salida_.agregar('\n');
        };
    } else {
        registro.salida = nullptr;
    }
    return true;
}

bool Ejecutor_guion::orden_indicadores(Palabras_guion& palabras) {
    if (!fin_de_linea(palabras)) return false;
    if (solo_comprobar()) return true;
    // A host with no indicators returns null; the order then prints nothing and still succeeds.
    if (const Indicadores_lazo* indicadores = anfitrion_.indicadores())
        Agregar_indicadores(anfitrion_.activa(), *indicadores, salida_);
    return true;
}

// For orders whose file name is the last thing on the line. The name is judged after the end of
// line, so an extra argument is reported ahead of an unacceptable name.
bool Ejecutor_guion::leer_nombre_archivo(Palabras_guion& palabras, std::string& ruta) {
    if (!leer_texto(palabras, ruta) || !fin_de_linea(palabras)) return false;
    return nombre_aceptable(ruta);
}

bool Ejecutor_guion::nombre_aceptable(const std::string& ruta) {
    std::string motivo;
    if (!Nombre_archivo_aceptable(ruta, motivo)) return fallar(std::move(motivo));
    return true;
}

bool Ejecutor_guion::orden_exportar(Palabras_guion& palabras) {
    std::string ruta, error;
    if (!leer_texto(palabras, ruta)) return false;
    // Después del nombre, a lo sumo el dialecto de planilla.
    Dialecto_csv dialecto = Dialecto_csv::Coma;
    // With exportar "a.csv" the dialect stays Coma; exportar "a.csv" punto_y_coma switches it; any
    // other word, or anything after that one, fails the line before a file is written.
    switch (palabras.siguiente(palabra_)) {
        case Lectura::Fin: break;
        case Lectura::Error: return fallar(palabras.error());
        case Lectura::Palabra:
            if (palabra_.entre_comillas) return fallar("sobra un texto entre comillas");
            if (palabra_.suelta != Nombre_punto_y_coma)
                return fallar("se esperaba punto_y_coma o el final de la línea: " +
                              Citar(palabra_.suelta));
            dialecto = Dialecto_csv::Punto_y_coma;
            if (!fin_de_linea(palabras)) return false;
            break;
    }
    if (!nombre_aceptable(ruta)) return false;
    if (solo_comprobar()) return true;
    if (!anfitrion_.exportar_tendencia(ruta, dialecto, error)) return fallar(error);
    return true;
}

bool Ejecutor_guion::orden_grafico(Palabras_guion& palabras) {
    std::string ruta, error;
    if (!leer_nombre_archivo(palabras, ruta)) return false;
    if (solo_comprobar()) return true;
    if (!anfitrion_.guardar_grafico(ruta, error)) return fallar(error);
    return true;
}

bool Ejecutor_guion::orden_corridas(Palabras_guion& palabras) {
    if (!fin_de_linea(palabras)) return false;
    if (solo_comprobar()) return true;
    if (const Archivo_corridas* archivo = anfitrion_.archivo_corridas()) Agregar_corridas(*archivo, salida_);
    return true;
}

bool Ejecutor_guion::orden_informe(Palabras_guion& palabras) {
    std::string ruta, error;
    if (!leer_texto(palabras, ruta)) return false;
    // Tras el nombre, desde_su_comienzo (si va) y los números de las corridas.
    std::vector<std::uint64_t> corridas;
    bool desde_su_comienzo = false;
    // Inside the switch, continue moves on to the next word, while break leaves just the switch
    // and reaches the break below that ends the loop. primera holds for the first word after the
    // name. So informe "a" desde_su_comienzo 2 5 gives corridas {2, 5}, and informe "a" 2
    // desde_su_comienzo fails.
    for (bool primera = true;; primera = false) {
        switch (palabras.siguiente(palabra_)) {
            case Lectura::Fin: break;
            case Lectura::Error: return fallar(palabras.error());
            case Lectura::Palabra:
                if (palabra_.entre_comillas)
                    return fallar("se esperaba el número de una corrida, no un texto entre comillas");
                if (palabra_.suelta == Nombre_desde_su_comienzo) {
                    if (!primera)
                        return fallar(std::string(Nombre_desde_su_comienzo) +
                                      " va antes de los números de las corridas");
                    desde_su_comienzo = true;
                    continue;
                }
                std::int64_t numero = 0;
                if (!Leer_numero_guion(palabra_.suelta, numero))
                    return fallar("número no válido: " + Citar(palabra_.suelta) +
                                  " (solo cifras decimales, hasta 9223372036854775807)");
                // Kept in the order written, duplicates included. With no numbers the list goes to
                // the host empty, and the host decides what that means.
                corridas.push_back(std::uint64_t(numero));
                continue;
        }
        break;
    }
    if (!nombre_aceptable(ruta)) return false;
    // Sin correr no hay corridas que buscar: solo se comprueba la extensión.
    if (solo_comprobar()) {
        // Catches an unusable extension before any run; formato is needed by the call and then
        // dropped.
        figuras::Formato formato;
        if (!figuras::Formato_de_ruta(ruta, formato, error)) return fallar(error);
        return true;
    }
    if (!anfitrion_.informe(ruta, corridas, desde_su_comienzo, error)) return fallar(error);
    return true;
}

// Answer of a host that does not override the method: the text becomes the error of the line. The
// two methods below work the same way.
bool Anfitrion_guion::informe(const std::string&, std::span<const std::uint64_t>, bool, std::string& error) {
    error = "esta ventana no hace informes";
    return false;
}

bool Anfitrion_guion::exportar_tendencia(const std::string&, Dialecto_csv, std::string& error) {
    error = "esta ventana no exporta su tendencia";
    return false;
}

bool Anfitrion_guion::guardar_grafico(const std::string&, std::string& error) {
    error = "esta ventana no guarda su gráfico";
    return false;
}

// --- Guion completo -----------------------------------------------------------

namespace {

// Takes a pass of its own over the text, with the same Lineas_guion as the run so that the total
// matches the lines it will go through.
std::size_t Contar_lineas(std::string_view contenido) {
    std::size_t lineas = 0;
    Lineas_guion recorrido(contenido);
    for (std::string_view linea; recorrido.siguiente(linea);) ++lineas;
    return lineas;
}

}  // namespace

int Ejecutar_lineas(std::string_view contenido, Anfitrion_guion& anfitrion, std::ostream& salida,
                    std::ostream& errores, const Opciones_guion& opciones) {
    // The buffer is declared before the executor, which writes to it, so it is destroyed after it.
    Salida_guion bufer(salida);
    Ejecutor_guion ejecutor(anfitrion, bufer, opciones);
    Progreso_guion* const progreso = opciones.progreso;
    if (progreso != nullptr) progreso->empezar(Contar_lineas(contenido));
    Lineas_guion lineas(contenido);
    std::string_view linea;
    while (lineas.siguiente(linea)) {
        // Reported before the line runs, so during a long esperar the progress already shows the
        // current line.
        if (progreso != nullptr) progreso->linea(lineas.numero(), anfitrion.reloj().ahora());
        const bool bien = ejecutor.ejecutar(linea);
        // Lo que imprimió la orden va a la salida al terminarla (una escritura
        // por orden, no por línea impresa): una salida que ya no escribe
        // (disco lleno, descriptor cerrado, tubería cerrada) corta la corrida
        // en la orden que lo nota, antes de que la siguiente escriba un
        // archivo o simule para nadie.
        if (bien) bufer.volcar();
        // Tested ahead of bien, so an output that had already failed wins over a bad line and no
        // error text is written.
        if (!salida) {
            if (progreso != nullptr) progreso->borrar();
            return Codigo_fallo_salida;
        }
        if (bien) continue;
        // Lo impreso antes de la línea mala queda impreso, y antes que el error.
        bufer.volcar();
        if (progreso != nullptr) progreso->borrar();
        // A cancelled run has its own code and writes no message to errores.
        if (ejecutor.cancelado()) return Guion_cancelado;
        char numero[24];
        const auto r = std::to_chars(numero, numero + sizeof numero, lineas.numero());
        std::string mensaje = "guion:";
        mensaje.append(numero, r.ptr);
        mensaje += ": ";
        mensaje += ejecutor.error();
        mensaje += '\n';
        errores.write(mensaje.data(), std::streamsize(mensaje.size()));
        errores.flush();
        // The flush of the bad line may itself have failed, and that code then takes the place of
        // Codigo_uso.
        return salida ? Codigo_uso : Codigo_fallo_salida;
    }
    bufer.volcar();
    if (progreso != nullptr) progreso->borrar();
    // Reached when no line failed; a final flush that breaks the output still turns success into
    // Codigo_fallo_salida.
    return salida ? Codigo_bien : Codigo_fallo_salida;
}

}  // namespace app
