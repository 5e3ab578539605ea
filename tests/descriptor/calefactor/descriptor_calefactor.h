// Una tercera planta hecha solo para las pruebas: un calefactor con un lazo
// de temperatura. Todo lo que el simulador sabe de ella está en esta carpeta
// (su tabla, su ventana y su descriptor). Las pruebas de tests/descriptor la
// registran en su propio registro, y la construcción de prueba
// (-DSIMULADOR_PLANTA_DE_PRUEBA=ON) la agrega a la lista de plantas de la raíz
// como tercera planta del programa: si el programa, el guion, las prácticas,
// la exportación, la interfaz o una prueba supusieran dos ventanas, o
// nombraran una en particular, esta no pasaría por ellos.
//
// El modelo es de números exactos en binario para que las pruebas sepan los
// resultados sin calcularlos aparte: cada tic del temporizador "Paso" la
// temperatura (en % del rango del transmisor) recorre la mitad de lo que le
// falta hasta la potencia (%):
// T ← T + (P − T) × 0.5. En automático P = Ganancia × (Consigna − T), acotada
// a 0..100. RESET y la activación vuelven la temperatura a 20 y borran el
// gráfico.
#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "comun/aleatorio.h"
#include "comun/declaracion.h"
#include "comun/descriptor_ventana.h"
#include "comun/numero.h"
#include "comun/registro_dibujos.h"
#include "comun/reloj.h"
#include "comun/ventana.h"

namespace prueba_planta {

namespace c = comun;

inline constexpr c::Declaracion Tabla_calefactor[] = {
    c::Fila_marco("Marco_modo", "Modo", 60, 60, 1500, 700),
    c::Fila_opcion("Opcion_manual", "Manual", true, 100, 200, 1200, 240, "Marco_modo", "Potencia a mano"),
    c::Fila_opcion("Opcion_auto", "Auto", false, 100, 440, 1200, 240, "Marco_modo", "Potencia del lazo"),
    c::Fila_etiqueta("Consigna", 1700, 100, 900, 255),
    c::Fila_campo("Consigna", "50", 2700, 100, 700, 285, {}, "Temperatura buscada, %"),
    c::Fila_etiqueta("Ganancia", 1700, 450, 900, 255),
    c::Fila_campo("Ganancia", "1", 2700, 450, 700, 285, {}, "Ganancia del lazo"),
    c::Fila_etiqueta("Potencia", 1700, 800, 900, 255),
    c::Fila_campo("Potencia", "40", 2700, 800, 700, 285, {}, "Potencia del calefactor, %"),
    c::Fila_etiqueta("Temperatura", 1700, 1150, 900, 255),
    c::Fila_campo("Temperatura", "20", 2700, 1150, 700, 285, {}, "Temperatura medida, %"),
    c::Fila_campo("Tiempo", "0", 2700, 1500, 700, 285, {}, "Tiempo de la corrida, s"),
    c::Fila_boton("RESET", "RESET", 60, 900, 900, 300),
    c::Fila_temporizador("Paso", 100),
    c::Fila_superficie("Grafico_calor", 60, 1900, 3400, 1000, c::Blanco),
};

// Registro de estado: dos números, listados por valores_estado; la lectura
// por nombre es la de comun::Ventana por omisión.
struct Estado_calefactor {
    c::Numero Tiempo_simulado;
    c::Numero Calor;  // potencia aplicada en el último tic, la mitad de su %
};

class Ventana_calefactor : public c::Ventana {
public:
    Ventana_calefactor(const c::Descriptor_ventana& d, c::Reloj& reloj,
                       const c::Registro_dibujos* registro)
        : c::Ventana(d, reloj, registro) {
        temporizador("Paso").al_vencer = [this] { Paso(); };
        boton("RESET").al_pulsar = [this] { Inicializar(); };
    }

