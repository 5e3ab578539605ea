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
    c::marco("Marco_tanque", "Tanque de prueba", 3150, 60, 2550, 1515),
    c::campo("Diametro", "3.00", 1215, 225, 615, 255, "Marco_tanque", "Diámetro interior, m"),
    c::etiqueta("Diametro (m)", 120, 255, 0, 0, "Marco_tanque"),
    // Las opciones nombran un marco que la tabla declara después.
    c::opcion("Opcion_manual", "Manual", true, 135, 225, 1215, 210, "Marco_modo",
              "Salida fijada a mano"),
    c::opcion("Opcion_auto", "Auto", false, 1245, 255, 795, 195, "Marco_modo"),
    c::marco("Marco_modo", "Modo", 5775, 0, 3615, 1800),
    c::campo("Salida", " ", 150, 345, 660, 300),
    c::campo("Ruido", " 1.00", 4605, 1845, 690, 285),
    c::campo_multilinea("Leyenda", "Rojo = pH\r\nAzul = PV\r\n", 15, 5040, 3975, 495),
    c::boton("RUN", "RUN", 8280, 3765, 1020, 270),
    c::temporizador("Timer1", 105),
    c::superficie("Grafico", 780, 4725, 8500, 1957, c::Blanco),
    c::figura("Columna", c::Forma::Rectangulo, 1410, 780, 1620, 2445, 0xFFFF00, 0xFFFF00),
    c::figura("Sombra", c::Forma::Rectangulo, 1365, 765, 1695, 2445, 0xC0C0C0, c::Blanco, {}, true),
    c::figura("Burbuja", c::Forma::Circulo, 3315, 2205, 450, 465, c::Transparente, c::Negro),
    c::etiqueta("  LT", 3390, 2325, 0, 0),
    // Un título que no cabe ni creciendo hasta el campo de su derecha, y otro
    // que tocaría el borde de su marco.
    c::etiqueta("Texto largo que no cabe", 150, 3300, 600, 225),
    c::campo("Tapon", "", 1350, 3300, 495, 285),
    c::etiqueta("unidad larga", 2250, 900, 300, 225, "Marco_tanque"),
    c::linea("Pared", 1350, 615, 1350, 3210),
    c::linea("Diagonal", 4065, 3195, 4350, 2880),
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
