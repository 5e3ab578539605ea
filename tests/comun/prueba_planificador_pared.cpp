// El planificador de tiempo real sin biblioteca gráfica (el que usan el
// escritorio y la página), con un reloj de pared de la prueba: el reloj
// virtual alcanza a la pared entregando todo lo atrasado en orden, en pausa
// no pide ningún despertar, y un cambio de ritmo (RUN, otro intervalo) cuenta
// desde el instante en que ocurre.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "comun/controles.h"
#include "comun/declaracion.h"
#include "comun/planificador_pared.h"
#include "comun/reloj.h"

namespace {

using comun::Planificador_pared;
using comun::Temporizador;
using namespace std::chrono_literals;

struct Tic {
    std::string quien;
    std::int64_t instante;
    bool operator==(const Tic&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Tic& t) { return os << t.quien << "@" << t.instante; }

constexpr comun::Declaracion Cada_100 = comun::Fila_temporizador("Timer1", 100);
constexpr comun::Declaracion Cada_30 = comun::Fila_temporizador("Timer2", 30);

class Planificador_de_pared : public testing::Test {
protected:
    Temporizador& crear(const comun::Declaracion& d, std::string quien) {
        auto t = std::make_unique<Temporizador>(d, reloj);
        t->al_vencer = [this, quien] {
            tics.push_back({quien, reloj.ahora()});
            if (al_tic) al_tic();
        };
        temporizadores.push_back(std::move(t));
        return *temporizadores.back();
    }
    // La pared en t (desde el arranque) y un despertar.
    bool despertar_en(std::chrono::nanoseconds t) {
        pared = inicio + t;
        return planificador.despertar();
    }
    // Lo que esperaría quien lo usa: despertar cuando lo pide, hasta t.
    void correr_hasta(std::chrono::milliseconds t) {
        for (int ms = planificador.espera_ms(); ms >= 0 && pared + std::chrono::milliseconds(ms) <= inicio + t;
             ms = planificador.espera_ms())
            despertar_en(pared - inicio + std::chrono::milliseconds(ms));
        pared = inicio + t;
    }
    std::vector<Tic> de(const std::string& quien, std::size_t desde = 0) const {
        std::vector<Tic> r;
        for (std::size_t i = desde; i < tics.size(); ++i)
            if (tics[i].quien == quien) r.push_back(tics[i]);
        return r;
    }
    // Cada `intervalo` ms desde `desde` (exclusive) hasta `hasta` inclusive.
    static std::vector<Tic> Serie(const std::string& quien, std::int64_t desde, std::int64_t intervalo,
                                  std::int64_t hasta) {
        std::vector<Tic> r;
        for (std::int64_t t = desde + intervalo; t <= hasta; t += intervalo) r.push_back({quien, t});
        return r;
    }

