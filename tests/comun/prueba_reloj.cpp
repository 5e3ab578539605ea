// Reloj virtual: orden de los vencimientos, empates, rearme desde el instante
// en que se fija un intervalo, detenciones en el mismo instante y el salto de
// tiempo sin entregas.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "comun/controles.h"
#include "comun/declaracion.h"
#include "comun/reloj.h"

namespace {

using comun::Declaracion;
using comun::Reloj;
using comun::Temporizador;

// The defaulted equality lets whole vectors of tics be compared, so a test checks names, instants
// and delivery order at once.
struct Tic {
    std::string quien;
    std::int64_t instante;
    bool operator==(const Tic&) const = default;
};

// GoogleTest finds this operator through the argument's namespace, so a failed comparison prints
// entries such as T1@105.
std::ostream& operator<<(std::ostream& os, const Tic& t) {
    return os << t.quien << "@" << t.instante;
}

// Several rows repeat the names Timer1 and Timer2, so the tests tell timers apart by the label
// given to crear, not by the declared name.
constexpr Declaracion Nivel_timer1 = comun::Fila_temporizador("Timer1", 105);
constexpr Declaracion Nivel_timer2 = comun::Fila_temporizador("Timer2", 120);
constexpr Declaracion Ph_timer1 = comun::Fila_temporizador("Timer1", 240);
constexpr Declaracion Ph_timer2 = comun::Fila_temporizador("Timer2", 720);
constexpr Declaracion Cada_100 = comun::Fila_temporizador("Timer1", 100);
constexpr Declaracion Cada_1 = comun::Fila_temporizador("Timer1", 1);

class Reloj_virtual : public testing::Test {
protected:
    // Crea un temporizador (empieza a contar ya) que anota cada tic.
    Temporizador& crear(const Declaracion& d, std::string quien) {
        // Each timer lives in its own heap block, so the reference returned below stays valid when
        // the vector grows; it ends when that element is erased.
        auto t = std::make_unique<Temporizador>(d, reloj);
        t->al_vencer = [this, quien] { tics.push_back({quien, reloj.ahora()}); };
        temporizadores.push_back(std::move(t));
        return *temporizadores.back();
    }
    // Manejador que anota el tic y después hace lo que se le pide.
    void al_vencer(Temporizador& t, std::string quien, std::function<void()> accion) {
        // Replaces the handler set by crear. The tic is noted before the action runs, so it is
        // recorded even when the action stops or rearms timers. Actions capture the test's locals
        // by reference, so the clock must advance while those locals are alive.
        t.al_vencer = [this, quien, accion] {
            tics.push_back({quien, reloj.ahora()});
            accion();
        };
    }

