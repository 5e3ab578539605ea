/*
 * Turns the loaded windows' parameters into lines of text and reads such lines back. Saving builds
 * the whole text before the file is written. Opening goes in stages: the file is read within its
 * size limits, each line becomes an Orden_practica checked against the control tables, and the
 * program is touched only once the full list is accepted. The window named by one line governs
 * those after it, so line order matters both when writing and when reading. The orders point to
 * window descriptors without owning them, so these must outlive the list.
 */
#include "app/nucleo/practicas/practica.h"

#include <charconv>

#include "app/nucleo/archivos/escritor_seguro.h"
#include "app/nucleo/guion/lector.h"
#include "app/nucleo/archivos/lectura_segura.h"
#include "app/nucleo/archivos/nombre_archivo.h"
#include "app/nucleo/textos/utf8.h"
#include "app/nucleo/guion/ordenes.h"
#include "app/nucleo/textos/texto_guion.h"
#include "comun/controles.h"

namespace app {
namespace {

using Clase = comun::Clase_control;

bool Es_campo(Clase c) { return c == Clase::Campo || c == Clase::Campo_multilinea; }

// true si la línea es texto: UTF-8 sin caracteres de control salvo el
// tabulador. Si no, deja en malo la posición del primer byte que sobra.
bool Es_texto(std::string_view linea, std::size_t& malo) {
    for (std::size_t i = 0; i < linea.size();) {
        const auto c = static_cast<unsigned char>(linea[i]);
        if ((c < 0x20 && c != '\t') || c == 0x7F) {
            malo = i;
            return false;
        }
        // A length of 0 marks a sequence that is not valid. Advancing by n jumps over whole
        // characters, so the control test above sees only first bytes: "ñ" takes two bytes and
        // moves i by 2.
        const std::size_t n = Largo_utf8(linea, i);
        if (n == 0) {
            malo = i;
            return false;
        }
        i += n;
    }
    return true;
}

std::string Citar(std::string_view palabra) { return Palabra_para_mensaje(palabra); }

// Lectura de una línea: cada paso deja el motivo en motivo si falla.
class Lector_linea {
public:
    explicit Lector_linea(std::string_view linea) : palabras_(linea) {}

    // Siguiente palabra suelta (no un texto entre comillas).
    bool palabra(std::string_view que, std::string_view& palabra) {
        if (!siguiente("falta " + std::string(que))) return false;
        if (actual_.entre_comillas)
            return fallar("se esperaba " + std::string(que) + ", no un texto entre comillas");
        palabra = actual_.suelta;
        return true;
    }
    // Siguiente texto entre comillas, ya sin escapes.
    bool texto(std::string& texto) {
        if (!siguiente("falta el texto entre comillas")) return false;
        if (!actual_.entre_comillas)
            return fallar("el texto va entre comillas: " + Citar(actual_.suelta));
        // The swap hands the text over without copying it; actual_ is left with the caller's old
        // string until the next read.
        texto.swap(actual_.texto);
        return true;
    }
    // Nada más en la línea (un comentario sí).
    bool fin() {
        // Here the end of the line is the success case, the reverse of siguiente, where it means
        // that something is missing.
        switch (palabras_.siguiente(actual_)) {
            case Lectura::Fin: return true;
            case Lectura::Error: return fallar(palabras_.error());
            case Lectura::Palabra: break;
        }
        if (actual_.entre_comillas) return fallar("sobra un texto entre comillas");
        return fallar("sobra un argumento: " + Citar(actual_.suelta));
    }
    // La primera palabra; false en una línea en blanco o de comentario.
    Lectura primera() {
        // A line with no words is not a failure: motivo stays empty and the caller decides to skip
        // it.
        const Lectura l = palabras_.siguiente(actual_);
        if (l == Lectura::Error) motivo = palabras_.error();
        return l;
    }
    const Palabra_guion& actual() const { return actual_; }

    std::string motivo;

private:
    bool siguiente(std::string faltante) {
        switch (palabras_.siguiente(actual_)) {
            case Lectura::Fin: return fallar(std::move(faltante));
            case Lectura::Error: return fallar(palabras_.error());
            case Lectura::Palabra: return true;
        }
        return false;
    }
    // Returns false so that a caller can store the reason and leave in a single return.
    bool fallar(std::string m) {
        motivo = std::move(m);
        return false;
    }