    comun::Reloj reloj;
    std::vector<std::unique_ptr<Temporizador>> temporizadores;
    std::vector<Tic> tics;
    std::function<void()> al_tic;
    const std::chrono::nanoseconds inicio = 7s + 300us;  // cualquier origen: cuentan las diferencias
    std::chrono::nanoseconds pared = inicio;
    Planificador_pared planificador{reloj, [this] { return pared; }};
};

// Sin despertar durante un hueco (el programa ocupado, la pestaña en segundo
// plano), el despertar siguiente alcanza la pared: hasta 250 ms desde el
// vencimiento que tocaba se entrega todo, en orden; más allá, el exceso corre
// tiempo y vencimientos juntos.
struct Caso_hueco {
    int hueco_ms;
    std::int64_t ahora;                 // tiempo virtual tras el despertar
    std::vector<Tic> timer1, timer2;    // lo entregado en ese despertar
};
void PrintTo(const Caso_hueco& c, std::ostream* os) { *os << c.hueco_ms << " ms"; }

class Huecos : public Planificador_de_pared, public testing::WithParamInterface<Caso_hueco> {};

TEST_P(Huecos, ElDespertarAlcanzaLaParedYSoloDescartaLoQuePasaDe250ms) {
    const Caso_hueco& caso = GetParam();
    crear(Cada_100, "Timer1");
    crear(Cada_30, "Timer2");
    planificador.arrancar();
    correr_hasta(300ms);  // Timer2 vence en 330, Timer1 en 400: duerme hasta 330
    ASSERT_EQ(tics.size(), 3u + 10u);
    const std::size_t antes = tics.size();
    EXPECT_TRUE(despertar_en(330ms + std::chrono::milliseconds(caso.hueco_ms)));
    EXPECT_EQ(reloj.ahora(), caso.ahora);
    EXPECT_EQ(de("Timer1", antes), caso.timer1);
    EXPECT_EQ(de("Timer2", antes), caso.timer2);
}

INSTANTIATE_TEST_SUITE_P(
    Planificador_pared, Huecos,
    testing::Values(
        // Un hueco de 250 ms desde 330: se entrega todo hasta 580.
        Caso_hueco{250, 580, {{"Timer1", 400}, {"Timer1", 500}},
                   {{"Timer2", 330}, {"Timer2", 360}, {"Timer2", 390}, {"Timer2", 420}, {"Timer2", 450},
                    {"Timer2", 480}, {"Timer2", 510}, {"Timer2", 540}, {"Timer2", 570}}},
        // 260 ms: 10 ms de más se saltan; lo que queda pendiente corre 10 ms.
        Caso_hueco{260, 590, {{"Timer1", 410}, {"Timer1", 510}},
                   {{"Timer2", 340}, {"Timer2", 370}, {"Timer2", 400}, {"Timer2", 430}, {"Timer2", 460},
                    {"Timer2", 490}, {"Timer2", 520}, {"Timer2", 550}, {"Timer2", 580}}},
        // 60 s (una pestaña dormida): solo los últimos 250 ms, corridos.
        Caso_hueco{60000, 60330, {{"Timer1", 60150}, {"Timer1", 60250}},
                   {{"Timer2", 60080}, {"Timer2", 60110}, {"Timer2", 60140}, {"Timer2", 60170},
                    {"Timer2", 60200}, {"Timer2", 60230}, {"Timer2", 60260}, {"Timer2", 60290},
                    {"Timer2", 60320}}}),
    [](const auto& info) { return "de_" + std::to_string(info.param.hueco_ms) + "ms"; });

TEST_F(Planificador_de_pared, ALaParDeLaParedCadaVencimientoUnaVezYEnOrden) {
    crear(Cada_100, "Timer1");
    crear(Cada_30, "Timer2");
    planificador.arrancar();
    correr_hasta(1000ms);
    EXPECT_EQ(reloj.ahora(), 1000);
    EXPECT_EQ(de("Timer1"), Serie("Timer1", 0, 100, 1000));
    EXPECT_EQ(de("Timer2"), Serie("Timer2", 0, 30, 990));
    EXPECT_EQ(planificador.espera_ms(), 20);  // Timer2 vence en 1020
    // En 600 vencen los dos: primero el cargado antes.
    const auto en_600 = std::find(tics.begin(), tics.end(), Tic{"Timer1", 600});
    ASSERT_NE(en_600, tics.end());
    EXPECT_EQ(*std::next(en_600), (Tic{"Timer2", 600}));
}

TEST_F(Planificador_de_pared, AtrasadoCortaCadaDespertarYElSiguienteEntregaLoQueFalta) {
    Temporizador& t = crear(comun::Fila_temporizador("Timer1", 1), "Timer1");
    planificador.arrancar();
    // Cada tic tarda 3 ms de pared: con 8 ms de trabajo por despertar, se
    // corta tras el tercero; nada se pierde ni se adelanta a la pared.
    al_tic = [this] { pared += 3ms; };
    EXPECT_TRUE(despertar_en(100ms));
    EXPECT_EQ(tics.size(), 3u);
    EXPECT_EQ(reloj.ahora(), 3);
    EXPECT_EQ(planificador.espera_ms(), 1);  // atrasado: uno como poco
    al_tic = nullptr;
    EXPECT_TRUE(planificador.despertar());  // la pared sigue en 109 ms
    EXPECT_EQ(reloj.ahora(), 109);
    EXPECT_EQ(de("Timer1"), Serie("Timer1", 0, 1, 109));
    EXPECT_EQ(t.vencimiento(), 110);
}

TEST_F(Planificador_de_pared, EnPausaNoPideDespertarYAlSeguirCuentaDesdeEseInstante) {
    Temporizador& t = crear(Cada_100, "Timer1");
    int avisos = 0;
    planificador.al_cambiar_espera = [&] { ++avisos; };
    planificador.arrancar();
    correr_hasta(250ms);
    ASSERT_EQ(tics.size(), 2u);

    // PAUSA a los 250 ms de pared (fuera de un despertar).
    t.fijar_intervalo(0);
    EXPECT_EQ(avisos, 1);
    EXPECT_EQ(reloj.ahora(), 250);  // a la par de la pared
    EXPECT_EQ(planificador.espera_ms(), -1);
    const std::uint64_t dormido = planificador.despertares();
    // Un despertar sin nada armado no entrega nada (no lo pidió nadie).
    EXPECT_FALSE(despertar_en(20s));
    EXPECT_EQ(planificador.espera_ms(), -1);

    // RUN un minuto después: nada de la pausa se recupera ni se salta; el
    // temporizador cuenta sus 100 ms desde ahí.
    pared = inicio + 60s;
    t.fijar_intervalo(100);
    EXPECT_EQ(avisos, 2);
    EXPECT_EQ(reloj.ahora(), 60000);
    EXPECT_EQ(t.vencimiento(), 60100);
    EXPECT_EQ(planificador.espera_ms(), 100);
    correr_hasta(60300ms);
    EXPECT_EQ(de("Timer1", 2), Serie("Timer1", 60000, 100, 60300));
    EXPECT_EQ(planificador.despertares(), dormido + 1 + 3);
}

TEST_F(Planificador_de_pared, UnCambioDeRitmoCuentaDesdeElInstanteEnQueOcurre) {
    Temporizador& t = crear(Cada_100, "Timer1");
    planificador.arrancar();
    correr_hasta(250ms);  // tics en 100 y 200
    // El usuario pasa a 1 ms por tic a los 300,4 ms de pared, antes del
    // despertar del tic de 300: el reloj se pone a la par sin entregarlo
    // (queda en 299) y el primer tic nuevo vence en 300.
    pared = inicio + 300400us;
    t.fijar_intervalo(1);
    EXPECT_EQ(tics.size(), 2u);
    EXPECT_EQ(reloj.ahora(), 299);
    EXPECT_EQ(t.vencimiento(), 300);
    EXPECT_EQ(planificador.espera_ms(), 1);  // atrasado: uno como poco
    correr_hasta(310ms);
    EXPECT_EQ(de("Timer1", 2), Serie("Timer1", 299, 1, 309));

    // Un cambio dentro de un manejador no mueve el reloj: el tic ya fija el
    // tiempo, y el intervalo nuevo cuenta desde su vencimiento.
    int avisos = 0;
    planificador.al_cambiar_espera = [&] { ++avisos; };
    bool cambiar = true;
    al_tic = [&] {
        if (cambiar) t.fijar_intervalo(40);
        cambiar = false;
    };
    despertar_en(314600us);
    EXPECT_EQ(avisos, 0);
    EXPECT_EQ(de("Timer1", 2).back(), (Tic{"Timer1", 310}));
    EXPECT_EQ(t.vencimiento(), 350);
    EXPECT_EQ(reloj.ahora(), 314);
    // Al milisegundo siguiente del vencimiento: faltan 35,4 ms.
    EXPECT_EQ(planificador.espera_ms(), 36);
}

TEST_F(Planificador_de_pared, UnaOrdenSePoneALaParUnaVezYSusAvisosNoLoMueven) {
    Temporizador& t = crear(Cada_100, "Timer1");
    int avisos = 0;
    planificador.al_cambiar_espera = [&] { ++avisos; };
    planificador.arrancar();
    correr_hasta(150ms);
    pared = inicio + 170ms;
    planificador.antes_de_una_orden();
    EXPECT_EQ(reloj.ahora(), 170);
    // La orden misma hace pasar tiempo virtual (una "esperar") y cambia el
    // intervalo: el planificador no se mete en medio.
    reloj.avanzar_hasta(400);
    t.fijar_intervalo(50);
    planificador.despues_de_una_orden();
    EXPECT_EQ(avisos, 0);
    EXPECT_EQ(reloj.ahora(), 400);
    EXPECT_EQ(t.vencimiento(), 450);
    // Fuera de la orden, el aviso vuelve a poner a la par.
    t.fijar_intervalo(100);
    EXPECT_EQ(avisos, 1);
}

TEST_F(Planificador_de_pared, DetenidoNoPideDespertarNiSeMueveConLosAvisos) {
    Temporizador& t = crear(Cada_100, "Timer1");
    planificador.arrancar();
    correr_hasta(150ms);
    planificador.detener();
    EXPECT_EQ(planificador.espera_ms(), -1);
    pared = inicio + 900ms;
    t.fijar_intervalo(30);
    EXPECT_EQ(reloj.ahora(), 100);
    // Al volver a arrancar, el tiempo virtual de ahora queda a la par de la pared.
    planificador.arrancar();
    EXPECT_EQ(planificador.espera_ms(), 30);
    EXPECT_FALSE(despertar_en(929ms));
    EXPECT_TRUE(despertar_en(930ms));
    EXPECT_EQ(tics.back(), (Tic{"Timer1", 130}));
}

}  // namespace
