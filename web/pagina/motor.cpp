// El programa de la página, dentro del trabajador (Web Worker): el mismo
// Programa que el escritorio, manejado con las órdenes del guion (lo que el
// usuario hace en la página llega como "teclear", "clic" o "ventana"), y un
// planificador que lleva el reloj virtual al ritmo del reloj de pared: el
// mismo del escritorio (comun/planificador_pared.h), dormido con setTimeout. La página lee lo que muestra con
// motor_vista (JSON) y las tramas de los gráficos con motor_trama. Todo lo que
// cambia el programa queda en la bitácora (bitacora.h), que el trabajador del
// asistente de sintonía repite en su propio programa.
#include <emscripten/emscripten.h>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/nucleo/guion/anfitrion.h"
#include "app/nucleo/guion/ejecutor.h"
#include "app/nucleo/guion/salida.h"
#include "app/nucleo/indicadores/lazo.h"
#include "app/nucleo/indicadores/texto_valor.h"
#include "app/nucleo/practicas/ejemplos.h"
#include "app/nucleo/practicas/practica.h"
#include "app/nucleo/programa/programa.h"
#include "comun/ajuste_titulos.h"
#include "comun/controles.h"
#include "comun/planificador_pared.h"
#include "comun/superficie.h"
#include "web/pagina/bitacora.h"
#include "web/pagina/json.h"
#include "web/pagina/motor.h"
#include "web/pagina/operaciones.h"

namespace {

// El reloj de pared de la página (performance.now, en milisegundos).
std::chrono::nanoseconds Pared() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::duration<double, std::milli>(emscripten_get_now()));
}

struct Motor {
    app::Programa programa;
    app::Anfitrion_programa anfitrion{programa};
    std::ostringstream impreso;
    app::Salida_guion salida{impreso};
    app::Ejecutor_guion ejecutor{anfitrion, salida};
    comun::Planificador_pared planificador{programa.reloj(), Pared};
    web::Bitacora bitacora;
    std::string respuesta;  // lo último que se devolvió a la página

    Motor() { planificador.anotar_en(&bitacora); }
};

Motor& El_motor() {
    static Motor motor;
    return motor;
}

const char* Responder(std::string texto) {
    Motor& m = El_motor();
    m.respuesta = std::move(texto);
    return m.respuesta.c_str();
}

const char* Nombre_clase(comun::Clase_control c) {
    switch (c) {
    case comun::Clase_control::Marco: return "marco";
    case comun::Clase_control::Etiqueta: return "etiqueta";
    case comun::Clase_control::Campo: return "campo";
    case comun::Clase_control::Campo_multilinea: return "campo_multilinea";
    case comun::Clase_control::Opcion: return "opcion";
    case comun::Clase_control::Boton: return "boton";
    case comun::Clase_control::Temporizador: return "temporizador";
    case comun::Clase_control::Superficie: return "superficie";
    case comun::Clase_control::Figura: return "figura";
    case comun::Clase_control::Linea: return "linea";
    }
    return "";
}

const char* Nombre_forma(comun::Forma f) {
    switch (f) {
    case comun::Forma::Rectangulo: return "rectangulo";
    case comun::Forma::Ovalo: return "ovalo";
    case comun::Forma::Circulo: return "circulo";
    }
    return "";
}

const comun::Descriptor_ventana* Descriptor(int indice) {
    int i = 0;
    for (const comun::Descriptor_ventana* d : El_motor().programa.registro())
        if (i++ == indice) return d;
    return nullptr;
}

}  // namespace

app::Programa& web::Programa_de_la_pagina() { return El_motor().programa; }