    Palabras_guion palabras_;
    Palabra_guion actual_;
};

// Valida una línea no vacía y la deja en orden; false con el motivo.
bool Leer_orden(Lector_linea& lector, const Registro_ventanas& registro,
                const comun::Descriptor_ventana*& activa, Orden_practica& orden) {
    if (lector.actual().entre_comillas) {
        lector.motivo = "se esperaba una orden, no un texto entre comillas";
        return false;
    }
    const std::string_view palabra = lector.actual().suelta;
    if (palabra == "ventana") {
        std::string_view nombre;
        if (!lector.palabra("el nombre de la ventana", nombre) || !lector.fin()) return false;
        const comun::Descriptor_ventana* leida = registro.buscar(nombre);
        if (leida == nullptr) {
            lector.motivo = "ventana desconocida: " + Citar(nombre);
            return false;
        }
        // activa refers to the caller's variable, so this choice lasts for the following lines. It
        // changes only after the whole line has proved valid: after "ventana ph", the next control
        // is looked up in that window's table.
        activa = leida;
        orden.tipo = Orden_practica::Tipo::Ventana;
        orden.ventana = leida;
        return true;
    }
    // Las órdenes del guion que una práctica no admite se nombran como tales;
    // cualquier otra palabra no es una orden.
    const Orden_guion* del_guion = Buscar_orden_guion(palabra);
    if (del_guion == nullptr || !del_guion->en_practica) {
        lector.motivo = del_guion != nullptr
                            ? "una práctica solo lleva las órdenes ventana, escribir y clic, no " +
                                  Citar(palabra)
                            : "orden desconocida: " + Citar(palabra);
        return false;
    }
    // Past this point an order that is not Escribir is handled as a click, so admitting another
    // script order with en_practica also needs a branch of its own below.
    const bool escribir = del_guion->orden == Orden::Escribir;
    std::string_view control;
    if (!lector.palabra("el nombre del control", control)) return false;
    // The control name has already been read, so a line lacking both the name and an active window
    // reports the missing name first.
    if (activa == nullptr) {
        lector.motivo = "falta una línea ventana antes: no hay ninguna ventana activa";
        return false;
    }
    const comun::Declaracion* d = comun::Buscar_en_tabla(*activa, control);
    if (d == nullptr) {
        lector.motivo = std::string(activa->nombre) + " no tiene el control " + Citar(control);
        return false;
    }
    orden.ventana = activa;
    orden.control.assign(control);
    if (escribir) {
        // Only the class is tested here, so reading accepts text fields that Texto_practica would
        // leave out when saving.
        if (!Es_campo(d->clase)) {
            lector.motivo = Citar(control) + " no es un campo de texto";
            return false;
        }
        if (!lector.texto(orden.texto) || !lector.fin()) return false;
        orden.tipo = Orden_practica::Tipo::Escribir;
        return true;
    }
    if (d->clase == Clase::Boton) {
        lector.motivo = Citar(control) + " es un botón: una práctica no pulsa botones";
        return false;
    }
    if (d->clase != Clase::Opcion) {
        lector.motivo = Citar(control) + " no es una opción";
        return false;
    }
    if (!lector.fin()) return false;
    orden.tipo = Orden_practica::Tipo::Clic;
    return true;
}

// Los topes, antes que ninguna otra cosa: la primera línea de más de 1 MiB
// o, si el archivo pasa de 16 MiB, la línea en que los pasa (contenido tiene
// entonces sus primeros 16 MiB, y nada más se leyó).
bool Revisar_topes(std::string_view contenido, bool pasa_el_tope, Error_practica& error) {
    std::size_t linea = 1, desde = 0;
    for (;;) {
        const std::size_t salto = contenido.find('\n', desde);
        const std::size_t fin = salto == std::string_view::npos ? contenido.size() : salto;
        // The line break is not counted, and a line of exactly 1 MiB passes.
        if (fin - desde > Largo_linea_practica_maximo) {
            error = {linea, "la línea pasa de 1 MiB: no es una práctica"};
            return false;
        }
        if (salto == std::string_view::npos) break;
        ++linea;
        desde = salto + 1;
    }
    // Tested after the loop, when linea is the last line reached in the part that was read; an
    // overlong line is therefore reported in preference to the file's size.
    if (pasa_el_tope) {
        error = {linea, "el archivo pasa de 16 MiB: no es una práctica"};
        return false;
    }
    return true;
}

// Lee el archivo entero si cabe en los topes, sin leer nunca más de 16 MiB.
bool Leer_archivo(const std::string& ruta, std::string& contenido, Error_practica& error) {
    std::string motivo;
    const Lectura_archivo lectura =
        Leer_archivo_acotado(ruta, Largo_practica_maximo, contenido, motivo);
    // Passing the limit is not treated as a read failure: the part obtained is still needed to
    // work out which line to report.
    if (lectura == Lectura_archivo::Fallo) {
        error = {0, "no se puede leer " + Nombre_citado(ruta) + ": " + motivo};
        return false;
    }
    return Revisar_topes(contenido, lectura == Lectura_archivo::Pasa_el_tope, error);
}

}  // namespace

std::string Error_practica::texto() const {
    if (linea == 0) return motivo;
    // A 64-bit size_t has at most 20 digits, so 24 characters are enough and r.ec needs no check.
    // to_chars writes no terminator, hence r.ptr as the end of the string.
    char cifras[24];
    const auto r = std::to_chars(cifras, cifras + sizeof cifras, linea);
    return "línea " + std::string(cifras, r.ptr) + ": " + motivo;
}

bool Texto_practica(Programa& programa, std::string& texto, std::string& error) {
    texto.clear();
    const comun::Descriptor_ventana* activa = programa.descriptor_activa();
    // Las ventanas que no son la activa primero, en el orden del registro.
    std::vector<const comun::Descriptor_ventana*> orden;
    // A window that is not loaded gives nullptr and is left out, which is what allows the
    // dereference in the loop below. The active one is added without this test, so it has to be
    // loaded.
    for (const comun::Descriptor_ventana* d : programa.registro())
        if (d != activa && programa.ventana(*d) != nullptr) orden.push_back(d);
    if (activa != nullptr) orden.push_back(activa);

    std::string linea;
    for (const comun::Descriptor_ventana* d : orden) {
        comun::Ventana& v = *programa.ventana(*d);
        texto += "ventana ";
        texto += d->nombre_en_guion;
        texto += '\n';
        for (std::size_t i = 0; i < v.tabla().size(); ++i) {
            const comun::Control& c = v.control(i);
            linea.clear();
            // The class goes first because the static_cast below is unchecked: only a control of a
            // text field class may be treated as a Campo.
            if (Es_campo(c.clase()) && comun::Es_campo_de_entrada(*d, c.nombre())) {
                linea = "escribir ";
                linea += c.nombre();
                linea += ' ';
                Agregar_texto_de_guion(linea, static_cast<const comun::Campo&>(c).texto());
            } else if (c.clase() == Clase::Opcion && static_cast<const comun::Opcion&>(c).activa()) {
                linea = "clic ";
                linea += c.nombre();
            } else {
                continue;
            }
            // Lo que se guarda tiene que poder abrirse.
            std::size_t malo = 0;
            // Applies the same two tests as Leer_practica to the finished line, so the order, the
            // control name, the quotes and the escapes all count towards the 1 MiB.
            if (linea.size() > Largo_linea_practica_maximo || !Es_texto(linea, malo)) {
                error = "el campo " + std::string(c.nombre()) + " de " +
                        std::string(v.nombre()) +
                        " tiene un texto que no se puede guardar (más de 1 MiB o bytes que no "
                        "son texto UTF-8)";
                texto.clear();
                return false;
            }
            texto += linea;
            texto += '\n';
        }
    }
    return true;
}

bool Leer_practica(std::string_view contenido, const Registro_ventanas& registro,
                   const comun::Descriptor_ventana* activa, std::vector<Orden_practica>& ordenes,
                   Error_practica& error) {
    ordenes.clear();
    // Repeats the limit that opening a file already enforces, because this function takes text
    // from any caller.
    if (contenido.size() > Largo_practica_maximo) {
        error = {0, "el archivo pasa de 16 MiB: no es una práctica"};
        return false;
    }
    // A local copy that follows the ventana lines as they are read, so validation never changes
    // the program's own active window.
    const comun::Descriptor_ventana* actual = activa;
    Lineas_guion lineas(contenido);
    std::string_view linea;
    while (lineas.siguiente(linea)) {
        // Emptying the list on failure keeps a caller from applying the lines that came before the
        // bad one. The number is taken from lineas at the moment of the call, so it names the line
        // being read.
        const auto fallar = [&](std::string motivo) {
            error = {lineas.numero(), std::move(motivo)};
            ordenes.clear();
            return false;
        };
        if (linea.size() > Largo_linea_practica_maximo)
            return fallar("la línea pasa de 1 MiB: no es una práctica");
        std::size_t malo = 0;
        // The message quotes up to 4 bytes from the first bad one, the length of the longest UTF-8
        // sequence; substr gives fewer near the end of the line.
        if (!Es_texto(linea, malo))
            return fallar("la línea tiene bytes que no son texto: " +
                          Citar(linea.substr(malo, 4)));
        Lector_linea lector(linea);
        const Lectura primera = lector.primera();
        if (primera == Lectura::Fin) continue;  // en blanco o comentario
        if (primera == Lectura::Error) return fallar(lector.motivo);
        Orden_practica orden;
        if (!Leer_orden(lector, registro, actual, orden)) return fallar(lector.motivo);
        ordenes.push_back(std::move(orden));
    }
    return true;
}

void Aplicar_practica(Programa& programa, const std::vector<Orden_practica>& ordenes) {
    // Runs strictly in list order. The window pointers are dereferenced unchecked, so each window
    // must be loaded before an order acts on it. A list from Leer_practica names it in an earlier
    // ventana line, or else uses the window that was passed as active. If a field appears twice,
    // both texts are set and the later one comes last.
    for (const Orden_practica& o : ordenes) {
        switch (o.tipo) {
            case Orden_practica::Tipo::Ventana: programa.activar(*o.ventana); break;
            case Orden_practica::Tipo::Escribir:
                programa.ventana(*o.ventana)->campo(o.control).fijar_texto(o.texto);
                break;
            case Orden_practica::Tipo::Clic:
                programa.ventana(*o.ventana)->opcion(o.control).seleccionar();
                break;
        }
    }
}

bool Guardar_practica(Programa& programa, const std::string& ruta, std::string& error) {
    std::string texto;
    // Building the text first means that a field that cannot be saved stops everything before the
    // file at ruta is touched.
    if (!Texto_practica(programa, texto, error)) return false;
    return Escribir_archivo_entero(ruta, texto, error);
}

bool Abrir_practica(Programa& programa, const std::string& ruta, Error_practica& error,
                    std::string* instrucciones) {
    std::string contenido;
    if (!Leer_archivo(ruta, contenido, error)) return false;
    std::vector<Orden_practica> ordenes;
    // Passing the program's active window lets a practice begin with escribir or clic lines, which
    // then act on the window already in use.
    if (!Leer_practica(contenido, programa.registro(), programa.descriptor_activa(), ordenes, error))
        return false;
    Aplicar_practica(programa, ordenes);
    // Reached only after the practice has been applied, so on failure the caller's string keeps
    // its former contents.
    if (instrucciones != nullptr) *instrucciones = Instrucciones_practica(contenido);
    return true;
}

std::string Instrucciones_practica(std::string_view contenido) {
    std::string texto;
    Lineas_guion lineas(contenido);
    std::string_view linea;
    // Only a "#" in the first column continues the block; an empty line ends it. One space is
    // removed after the "#" and deeper indentation stays: "# Uno", "#", "#  Dos" give "Uno", an
    // empty line and " Dos".
    while (lineas.siguiente(linea) && !linea.empty() && linea.front() == '#') {
        linea.remove_prefix(1);
        if (!linea.empty() && linea.front() == ' ') linea.remove_prefix(1);
        texto += linea;
        texto += '\n';
    }
    // Removes the break added after the last line along with trailing empty comment lines, so a
    // header made only of "#" lines gives an empty string.
    while (!texto.empty() && (texto.back() == '\n' || texto.back() == ' '))
        texto.pop_back();
    return texto;
}

}  // namespace app
