// Banco de pruebas de Ventana_nivel: el banco común de una ventana con los
// temporizadores de esta por su trabajo, la sombra del tanque y el caudal de
// entrada sin azar.
#pragma once

#include "nivel/ventana_nivel.h"
#include "tests/apoyo/banco.h"

namespace prueba {

class Banco_nivel : public Banco<nivel::Ventana_nivel> {
public:
    // Tic de proceso (Timer2): un segundo simulado del tanque.
    void tic_proceso(int veces = 1) { tic("Timer2", veces); }
    // Tic de geometría (Timer1): relee diámetro y altura.
    void tic_geometria() { tic("Timer1"); }
    // Alto de la sombra que tapa la parte vacía de la columna, twips.
    float sombra() { return ventana.figura("Sombra").alto(); }

    // Caudal de entrada constante y transmisor perfecto: el tic no depende
    // de los sorteos (que se toman igual).
    void sin_azar() {
        escribir("Sigma_flujo", "0");
        escribir("Ruido_nivel", "0");
        escribir("Deriva_nivel", "0");
    }
    // Ruido gaussiano del espejo, sumado aquí sorteo a sorteo.
    double gaussiano_espejo() {
        double suma = 0.0;
        for (int i = 0; i < 12; ++i) suma += espejo.Aleatorio();
        return suma - 6.0;
    }
};

}  // namespace prueba
