/*
 * Watches the program while tests drive it and keeps the first broken property it finds as a
 * message. Construction hooks window loading and closing, records a baseline text and version for
 * every field, and replaces button and timer handlers with wrappers that go through vigilar.
 * revisar then compares the current state with those baselines and checks values, timers,
 * surfaces, figures and indicators. A test that types into a field must call tecleado before the
 * next revisar, or its text is judged as a handler's output. Drawing lines are checked one by one
 * as they arrive, only while the echo is on.
 */
#include "tests/estres/vigilante.h"

#include <time.h>

#include <charconv>
#include <cmath>
#include <cstdio>

#include "comun/controles.h"
#include "comun/numeros.h"
#include "comun/superficie.h"
#include "tests/estres/texto_de_numero.h"

namespace estres {
namespace {

bool Es_campo(comun::Clase_control c) {
    return c == comun::Clase_control::Campo || c == comun::Clase_control::Campo_multilinea;
}

std::string Nombre_completo(const comun::Ventana& v, std::string_view control) {
    std::string n(v.nombre());
    n += '.';
    n += control;
    return n;
}

}  // namespace

std::string Mostrar_texto(std::string_view texto) {
    constexpr std::size_t maximo = 60;
    std::string r = "\"";
    for (std::size_t i = 0; i < texto.size() && i < maximo; ++i) {
        // Without the unsigned cast, a byte above 0x7F could be a negative char and %02X would
        // print it sign-extended. With it, a UTF-8 "ó" comes out as \xC3\xB3.
        const unsigned char c = static_cast<unsigned char>(texto[i]);
        if (c == '"' || c == '\\') {
            r += '\\';
            r += char(c);
        } else if (c >= 0x20 && c < 0x7F) {
            r += char(c);
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            r += hex;
        }
    }
    r += '"';
    // The limit counts source bytes, not escaped characters, and the suffix gives the full length:
    // 75 bytes show the first 60 and then "...(75 bytes)".
    if (texto.size() > maximo) r += "...(" + std::to_string(texto.size()) + " bytes)";
    return r;
}

// Each registry position has one Vista, so vistas_ is sized once here and always indexed through
// registro().indice.
Vigilante::Vigilante(app::Programa& programa, std::chrono::nanoseconds limite_manejador)
    : programa_(programa), limite_(limite_manejador), vistas_(programa.registro().size()) {
    programa_.al_cargar = [this](const comun::Descriptor_ventana& d, comun::Ventana& v) {
        adoptar(d, v, true);
    };
    // An empty Vista has a null window and no fields, so the revisions skip it and no pointer to
    // the closed window is kept. Its old texts also stop counting as sources for copies.
    programa_.al_cerrar = [this](const comun::Descriptor_ventana& d, comun::Ventana&) {
        vistas_[programa_.registro().indice(d)] = Vista{};
    };
    programa_.registro_dibujos().salida = {};
    // Las ventanas que el arranque ya cargó y activó: sus textos se comparan
    // con los de la tabla, que eran los suyos antes del Activate.
    for (const comun::Descriptor_ventana* d : programa_.registro())
        if (comun::Ventana* v = programa_.ventana(*d)) adoptar(*d, *v, false);
    // Runs last because it needs the baselines of all the windows already open; it judges what
    // their Activate wrote.
    revisar("arranque del programa");
}

// The wrappers stay installed in the buttons and timers and may outlive this object. Clearing the
// shared pointer makes them call the original handler directly instead of reaching a destroyed
// Vigilante.
Vigilante::~Vigilante() {
    *enlace_ = nullptr;
    programa_.al_cargar = {};
    programa_.al_cerrar = {};
    programa_.registro_dibujos().salida = {};
}

// campos, textos and versiones are parallel: entry k of each describes the same field, so they
// must grow together. A window is adopted once per load, because envolver would otherwise wrap its
// own wrappers and each click would be watched twice.
void Vigilante::adoptar(const comun::Descriptor_ventana& d, comun::Ventana& ventana,
                        bool recien_cargada) {
    Vista& vista = vistas_[programa_.registro().indice(d)];
    vista = Vista{};
    vista.ventana = &ventana;
    const auto tabla = ventana.tabla();
    for (std::size_t i = 0; i < tabla.size(); ++i) {
        if (!Es_campo(tabla[i].clase)) continue;
        const auto& campo = static_cast<const comun::Campo&>(ventana.control(i));
        vista.campos.push_back(i);
        vista.textos.emplace_back(recien_cargada ? std::string_view(campo.texto()) : tabla[i].texto);
        // Una versión imposible obliga a comparar el texto en la próxima revisión.
        vista.versiones.push_back(recien_cargada ? campo.version() : ~std::uint64_t{0});
    }
    envolver(ventana);
}

void Vigilante::envolver(comun::Ventana& ventana) {
    const auto tabla = ventana.tabla();
    for (std::size_t i = 0; i < tabla.size(); ++i) {
        const std::string nombre = Nombre_completo(ventana, tabla[i].nombre);
        if (tabla[i].clase == comun::Clase_control::Boton) {
            auto& boton = static_cast<comun::Boton&>(ventana.control(i));
            // Captures the shared link rather than this, so the handler can still tell whether the
            // Vigilante exists. A button with no handler of its own gets a wrapper too, and its
            // click still goes through vigilar.
            boton.al_pulsar = [enlace = enlace_, nombre, original = std::move(boton.al_pulsar)] {
                if (*enlace == nullptr) {
                    if (original) original();
                    return;
                }
                (*enlace)->vigilar(nombre, [&] {
                    if (original) original();
                });
            };
        } else if (tabla[i].clase == comun::Clase_control::Temporizador) {
            auto& t = static_cast<comun::Temporizador&>(ventana.control(i));
            // Follows the same scheme as the buttons. After this, al_vencer is never empty, even
            // for a timer that had no handler.
            t.al_vencer = [enlace = enlace_, nombre, original = std::move(t.al_vencer)] {
                if (*enlace == nullptr) {
                    if (original) original();
                    return;
                }
                (*enlace)->vigilar(nombre, [&] {
                    if (original) original();
                });
            };
        }
    }
}

// Takes the field's present text as its baseline, so call it after fijar_texto. The typed text
// then also counts as a legitimate source if a handler copies it to another field. For a closed
// window campos is empty and nothing happens.
void Vigilante::tecleado(const comun::Descriptor_ventana& d, std::size_t fila) {
    Vista& vista = vistas_[programa_.registro().indice(d)];
    for (std::size_t k = 0; k < vista.campos.size(); ++k) {
        if (vista.campos[k] != fila) continue;
        const auto& campo = static_cast<const comun::Campo&>(vista.ventana->control(fila));
        vista.textos[k] = campo.texto();
        vista.versiones[k] = campo.version();
    }
}

// CPU time of the calling thread, not wall time, so waiting while other processes run does not
// count against a handler. Both ends of a measurement must be taken on the same thread.
std::chrono::nanoseconds Vigilante::Procesador_del_hilo() {
    timespec t{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
}

void Vigilante::medir(std::string_view que, std::chrono::nanoseconds duracion) {
    ++manejadores_;
    // The limit itself is allowed. The message truncates to whole milliseconds, so 50.4 ms against
    // a limit of 50 is reported as 50 ms against 50 ms.
    if (duracion > limite_) {
        anotar(std::string(que) + " tardó " +
               std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(duracion).count()) +
               " ms (cota " +
               std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(limite_).count()) +
               " ms)");
    }
}

