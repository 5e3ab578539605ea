// Controles del modelo de ventana, sin ninguna biblioteca gráfica: campos de
// texto, opciones agrupadas por marco, botones, temporizadores y figuras. La
// interfaz gráfica (o el guion sin pantalla) los lee y los escribe; cada
// escritura solo sube un contador de versión, y la vista se pone al día
// cuando le toca, nunca una vez por escritura.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "comun/declaracion.h"

namespace comun {

class Reloj;
class Registro_dibujos;

class Control {
public:
    explicit Control(const Declaracion& declaracion) : declaracion_(declaracion) {}
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const Declaracion& declaracion() const { return declaracion_; }
    std::string_view nombre() const { return declaracion_.nombre; }
    Clase_control clase() const { return declaracion_.clase; }
    // Sube con cada cambio visible del control.
    std::uint64_t version() const { return version_; }

protected:
    void cambio() { ++version_; }

private:
    const Declaracion& declaracion_;
    std::uint64_t version_ = 0;
};

// Caja de texto: su texto es a la vez lo que se ve, lo que teclea el usuario y
// el valor que un procedimiento entrega al siguiente.
class Campo : public Control {
public:
    explicit Campo(const Declaracion& declaracion);

    const std::string& texto() const { return texto_; }
    // Sustituye el texto entero (el usuario al teclear, o una copia de texto).
    void fijar_texto(std::string_view texto);
    // Sustituye el texto entero como si una persona tecleara texto en el
    // campo vacío: una coma decimal pasa a ser un punto (ver coma_decimal.h).
    void teclear(std::string_view texto);
    // Leer_campo del texto actual (se guarda hasta el próximo cambio).
    double numero() const { return version_leida_ == version() ? numero_ : leer_numero(); }
    // Texto_numero(x); si x no es finito el campo conserva su texto.
    void escribir(double x);

private:
    double leer_numero() const;

    std::string texto_;
    mutable double numero_ = 0.0;
    mutable std::uint64_t version_leida_ = ~std::uint64_t{0};
    // Último número escrito y la versión que dejó: mientras nadie toque el
    // texto, volver a escribir el mismo número deja el mismo texto.
    double escrito_ = 0.0;
    std::uint64_t version_escrita_ = ~std::uint64_t{0};
};

class Grupo_opciones;

// Botón de opción: a lo sumo uno activo por marco.
class Opcion : public Control {
public:
    explicit Opcion(const Declaracion& declaracion);
    bool activa() const { return activa_; }
    // Activa esta opción y desactiva las demás de su marco.
    void seleccionar();

private:
    friend class Ventana;
    void fijar(bool activa);
    bool activa_;
    std::vector<Opcion*>* grupo_ = nullptr;
};

class Boton : public Control {
public:
    using Control::Control;
    std::function<void()> al_pulsar;
    // Ejecuta el manejador del clic.
    void pulsar() {
        if (al_pulsar) al_pulsar();
    }
};

// Temporizador con intervalo en milisegundos enteros; 0 lo detiene.
class Temporizador : public Control {
public:
    Temporizador(const Declaracion& declaracion, Reloj& reloj);
    ~Temporizador() override;

    std::int64_t intervalo() const { return intervalo_; }
    // Fija el intervalo (ms, de 0 a 2147483647); n > 0 vence n ms después de ahora.
    void fijar_intervalo(std::int64_t ms);
    // Próximo vencimiento en tiempo virtual (ms); sin sentido si está detenido.
    std::int64_t vencimiento() const { return vencimiento_; }
    // Orden en que se cargó en su reloj: a igual vencimiento, el menor vence antes.
    std::uint64_t orden_de_carga() const { return orden_; }
    // Toma el intervalo y el próximo vencimiento de otro temporizador, para una
    // copia del programa: su reloj debe marcar la misma hora que el del otro.
    // No avisa a al_cambiar_intervalo: no es un cambio del usuario.
    void copiar_calendario(const Temporizador& otro);

    std::function<void()> al_vencer;

private:
    friend class Reloj;
    Reloj& reloj_;
    std::int64_t intervalo_ = 0;
    std::int64_t vencimiento_ = 0;
    std::uint64_t orden_ = 0;  // orden de carga, para los empates
};

// Rectángulo u óvalo; el programa solo cambia la altura, con el borde de
// arriba fijo.
class Figura : public Control {
public:
    Figura(const Declaracion& declaracion, const Registro_dibujos* registro);
    float alto() const { return alto_; }
    // Nueva altura en twips (precisión simple); si no es finita no cambia.
    void fijar_alto(double twips);

private:
    float alto_;
    const Registro_dibujos* registro_;
};

// Control sin comportamiento: marcos, etiquetas y líneas.
class Control_fijo : public Control {
public:
    using Control::Control;
};

}  // namespace comun