extern "C" {

// Las ventanas del registro con su tabla de controles, tal como las declara
// cada planta: la página construye con esto los mismos controles, en el mismo
// lugar (twips) y con los mismos títulos que el escritorio.
EMSCRIPTEN_KEEPALIVE const char* motor_descripcion() {
    web::Json j;
    j.abrir_lista();
    for (const comun::Descriptor_ventana* d : El_motor().programa.registro()) {
        j.abrir_objeto();
        j.clave("guion").texto(d->nombre_en_guion);
        j.clave("nombre").texto(d->nombre);
        j.clave("titulo").texto(d->titulo);
        j.clave("titulo_menu").texto(d->titulo_menu);
        j.clave("ancho").numero(d->ancho);
        j.clave("alto").numero(d->alto);
        j.clave("grafico").texto(d->grafico);
        j.clave("controles").abrir_lista();
        for (const comun::Declaracion& c : d->tabla()) {
            j.abrir_objeto();
            j.clave("clase").texto(Nombre_clase(c.clase));
            j.clave("nombre").texto(c.nombre);
            j.clave("texto").texto(c.texto);
            j.clave("x").numero(c.x).clave("y").numero(c.y);
            j.clave("ancho").numero(c.ancho).clave("alto").numero(c.alto);
            j.clave("marco").texto(c.marco);
            j.clave("forma").texto(Nombre_forma(c.forma));
            j.clave("color").numero(double(c.color));
            j.clave("color_borde").numero(double(c.color_borde));
            j.clave("ayuda").texto(c.ayuda);
            j.cerrar_objeto();
        }
        j.cerrar_lista();
        j.cerrar_objeto();
    }
    j.cerrar_lista();
    return Responder(j.tomar());
}

// Una orden del guion ("teclear Ganancia \"1,5\"", "clic RUN", "ventana ph",
// "esperar 1000"...); 1 si se hizo, 0 con el motivo en motor_error.
EMSCRIPTEN_KEEPALIVE int motor_orden(const char* linea) {
    Motor& m = El_motor();
    m.planificador.antes_de_una_orden();
    // También la que falla: el asistente la repite y falla igual.
    m.bitacora.orden(linea);
    const bool bien = m.ejecutor.ejecutar(linea);
    m.planificador.despues_de_una_orden();
    return bien ? 1 : 0;
}

// Abre la práctica del archivo ruta (la página la dejó en el sistema de
// archivos en memoria): se lee y se valida entera y solo entonces se aplica.
// "" si se abrió; si no, el motivo ("línea N: ...") y nada cambió.
EMSCRIPTEN_KEEPALIVE const char* motor_abrir_practica(const char* ruta) {
    Motor& m = El_motor();
    app::Error_practica fallo;
    m.planificador.antes_de_una_orden();
    // El texto entero, tal como se abre: el asistente lo abre igual.
    std::ifstream archivo(ruta, std::ios::binary);
    m.bitacora.practica(ruta, std::string(std::istreambuf_iterator<char>(archivo), {}));
    const bool bien = app::Abrir_practica(m.programa, ruta, fallo);
    m.planificador.despues_de_una_orden();
    return Responder(bien ? std::string() : fallo.texto());
}

// Guarda la práctica de las ventanas cargadas en ruta; "" o el motivo.
EMSCRIPTEN_KEEPALIVE const char* motor_guardar_practica(const char* ruta) {
    std::string error;
    if (app::Guardar_practica(El_motor().programa, ruta, error)) error.clear();
    return Responder(std::move(error));
}

// Las prácticas de ejemplo (en /practicas, dentro del módulo): título y ruta.
EMSCRIPTEN_KEEPALIVE const char* motor_practicas_ejemplo() {
    web::Json j;
    j.abrir_lista();
    for (const app::Practica_ejemplo& p : app::Practicas_en("/practicas")) {
        j.abrir_objeto();
        j.clave("titulo").texto(p.titulo);
        j.clave("ruta").texto(p.ruta.string());
        j.cerrar_objeto();
    }
    j.cerrar_lista();
    return Responder(j.tomar());
}

// "Indicadores del lazo" de la ventana activa, con los textos del panel del
// escritorio: descripción, valor y unidad de cada uno; [] si no los lleva.
EMSCRIPTEN_KEEPALIVE const char* motor_indicadores() {
    Motor& m = El_motor();
    web::Json j;
    j.abrir_lista();
    const comun::Descriptor_ventana* d = m.programa.descriptor_activa();
    const app::Indicadores_lazo* indicadores = d != nullptr ? m.programa.indicadores(*d) : nullptr;
    if (indicadores != nullptr) {
        for (const app::Valor_indicador& v : indicadores->valores()) {
            j.abrir_objeto();
            j.clave("nombre").texto(v.nombre);
            j.clave("descripcion").texto(v.descripcion);
            j.clave("valor").texto(app::Texto_valor_indicador(v.valor));
            j.clave("unidad").texto(v.unidad);
            j.cerrar_objeto();
        }
    }
    j.cerrar_lista();
    return Responder(j.tomar());
}

// La bitácora desde la entrada número desde (el trabajador del asistente
// pide lo que le falta); motor_bitacora_tamano, cuántas hay.
EMSCRIPTEN_KEEPALIVE const char* motor_bitacora(int desde) {
    return Responder(El_motor().bitacora.entregar(std::size_t(desde)));
}

EMSCRIPTEN_KEEPALIVE int motor_bitacora_tamano() { return int(El_motor().bitacora.tamano()); }

// La prueba escalón guiada del asistente en la ventana número ventana del
// registro: teclea el modo manual y la salida en la viva, como el panel del
// escritorio. "" si se dio; si no, el motivo y nada tecleado.
EMSCRIPTEN_KEEPALIVE const char* motor_escalon(int ventana, int lazo, double tamano, double tope) {
    Motor& m = El_motor();
    const web::Entrada_bitacora e = web::Entrada_escalon(ventana, lazo, tamano, tope);
    app::Prueba_escalon prueba;
    std::string motivo;
    m.planificador.antes_de_una_orden();
    const bool bien = web::Dar_escalon(m.programa, nullptr, e, prueba, motivo);
    if (bien) m.bitacora.operacion(e);
    m.planificador.despues_de_una_orden();
    return Responder(bien ? std::string() : motivo);
}

// "Probar esta sintonía" en la viva: la entrada 'r' que armó el asistente
// (operaciones.h). Las corridas archivadas van al archivo de la ventana viva,
// donde las lee "Análisis de corridas". JSON: {"numeros": [...]} o {"error": …}.
EMSCRIPTEN_KEEPALIVE const char* motor_probar(const char* entrada) {
    Motor& m = El_motor();
    std::vector<web::Entrada_bitacora> leidas;
    std::string error;
    web::Json j;
    j.abrir_objeto();
    if (!web::Leer_entradas(entrada, leidas, error) || leidas.size() != 1 || leidas[0].tipo != 'r') {
        j.clave("error").texto(error.empty() ? "pedido de prueba mal escrito" : error);
        j.cerrar_objeto();
        return Responder(j.tomar());
    }
    app::Candidato c;
    m.planificador.antes_de_una_orden();
    const std::vector<std::uint64_t> numeros = web::Probar(m.programa, leidas[0], c, error);
    // Probar_sintonia archiva (y cambia el número de la corrida en curso)
    // solo si todos los escenarios corrieron.
    if (!numeros.empty()) m.bitacora.operacion(leidas[0]);
    m.planificador.despues_de_una_orden();
    if (numeros.empty()) {
        j.clave("error").texto(error);
    } else {
        j.clave("numeros").abrir_lista();
        for (std::uint64_t n : numeros) j.numero(double(n));
        j.cerrar_lista();
    }
    j.cerrar_objeto();
    return Responder(j.tomar());
}

EMSCRIPTEN_KEEPALIVE const char* motor_error() { return Responder(El_motor().ejecutor.error()); }

// Lo que imprimieron las órdenes ("mostrar", "estado"...) desde la última vez.
EMSCRIPTEN_KEEPALIVE const char* motor_impreso() {
    Motor& m = El_motor();
    m.salida.volcar();
    std::string texto = m.impreso.str();
    m.impreso.str({});
    return Responder(std::move(texto));
}

// Lo que muestran las ventanas cargadas: textos de los campos, opciones
// elegidas, alto de las figuras y, de cada superficie, cuántas veces cambió
// (la página copia su trama solo si cambió).
EMSCRIPTEN_KEEPALIVE const char* motor_vista() {
    Motor& m = El_motor();
    web::Json j;
    j.abrir_objeto();
    j.clave("tiempo").numero(double(m.programa.reloj().ahora()));
    // Cuándo vuelve a despertar el trabajador (-1: nunca, nada vence).
    j.clave("espera").numero(m.planificador.espera_ms());
    j.clave("despertares").numero(double(m.planificador.despertares()));
    const comun::Descriptor_ventana* activa = m.programa.descriptor_activa();
    j.clave("activa").texto(activa != nullptr ? activa->nombre_en_guion : std::string_view{});
    j.clave("ventanas").abrir_objeto();
    for (const comun::Descriptor_ventana* d : m.programa.registro()) {
        const comun::Ventana* v = m.programa.ventana(*d);
        if (v == nullptr) continue;
        j.clave(d->nombre_en_guion).abrir_lista();
        for (std::size_t i = 0; i < v->tabla().size(); ++i) {
            const comun::Control& c = v->control(i);
            switch (c.clase()) {
            case comun::Clase_control::Campo:
            case comun::Clase_control::Campo_multilinea:
                j.texto(static_cast<const comun::Campo&>(c).texto());
                break;
            case comun::Clase_control::Opcion:
                j.numero(static_cast<const comun::Opcion&>(c).activa() ? 1 : 0);
                break;
            case comun::Clase_control::Figura:
                j.numero(double(static_cast<const comun::Figura&>(c).alto()));
                break;
            default:
                j.numero(double(c.version()));
            }
        }
        j.cerrar_lista();
    }
    j.cerrar_objeto();
    j.cerrar_objeto();
    return Responder(j.tomar());
}

// La trama de la superficie de la fila `fila` de la ventana `ventana` (índice
// en el registro): ancho_px × alto_px colores 0x00BBGGRR, o nullptr.
EMSCRIPTEN_KEEPALIVE const std::uint32_t* motor_trama(int ventana, int fila, int* ancho, int* alto) {
    const comun::Descriptor_ventana* d = Descriptor(ventana);
    if (d == nullptr) return nullptr;
    const comun::Ventana* v = El_motor().programa.ventana(*d);
    if (v == nullptr || fila < 0 || std::size_t(fila) >= v->tabla().size()) return nullptr;
    const comun::Control& c = v->control(std::size_t(fila));
    if (c.clase() != comun::Clase_control::Superficie) return nullptr;
    const auto& s = static_cast<const comun::Superficie&>(c);
    *ancho = s.ancho_px();
    *alto = s.alto_px();
    return s.pixeles().data();
}

// Tiempo real: arranca el planificador (el tiempo virtual queda a la par del
// reloj de pared) y lo despierta; cada llamada devuelve en cuántos ms hay
// que volver a despertarlo, o -1 si nada vence (ventanas en pausa: la página
// no despierta hasta que el usuario haga algo).
EMSCRIPTEN_KEEPALIVE int motor_arrancar() {
    El_motor().planificador.arrancar();
    return El_motor().planificador.espera_ms();
}

EMSCRIPTEN_KEEPALIVE int motor_despertar() {
    // Un despertar que quedó en camino al detenerse no entrega nada.
    if (El_motor().planificador.en_marcha()) El_motor().planificador.despertar();
    return El_motor().planificador.espera_ms();
}

// Los títulos que no caben, con la regla del escritorio (comun/ajuste_titulos.h).
// La página junta las piezas de lo que construyó, 12 enteros cada una (clase:
// 0 otro, 1 etiqueta, 2 opción, 3 marco; x, y, ancho, alto en el área; el
// índice de su marco o -1; y de los marcos, dónde termina su interior, el
// rectángulo de su título y la altura de su línea), y mide cada título con
// cada letra de 1 a letra_px (ancho, alto y alto de línea, en
// medidas[(pieza * letra_px + letra - 1) * 3]). Escribe 6 enteros por pieza en
// salida: x, y, ancho, alto, letra y bajada.
EMSCRIPTEN_KEEPALIVE void motor_ajustar_titulos(const int* piezas, int n, const int* medidas, int letra_px,
                                                int* salida) {
    std::vector<comun::Pieza_ajuste> p(std::size_t(n > 0 ? n : 0));
    for (std::size_t i = 0; i < p.size(); ++i) {
        const int* e = piezas + 12 * i;
        p[i].clase = static_cast<comun::Pieza_ajuste::Clase>(e[0]);
        p[i].lugar = {e[1], e[2], e[3], e[4]};
        p[i].marco = e[5];
        p[i].interior_derecha = e[6];
        p[i].titulo = {e[7], e[8], e[9], e[10]};
        p[i].alto_letra = e[11];
    }
    const auto medir = [&](std::size_t i, int letra) {
        const int* m = medidas + (i * std::size_t(letra_px) + std::size_t(letra - 1)) * 3;
        return comun::Medida_titulo{m[0], m[1], m[2]};
    };
    const std::vector<comun::Ajuste_titulo> ajustes = comun::Ajustar_titulos(p, letra_px, medir);
    for (std::size_t i = 0; i < ajustes.size(); ++i) {
        const comun::Ajuste_titulo& a = ajustes[i];
        int* s = salida + 6 * i;
        s[0] = a.lugar.x, s[1] = a.lugar.y, s[2] = a.lugar.ancho, s[3] = a.lugar.alto;
        s[4] = a.letra_px, s[5] = a.bajada;
    }
}

EMSCRIPTEN_KEEPALIVE void motor_detener() { El_motor().planificador.detener(); }

EMSCRIPTEN_KEEPALIVE int motor_espera_ms() { return El_motor().planificador.espera_ms(); }

}  // extern "C"