    void Activar() override { Inicializar(); }
    std::vector<c::Valor_estado> valores_estado() const override {
        return {{"Tiempo_simulado", e_.Tiempo_simulado}, {"Calor", e_.Calor}};
    }
    bool copiar_estado_de(const c::Ventana& otra) override {
        const auto* misma = dynamic_cast<const Ventana_calefactor*>(&otra);
        if (misma == nullptr) return false;
        e_ = misma->e_;
        return true;
    }

private:
    void Inicializar() {
        e_.Tiempo_simulado = 0.0;
        campo("Temperatura").fijar_texto("20");
        campo("Tiempo").escribir(0.0);
        superficie("Grafico_calor").borrar();
    }
    void Paso() {
        e_.Tiempo_simulado = e_.Tiempo_simulado + 1.0;
        const double t = campo("Temperatura").numero();
        double p = campo("Potencia").numero();
        if (opcion("Opcion_auto").activa()) {
            p = std::clamp(campo("Ganancia").numero() * (campo("Consigna").numero() - t), 0.0, 100.0);
            campo("Potencia").escribir(p);
        }
        e_.Calor = p * 0.5;
        const double nueva = t + (p - t) * 0.5;
        campo("Temperatura").escribir(nueva);
        campo("Tiempo").escribir(e_.Tiempo_simulado);
        superficie("Grafico_calor").punto(e_.Tiempo_simulado * 10.0, 1000.0 - nueva * 10.0);
    }

    Estado_calefactor e_;
};

extern const c::Descriptor_ventana Descriptor_calefactor;

inline std::unique_ptr<c::Ventana> Crear_calefactor(c::Reloj& reloj, c::Generador&,
                                                    const c::Registro_dibujos* registro) {
    return std::make_unique<Ventana_calefactor>(Descriptor_calefactor, reloj, registro);
}

inline constexpr c::Columna_tendencia Tendencia_calefactor[] = {
    {"Tiempo", "s", c::Del_campo("Tiempo"), c::Eje_tendencia::Tiempo, c::Negro},
    {"Temperatura", "%", c::Del_campo("Temperatura"), c::Eje_tendencia::Porcentaje, c::Rojo},
    {"Calor", "%", c::Del_estado("Calor"), c::Eje_tendencia::Porcentaje, c::Azul},
};

inline constexpr std::string_view Entradas_calefactor[] = {"Consigna", "Ganancia", "Potencia"};

inline constexpr c::Lazo_control Lazos_calefactor[] = {
    {
        .nombre = "calor",
        .titulo = "Temperatura",
        .pv = c::Del_campo("Temperatura"),
        .sp = "Consigna",
        .op = "Potencia",
        .kc = "Ganancia",
        .ti = {},
        .td = {},
        .modos = {.manual = "Opcion_manual", .automatico = "Opcion_auto", .cascada = {}},
        .accion = c::Accion_control::Directa,
        .unidad_pv = "%",
        .unidad_op = "%",
        .minimo_pv = {},
        .maximo_pv = {},
        .carga = {},
        .valvula = "Potencia",
        .respuesta = {.verdadera = {}, .escala = {}, .suavizado = 1, .banda = 5.0},
    },
};

inline constexpr c::Indicador_lazo Indicadores_calefactor[] = {
    {"IAE_calor", c::Medida_indicador::Error_absoluto, "calor", "% · s", "Error absoluto"},
    {"ISE_calor", c::Medida_indicador::Error_cuadratico, "calor", "%² · s", "Error cuadrático"},
    {"Recorrido_potencia", c::Medida_indicador::Recorrido_valvula, "calor", "%", "Recorrido"},
};

inline constexpr c::Cierre_corrida Cierres_calefactor[] = {{"RESET", "reset"}};

inline constexpr c::Descriptor_ventana Descriptor_calefactor{
    .nombre_en_guion = "calefactor",
    .nombre = "Ventana_calefactor",
    .titulo = "Calefactor de prueba",
    .titulo_menu = "Control de temperatura",
    .descripcion = "un calefactor de prueba con un lazo de temperatura.",
    .ancho = 3600,
    .alto = 3000,
    .tabla = [] { return std::span<const c::Declaracion>(Tabla_calefactor); },
    .crear = Crear_calefactor,
    .tic_proceso = "Paso",
    .grafico = "Grafico_calor",
    .tendencia = Tendencia_calefactor,
    .entradas = Entradas_calefactor,
    .lazos = Lazos_calefactor,
    .indicadores = Indicadores_calefactor,
    .cierres = Cierres_calefactor,
    .campo_limite = {},
};

}  // namespace prueba_planta