void Vigilante::revisar(std::string_view que) {
    // Fields go first, and since anotar keeps only the first message, a bad text takes precedence
    // over a bad value, timer or indicator found in the same revision.
    revisar_campos(que);
    for (const Vista& vista : vistas_)
        if (vista.ventana != nullptr) revisar_ventana(*vista.ventana, que);
    // Los indicadores del lazo que el programa muestra, si los lleva.
    for (const comun::Descriptor_ventana* d : programa_.registro()) {
        const app::Indicadores_lazo* indicadores = programa_.indicadores(*d);
        if (indicadores == nullptr) continue;
        // Los valores van en el orden del descriptor. El sobreimpulso y el
        // asentamiento no tienen valor (NaN) mientras no haya un cambio de
        // consigna; el asentamiento es infinito mientras no se asiente, y el
        // sobreimpulso de un cambio diminuto (una consigna tecleada a 1e-310
        // de la anterior) puede no caber en doble precisión. Ninguno negativo.
        const std::vector<app::Valor_indicador> valores = indicadores->valores();
        for (std::size_t i = 0; i < valores.size(); ++i) {
            const double x = valores[i].valor;
            const comun::Medida_indicador medida = d->indicadores[i].medida;
            bool bueno = std::isfinite(x);
            // For these two measures x >= 0 also lets positive infinity through, while -0.5 and
            // negative infinity fail. The other measures only have to be finite; their sign is not
            // checked.
            if (medida == comun::Medida_indicador::Sobreimpulso ||
                medida == comun::Medida_indicador::Tiempo_asentamiento)
                bueno = std::isnan(x) || x >= 0;
            if (!bueno)
                anotar("el indicador " + std::string(valores[i].nombre) + " de " +
                       std::string(d->nombre) + " no tiene un valor válido (" + std::to_string(x) +
                       ") tras " + std::string(que));
        }
    }
}

