// El mapa de sintonía de la página, en un trabajador propio (otro módulo,
// otra memoria): la ventana viva la lee el trabajador del programa
// (motor_mapa_foto, con Fotografiar), y aquí llega solo esa foto con la
// prueba del formulario. Con ellas se prepara el mismo barrido que el
// escritorio (app/nucleo/barrido/mapa_sintonia.h), y la página corre sus
// variantes de a una (motor_mapa_correr), así que entre dos puede contar el
// avance y atender "Cancelar"; cada variante es un programa nuevo, como
// "simulador --barrido". Al terminar, la figura (el mismo dibujante de
// figuras, en SVG), la celda bajo el ratón y las exportaciones.
#include <emscripten/emscripten.h>

#include <atomic>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/figuras/carga.h"
#include "app/figuras/composicion.h"
#include "app/nucleo/barrido/mapa_sintonia.h"
#include "app/nucleo/barrido/motor.h"
#include "app/plantas/registro.h"
#include "comun/numeros.h"
#include "web/pagina/json.h"

namespace {

struct Mapa {
    const comun::Descriptor_ventana* ventana = nullptr;
    app::Prueba_mapa prueba;
    app::Mapa_preparado preparado;
    std::vector<app::Resultado_variante> resultados;
    std::vector<double> valores;
    figuras::Mapa_calor figura;
    std::optional<figuras::Composicion_mapa> composicion;
    figuras::Lienzo lienzo;
};

struct Estado {
    app::Foto_ventana foto;
    Mapa hecho;   // el último terminado (hay si ventana no es nullptr)
    Mapa nuevo;   // el que corre: pasa a hecho al terminar; cancelado, se descarta
    std::string respuesta;
};

Estado& El_estado() {
    static Estado e;
    return e;
}

const char* Responder(std::string texto) {
    Estado& e = El_estado();
    e.respuesta = std::move(texto);
    return e.respuesta.c_str();
}

// Un número del formulario como lo leen los campos; NaN si está en blanco o no es.
double Numero(std::string_view texto) {
    while (!texto.empty() && texto.front() == ' ') texto.remove_prefix(1);
    while (!texto.empty() && texto.back() == ' ') texto.remove_suffix(1);
    if (texto.empty()) return std::nan("");
    const double x = comun::Leer_campo(texto);
    return std::isfinite(x) ? x : std::nan("");
}

// La figura del mapa hecho en SVG, con su composición: {svg, area} o {error}.
void Dibujar(web::Json& j, Mapa& m) {
    std::string error, bytes;
    figuras::Composicion_mapa composicion;
    const figuras::Dibujante* d = figuras::Dibujante_cargado(error);
    if (d == nullptr || !d->componer(m.figura, m.lienzo, composicion, error) ||
        !d->archivo(m.figura, figuras::Formato::Svg, m.lienzo, bytes, error)) {
        m.composicion.reset();
        j.clave("error").texto(error);
        return;
    }
    m.composicion = composicion;
    j.clave("svg").texto(bytes);
}

}  // namespace

