// Esperar a que la interfaz llegue a un estado, atendiendo sus eventos, en
// lugar de dormir un tiempo fijo y mirar: en una máquina lenta o cargada la
// espera dura lo que haga falta; en una rápida, lo justo. El tope es solo una
// red para que una prueba rota termine con un fallo en lugar de colgarse; no
// es parte del veredicto y ninguna máquina sana se acerca a él.
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>
#include <chrono>

namespace prueba {

constexpr std::chrono::milliseconds Tope_espera_qt{60'000};

// true en cuanto condicion() vale; false si pasó el tope sin que valiera.
template <class Condicion>
bool Esperar_hasta(Condicion condicion, std::chrono::milliseconds tope = Tope_espera_qt) {
    QElapsedTimer reloj;
    reloj.start();
    while (!condicion()) {
        if (reloj.elapsed() > tope.count()) return false;
        QTest::qWait(5);
    }
    return true;
}

}  // namespace prueba
