#include "comun/controles.h"

#include <cmath>
#include <string>

#include "comun/coma_decimal.h"
#include "comun/numeros.h"
#include "comun/registro_dibujos.h"
#include "comun/reloj.h"

namespace comun {

Campo::Campo(const Declaracion& declaracion)
    : Control(declaracion), texto_(declaracion.texto) {}

void Campo::fijar_texto(std::string_view texto) {
    if (texto == texto_) {
        // El mismo texto (una copia de otro campo que no cambió): la versión
        // sube, pero lo leído y lo escrito siguen valiendo.
        const bool leido = version_leida_ == version();
        const bool escrito = version_escrita_ == version();
        cambio();
        if (leido) version_leida_ = version();
        if (escrito) version_escrita_ = version();
        return;
    }
    texto_.assign(texto.data(), texto.size());
    cambio();
}

void Campo::teclear(std::string_view texto) { fijar_texto(Teclear(texto)); }

double Campo::leer_numero() const {
    numero_ = Leer_campo(texto_);
    version_leida_ = version();
    return numero_;
}

void Campo::escribir(double x) {
    if (!std::isfinite(x)) return;
    // Las ventanas reescriben en cada tic muchos campos con el número que ya
    // tienen (salidas quietas, ceros): el texto sería el mismo, así que no se
    // vuelve a formar ni a leer. La versión sube igual que siempre.
    if (version() == version_escrita_ && x == escrito_) {
        const bool leido = version_leida_ == version();
        cambio();
        version_escrita_ = version();
        if (leido) version_leida_ = version();
        return;
    }
    char texto[Largo_texto_numero];
    texto_.assign(texto, Texto_numero(x, texto));
    cambio();
    escrito_ = x;
    version_escrita_ = version();
}

Opcion::Opcion(const Declaracion& declaracion)
    : Control(declaracion), activa_(declaracion.activa) {}

void Opcion::fijar(bool activa) {
    if (activa_ == activa) return;
    activa_ = activa;
    cambio();
}

void Opcion::seleccionar() {
    if (grupo_ == nullptr) {
        fijar(true);
        return;
    }
    for (Opcion* otra : *grupo_) otra->fijar(otra == this);
}

Temporizador::Temporizador(const Declaracion& declaracion, Reloj& reloj)
    : Control(declaracion), reloj_(reloj) {
    reloj_.registrar(*this);
    fijar_intervalo(declaracion.intervalo);
}

Temporizador::~Temporizador() { reloj_.retirar(*this); }

void Temporizador::fijar_intervalo(std::int64_t ms) {
    if (reloj_.al_cambiar_intervalo) reloj_.al_cambiar_intervalo();
    if (ms < 0) ms = 0;
    if (ms > 2147483647) ms = 2147483647;
    intervalo_ = ms;
    if (ms > 0) vencimiento_ = reloj_.ahora() + ms;
    cambio();
}

void Temporizador::copiar_calendario(const Temporizador& otro) {
    intervalo_ = otro.intervalo_;
    vencimiento_ = otro.vencimiento_;
    cambio();
}

Figura::Figura(const Declaracion& declaracion, const Registro_dibujos* registro)
    : Control(declaracion), alto_(static_cast<float>(declaracion.alto)), registro_(registro) {}

void Figura::fijar_alto(double twips) {
    float alto;
    if (!A_simple(twips, alto)) return;
    alto_ = alto;
    cambio();
    if (registro_ != nullptr && registro_->encendido()) {
        std::string linea(nombre());
        linea += " Height ";
        linea += Texto_g9(alto);
        registro_->anotar(linea);
    }
}

}  // namespace comun
