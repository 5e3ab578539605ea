// Lo que el asistente de sintonía teclea en una ventana, como lo haría el
// usuario: textos de campos, opciones elegidas y botones pulsados. La misma
// lista se teclea en la ventana viva (la interfaz, "sintonizar … aplicar")
// y se escribe como líneas de guion para una variante que parte de una copia.
#pragma once

#include <string>
#include <vector>

#include "comun/ventana.h"

namespace app {

struct Tecleo {
    enum class Tipo { Escribir, Elegir, Pulsar };
    Tipo tipo = Tipo::Escribir;
    std::string control;
    std::string texto;  // Escribir

    static Tecleo Escribir(std::string control, std::string texto) {
        return {Tipo::Escribir, std::move(control), std::move(texto)};
    }
    static Tecleo Elegir(std::string opcion) { return {Tipo::Elegir, std::move(opcion), {}}; }
    static Tecleo Pulsar(std::string boton) { return {Tipo::Pulsar, std::move(boton), {}}; }
};

// Las líneas de guion ("escribir CONTROL \"TEXTO\"", "clic CONTROL"), cada una
// con su salto.
std::string Como_guion(const std::vector<Tecleo>& tecleos);

// Teclea en la ventana viva, en orden: fija el texto de cada campo, elige cada
// opción y pulsa cada botón (corre su manejador), como la interfaz cuando el
// usuario lo hace. Los controles deben existir con esa clase.
void Teclear(comun::Ventana& ventana, const std::vector<Tecleo>& tecleos);

}  // namespace app
