// "Análisis de corridas" de la página, dentro del trabajador del programa:
// el archivo de corridas de la ventana activa (la lista, la en curso
// creciendo), cuáles se superponen, la tabla lado a lado, la figura de
// app/nucleo/corridas/figura_analisis.h dibujada por el dibujante de la
// edición (SVG) con su composición para el ratón, el cursor con su lectura y
// las exportaciones. Lo mismo que hace la vista de Qt (app/qt/analisis), con
// los mismos textos (app/nucleo/corridas/tabla.h). Solo lee el programa: la
// corrida en curso se copia (Archivo_corridas::copiar_en_curso).
#include <emscripten/emscripten.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/figuras/carga.h"
#include "app/figuras/composicion.h"
#include "app/nucleo/barrido/mapa_sintonia.h"
#include "app/nucleo/barrido/protocolo.h"
#include "app/nucleo/corridas/csv.h"
#include "app/nucleo/corridas/encuadre.h"
#include "app/nucleo/corridas/figura_analisis.h"
#include "app/nucleo/corridas/tabla.h"
#include "comun/controles.h"
#include "comun/numeros.h"
#include "web/pagina/json.h"
#include "web/pagina/motor.h"

namespace {

// El número de la corrida en curso en la lista (las archivadas van desde 1).
constexpr std::uint64_t En_curso = 0;

struct Analisis {
    // De qué ventana es lo elegido: al cambiar la activa, vuelve a la en curso sola.
    const comun::Descriptor_ventana* ventana = nullptr;
    std::map<const comun::Descriptor_ventana*, app::Corrida> en_curso;
    bool en_curso_marcada = true;
    std::set<std::uint64_t> marcadas;  // archivadas a superponer
    std::vector<bool> columnas;        // vacía: todas
    bool desde_el_comienzo = false;
    // El tiempo y los ejes visibles (rueda, arrastre, Ver todo); sin nada, todo.
    app::Encuadre_figura encuadre;
    // El arrastre en curso: la composición y el punto de cuando empezó.
    std::optional<figuras::Composicion_series> al_arrastrar;
    double arrastre_x = 0, arrastre_y = 0;
    // Las copias desde su comienzo del último dibujo: la figura apunta a sus
    // datos mientras se mueve el cursor.
    std::vector<app::Corrida> desde_comienzo;
    // El último dibujo: su lienzo y su composición (para el ratón).
    figuras::Lienzo lienzo;
    std::optional<figuras::Composicion_series> composicion;
    std::string respuesta;
};

Analisis& El_analisis() {
    static Analisis a;
    return a;
}

const char* Responder(std::string texto) {
    Analisis& a = El_analisis();
    a.respuesta = std::move(texto);
    return a.respuesta.c_str();
}

// La ventana activa y su archivo; al cambiar de ventana lo elegido vuelve a
// la corrida en curso sola. Con copiar, la copia de la corrida en curso se
// pone al día; sin él (el cursor) queda la del último dibujo, como en la
// vista del escritorio. nullptr si no hay ventana activa.
const comun::Descriptor_ventana* Ventana_al_dia(bool copiar = true) {
    Analisis& a = El_analisis();
    app::Programa& p = web::Programa_de_la_pagina();
    const comun::Descriptor_ventana* d = p.descriptor_activa();
    if (d != a.ventana) {
        a.ventana = d;
        a.en_curso_marcada = true;
        a.marcadas.clear();
        a.columnas.clear();
        a.composicion.reset();
        a.al_arrastrar.reset();
        app::Ver_todo(a.encuadre);
    }
    if (d == nullptr) return nullptr;
    app::Corrida& en_curso = a.en_curso.try_emplace(d, *d, 0).first->second;
    if (copiar) p.archivo(*d).copiar_en_curso(en_curso);
    // Las marcadas que el archivo descartó se olvidan.
    std::erase_if(a.marcadas, [&](std::uint64_t n) { return p.archivo(*d).buscar(n) == nullptr; });
    return d;
}

// Las que se muestran, como en la vista del escritorio: la en curso (si está
// marcada) y las archivadas marcadas de la más vieja a la más nueva; si no
// hay ninguna marcada, la en curso.
std::vector<const app::Corrida*> Mostradas(const comun::Descriptor_ventana& d) {
    Analisis& a = El_analisis();
    const app::Archivo_corridas& archivo = web::Programa_de_la_pagina().archivo(d);
    const app::Corrida& en_curso = a.en_curso.at(&d);
    std::vector<const app::Corrida*> corridas;
    if (a.en_curso_marcada) corridas.push_back(&en_curso);
    for (std::uint64_t n : a.marcadas)
        if (const app::Corrida* c = archivo.buscar(n)) corridas.push_back(c);
    if (corridas.empty()) corridas.push_back(&en_curso);
    return corridas;
}

// Lo que dibuja la figura: las mostradas o sus copias desde su comienzo, que
// se rehacen en cada dibujo (no con el cursor).
std::vector<const app::Corrida*> Dibujadas(const comun::Descriptor_ventana& d, bool rehacer) {
    Analisis& a = El_analisis();
    std::vector<const app::Corrida*> corridas = Mostradas(d);
    if (!a.desde_el_comienzo) return corridas;
    if (rehacer) {
        a.desde_comienzo.clear();
        for (const app::Corrida* c : corridas) a.desde_comienzo.push_back(c->desde_su_comienzo());
    }
    corridas.clear();
    for (const app::Corrida& c : a.desde_comienzo) corridas.push_back(&c);
    return corridas;
}

figuras::Grafico_series Figura(const comun::Descriptor_ventana& d, bool rehacer, std::optional<double> cursor) {
    app::Encuadre_figura encuadre = El_analisis().encuadre;
    encuadre.columnas = El_analisis().columnas;
    encuadre.cursor = cursor;
    return app::Figura_analisis(Dibujadas(d, rehacer), encuadre);
}

void Escribir_caja(web::Json& j, const figuras::Caja& c) {
    j.abrir_objeto();
    j.clave("x").numero(c.x).clave("y").numero(c.y).clave("ancho").numero(c.ancho).clave("alto").numero(c.alto);
    j.cerrar_objeto();
}

// Una figura en SVG: "svg" con los bytes o "error" con el motivo.
template <class Figura_t, class Composicion_t>
bool Svg_de(web::Json& j, const Figura_t& figura, const figuras::Lienzo& lienzo, Composicion_t* composicion) {
    std::string error;
    const figuras::Dibujante* dibujante = figuras::Dibujante_cargado(error);
    std::string bytes;
    if (dibujante != nullptr && composicion != nullptr && !dibujante->componer(figura, lienzo, *composicion, error))
        dibujante = nullptr;
    if (dibujante == nullptr || !dibujante->archivo(figura, figuras::Formato::Svg, lienzo, bytes, error)) {
        j.clave("error").texto(error);
        return false;
    }
    j.clave("svg").texto(bytes);
    return true;
}

std::vector<std::uint64_t> Numeros_de(std::string_view texto) {
    std::vector<std::uint64_t> numeros;
    std::uint64_t n = 0;
    bool hay = false;
    for (char c : texto) {
        if (c >= '0' && c <= '9') {
            n = n * 10 + std::uint64_t(c - '0');
            hay = true;
        } else {
            if (hay) numeros.push_back(n);
            n = 0;
            hay = false;
        }
    }
    if (hay) numeros.push_back(n);
    return numeros;
}

}  // namespace