    // Declared before the timers built on it: members are destroyed in reverse order, so the clock
    // outlives them.
    Reloj reloj;
    std::vector<std::unique_ptr<Temporizador>> temporizadores;
    std::vector<Tic> tics;
};

// Sucesión esperada por fuerza bruta: en cada milisegundo, cada temporizador
// en orden de carga que vence en él (cargado en `carga`, cada `intervalo`).
struct Plan {
    std::string quien;
    std::int64_t carga, intervalo;
};
// The order of planes settles ties, so it must match the order of loading. A timer does not fire
// at its own loading instant. At 840 the first two fire (840 = 8 × 105 = 7 × 120), and so does the
// third (840 - 360 = 2 × 240); the fourth does not, as 480 is not a multiple of 720.
std::vector<Tic> Por_fuerza_bruta(const std::vector<Plan>& planes, std::int64_t desde,
                                  std::int64_t hasta) {
    std::vector<Tic> tics;
    for (std::int64_t ms = desde; ms <= hasta; ++ms)
        for (const Plan& p : planes)
            if (ms > p.carga && (ms - p.carga) % p.intervalo == 0) tics.push_back({p.quien, ms});
    return tics;
}

TEST_F(Reloj_virtual, OrdenDeVencimientosYEmpatesPorCargaYPorTemporizador) {
    crear(Nivel_timer1, "nivel.Timer1");
    crear(Nivel_timer2, "nivel.Timer2");
    reloj.avanzar_hasta(360);
    // La segunda ventana se carga en 360: vence en 600, 840 (empate triple con
    // los dos de la primera), 1080…
    crear(Ph_timer1, "ph.Timer1");
    crear(Ph_timer2, "ph.Timer2");
    reloj.avanzar_hasta(10000);
    const std::vector<Plan> planes = {
        {"nivel.Timer1", 0, 105}, {"nivel.Timer2", 0, 120}, {"ph.Timer1", 360, 240},
        {"ph.Timer2", 360, 720}};
    EXPECT_EQ(tics, Por_fuerza_bruta(planes, 1, 10000));
    // Comprobación a mano del empate de 840.
    const std::vector<Tic> en_840 = {{"nivel.Timer1", 840}, {"nivel.Timer2", 840},
                                     {"ph.Timer1", 840}};
    std::vector<Tic> vistos;
    for (const Tic& t : tics)
        if (t.instante == 840) vistos.push_back(t);
    EXPECT_EQ(vistos, en_840);
    EXPECT_EQ(reloj.ahora(), 10000);
}

TEST_F(Reloj_virtual, AvanzarIncluyeElInstanteFinal) {
    crear(Nivel_timer1, "T1");
    // One millisecond short of the first expiry: nothing is delivered, yet the clock still moves
    // to the requested instant.
    reloj.avanzar_hasta(104);
    EXPECT_TRUE(tics.empty());
    EXPECT_EQ(reloj.ahora(), 104);
    reloj.avanzar_hasta(105);
    EXPECT_EQ(tics, (std::vector<Tic>{{"T1", 105}}));
    reloj.avanzar_hasta(105);
    EXPECT_EQ(tics.size(), 1u) << "el mismo instante no se entrega dos veces";
    EXPECT_EQ(reloj.proximo_vencimiento(), 210);
}

TEST_F(Reloj_virtual, EntregarSiguienteSoloHastaElLimite) {
    crear(Nivel_timer1, "T1");
    crear(Nivel_timer2, "T2");
    EXPECT_FALSE(reloj.entregar_siguiente(104));
    // The limit is only a ceiling: the clock stops at the delivered expiry, 105, not at 1000. The
    // next call has its limit exactly on T2's expiry, which counts as within it.
    EXPECT_TRUE(reloj.entregar_siguiente(1000));
    EXPECT_EQ(reloj.ahora(), 105);
    EXPECT_TRUE(reloj.entregar_siguiente(120));
    // After 105 and 120 the next expiries are 210 and 240, so a limit of 209 delivers nothing.
    EXPECT_FALSE(reloj.entregar_siguiente(209));
    EXPECT_EQ(tics, (std::vector<Tic>{{"T1", 105}, {"T2", 120}}));
}

TEST_F(Reloj_virtual, IntervaloPuestoASiMismoSeRearmaDesdeEseInstante) {
    Temporizador& t = crear(Cada_100, "T1");
    al_vencer(t, "T1", [&] {
        // The new interval counts from the running tic: the next expiry is 100 + 30 = 130, not the
        // 200 of the old interval.
        if (reloj.ahora() == 100) t.fijar_intervalo(30);
    });
    reloj.avanzar_hasta(200);
    EXPECT_EQ(tics, (std::vector<Tic>{{"T1", 100}, {"T1", 130}, {"T1", 160}, {"T1", 190}}));
}

TEST_F(Reloj_virtual, FijarElMismoIntervaloDesdeOtroManejadorLoRearma) {
    Temporizador& t1 = crear(Nivel_timer1, "T1");
    Temporizador& t2 = crear(Nivel_timer2, "T2");
    // En 120 el otro temporizador fija 105 otra vez: T1 ya no vence en 210
    // sino en 120 + 105.
    al_vencer(t2, "T2", [&] {
        if (reloj.ahora() == 120) t1.fijar_intervalo(105);
    });
    // The run ends at 335, after T1's 225 + 105 = 330 and before T2's next expiry at 360.
    reloj.avanzar_hasta(335);
    EXPECT_EQ(tics, (std::vector<Tic>{{"T1", 105}, {"T2", 120}, {"T1", 225}, {"T2", 240},
                                      {"T1", 330}}));
}

TEST_F(Reloj_virtual, DetenidoPorUnManejadorAnteriorEnElMismoInstanteNoSeEntrega) {
    Temporizador& t1 = crear(Ph_timer1, "T1");
    Temporizador& t2 = crear(Ph_timer2, "T2");
    al_vencer(t1, "T1", [&] {
        // Both timers are due at 720 (3 × 240 and 1 × 720) and T1, loaded first, goes first.
        // Stopping T2 here must cancel a delivery already due in this same instant.
        if (reloj.ahora() == 720) t2.fijar_intervalo(0);
    });
    reloj.avanzar_hasta(1500);
    EXPECT_EQ(tics, (std::vector<Tic>{{"T1", 240}, {"T1", 480}, {"T1", 720}, {"T1", 960},
                                      {"T1", 1200}, {"T1", 1440}}));
}

TEST_F(Reloj_virtual, RearmadoPorUnManejadorAnteriorEnElMismoInstanteNoSeEntrega) {
    Temporizador& t1 = crear(Ph_timer1, "T1");
    Temporizador& t2 = crear(Ph_timer2, "T2");
    al_vencer(t1, "T1", [&] {
        // Setting the same interval is not a no-op: T2's expiry moves from 720 to 1440. There it
        // ties with T1 again and is delivered behind it.
        if (reloj.ahora() == 720) t2.fijar_intervalo(720);
    });
    reloj.avanzar_hasta(1440);
    EXPECT_EQ(tics, (std::vector<Tic>{{"T1", 240}, {"T1", 480}, {"T1", 720}, {"T1", 960},
                                      {"T1", 1200}, {"T1", 1440}, {"T2", 1440}}));
}

TEST_F(Reloj_virtual, FinDeCorridaDetieneAmbosYElTicQueLoHaceTermina) {
    Temporizador& t1 = crear(Ph_timer1, "T1");
    Temporizador& t2 = crear(Ph_timer2, "T2");
    bool termino = false;
    // The handler stops its own timer while running. The flag is set after both stops, so it
    // proves that the rest of the handler still executes.
    t1.al_vencer = [&] {
        tics.push_back({"T1", reloj.ahora()});
        if (reloj.ahora() >= 720) {
            t1.fijar_intervalo(0);
            t2.fijar_intervalo(0);
        }
        termino = true;
    };
    reloj.avanzar_hasta(100000);
    EXPECT_TRUE(termino);
    EXPECT_EQ(tics, (std::vector<Tic>{{"T1", 240}, {"T1", 480}, {"T1", 720}}));
    // With both timers stopped there is no next expiry, which the clock reports as -1.
    EXPECT_EQ(reloj.proximo_vencimiento(), -1);
}

TEST_F(Reloj_virtual, ArrancarOtroEnUnManejadorVenceUnIntervaloDespues) {
    Temporizador& t1 = crear(Cada_100, "T1");
    Temporizador& t2 = crear(Nivel_timer2, "T2");
    // A new timer is already counting, so it is stopped before time moves; otherwise T2 would fire
    // at 120.
    t2.fijar_intervalo(0);
    al_vencer(t1, "T1", [&] {
        if (reloj.ahora() == 100) t2.fijar_intervalo(50);
    });
    reloj.avanzar_hasta(200);
    EXPECT_EQ(tics, (std::vector<Tic>{{"T1", 100}, {"T2", 150}, {"T1", 200}, {"T2", 200}}));
}

TEST_F(Reloj_virtual, IntervaloCeroDetieneYLosLimitesSeRespetan) {
    Temporizador& t = crear(Cada_100, "T1");
    t.fijar_intervalo(0);
    EXPECT_EQ(t.intervalo(), 0);
    EXPECT_EQ(reloj.proximo_vencimiento(), -1);
    reloj.avanzar_hasta(1000);
    EXPECT_TRUE(tics.empty());
    t.fijar_intervalo(-5);
    EXPECT_EQ(t.intervalo(), 0) << "negativo detiene";
    reloj.avanzar_hasta(2000);
    EXPECT_TRUE(tics.empty());
    t.fijar_intervalo(50);
    EXPECT_EQ(t.vencimiento(), 2050);
    // 2^40 is cut to 2^31 - 1. The expiry, 2000 + 2147483647 = 2147485647, no longer fits in a
    // signed 32-bit integer, so instants need 64 bits.
    t.fijar_intervalo(std::int64_t{1} << 40);
    EXPECT_EQ(t.intervalo(), 2147483647);
    EXPECT_EQ(t.vencimiento(), std::int64_t{2000} + 2147483647);
}

TEST_F(Reloj_virtual, DesplazarCorreTiempoYVencimientosSinEntregar) {
    crear(Cada_100, "T1");
    reloj.avanzar_hasta(50);
    // The shift keeps the remaining wait: 100 - 50 = 50 before it and 1100 - 1050 = 50 after.
    // Unlike an advance, it skips the tics that would have fallen in between.
    reloj.desplazar(1000);
    EXPECT_TRUE(tics.empty());
    EXPECT_EQ(reloj.ahora(), 1050);
    EXPECT_EQ(reloj.proximo_vencimiento(), 1100);
    reloj.avanzar_hasta(1099);
    EXPECT_TRUE(tics.empty());
    reloj.avanzar_hasta(1200);
    EXPECT_EQ(tics, (std::vector<Tic>{{"T1", 1100}, {"T1", 1200}}));
}

TEST_F(Reloj_virtual, IntervaloDeUnMilisegundoEntregaCadaUno) {
    crear(Cada_1, "T1");
    reloj.avanzar_hasta(1000);
    ASSERT_EQ(tics.size(), 1000u);
    // Tic i must fall at i + 1, so a gap or a repeated instant fails even though the total is
    // right.
    for (std::size_t i = 0; i < tics.size(); ++i) EXPECT_EQ(tics[i].instante, std::int64_t(i) + 1);
}

TEST_F(Reloj_virtual, TemporizadorRetiradoNoSeEntregaYElRecargadoVaDetras) {
    crear(Ph_timer1, "ph.Timer1");  // cargado primero
    crear(Ph_timer1, "ph2.Timer1");
    reloj.avanzar_hasta(240);
    EXPECT_EQ(tics, (std::vector<Tic>{{"ph.Timer1", 240}, {"ph2.Timer1", 240}}));
    // Se descarga el primero y se vuelve a cargar: ahora empata detrás.
    temporizadores.erase(temporizadores.begin());
    // Loaded at 240 with the same interval, it expires at 480 together with ph2.Timer1, which
    // forces the tie whose order is checked below.
    crear(Ph_timer1, "ph.Timer1");
    tics.clear();
    reloj.avanzar_hasta(480);
    EXPECT_EQ(tics, (std::vector<Tic>{{"ph2.Timer1", 480}, {"ph.Timer1", 480}}));
}

}  // namespace
