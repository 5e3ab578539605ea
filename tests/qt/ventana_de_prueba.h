// Ventana del modelo hecha solo para las pruebas de la interfaz: una tabla
// pequeña con un control de cada clase, independiente de las ventanas reales.
#pragma once

#include <vector>

#include "comun/declaracion.h"
#include "comun/reloj.h"
#include "comun/ventana.h"

namespace prueba_gui {

namespace c = comun;

// Lugares elegidos para que los píxeles se deriven a mano (15 twips por px).
inline constexpr c::Declaracion Tabla_prueba[] = {
    c::Fila_marco("Marco_tanque", "Tanque de prueba", 3150, 60, 2550, 1515),
    c::Fila_campo("Diametro", "3.00", 1215, 225, 615, 255, "Marco_tanque", "Diámetro interior, m"),
    c::Fila_etiqueta("Diametro (m)", 120, 255, 0, 0, "Marco_tanque"),
    // Las opciones nombran un marco que la tabla declara después.
    c::Fila_opcion("Opcion_manual", "Manual", true, 135, 225, 1215, 210, "Marco_modo",
                   "Salida fijada a mano"),
    c::Fila_opcion("Opcion_auto", "Auto", false, 1245, 255, 795, 195, "Marco_modo"),
    c::Fila_marco("Marco_modo", "Modo", 5775, 0, 3615, 1800),
    c::Fila_campo("Salida", " ", 150, 345, 660, 300),
    c::Fila_campo("Ruido", " 1.00", 4605, 1845, 690, 285),
    c::Fila_campo_multilinea("Leyenda", "Rojo = pH\r\nAzul = PV\r\n", 15, 5040, 3975, 495),
    c::Fila_boton("RUN", "RUN", 8280, 3765, 1020, 270),
    c::Fila_temporizador("Timer1", 105),
    c::Fila_superficie("Grafico", 780, 4725, 8500, 1957, c::Blanco),
    c::Fila_figura("Columna", c::Forma::Rectangulo, 1410, 780, 1620, 2445, 0xFFFF00, 0xFFFF00),
    c::Fila_figura("Sombra", c::Forma::Rectangulo, 1365, 765, 1695, 2445, 0xC0C0C0, c::Blanco, {},
                   true),
    c::Fila_figura("Burbuja", c::Forma::Circulo, 3315, 2205, 450, 465, c::Transparente, c::Negro),
    c::Fila_etiqueta("  LT", 3390, 2325, 0, 0),
    // Un título que no cabe ni creciendo hasta el campo de su derecha, y otro
    // que tocaría el borde de su marco.
    c::Fila_etiqueta("Texto largo que no cabe", 150, 3300, 600, 225),
    c::Fila_campo("Tapon", "", 1350, 3300, 495, 285),
    c::Fila_etiqueta("unidad larga", 2250, 900, 300, 225, "Marco_tanque"),
    c::Fila_linea("Pared", 1350, 615, 1350, 3210),
    c::Fila_linea("Diagonal", 4065, 3195, 4350, 2880),
};

class Ventana_prueba : public c::Ventana {
public:
    explicit Ventana_prueba(c::Reloj& reloj)
        : c::Ventana("Ventana_prueba", "Ventana de prueba", 4680, 3195, Tabla_prueba, reloj,
                     nullptr) {}

    void Activar() override { ++activaciones; }
    std::vector<c::Valor_estado> valores_estado() const override { return {}; }

    int activaciones = 0;
};

}  // namespace prueba_gui
