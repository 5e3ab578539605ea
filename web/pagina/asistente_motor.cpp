// El asistente de sintonía de la página, en su propio trabajador (Web
// Worker) con su propio módulo: una réplica exacta del programa vivo, armada
// repitiendo la bitácora del trabajador de la página (bitacora.h) en un
// programa recién arrancado, y sobre ella lo mismo que hace el panel del
// escritorio (app/qt/paneles/asistente.cpp): seguir la prueba escalón, ajustar
// el modelo, las candidatas con su robustez, la verificación en copias (de a
// partes, para atender "Cancelar" entre una y otra: aquí no hay hilos) y lo
// que se teclea al aplicar. La réplica solo se mueve con la bitácora: lo que
// el asistente cambia en la corrida (el escalón, lo aplicado, lo probado) lo
// hace el trabajador de la página en la viva, y llega aquí por la bitácora.
#include <emscripten/emscripten.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/nucleo/asistente/candidatos.h"
#include "app/nucleo/asistente/escalon.h"
#include "app/nucleo/asistente/identificacion.h"
#include "app/nucleo/asistente/ordenes.h"
#include "app/nucleo/asistente/probar.h"
#include "app/nucleo/asistente/robustez.h"
#include "app/nucleo/asistente/tecleo.h"
#include "app/nucleo/asistente/verificacion.h"
#include "app/nucleo/guion/anfitrion.h"
#include "app/nucleo/guion/ejecutor.h"
#include "app/nucleo/guion/salida.h"
#include "app/nucleo/indicadores/lazo.h"
#include "app/nucleo/practicas/practica.h"
#include "app/nucleo/programa/programa.h"
#include "app/sintonia/cifras.h"
#include "app/sintonia/datos_escalon.h"
#include "app/sintonia/incertidumbre.h"
#include "app/sintonia/robustez.h"
#include "web/pagina/bitacora.h"
#include "web/pagina/json.h"
#include "web/pagina/operaciones.h"

namespace {

std::string C(double x, int cifras = 4) { return sintonia::Texto_cifras(x, cifras); }

app::Opciones_programa Sin_tramas() {
    // Lo dibujado en los gráficos no lo lee ninguna simulación: la réplica
    // no lo dibuja (nadie la mira).
    app::Opciones_programa o;
    o.tramas = false;
    return o;
}

struct Replica {
    app::Programa programa{app::Ventanas_del_simulador(), Sin_tramas()};
    // Con el anotador de los lazos desde el primer tic: solo lee.
    app::Anfitrion_programa anfitrion{programa, true};
    std::ostringstream impreso;
    app::Salida_guion salida{impreso};
    app::Ejecutor_guion ejecutor{anfitrion, salida};
    std::size_t repetidas = 0;  // entradas de la bitácora ya repetidas