extern "C" {

// La foto de la ventana viva, campo a campo y opción a opción, tal como la
// dio motor_mapa_foto del otro trabajador.
EMSCRIPTEN_KEEPALIVE void motor_mapa_foto_nueva() { El_estado().foto = {}; }
EMSCRIPTEN_KEEPALIVE void motor_mapa_foto_campo(const char* nombre, const char* texto) {
    El_estado().foto.campos.emplace_back(nombre, texto);
}
EMSCRIPTEN_KEEPALIVE void motor_mapa_foto_opcion(const char* nombre) { El_estado().foto.opciones.emplace_back(nombre); }

// Prepara el mapa de la prueba del formulario (los números como textos de
// los campos; cada escalón va si su con_ no es 0) sobre la foto: {variantes}
// o {error} con el motivo, y el mapa anterior queda como estaba.
EMSCRIPTEN_KEEPALIVE const char* motor_mapa_preparar(const char* ventana, const char* lazo, const char* campo_x,
                                                     const char* desde_x, const char* hasta_x, int n_x,
                                                     const char* campo_y, const char* desde_y,
                                                     const char* hasta_y, int n_y, const char* escalon_consigna,
                                                     int con_consigna, const char* escalon_carga,
                                                     int con_carga, int previo_s, int duracion_s,
                                                     const char* indicador) {
    Estado& e = El_estado();
    web::Json j;
    j.abrir_objeto();
    const comun::Descriptor_ventana* d = nullptr;
    for (const comun::Descriptor_ventana* x : app::Ventanas_del_simulador())
        if (x->nombre_en_guion == ventana) d = x;
    app::Prueba_mapa p;
    p.lazo = lazo;
    p.x = {campo_x, Numero(desde_x), Numero(hasta_x), n_x};
    p.y = {campo_y, Numero(desde_y), Numero(hasta_y), n_y};
    if (con_consigna != 0) p.escalon_consigna = Numero(escalon_consigna);
    if (con_carga != 0) p.escalon_carga = Numero(escalon_carga);
    p.previo_s = previo_s;
    p.duracion_s = duracion_s;
    p.indicador = indicador;
    app::Mapa_preparado preparado;
    std::string error = "no hay tal ventana";
    if (d == nullptr || !app::Preparar_mapa(*d, e.foto, p, preparado, error)) {
        j.clave("error").texto(error);
    } else {
        e.nuevo = {};
        e.nuevo.ventana = d;
        e.nuevo.prueba = std::move(p);
        e.nuevo.preparado = std::move(preparado);
        e.nuevo.resultados.resize(e.nuevo.preparado.plantilla.variantes());
        j.clave("variantes").numero(double(e.nuevo.resultados.size()));
    }
    j.cerrar_objeto();
    return Responder(j.tomar());
}

// Corre la variante i del mapa que se prepara, entera (como "simulador
// --guion" con su guion).
EMSCRIPTEN_KEEPALIVE void motor_mapa_correr(int i) {
    Estado& e = El_estado();
    static const std::atomic<bool> nunca{false};
    if (i < 0 || std::size_t(i) >= e.nuevo.resultados.size()) return;
    e.nuevo.resultados[std::size_t(i)] =
        app::Correr_variante(e.nuevo.preparado.plantilla.guion(std::size_t(i)), nunca);
}

// Cancelado: el que se preparaba se descarta y el anterior sigue.
EMSCRIPTEN_KEEPALIVE void motor_mapa_cancelar() { El_estado().nuevo = {}; }

// Todas corridas: el mapa nuevo pasa a ser el hecho, con la figura en un
// lienzo de ancho × alto y la letra de la pantalla: {valores (null sin
// valor), columnas, filas, mejor (el texto de la mejor celda, si hay), svg o
// error}.
EMSCRIPTEN_KEEPALIVE const char* motor_mapa_terminar(int ancho, int alto, double letra) {
    Estado& e = El_estado();
    web::Json j;
    j.abrir_objeto();
    if (e.nuevo.ventana != nullptr) {
        Mapa& m = e.nuevo;
        m.valores = app::Valores_mapa(*m.ventana, m.prueba, m.preparado, m.resultados);
        m.figura = app::Figura_mapa(*m.ventana, m.prueba, m.preparado, m.valores);
        e.hecho = std::move(e.nuevo);
        e.nuevo = {};
    }
    Mapa& m = e.hecho;
    if (m.ventana != nullptr) {
        m.lienzo = figuras::Lienzo{ancho, alto, 1.0, letra};
        j.clave("columnas").numero(double(m.figura.x.valores.size()));
        j.clave("filas").numero(double(m.figura.y.valores.size()));
        j.clave("valores").abrir_lista();
        for (double v : m.valores) {
            if (std::isfinite(v)) j.numero(v);
            else j.nulo();
        }
        j.cerrar_lista();
        if (const auto mejor = figuras::Mejor_celda(m.figura))
            j.clave("mejor").texto(app::Texto_celda_mapa(*m.ventana, m.prueba, m.preparado, m.figura, *mejor));
        Dibujar(j, m);
    }
    j.cerrar_objeto();
    return Responder(j.tomar());
}

// La celda bajo (x, y) del mapa hecho: {celda: {columna, fila}, caja, texto,
// par: {campo_x, texto_x, campo_y, texto_y, rotulo_x, rotulo_y}}; {} fuera de
// la grilla o sin mapa.
EMSCRIPTEN_KEEPALIVE const char* motor_mapa_celda(double x, double y) {
    const Mapa& m = El_estado().hecho;
    web::Json j;
    j.abrir_objeto();
    const std::optional<figuras::Celda> celda =
        m.composicion ? m.composicion->celda_en(x, y) : std::optional<figuras::Celda>{};
    if (m.ventana != nullptr && celda) {
        j.clave("celda").abrir_objeto();
        j.clave("columna").numero(double(celda->columna)).clave("fila").numero(double(celda->fila));
        j.cerrar_objeto();
        const figuras::Caja c = m.composicion->caja_de(*celda);
        j.clave("caja").abrir_objeto();
        j.clave("x").numero(c.x).clave("y").numero(c.y).clave("ancho").numero(c.ancho).clave("alto").numero(c.alto);
        j.cerrar_objeto();
        j.clave("texto").texto(app::Texto_celda_mapa(*m.ventana, m.prueba, m.preparado, m.figura, *celda));
        const app::Par_sintonia par = app::Par_de(m.prueba, m.preparado, *celda);
        j.clave("par").abrir_objeto();
        j.clave("campo_x").texto(par.campo_x).clave("texto_x").texto(par.texto_x);
        j.clave("campo_y").texto(par.campo_y).clave("texto_y").texto(par.texto_y);
        j.clave("rotulo_x").texto(comun::Rotulo_de_campo(*m.ventana, par.campo_x));
        j.clave("rotulo_y").texto(comun::Rotulo_de_campo(*m.ventana, par.campo_y));
        j.cerrar_objeto();
    }
    j.cerrar_objeto();
    return Responder(j.tomar());
}

// Exportar: que = "svg" (la figura en el lienzo de los informes, 1600 × 900),
// "csv" (Csv_mapa) o "guion" (la plantilla para "simulador --barrido").
// {texto} o {error}.
EMSCRIPTEN_KEEPALIVE const char* motor_mapa_exportar(const char* que) {
    const Mapa& m = El_estado().hecho;
    web::Json j;
    j.abrir_objeto();
    const std::string_view q = que;
    if (m.ventana == nullptr) {
        j.clave("error").texto("todavía no hay un mapa");
    } else if (q == "csv") {
        j.clave("texto").texto(app::Csv_mapa(m.prueba, m.preparado, m.valores, m.resultados));
    } else if (q == "guion") {
        j.clave("texto").texto(m.preparado.texto);
    } else {
        std::string error, bytes;
        const figuras::Dibujante* d = figuras::Dibujante_cargado(error);
        if (d == nullptr || !d->archivo(m.figura, figuras::Formato::Svg, figuras::Lienzo{}, bytes, error))
            j.clave("error").texto(error);
        else
            j.clave("texto").texto(bytes);
    }
    j.cerrar_objeto();
    return Responder(j.tomar());
}

}  // extern "C"
