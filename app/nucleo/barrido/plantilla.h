// Plantilla de un barrido: un guion en el que {NOMBRE}, dentro de un texto
// entre comillas, está en lugar del valor de un parámetro. Cada variante es
// la plantilla con una combinación de valores: el producto de todos los
// parámetros, el primero el que varía más lento.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "app/nucleo/barrido/parametros.h"

namespace app {

class Plantilla_barrido {
public:
    // Prepara la plantilla sin correr ninguna variante. false, con el motivo
    // en error (sin salto final), si:
    // - no hay parámetros, dos se llaman igual, o hay más variantes que
    //   Max_variantes_barrido;
    // - un {NOMBRE} de un texto entre comillas no es un parámetro, o el de un
    //   parámetro está fuera de un texto entre comillas ("guion:N: ...");
    // - un parámetro no aparece en ningún texto entre comillas;
    // - una línea está mal formada: cada variante pasa entera por
    //   Comprobar_guion, con su mensaje "guion:N: ..." ("guion:N: en la
    //   variante V (K=…): ..." desde la segunda; los valores no llevan
    //   comillas ni saltos, así que todas las variantes tienen las mismas
    //   líneas y los mismos números de línea que la plantilla);
    // - dos variantes escribirían el mismo archivo con "exportar", "grafico"
    //   o "informe", en la misma línea o en otras, comparados por la carpeta
    //   real y el nombre ("guion:N: ..."): correrían a la vez y el archivo
    //   sería de cualquiera.
    // Otras llaves ("{", "{1}", "{ x }") no son marcadores y quedan como están.
    static bool Preparar(std::string texto, std::vector<Parametro_barrido> parametros,
                         Plantilla_barrido& plantilla, std::string& error);

    std::size_t variantes() const { return variantes_; }
    const std::vector<Parametro_barrido>& parametros() const { return parametros_; }
    // Índice del valor de cada parámetro en la variante (de 0 a variantes() − 1).
    std::vector<std::size_t> indices(std::size_t variante) const;
    // Texto de cada parámetro en la variante, en el orden de los parámetros.
    std::vector<std::string> textos(std::size_t variante) const;
    // El guion de la variante. Solo lee: se puede llamar desde varios hilos.
    std::string guion(std::size_t variante) const;

private:
    static constexpr std::size_t Literal = static_cast<std::size_t>(-1);
    // Un tramo de la plantilla: texto tal cual, o el valor de un parámetro.
    struct Trozo {
        std::size_t desde = 0, largo = 0;
        std::size_t parametro = Literal;
    };
    // Una línea de "exportar", "grafico" o "informe": sus trozos y su número.
    struct Linea_archivo {
        std::size_t primer_trozo = 0, fin_trozos = 0, numero = 0;
    };

    // Una línea con marcadores: sus trozos, su número y la última línea
    // "ventana" antes de ella (vacía si no hay), su contexto al comprobarla.
    struct Linea_marcada {
        std::size_t primer_trozo = 0, fin_trozos = 0, numero = 0;
        std::string ventana;
    };

    // Parte el texto en trozos; usado[k] dice si el parámetro k aparece.
    bool leer_marcadores(std::vector<bool>& usado, std::string& error);
    bool comprobar_variantes(std::string& error) const;
    bool comprobar_archivos(std::string& error) const;
    // El nombre del archivo que escribe la línea de archivo linea en la variante.
    std::string nombre_escrito(std::size_t linea, std::size_t variante) const;
    // Los parámetros de la variante para un mensaje: "K=0.5, TI=2".
    std::string descripcion(std::size_t variante) const;
    void agregar_literal_hasta(std::size_t posicion);
    void agregar(std::string& destino, std::size_t primer_trozo, std::size_t fin_trozos,
                 const std::vector<std::size_t>& indices) const;

    std::string texto_;
    std::vector<Parametro_barrido> parametros_;
    std::vector<Trozo> trozos_;
    std::vector<Linea_archivo> lineas_archivo_;
    std::vector<Linea_marcada> lineas_marcadas_;
    std::string ventana_;  // la última línea "ventana", al leer los marcadores
    std::size_t cursor_ = 0;  // fin del último trozo, al leer los marcadores
    std::size_t variantes_ = 0;
};

}  // namespace app