    Replica() { anfitrion.sin_archivos = true; }
};

// Lo que el panel lleva entre una llamada y otra, como los miembros del
// panel del escritorio.
struct Panel {
    app::Prueba_escalon prueba;
    std::optional<app::Identificacion_lazo> identificacion;
    sintonia::Modelo_fopdt ajustado;
    std::optional<sintonia::Incertidumbre> incertidumbre_ajuste;
    std::vector<app::Candidato> candidatos;
    double lambda = 0.0;
    // La verificación en curso, de a partes.
    std::unique_ptr<app::Verificacion_por_partes> partes;
    std::size_t hechas = 0;  // variantes corridas
    std::optional<app::Verificacion> verificacion;
    // El tiempo y la salida de la curva del paso 3, para marcar el escalón.
    std::vector<double> curva_t, curva_op;
};

struct Asistente {
    Replica replica;
    Panel panel;
    std::string respuesta;
};

Asistente& El_asistente() {
    static Asistente a;
    return a;
}

const char* Responder(std::string texto) {
    Asistente& a = El_asistente();
    a.respuesta = std::move(texto);
    return a.respuesta.c_str();
}

// Repite una entrada de la bitácora en la réplica, con el mismo código con
// que la hizo el trabajador de la página; false con el motivo si la entrada
// no es de una bitácora (una orden que falla falla igual en la viva: no es
// un error de la réplica).
bool Repetir(Replica& r, Panel& panel, const web::Entrada_bitacora& e, std::string& error) {
    comun::Reloj& reloj = r.programa.reloj();
    switch (e.tipo) {
    case 'o':
        if (e.campos.size() != 1) break;
        r.ejecutor.ejecutar(e.campos[0]);
        return true;
    case 'p': {
        if (e.campos.size() != 2) break;
        // El mismo texto en la misma ruta, y por el mismo camino.
        const std::filesystem::path ruta(e.campos[0]);
        std::error_code ec;
        std::filesystem::create_directories(ruta.parent_path(), ec);
        {
            std::ofstream archivo(ruta, std::ios::binary | std::ios::trunc);
            archivo << e.campos[1];
        }
        app::Error_practica fallo;
        app::Abrir_practica(r.programa, ruta.string(), fallo);
        return true;
    }
    case 'a':
    case 'e':
    case 'd':
        return web::Repetir_paso_reloj(reloj, e, error);
    case 'x': {
        // La prueba escalón que se dio en la viva: aquí queda en curso y el
        // panel sigue su avance.
        std::string motivo;
        app::Prueba_escalon prueba;
        if (!web::Dar_escalon(r.programa, r.anfitrion.anotador(), e, prueba, motivo)) {
            error = "la réplica no pudo dar el escalón de la viva: " + motivo;
            return false;
        }
        panel.prueba = prueba;
        return true;
    }
    case 'r': {
        app::Candidato c;
        if (web::Probar(r.programa, e, c, error).empty()) return false;
        return true;
    }
    default: break;
    }
    error = std::string("entrada de bitácora desconocida: ") + e.tipo;
    return false;
}

const comun::Descriptor_ventana* Ventana(int i) { return web::Ventana_numero(El_asistente().replica.programa, i); }

int Numero_ventana(const comun::Descriptor_ventana* d) {
    int i = 0;
    for (const comun::Descriptor_ventana* x : El_asistente().replica.programa.registro()) {
        if (x == d) return i;
        ++i;
    }
    return -1;
}

int Numero_lazo(const comun::Descriptor_ventana& d, const comun::Lazo_control* lazo) {
    for (std::size_t i = 0; i < d.lazos.size(); ++i)
        if (&d.lazos[i] == lazo) return int(i);
    return -1;
}

void Lista(web::Json& j, const std::vector<double>& x) {
    j.abrir_lista();
    for (double v : x) j.numero(v);
    j.cerrar_lista();
}

// Las celdas de robustez de una fila, como las pone el panel del escritorio.
void Robustez(web::Json& j, const std::optional<sintonia::Robustez>& r) {
    const auto C_o_inf = [](double x, const char* unidad) {
        return std::isfinite(x) ? C(x, 3) + unidad : std::string("∞");
    };
    j.clave("mg").abrir_objeto();
    if (!r) {
        j.clave("texto").texto("—");
        j.clave("ayuda").texto("Estos Kc, TI y TD no dan una ley con sentido para el modelo");
        j.cerrar_objeto();
        j.clave("mf").abrir_objeto().clave("texto").texto("").cerrar_objeto();
        j.clave("ms").abrir_objeto().clave("texto").texto("").cerrar_objeto();
        return;
    }
    j.clave("texto").texto(C_o_inf(r->margen_ganancia, "")).cerrar_objeto();
    const bool poco = sintonia::Poco_robusta(*r);
    if (r->estable == false) {
        // Con el lazo del modelo inestable, MF y Ms no dicen nada.
        j.clave("mf").abrir_objeto().clave("texto").texto("—").cerrar_objeto();
        j.clave("ms").abrir_objeto().clave("texto").texto("inestable");
        j.clave("ayuda").texto("El lazo cerrado del modelo ya es inestable con esta sintonía");
    } else {
        j.clave("mf").abrir_objeto().clave("texto").texto(C_o_inf(r->margen_fase, "°")).cerrar_objeto();
        j.clave("ms").abrir_objeto().clave("texto").texto(poco ? C(r->Ms, 3) + " ⚠" : C(r->Ms, 3));
        if (poco)
            j.clave("ayuda").texto("Ms mayor que 2: poco robusta, un error modesto del modelo la lleva a oscilar");
    }
    j.clave("rojo").numero(poco ? 1 : 0);
    j.cerrar_objeto();
}

bool Modelo_a_mano(const Panel& p) {
    if (!p.identificacion) return false;
    const sintonia::Modelo_fopdt& m = p.identificacion->ajuste.modelo;
    return m.K != p.ajustado.K || m.tau != p.ajustado.tau || m.theta != p.ajustado.theta;
}

void Calcular_candidatos(Panel& p) {
    const app::Identificacion_lazo& id = *p.identificacion;
    const comun::Ventana* v = El_asistente().replica.programa.ventana(*id.ventana);
    if (v == nullptr) {
        p.candidatos.clear();
        return;
    }
    const sintonia::Modelo_fopdt& modelo = id.ajuste.modelo;
    p.candidatos = app::Candidatos(modelo, *v, *id.lazo);
    // La λ del usuario, antes de la actual (que queda al final).
    if (p.lambda > 0.0)
        for (sintonia::Regla regla : {sintonia::Regla::imc, sintonia::Regla::simc})
            if (auto c = app::Candidato_de_regla(modelo, *id.lazo, {regla, sintonia::Forma::pi}, p.lambda))
                p.candidatos.insert(p.candidatos.end() - 1, std::move(*c.valor));
}

// El modelo, sus textos y la curva, y la tabla de candidatas: lo que el panel
// muestra tras identificar o corregir el modelo.
std::string Json_modelo(const Panel& p) {
    web::Json j;
    j.abrir_objeto();
    const app::Identificacion_lazo& id = *p.identificacion;
    const sintonia::Identificacion& a = id.ajuste;
    const sintonia::Modelo_fopdt& m = a.modelo;
    j.clave("modelo").numero(1);
    j.clave("K").numero(m.K).clave("tau").numero(m.tau).clave("theta").numero(m.theta);
    j.clave("texto_K").texto(C(m.K)).clave("texto_tau").texto(C(m.tau)).clave("texto_theta").texto(C(m.theta));
    j.clave("a_mano").numero(Modelo_a_mano(p) ? 1 : 0);
    j.clave("ajuste_K").texto(C(p.ajustado.K)).clave("ajuste_tau").texto(C(p.ajustado.tau));
    j.clave("ajuste_theta").texto(C(p.ajustado.theta));
    j.clave("ajustado_K").numero(p.ajustado.K).clave("ajustado_tau").numero(p.ajustado.tau);
    j.clave("ajustado_theta").numero(p.ajustado.theta);
    if (a.incertidumbre) {
        j.clave("dK").texto(C(a.incertidumbre->K, 2)).clave("dtau").texto(C(a.incertidumbre->tau, 2));
        j.clave("dtheta").texto(C(a.incertidumbre->theta, 2));
    }
    j.clave("r2").texto(C(std::floor(a.r2 * 1e4) / 1e4));
    j.clave("ruido").texto(C(a.ruido, 3));
    j.clave("origen").texto(id.datos.origen);
    j.clave("tamano_escalon").texto(C(m.tamano_escalon, 3));
    j.clave("instante_escalon").texto(C(m.instante_escalon));
    std::string avisos = id.advertencia;
    if (!a.aviso_muestreo.empty()) {
        std::string muestreo = a.aviso_muestreo;
        // La primera letra en mayúscula (el aviso empieza con una minúscula ASCII).
        if (!muestreo.empty() && muestreo[0] >= 'a' && muestreo[0] <= 'z') muestreo[0] = char(muestreo[0] - 'a' + 'A');
        avisos += (avisos.empty() ? "" : "\n") + muestreo + ".";
    }
    j.clave("advertencia").texto(avisos);
    j.clave("curva").abrir_objeto();
    j.clave("t");
    Lista(j, id.datos.t);
    j.clave("medicion");
    Lista(j, id.datos.pv);
    j.clave("op");
    Lista(j, id.datos.op);
    j.clave("modelo");
    Lista(j, a.curva);
    j.clave("escalon").numero(m.instante_escalon);
    j.clave("fin_tiempo_muerto").numero(m.instante_escalon + m.theta);
    j.cerrar_objeto();
    j.clave("candidatos").abrir_lista();
    for (const app::Candidato& c : p.candidatos) {
        j.abrir_objeto();
        j.clave("titulo").texto(c.titulo).clave("kc").texto(c.kc).clave("ti").texto(c.ti).clave("td").texto(c.td);
        Robustez(j, app::Robustez_de(c, *id.lazo, m, a.periodo));
        j.cerrar_objeto();
    }
    j.cerrar_lista();
    j.cerrar_objeto();
    return j.tomar();
}

void Descartar_verificacion(Panel& p) {
    p.partes.reset();
    p.hechas = 0;
    p.verificacion.reset();
}

std::string Texto_indice(const std::optional<double>& x, const char* unidad) {
    if (!x) return "—";
    if (std::isinf(*x)) return "sin asentar";
    return C(*x) + unidad;
}

std::string Mayuscula(std::string t) {
    if (!t.empty() && t[0] >= 'a' && t[0] <= 'z') t[0] = char(t[0] - 'a' + 'A');
    return t;
}

}  // namespace