// Compares whole texts exactly, across the fields of all open windows, against the baselines and
// not against what the fields hold now.
bool Vigilante::es_copia_de_texto_previo(std::string_view texto) const {
    for (const Vista& vista : vistas_)
        for (const std::string& previo : vista.textos)
            if (previo == texto) return true;
    return false;
}

// Two passes are needed because a handler may copy A's "abc" into B and then write "5" in A.
// Updating A's baseline at once would lose "abc", and the copy in B would be reported as a
// problem.
void Vigilante::revisar_campos(std::string_view que) {
    // Primero se juzga cada texto nuevo contra los textos previos de todos los
    // campos; después se guardan los nuevos como previos.
    for (const Vista& vista : vistas_) {
        if (vista.ventana == nullptr) continue;
        for (std::size_t k = 0; k < vista.campos.size(); ++k) {
            const auto& campo = static_cast<const comun::Campo&>(vista.ventana->control(vista.campos[k]));
            // An unchanged version skips the field without comparing texts. A rewrite with the
            // same text is not judged either; the second pass just records its new version.
            if (campo.version() == vista.versiones[k] || campo.texto() == vista.textos[k]) continue;
            ++textos_;
            const double leido = comun::Leer_campo(campo.texto());
            // Tested apart from the form, because "9E+308" has an accepted form although it
            // exceeds the range of a double. It applies to copied texts too.
            if (!std::isfinite(leido))
                anotar(Nombre_completo(*vista.ventana, campo.nombre()) + " lee un número no finito tras " +
                       std::string(que) + ": " + Mostrar_texto(campo.texto()));
            // The search for a source runs only when the form fails. "1.50", with its spare zero,
            // is therefore accepted only if some field already held exactly that text.
            if (!Es_texto_de_numero(campo.texto()) && !es_copia_de_texto_previo(campo.texto()))
                anotar(Nombre_completo(*vista.ventana, campo.nombre()) + " recibió de " + std::string(que) +
                       " un texto que no es un número ni copia de otro campo: " +
                       Mostrar_texto(campo.texto()) + " (antes " + Mostrar_texto(vista.textos[k]) + ")");
        }
    }
    for (Vista& vista : vistas_) {
        if (vista.ventana == nullptr) continue;
        for (std::size_t k = 0; k < vista.campos.size(); ++k) {
            const auto& campo = static_cast<const comun::Campo&>(vista.ventana->control(vista.campos[k]));
            if (campo.version() == vista.versiones[k]) continue;
            vista.versiones[k] = campo.version();
            if (campo.texto() != vista.textos[k]) vista.textos[k] = campo.texto();
        }
    }
}

