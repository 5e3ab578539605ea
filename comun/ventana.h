// Ventana del modelo: los controles que declara su tabla, con búsqueda por
// nombre, y los eventos que toda ventana del simulador atiende.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "comun/controles.h"
#include "comun/declaracion.h"
#include "comun/registro_dibujos.h"
#include "comun/superficie.h"

namespace comun {

class Reloj;
struct Descriptor_ventana;

// Un valor con nombre del registro de estado, para listarlo ("estado" del guion).
struct Valor_estado {
    std::string_view nombre;
    double valor;
};

class Ventana {
public:
    // Crea los controles de la tabla (tabla y títulos deben vivir tanto como la
    // ventana); los temporizadores empiezan a contar ya, con su intervalo de carga.
    Ventana(std::string_view nombre, std::string_view titulo, int ancho, int alto,
            std::span<const Declaracion> tabla, Reloj& reloj, const Registro_dibujos* registro);
    // Nombre, título, tamaño y tabla del descriptor de su planta.
    Ventana(const Descriptor_ventana& descriptor, Reloj& reloj, const Registro_dibujos* registro);
    virtual ~Ventana();
    Ventana(const Ventana&) = delete;
    Ventana& operator=(const Ventana&) = delete;

    // Evento Activate: la ventana pasa a ser la activa del programa.
    virtual void Activar() = 0;
    // Todos los valores del registro de estado, en cualquier orden.
    virtual std::vector<Valor_estado> valores_estado() const = 0;
    // Lectura del número del registro de estado con ese nombre, para quien lo
    // lee tras cada tic (tendencia, indicadores) sin buscarlo cada vez; vacía
    // si no hay ninguno. Por omisión busca en valores_estado() en cada
    // lectura; las ventanas del simulador la resuelven una vez.
    virtual std::function<double()> lector_estado(std::string_view nombre) const;
    // Toma el registro de estado de otra ventana de su misma clase (una copia
    // del programa, app/nucleo/programa/copia.h); false, sin tocar nada, si otra es de
    // otra clase o si esta clase no sabe copiarse (la de omisión).
    virtual bool copiar_estado_de(const Ventana& otra);
    // Toma de otra ventana de su misma tabla los textos de los campos, las
    // opciones elegidas, el alto de las figuras y el calendario de los
    // temporizadores (los dos relojes deben marcar la misma hora). Lo dibujado
    // en las superficies no se copia: ninguna simulación lo lee. false, sin
    // tocar nada, si otra no tiene la misma tabla.
    bool copiar_controles_de(const Ventana& otra);

    std::string_view nombre() const { return nombre_; }
    std::string_view titulo() const { return titulo_; }
    int ancho() const { return ancho_; }  // twips, tamaño de diseño
    int alto() const { return alto_; }
    std::span<const Declaracion> tabla() const { return tabla_; }

    // Control de la fila i de la tabla.
    Control& control(std::size_t i) { return *controles_[i]; }
    const Control& control(std::size_t i) const { return *controles_[i]; }
    // Control por nombre, o nullptr.
    Control* buscar(std::string_view nombre);
    const Control* buscar(std::string_view nombre) const;
    // El campo (o campo multilínea) de ese nombre, o nullptr si no hay o es de otra clase.
    const Campo* campo_si_hay(std::string_view nombre) const;

    // Accesos tipados; el nombre debe existir con esa clase (si no, aborta:
    // es un error del programa, no del usuario).
    Campo& campo(std::string_view nombre);
    Opcion& opcion(std::string_view nombre);
    Boton& boton(std::string_view nombre);
    Temporizador& temporizador(std::string_view nombre);
    Superficie& superficie(std::string_view nombre);
    Figura& figura(std::string_view nombre);

private:
    Control& exigir(std::string_view nombre, Clase_control clase);

    std::string nombre_;
    std::string titulo_;
    int ancho_, alto_;
    std::span<const Declaracion> tabla_;
    std::vector<std::unique_ptr<Control>> controles_;
    std::map<std::string, Control*, std::less<>> por_nombre_;
    std::map<std::string, std::vector<Opcion*>, std::less<>> grupos_;
};

}  // namespace comun