extern "C" {

// Repite en la réplica las entradas de la bitácora que mandó el trabajador
// de la página (las que siguen a las ya repetidas). JSON: cuántas van
// repetidas, el tiempo de la réplica, y el error si alguna no se pudo.
EMSCRIPTEN_KEEPALIVE const char* asistente_sincronizar(const char* texto) {
    Asistente& as = El_asistente();
    std::vector<web::Entrada_bitacora> entradas;
    std::string error;
    if (web::Leer_entradas(texto, entradas, error))
        for (const web::Entrada_bitacora& e : entradas) {
            if (!Repetir(as.replica, as.panel, e, error)) break;
            ++as.replica.repetidas;
        }
    // Lo que imprimieron las órdenes repetidas ya lo vio la página.
    as.replica.salida.volcar();
    as.replica.impreso.str({});
    web::Json j;
    j.abrir_objeto();
    j.clave("repetidas").numero(double(as.replica.repetidas));
    j.clave("tiempo").numero(double(as.replica.programa.reloj().ahora()));
    j.clave("error").texto(error);
    j.cerrar_objeto();
    return Responder(j.tomar());
}

// Corre órdenes de lectura ("estado", "mostrar") en la réplica y da lo que
// imprimen: con eso la prueba compara la réplica con la viva.
EMSCRIPTEN_KEEPALIVE const char* asistente_leer(const char* linea) {
    Replica& r = El_asistente().replica;
    if (!r.ejecutor.ejecutar(linea)) return Responder("error: " + r.ejecutor.error());
    r.salida.volcar();
    std::string texto = r.impreso.str();
    r.impreso.str({});
    return Responder(std::move(texto));
}

// El avance de la prueba escalón guiada (la que dio la viva, vista en la
// réplica). JSON: en curso, fracción, texto; terminada, con el tramo que se
// identifica (y la prueba deja de estar en curso, como en el escritorio).
EMSCRIPTEN_KEEPALIVE const char* asistente_escalon() {
    Asistente& as = El_asistente();
    Panel& p = as.panel;
    web::Json j;
    j.abrir_objeto();
    j.clave("en_curso").numero(p.prueba.en_curso() ? 1 : 0);
    if (p.prueba.en_curso()) {
        const app::Anotador_lazos* anotador = as.replica.anfitrion.anotador();
        const app::Prueba_escalon::Avance a = p.prueba.avance(as.replica.programa, anotador);
        j.clave("fraccion").numero(a.fraccion);
        j.clave("texto").texto(a.texto);
        j.clave("instante").texto(C(p.prueba.instante()));
        j.clave("terminada").numero(a.terminada ? 1 : 0);
        if (a.terminada) {
            const app::Pedido_identificacion pi = p.prueba.pedido_identificacion(as.replica.programa, anotador);
            j.clave("desde").numero(pi.desde).clave("hasta").numero(pi.hasta);
            p.prueba = {};
        }
    }
    j.cerrar_objeto();
    return Responder(j.tomar());
}

// "Identificar este tramo" (con Hasta no mayor que Desde, la corrida entera).
EMSCRIPTEN_KEEPALIVE const char* asistente_identificar(int ventana, int lazo, double desde, double hasta,
                                                       int marcado, double instante, double tamano) {
    Asistente& as = El_asistente();
    Panel& p = as.panel;
    const comun::Descriptor_ventana* d = Ventana(ventana);
    web::Json j;
    j.abrir_objeto();
    if (d == nullptr || lazo < 0 || std::size_t(lazo) >= d->lazos.size()) {
        j.clave("error").texto("la ventana no tiene ese lazo").cerrar_objeto();
        return Responder(j.tomar());
    }
    app::Pedido_identificacion pedido{d, &d->lazos[std::size_t(lazo)], desde, hasta, std::nullopt};
    if (!(pedido.hasta > pedido.desde)) pedido.hasta = 1e12;
    if (marcado != 0) pedido.marcado = sintonia::Escalon_marcado{instante, tamano};
    auto r = app::Identificar_lazo(as.replica.programa, as.replica.anfitrion.anotador(), pedido);
    Descartar_verificacion(p);
    p.identificacion.reset();
    p.candidatos.clear();
    if (!r) {
        j.clave("modelo").numero(0);
        j.clave("mensaje").texto(r.mensaje);
        // Sin modelo, la medición del tramo igual, para marcar en ella el escalón.
        app::Datos_lazo datos;
        std::string motivo;
        j.clave("curva").abrir_objeto();
        p.curva_t.clear();
        p.curva_op.clear();
        if (app::Leer_datos_lazo(as.replica.programa, *d, *pedido.lazo, as.replica.anfitrion.anotador(),
                                 pedido.desde, pedido.hasta, datos, motivo)) {
            p.curva_t = datos.t;
            p.curva_op = datos.op;
            j.clave("t");
            Lista(j, datos.t);
            j.clave("medicion");
            Lista(j, datos.pv);
            j.clave("op");
            Lista(j, datos.op);
        }
        j.cerrar_objeto();
        j.cerrar_objeto();
        return Responder(j.tomar());
    }
    p.identificacion = std::move(*r.valor);
    p.curva_t = p.identificacion->datos.t;
    p.curva_op = p.identificacion->datos.op;
    p.ajustado = p.identificacion->ajuste.modelo;
    p.incertidumbre_ajuste = p.identificacion->ajuste.incertidumbre;
    Calcular_candidatos(p);
    return Responder(Json_modelo(p));
}

// "Usar este modelo para las reglas": K, τ y θ a mano, como el escritorio.
EMSCRIPTEN_KEEPALIVE const char* asistente_usar_modelo(double K, double tau, double theta) {
    Panel& p = El_asistente().panel;
    if (!p.identificacion) return Responder("{}");
    sintonia::Identificacion& a = p.identificacion->ajuste;
    sintonia::Modelo_fopdt& m = a.modelo;
    if (!(K == m.K && tau == m.tau && theta == m.theta)) {
        Descartar_verificacion(p);
        m.K = K;
        m.tau = tau;
        m.theta = theta;
        // El modelo ya no es el del ajuste: su curva se redibuja y su
        // incertidumbre, que era la del ajuste, no vale para él.
        for (std::size_t k = 0; k < a.curva.size() && k < p.identificacion->datos.t.size(); ++k)
            a.curva[k] = m.Valor(p.identificacion->datos.t[k]);
        a.incertidumbre.reset();
        if (!Modelo_a_mano(p)) a.incertidumbre = p.incertidumbre_ajuste;
        a.aviso_muestreo = sintonia::Aviso_muestreo(m, a.periodo);
        Calcular_candidatos(p);
    }
    return Responder(Json_modelo(p));
}

// "Su λ para IMC y SIMC" (0: solo las de la regla).
EMSCRIPTEN_KEEPALIVE const char* asistente_lambda(double lambda) {
    Panel& p = El_asistente().panel;
    p.lambda = lambda;
    if (!p.identificacion) return Responder("{}");
    Descartar_verificacion(p);
    Calcular_candidatos(p);
    return Responder(Json_modelo(p));
}

// "Verificar cada candidata": la partida es la réplica tal como está (la viva
// en el instante de la última bitácora). JSON: total de candidatas, o el
// motivo por el que no se puede.
EMSCRIPTEN_KEEPALIVE const char* asistente_verificar(double consigna, double carga) {
    Asistente& as = El_asistente();
    Panel& p = as.panel;
    web::Json j;
    j.abrir_objeto();
    if (!p.identificacion || p.candidatos.empty()) {
        j.clave("error").texto("no hay modelo").cerrar_objeto();
        return Responder(j.tomar());
    }
    Descartar_verificacion(p);
    const app::Identificacion_lazo& id = *p.identificacion;
    app::Prueba_estandar prueba;
    prueba.escalon_consigna = consigna;
    prueba.escalon_carga = carga;
    app::Plan_prueba plan;
    std::string motivo;
    if (!app::Planear_prueba(as.replica.programa, *id.ventana, *id.lazo, id.ajuste.modelo, prueba, plan, motivo)) {
        j.clave("error").texto(motivo).cerrar_objeto();
        return Responder(j.tomar());
    }
    p.partes = std::make_unique<app::Verificacion_por_partes>(*id.ventana, *id.lazo,
                                                              app::Criterio_estable{id.ajuste.ruido},
                                                              p.candidatos, plan);
    j.clave("total").numero(double(p.candidatos.size()));
    j.cerrar_objeto();
    return Responder(j.tomar());
}

// Corre la candidata siguiente (sus escenarios); devuelve cuántas van hechas
// y -1 si no hay verificación en curso.
EMSCRIPTEN_KEEPALIVE int asistente_verificar_paso() {
    Panel& p = El_asistente().panel;
    if (p.partes == nullptr) return -1;
    const std::size_t S = std::max<std::size_t>(1, p.partes->escenarios());
    app::Opciones_barrido opciones;
    opciones.hilos = 1;
    p.partes->correr(p.hechas, p.hechas + S, opciones);
    p.hechas = std::min(p.hechas + S, p.partes->variantes());
    return int(p.hechas / S);
}

// Termina la verificación: juzgada si corrieron todas; cancelada (sin
// proponer nada) si se pide o si faltan.
EMSCRIPTEN_KEEPALIVE const char* asistente_verificacion(int cancelar) {
    Panel& p = El_asistente().panel;
    if (p.partes != nullptr) {
        p.verificacion = std::move(*p.partes).juzgar(cancelar != 0 || p.hechas < p.partes->variantes());
        p.partes.reset();
    }
    web::Json j;
    j.abrir_objeto();
    if (!p.verificacion) {
        j.cerrar_objeto();
        return Responder(j.tomar());
    }
    const app::Verificacion& ver = *p.verificacion;
    j.clave("cancelada").numero(ver.cancelada ? 1 : 0);
    j.clave("conclusion").texto(Mayuscula(ver.conclusion));
    j.clave("protocolo").texto(Mayuscula(ver.plan.protocolo));
    j.clave("elegido").numero(ver.elegido ? double(*ver.elegido) : -1.0);
    // Lo mismo que imprime "sintonizar verificada" (la prueba en node lo
    // compara, byte a byte, con el programa nativo).
    if (p.identificacion && !ver.cancelada) {
        std::vector<std::optional<sintonia::Robustez>> robustez;
        std::string impreso;
        app::Imprimir_verificacion(ver, *p.identificacion->lazo, p.identificacion->ajuste.modelo,
                                   p.identificacion->ajuste.periodo, robustez, impreso);
        j.clave("impreso").texto(impreso);
    }
    j.clave("actual").numero(double(ver.actual));
    j.clave("filas").abrir_lista();
    for (std::size_t i = 0; i < ver.indices.size(); ++i) {
        const app::Indices_candidato& r = ver.indices[i];
        j.abrir_objeto();
        j.clave("corrio").numero(r.corrio ? 1 : 0);
        if (r.corrio) {
            j.clave("iae").texto(C(r.iae));
            j.clave("sobreimpulso").texto(Texto_indice(r.sobreimpulso, " %"));
            j.clave("asentamiento").texto(Texto_indice(r.asentamiento, " s"));
            j.clave("recorrido").texto(std::isfinite(r.recorrido) ? C(r.recorrido) + " %" : "—");
            j.clave("estable").numero(r.estable ? 1 : 0);
            j.clave("inestable").texto(r.inestable);
        }
        j.cerrar_objeto();
    }
    j.cerrar_lista();
    // Las respuestas del primer escenario, superpuestas, cada una con su regla
    // y su sintonía.
    j.clave("respuestas").abrir_lista();
    bool con_sp = false;
    std::vector<double> sp;
    for (std::size_t i = 0; i < ver.indices.size() && i < ver.candidatos.size(); ++i) {
        const app::Indices_candidato& r = ver.indices[i];
        if (!r.corrio || r.t.empty()) continue;
        if (!con_sp) {
            sp = r.sp;
            con_sp = true;
        }
        j.abrir_objeto();
        j.clave("nombre").texto(app::Etiqueta_prueba(ver.candidatos[i]));
        j.clave("t");
        Lista(j, r.t);
        j.clave("pv");
        Lista(j, r.pv);
        j.cerrar_objeto();
    }
    j.cerrar_lista();
    j.clave("sp");
    Lista(j, sp);
    j.cerrar_objeto();
    return Responder(j.tomar());
}

// Lo que se teclea al aplicar la fila (-1: la verificada): las líneas del
// guion ("escribir Kc \"0.512\"", una por campo) que la página manda al
// trabajador vivo, y el texto del panel. JSON; sin líneas si no hay qué.
EMSCRIPTEN_KEEPALIVE const char* asistente_aplicar(int fila) {
    Panel& p = El_asistente().panel;
    web::Json j;
    j.abrir_objeto();
    const app::Candidato* c = nullptr;
    if (fila < 0) {
        if (p.verificacion && p.verificacion->elegido) c = &p.verificacion->candidatos[*p.verificacion->elegido];
    } else if (std::size_t(fila) < p.candidatos.size()) {
        c = &p.candidatos[std::size_t(fila)];
    }
    if (c != nullptr && p.identificacion) {
        j.clave("ventana").numero(Numero_ventana(p.identificacion->ventana));
        j.clave("guion").texto(p.identificacion->ventana->nombre_en_guion);
        j.clave("lineas").texto(app::Como_guion(app::Tecleo_de(*c, *p.identificacion->lazo)));
        j.clave("titulo").texto(c->titulo).clave("kc").texto(c->kc).clave("ti").texto(c->ti).clave("td").texto(c->td);
    }
    j.cerrar_objeto();
    return Responder(j.tomar());
}

// "Probar esta sintonía": la entrada de bitácora que el trabajador vivo corre
// (operaciones.h); "" si no hay fila o modelo.
EMSCRIPTEN_KEEPALIVE const char* asistente_probar(int fila, double consigna, double carga) {
    Panel& p = El_asistente().panel;
    if (!p.identificacion || fila < 0 || std::size_t(fila) >= p.candidatos.size()) return Responder("");
    app::Prueba_estandar prueba;
    prueba.escalon_consigna = consigna;
    prueba.escalon_carga = carga;
    const app::Identificacion_lazo& id = *p.identificacion;
    return Responder(web::Escribir_entradas(
        {web::Entrada_probar(Numero_ventana(id.ventana), Numero_lazo(*id.ventana, id.lazo), id.ajuste.modelo,
                             prueba, p.candidatos[std::size_t(fila)])},
        0));
}

// Los lazos de la ventana número ventana, por su título (el de la lista del
// paso 1), en el orden del descriptor.
EMSCRIPTEN_KEEPALIVE const char* asistente_lazos(int ventana) {
    web::Json j;
    j.abrir_lista();
    if (const comun::Descriptor_ventana* d = Ventana(ventana))
        for (const comun::Lazo_control& l : d->lazos) j.texto(l.titulo);
    j.cerrar_lista();
    return Responder(j.tomar());
}

// Los indicadores del lazo de la ventana en este instante (los del panel de
// indicadores), para "Guardar los indicadores de esta corrida" y la
// comparación: nombre y valor con cuatro cifras, como el panel del escritorio.
EMSCRIPTEN_KEEPALIVE const char* asistente_indicadores(int ventana) {
    Asistente& as = El_asistente();
    web::Json j;
    j.abrir_lista();
    const comun::Descriptor_ventana* d = Ventana(ventana);
    const app::Indicadores_lazo* ind = d != nullptr ? as.replica.programa.indicadores(*d) : nullptr;
    if (ind != nullptr)
        for (const app::Valor_indicador& v : ind->valores()) {
            j.abrir_objeto();
            j.clave("nombre").texto(v.nombre).clave("valor").texto(C(v.valor));
            j.cerrar_objeto();
        }
    j.cerrar_lista();
    return Responder(j.tomar());
}

// Un clic en la curva del paso 3, en el instante t, con la escala de la curva
// en pantalla: como el panel del escritorio, el mayor salto de la salida a unos
// ocho píxeles del clic marca el escalón (su instante es el de la primera
// muestra con la salida nueva); sin salto cerca, el instante de la muestra
// más cercana y el tamaño queda por escribir. JSON: instante, tamaño (si hay
// salto) y el texto; {} sin curva.
EMSCRIPTEN_KEEPALIVE const char* asistente_marcar(double t, double segundos_por_pixel) {
    const Panel& p = El_asistente().panel;
    const std::vector<double>& ct = p.curva_t;
    const std::vector<double>& op = p.curva_op;
    const std::size_t n = ct.size();
    web::Json j;
    j.abrir_objeto();
    if (n >= 2) {
        const double cerca = 8.0 * segundos_por_pixel;
        std::size_t salto = 0;
        double mayor = 0.0;
        if (op.size() == n)
            for (std::size_t i = 1; i < n; ++i)
                if (std::fabs(ct[i] - t) <= cerca && std::fabs(op[i] - op[i - 1]) > mayor) {
                    mayor = std::fabs(op[i] - op[i - 1]);
                    salto = i;
                }
        if (salto > 0 && mayor >= sintonia::Umbrales{}.escalon_minimo) {
            j.clave("instante").numero(ct[salto]).clave("tamano").numero(op[salto] - op[salto - 1]);
            j.clave("texto").texto("Escalón marcado en t = " + C(ct[salto]) + " s, de " +
                                   C(op[salto] - op[salto - 1], 3) +
                                   " % (el salto de la salida junto al clic). Pulse «Identificar este tramo».");
        } else {
            std::size_t k = 0;
            for (std::size_t i = 1; i < n; ++i)
                if (std::fabs(ct[i] - t) < std::fabs(ct[k] - t)) k = i;
            j.clave("instante").numero(ct[k]);
            j.clave("texto").texto("Escalón marcado en t = " + C(ct[k]) +
                                   " s; la salida no salta cerca del clic: escriba su tamaño.");
        }
    }
    j.cerrar_objeto();
    return Responder(j.tomar());
}

}  // extern "C"