void Vigilante::revisar_ventana(const comun::Ventana& ventana_c, std::string_view que) {
    // La región cambiada se toma (y se consume) como la tomaría la vista.
    comun::Ventana& ventana = const_cast<comun::Ventana&>(ventana_c);
    for (const comun::Valor_estado& v : ventana.valores_estado())
        if (!std::isfinite(v.valor))
            anotar(Nombre_completo(ventana, v.nombre) + " no es finito tras " + std::string(que));

    const auto tabla = ventana.tabla();
    for (std::size_t i = 0; i < tabla.size(); ++i) {
        switch (tabla[i].clase) {
            case comun::Clase_control::Temporizador: {
                const auto& t = static_cast<const comun::Temporizador&>(ventana.control(i));
                if (t.intervalo() < 0 || t.intervalo() > 2147483647)
                    anotar(Nombre_completo(ventana, t.nombre()) + " con intervalo " +
                           std::to_string(t.intervalo()) + " tras " + std::string(que));
                break;
            }
            case comun::Clase_control::Superficie: {
                auto& s = static_cast<comun::Superficie&>(ventana.control(i));
                const comun::Rectangulo_px r = s.tomar_region_cambiada();
                // x1 and y1 are exclusive: on a surface 320 pixels wide, x1 = 320 is still inside
                // and 321 is not.
                if (!r.vacio() && (r.x0 < 0 || r.y0 < 0 || r.x1 > s.ancho_px() || r.y1 > s.alto_px()))
                    anotar(Nombre_completo(ventana, s.nombre()) + " cambió fuera de su trama tras " +
                           std::string(que));
                if (s.pixeles().size() != std::size_t(s.ancho_px()) * std::size_t(s.alto_px()))
                    anotar(Nombre_completo(ventana, s.nombre()) + " cambió el tamaño de su trama");
                break;
            }
            case comun::Clase_control::Figura: {
                const auto& f = static_cast<const comun::Figura&>(ventana.control(i));
                const double alto = f.alto();
                // The height declared in the table is the upper bound. The isfinite test is needed
                // because NaN compares false with both limits and would pass them.
                if (!std::isfinite(alto) || alto < 0.0 || alto > double(tabla[i].alto))
                    anotar(Nombre_completo(ventana, f.nombre()) + " con altura " + comun::Texto_g9(alto) +
                           " fuera de 0.." + std::to_string(tabla[i].alto) + " tras " + std::string(que));
                break;
            }
            default: break;
        }
    }
}

void Vigilante::fijar_eco(bool encendido) {
    eco_ = encendido;
    if (encendido)
        programa_.registro_dibujos().salida = [this](std::string_view l) { revisar_linea_de_dibujo(l); };
    else
        programa_.registro_dibujos().salida = {};
}

void Vigilante::revisar_linea_de_dibujo(std::string_view linea) {
    ++lineas_;
    // "NOMBRE OPERACION [NUMEROS...] [COLOR]": cada número debe ser finito y
    // caber en precisión simple; el color, un entero de 24 bits.
    std::vector<std::string_view> partes;
    std::size_t i = 0;
    while (i < linea.size()) {
        // find returns npos for the last part, and min clips it to the end of the line. Two spaces
        // in a row yield an empty part, which spoils the operation or the count below.
        const std::size_t j = std::min(linea.find(' ', i), linea.size());
        partes.push_back(linea.substr(i, j - i));
        i = j + 1;
    }
    bool bien = partes.size() >= 2;
    std::size_t numeros = 0, con_color = 0;
    if (bien) {
        const std::string_view op = partes[1];
        if (op == "Cls") numeros = 0;
        else if (op == "PSet") numeros = 2, con_color = 1;
        else if (op == "Line") numeros = 4, con_color = 1;
        else if (op == "Height") numeros = 1;
        else bien = false;
        bien = bien && partes.size() == 2 + numeros + con_color;
    }
    for (std::size_t k = 0; bien && k < numeros; ++k) {
        // Leído en precisión simple: "%.9g" de FLT_MAX es 3.40282347e+38, que
        // como double ya pasa de FLT_MAX pero como float es FLT_MAX.
        float v = 0.0f;
        const std::string_view p = partes[2 + k];
        const auto r = std::from_chars(p.data(), p.data() + p.size(), v);
        // from_chars accepts "inf" and "nan", hence isfinite, and stops quietly at trailing
        // characters, hence the ptr check that rejects "12abc".
        bien = r.ec == std::errc{} && r.ptr == p.data() + p.size() && std::isfinite(v);
    }
    if (bien && con_color == 1) {
        unsigned long color = 0;
        const std::string_view p = partes.back();
        const auto r = std::from_chars(p.data(), p.data() + p.size(), color);
        // Reads decimal digits into an unsigned type, so "-1" does not parse; 16777215 passes and
        // 16777216 does not.
        bien = r.ec == std::errc{} && r.ptr == p.data() + p.size() && color <= 0xFFFFFF;
    }
    if (!bien) anotar("operación de dibujo sin valor: " + Mostrar_texto(linea));
}

// Later messages are dropped, so the stored problem names the step where things first went wrong
// and not its consequences.
void Vigilante::anotar(std::string mensaje) {
    if (problema_.empty()) problema_ = std::move(mensaje);
}

}  // namespace estres
