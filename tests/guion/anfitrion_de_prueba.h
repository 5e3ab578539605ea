// Dos ventanas pequeñas con un control de cada clase, y un anfitrión que las
// carga y activa como el programa, para probar el guion sin depender de las
// ventanas del simulador. Cada manejador deja una línea en la bitácora con el
// tiempo virtual en que corrió.
#pragma once

#include <functional>
#include <memory>
#include <sstream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/nucleo/guion/ejecutor.h"
#include "comun/controles.h"
#include "comun/declaracion.h"
#include "comun/numeros.h"
#include "comun/registro_dibujos.h"
#include "comun/reloj.h"
#include "comun/superficie.h"
#include "comun/ventana.h"

namespace prueba {

using namespace comun;

// Ventana "uno": temporizadores de 105 y 120 ms, como los de la ventana de nivel.
inline constexpr Declaracion Tabla_uno[] = {
    Fila_marco("Marco_modo", "Modo", 0, 0, 2000, 1000),
    Fila_etiqueta("Consigna", 0, 0, 500, 200),
    Fila_campo("Setpoint", "50", 100, 100, 500, 285),
    Fila_campo("Vacio", " ", 100, 400, 500, 285),
    Fila_campo_multilinea("Text1", "Rojo = pH\r\nNegro = SP\r\n", 0, 5000, 3000, 500),
    Fila_opcion("Opcion_manual", "Manual", true, 10, 10, 500, 200, "Marco_modo"),
    Fila_opcion("Opcion_auto", "Auto", false, 10, 300, 500, 200, "Marco_modo"),
    Fila_boton("RUN", "RUN", 0, 0, 500, 250),
    Fila_boton("Parar", "Parar", 0, 300, 500, 250),
    Fila_boton("Dibujar", "Dibujar", 0, 600, 500, 250),
    Fila_temporizador("Timer1", 105),
    Fila_temporizador("Timer2", 120),
    Fila_superficie("Grafico", 0, 0, 300, 300, Blanco),
    Fila_figura("Sombra", Forma::Rectangulo, 0, 0, 1695, 2445, 0xC0C0C0, Blanco, {}, true),
    Fila_figura("Shape1", Forma::Ovalo, 0, 0, 375, 210, Blanco, Negro),
    Fila_linea("Line1", 0, 0, 100, 100),
    // Nombres que el orden de bytes coloca distinto que un orden alfabético:
    // mayúsculas, luego '_', luego minúsculas.
    Fila_campo("alfa", "a", 0, 0, 100, 100),
    Fila_campo("_sub", "s", 0, 0, 100, 100),
    Fila_campo("Zeta", "z", 0, 0, 100, 100),
};

// Ventana "dos": temporizadores de 240 y 720 ms, como los de la ventana de pH.
inline constexpr Declaracion Tabla_dos[] = {
    Fila_campo("Solo_dos", "2", 0, 0, 100, 100),
    Fila_boton("Dibujar", "Dibujar", 0, 600, 500, 250),
    Fila_temporizador("Timer1", 240),
    Fila_temporizador("Timer2", 720),
    Fila_superficie("Grafico_dos", 0, 0, 300, 300, Blanco),
};

class Ventana_prueba : public Ventana {
public:
    Ventana_prueba(std::string_view nombre, std::span<const Declaracion> tabla, Reloj& reloj,
                   const Registro_dibujos* registro, std::vector<std::string>& bitacora)
        : Ventana(nombre, nombre, 1000, 1000, tabla, reloj, registro),
          reloj_(reloj),
          bitacora_(bitacora) {
        temporizador("Timer1").al_vencer = [this] {
            anotar("Timer1");
            if (en_timer1) en_timer1();
        };
        temporizador("Timer2").al_vencer = [this] {
            anotar("Timer2");
            if (en_timer2) en_timer2();
        };
        boton("Dibujar").al_pulsar = [this] { Dibujar(); };
        if (buscar("RUN") != nullptr) {
            // RUN: los dos temporizadores al número de Setpoint (ms).
            boton("RUN").al_pulsar = [this] {
                anotar("RUN");
                const std::int64_t ms = Milisegundos_enteros(campo("Setpoint").numero());
                temporizador("Timer1").fijar_intervalo(ms);
                temporizador("Timer2").fijar_intervalo(ms);
            };
            boton("Parar").al_pulsar = [this] {
                temporizador("Timer1").fijar_intervalo(0);
                temporizador("Timer2").fijar_intervalo(0);
            };
        }
    }

    void Activar() override { anotar("Activate"); }
    std::vector<Valor_estado> valores_estado() const override { return estado; }

    // Lo que devuelve valores_estado (en el orden que se quiera).
    std::vector<Valor_estado> estado;
    // Trabajo extra de cada tic, para que una prueba detenga o rearme temporizadores.
    std::function<void()> en_timer1, en_timer2;

private:
    void anotar(std::string_view que) {
        bitacora_.push_back(std::to_string(reloj_.ahora()) + " " + std::string(nombre()) + "." +
                            std::string(que));
    }
    void Dibujar() {
        if (Control* g = buscar("Grafico")) {
            Superficie& s = static_cast<Superficie&>(*g);
            s.borrar();
            s.punto(15.0, 30.5, Rojo);
            s.recta(0.0, 0.0, 1.0 / 3.0, 2445.0);
            figura("Sombra").fijar_alto(1222.5);
        } else {
            superficie("Grafico_dos").punto(-7.25, 1e10 / 3.0);
        }
    }

    Reloj& reloj_;
    std::vector<std::string>& bitacora_;
};

// Arranca como el programa: "uno" cargada y activada; "dos" se carga al pedirla.
class Anfitrion_prueba : public app::Anfitrion_guion {
public:
    Anfitrion_prueba() { activar("uno"); }

    bool activar(std::string_view nombre) override {
        std::unique_ptr<Ventana_prueba>* v = nullptr;
        if (nombre == "uno") v = &uno_;
        else if (nombre == "dos") v = &dos_;
        else return false;
        if (!*v) {
            const bool es_uno = v == &uno_;
            *v = std::make_unique<Ventana_prueba>(es_uno ? "Ventana_uno" : "Ventana_dos",
                                                  es_uno ? std::span<const Declaracion>(Tabla_uno)
                                                         : std::span<const Declaracion>(Tabla_dos),
                                                  reloj_, &registro_, bitacora);
        }
        if (activa_ != v->get()) {
            activa_ = v->get();
            activa_->Activar();
        }
        return true;
    }
    Ventana& activa() override { return *activa_; }
    Reloj& reloj() override { return reloj_; }
    Registro_dibujos& registro_dibujos() override { return registro_; }

    Ventana_prueba& uno() { return *uno_; }
    Ventana_prueba& dos() { return *dos_; }

    // Debe declararse antes que las ventanas: sus manejadores escriben en ella.
    std::vector<std::string> bitacora;

private:
    Reloj reloj_;
    Registro_dibujos registro_;
    std::unique_ptr<Ventana_prueba> uno_, dos_;
    Ventana_prueba* activa_ = nullptr;
};

// Resultado de correr un guion sobre el anfitrión de prueba.
struct Corrida {
    int codigo;
    std::string salida, errores;
};

inline Corrida Correr(std::string_view guion, Anfitrion_prueba& anfitrion) {
    std::ostringstream salida, errores;
    const int codigo = app::Ejecutar_lineas(guion, anfitrion, salida, errores);
    return {codigo, salida.str(), errores.str()};
}

}  // namespace prueba