extern "C" {

// El archivo de la ventana activa: la en curso arriba y las archivadas de la
// más nueva a la más vieja (número 0: la en curso), cada una con su texto de
// la lista del escritorio, sus tiempos y cómo se cerró, y si está marcada;
// las variables de la tendencia con su color; "cambio" dice si la lista es
// otra (una corrida nueva o descartada) sin mirar las filas de la en curso.
EMSCRIPTEN_KEEPALIVE const char* motor_analisis_archivo() {
    web::Json j;
    j.abrir_objeto();
    const comun::Descriptor_ventana* d = Ventana_al_dia();
    if (d == nullptr) {
        j.cerrar_objeto();
        return Responder(j.tomar());
    }
    Analisis& a = El_analisis();
    const app::Archivo_corridas& archivo = web::Programa_de_la_pagina().archivo(*d);
    j.clave("ventana").texto(d->nombre_en_guion);
    j.clave("titulo").texto(d->titulo_menu);
    j.clave("corridas").abrir_lista();
    const auto agregar = [&](const app::Corrida& c, std::uint64_t numero, bool marcada) {
        j.abrir_objeto();
        j.clave("numero").numero(double(numero));
        j.clave("texto").texto(app::Texto_lista_corrida(c));
        j.clave("como").texto(c.como());
        for (const auto& [clave, s] : {std::pair{"desde", c.desde_s()}, std::pair{"hasta", c.hasta_s()}}) {
            j.clave(clave);
            if (std::isfinite(s)) j.texto(comun::Texto_numero(s));
            else j.texto("-");
        }
        j.clave("marcada").numero(marcada ? 1 : 0);
        j.cerrar_objeto();
    };
    app::Corrida& en_curso = a.en_curso.at(d);
    // La en curso lleva el número que tendrá al archivarse, como en "corridas".
    j.abrir_objeto();
    j.clave("numero").numero(En_curso);
    j.clave("numero_en_curso").numero(double(archivo.numero_en_curso()));
    j.clave("texto").texto(app::Texto_lista_corrida(en_curso));
    j.clave("como").texto(app::Como_en_curso);
    for (const auto& [clave, s] :
         {std::pair{"desde", archivo.desde_en_curso_s()}, std::pair{"hasta", archivo.hasta_en_curso_s()}}) {
        j.clave(clave);
        if (std::isfinite(s)) j.texto(comun::Texto_numero(s));
        else j.texto("-");
    }
    j.clave("marcada").numero(a.en_curso_marcada ? 1 : 0);
    j.cerrar_objeto();
    for (auto c = archivo.corridas().rbegin(); c != archivo.corridas().rend(); ++c)
        agregar(*c, c->numero(), a.marcadas.count(c->numero()) > 0);
    j.cerrar_lista();
    j.clave("variables").abrir_lista();
    for (std::size_t c = 0; c < d->tendencia.size(); ++c) {
        const comun::Columna_tendencia& col = d->tendencia[c];
        if (col.eje == comun::Eje_tendencia::Tiempo) continue;
        std::string texto(col.nombre);
        const std::string_view unidad = app::Unidad_de_eje(col.eje);
        if (!unidad.empty()) texto += " (" + std::string(unidad) + ')';
        j.abrir_objeto();
        j.clave("columna").numero(double(c));
        j.clave("texto").texto(texto);
        j.clave("color").numero(double(col.color));
        j.clave("trazada").numero(a.columnas.empty() || (c < a.columnas.size() && a.columnas[c]) ? 1 : 0);
        j.cerrar_objeto();
    }
    j.cerrar_lista();
    j.cerrar_objeto();
    return Responder(j.tomar());
}

// Lo elegido: las corridas marcadas ("0,3,5": 0 es la en curso), las
// columnas trazadas ("" todas; si no, sus índices) y cada corrida desde su
// comienzo.
EMSCRIPTEN_KEEPALIVE void motor_analisis_elegir(const char* corridas, const char* columnas, int desde_el_comienzo) {
    const comun::Descriptor_ventana* d = Ventana_al_dia();
    if (d == nullptr) return;
    Analisis& a = El_analisis();
    a.en_curso_marcada = false;
    a.marcadas.clear();
    for (std::uint64_t n : Numeros_de(corridas)) {
        if (n == En_curso) a.en_curso_marcada = true;
        else a.marcadas.insert(n);
    }
    std::vector<bool> elegidas;
    if (*columnas != '\0') {
        elegidas.assign(d->tendencia.size(), false);
        for (std::uint64_t c : Numeros_de(columnas))
            if (c < elegidas.size()) elegidas[c] = true;
    }
    // Otras series: los ejes verticales vuelven a abarcar lo que se ve.
    if (elegidas != a.columnas) a.encuadre.ejes.clear();
    a.columnas = std::move(elegidas);
    // Otros tiempos: el encuadre de antes no dice nada de los nuevos.
    if ((desde_el_comienzo != 0) != a.desde_el_comienzo) app::Ver_todo(a.encuadre);
    a.desde_el_comienzo = desde_el_comienzo != 0;
}

// La rueda en (x, y) del último dibujo, pasos hacia adelante (negativos,
// hacia atrás): acerca o aleja el tiempo alrededor del ratón, o con ejes los
// valores de cada eje vertical. 1 si hay que dibujar de nuevo.
EMSCRIPTEN_KEEPALIVE int motor_analisis_rueda(double x, double y, double pasos, int ejes) {
    Analisis& a = El_analisis();
    if (Ventana_al_dia() == nullptr || !a.composicion || pasos == 0) return 0;
    const double factor = std::pow(app::Factor_por_paso_de_rueda, pasos);
    if (ejes != 0) return app::Acercar_ejes(a.encuadre, *a.composicion, y, factor) ? 1 : 0;
    return app::Acercar_tiempo(a.encuadre, *a.composicion, a.composicion->tiempo_de_x(x), factor) ? 1 : 0;
}

// El arrastre con el botón izquierdo: empieza en (x, y) (fase 0) y sigue
// hasta (x, y) (fase 1), desplazando el tiempo y los valores. 1 si hay que
// dibujar de nuevo.
EMSCRIPTEN_KEEPALIVE int motor_analisis_arrastre(int fase, double x, double y) {
    Analisis& a = El_analisis();
    if (Ventana_al_dia() == nullptr || !a.composicion) return 0;
    if (fase == 0) {
        a.al_arrastrar = a.composicion;
        a.arrastre_x = x;
        a.arrastre_y = y;
        app::Fijar_rangos_compuestos(a.encuadre, *a.composicion);
        return 0;
    }
    if (!a.al_arrastrar) return 0;
    app::Desplazar(a.encuadre, *a.al_arrastrar, a.arrastre_x, a.arrastre_y, x, y);
    return 1;
}

// Ver todo: todo el tiempo y todos los valores.
EMSCRIPTEN_KEEPALIVE void motor_analisis_ver_todo() {
    if (Ventana_al_dia() != nullptr) app::Ver_todo(El_analisis().encuadre);
}

// La tabla de las corridas mostradas y la figura en un lienzo de ancho × alto
// píxeles con la letra de la pantalla: {tabla: {columnas, filas: [{titulo,
// valores}]}, svg (o error), area, tiempo: el eje compuesto}.
EMSCRIPTEN_KEEPALIVE const char* motor_analisis_dibujar(int ancho, int alto, double letra) {
    web::Json j;
    j.abrir_objeto();
    const comun::Descriptor_ventana* d = Ventana_al_dia();
    if (d == nullptr) {
        j.cerrar_objeto();
        return Responder(j.tomar());
    }
    Analisis& a = El_analisis();
    const std::vector<const app::Corrida*> mostradas = Mostradas(*d);
    j.clave("tabla").abrir_objeto();
    j.clave("columnas").abrir_lista();
    for (const app::Corrida* c : mostradas) j.texto(app::Titulo_columna_corrida(*c));
    j.cerrar_lista();
    j.clave("filas").abrir_lista();
    for (const app::Fila_tabla_corridas& f : app::Tabla_de_corridas(mostradas)) {
        j.abrir_objeto();
        j.clave("titulo").texto(f.titulo);
        j.clave("valores").abrir_lista();
        for (const std::string& v : f.valores) j.texto(v);
        j.cerrar_lista();
        j.cerrar_objeto();
    }
    j.cerrar_lista();
    j.cerrar_objeto();
    a.lienzo = figuras::Lienzo{ancho, alto, 1.0, letra};
    figuras::Composicion_series composicion;
    if (Svg_de(j, Figura(*d, true, std::nullopt), a.lienzo, &composicion)) {
        a.composicion = composicion;
        j.clave("area");
        Escribir_caja(j, composicion.area);
        const figuras::Eje_compuesto& t = composicion.tiempo;
        j.clave("tiempo").abrir_objeto();
        j.clave("desde").numero(t.rango.desde).clave("hasta").numero(t.rango.hasta);
        j.clave("pixel_desde").numero(t.pixel_desde).clave("pixel_hasta").numero(t.pixel_hasta);
        j.cerrar_objeto();
    } else {
        a.composicion.reset();
    }
    j.cerrar_objeto();
    return Responder(j.tomar());
}

// El ratón en (x, y) del último dibujo: dentro del área de trazado, la figura
// con el cursor en ese tiempo y lo que lee en cada serie (la fila más
// cercana: los números del CSV, escritos como los campos); fuera, {fuera: 1}.
EMSCRIPTEN_KEEPALIVE const char* motor_analisis_cursor(double x, double y) {
    web::Json j;
    j.abrir_objeto();
    const comun::Descriptor_ventana* d = Ventana_al_dia(false);
    Analisis& a = El_analisis();
    if (d == nullptr || !a.composicion || !a.composicion->area.contiene(x, y)) {
        j.clave("fuera").numero(1);
        j.cerrar_objeto();
        return Responder(j.tomar());
    }
    const double t = a.composicion->tiempo_de_x(x);
    const figuras::Grafico_series figura = Figura(*d, false, t);
    j.clave("tiempo").texto(comun::Texto_numero(t));
    j.clave("lecturas").abrir_lista();
    for (const figuras::Serie& s : figura.series) {
        j.abrir_objeto();
        j.clave("nombre").texto(s.nombre);
        j.clave("corrida").texto(s.corrida);
        j.clave("unidad").texto(s.unidad);
        if (const auto l = figuras::Leer_en(s, t)) {
            j.clave("tiempo").texto(comun::Texto_numero(l->tiempo));
            j.clave("valor").texto(comun::Texto_numero(l->valor));
        }
        j.cerrar_objeto();
    }
    j.cerrar_lista();
    Svg_de<figuras::Grafico_series, figuras::Composicion_series>(j, figura, a.lienzo, nullptr);
    j.cerrar_objeto();
    return Responder(j.tomar());
}

// "Exportar figura": la figura como se ve (corridas, variables y tiempo; sin
// el cursor) en el lienzo de los informes, 1600 × 900, en SVG: {svg} o {error}.
EMSCRIPTEN_KEEPALIVE const char* motor_analisis_svg() {
    web::Json j;
    j.abrir_objeto();
    if (const comun::Descriptor_ventana* d = Ventana_al_dia()) {
        const figuras::Lienzo lienzo{};
        j.clave("ancho").numero(lienzo.ancho).clave("alto").numero(lienzo.alto);
        Svg_de<figuras::Grafico_series, figuras::Composicion_series>(j, Figura(*d, true, std::nullopt), lienzo,
                                                                    nullptr);
    }
    j.cerrar_objeto();
    return Responder(j.tomar());
}

// "Exportar CSV": las corridas mostradas (con varias, la columna Corrida).
EMSCRIPTEN_KEEPALIVE const char* motor_analisis_csv(int punto_y_coma) {
    const comun::Descriptor_ventana* d = Ventana_al_dia();
    if (d == nullptr) return Responder({});
    return Responder(app::Texto_csv_corridas(Mostradas(*d), punto_y_coma != 0 ? app::Dialecto_csv::Punto_y_coma
                                                                               : app::Dialecto_csv::Coma));
}

// Para el mapa de sintonía de la ventana activa: sus lazos con ganancia (y
// sus campos de la ley), sus indicadores, lo que el formulario propone para
// cada lazo (Omision_de_mapa) y la foto de sus campos y opciones
// (Fotografiar), todo leído ahora, sin tocar nada.
EMSCRIPTEN_KEEPALIVE const char* motor_mapa_foto() {
    web::Json j;
    j.abrir_objeto();
    app::Programa& p = web::Programa_de_la_pagina();
    const comun::Descriptor_ventana* d = p.descriptor_activa();
    const comun::Ventana* v = d != nullptr ? p.ventana(*d) : nullptr;
    if (v == nullptr) {
        j.cerrar_objeto();
        return Responder(j.tomar());
    }
    j.clave("ventana").texto(d->nombre_en_guion);
    j.clave("titulo").texto(d->titulo);
    j.clave("lazos").abrir_lista();
    for (const comun::Lazo_control& l : d->lazos) {
        if (l.kc.empty()) continue;
        const app::Omision_mapa o = app::Omision_de_mapa(*d, *v, l);
        j.abrir_objeto();
        j.clave("nombre").texto(l.nombre);
        j.clave("titulo").texto(l.titulo);
        j.clave("campos").abrir_lista();
        for (std::string_view campo : {l.kc, l.ti, l.td}) {
            if (campo.empty()) continue;
            j.abrir_objeto();
            j.clave("nombre").texto(campo);
            j.clave("rotulo").texto(comun::Rotulo_de_campo(*d, campo));
            j.cerrar_objeto();
        }
        j.cerrar_lista();
        j.clave("omision").abrir_objeto();
        j.clave("campo_x").texto(o.campo_x).clave("campo_y").texto(o.campo_y);
        j.clave("desde_x").texto(o.desde_x).clave("hasta_x").texto(o.hasta_x).clave("n_x").numero(double(o.n_x));
        j.clave("desde_y").texto(o.desde_y).clave("hasta_y").texto(o.hasta_y).clave("n_y").numero(double(o.n_y));
        j.clave("escalon_consigna").texto(o.escalon_consigna);
        j.clave("escalon_carga").texto(o.escalon_carga);
        j.clave("hay_carga").numero(o.hay_carga ? 1 : 0);
        j.clave("indicador").texto(o.indicador);
        j.cerrar_objeto();
        j.cerrar_objeto();
    }
    j.cerrar_lista();
    j.clave("indicadores").abrir_lista();
    for (const comun::Indicador_lazo& i : d->indicadores) {
        j.abrir_objeto();
        j.clave("nombre").texto(i.nombre).clave("descripcion").texto(i.descripcion);
        j.cerrar_objeto();
    }
    j.cerrar_lista();
    const app::Foto_ventana foto = app::Fotografiar(*d, *v);
    j.clave("foto").abrir_objeto();
    j.clave("campos").abrir_lista();
    for (const auto& [nombre, texto] : foto.campos) {
        j.abrir_lista();
        j.texto(nombre).texto(texto);
        j.cerrar_lista();
    }
    j.cerrar_lista();
    j.clave("opciones").abrir_lista();
    for (const std::string& o : foto.opciones) j.texto(o);
    j.cerrar_lista();
    j.cerrar_objeto();
    j.cerrar_objeto();
    return Responder(j.tomar());
}

}  // extern "C"
