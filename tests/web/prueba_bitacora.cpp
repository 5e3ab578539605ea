// La bitácora de la página (web/pagina/bitacora.h), sin navegador: los pasos
// que el planificador de tiempo real da a un reloj, anotados y repetidos en
// otro reloj con los mismos temporizadores, dan los mismos tics en los mismos
// instantes, aunque el planificador se atrase (cada tic cuesta pared y el
// despertar devuelve el control a mitad de camino: entregas sueltas), llegue
// una orden con vencimientos pendientes (el reloj a la par sin pasarlos), una
// parada larga descarte tiempo, un temporizador cambie de intervalo en su
// manejador y la réplica pida la bitácora de a tramos mientras se junta. Y el
// texto de las entradas vuelve tal cual, también con saltos de línea.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "comun/controles.h"
#include "comun/declaracion.h"
#include "comun/planificador_pared.h"
#include "comun/reloj.h"
#include "web/pagina/bitacora.h"

namespace {

using namespace std::chrono_literals;

constexpr comun::Declaracion Cada_100 = comun::Fila_temporizador("Timer1", 100);
constexpr comun::Declaracion Cada_30 = comun::Fila_temporizador("Timer2", 30);

// Un reloj con dos temporizadores; el segundo pasa a 7 ms en su quinto tic
// (se rearma desde ese instante).
struct Mundo {
    comun::Reloj reloj;
    std::vector<std::unique_ptr<comun::Temporizador>> temporizadores;
    std::vector<std::string> tics;
    std::function<void()> al_tic;

    Mundo() {
        crear(Cada_100, "a");
        comun::Temporizador& b = crear(Cada_30, "b");
        b.al_vencer = [this, &b, n = 0]() mutable {
            anotar("b");
            if (++n == 5) b.fijar_intervalo(7);
        };
    }
    comun::Temporizador& crear(const comun::Declaracion& d, std::string quien) {
        temporizadores.push_back(std::make_unique<comun::Temporizador>(d, reloj));
        temporizadores.back()->al_vencer = [this, quien] { anotar(quien); };
        return *temporizadores.back();
    }
    void anotar(const std::string& quien) {
        tics.push_back(quien + "@" + std::to_string(reloj.ahora()));
        if (al_tic) al_tic();
    }
};

std::map<char, int> Tipos(const std::vector<web::Entrada_bitacora>& entradas) {
    std::map<char, int> n;
    for (const auto& e : entradas) ++n[e.tipo];
    return n;
}

TEST(Bitacora, la_replica_repite_los_pasos_del_planificador_atrasado_y_con_paradas) {
    Mundo vivo, replica;
    std::chrono::nanoseconds pared{0};
    // Cada tic del vivo cuesta 3 ms de pared: con 8 ms por despertar, el
    // planificador entrega unos pocos y devuelve el control.
    vivo.al_tic = [&] { pared += 3ms; };
    comun::Planificador_pared planificador(vivo.reloj, [&] { return pared; });
    web::Bitacora bitacora;
    planificador.anotar_en(&bitacora);
    planificador.arrancar();

    std::size_t repetidas = 0;
    std::vector<web::Entrada_bitacora> todas;
    const auto poner_al_dia = [&] {
        std::vector<web::Entrada_bitacora> nuevas;
        std::string error;
        ASSERT_TRUE(web::Leer_entradas(bitacora.entregar(repetidas), nuevas, error)) << error;
        for (const auto& e : nuevas) {
            ASSERT_TRUE(web::Repetir_paso_reloj(replica.reloj, e, error)) << e.tipo << ": " << error;
            todas.push_back(e);
        }
        repetidas += nuevas.size();
    };
    for (int vuelta = 0; vuelta < 400; ++vuelta) {
        // Una parada de más de 250 ms en la vuelta 150: se descarta lo que pasa.
        pared += vuelta == 150 ? 900ms : 5ms;
        planificador.despertar();
        // Una orden del usuario con el planificador atrasado: el reloj se pone
        // a la par sin pasar los vencimientos pendientes (antes de los ya
        // entregados sueltos).
        if (vuelta % 11 == 0) {
            pared += 1ms;
            planificador.antes_de_una_orden();
            planificador.despues_de_una_orden();
        }
        if (vuelta % 7 == 0) poner_al_dia();
    }
    poner_al_dia();

    const std::map<char, int> tipos = Tipos(todas);
    EXPECT_GT(tipos.count('a') ? tipos.at('a') : 0, 0);
    EXPECT_GT(tipos.count('e') ? tipos.at('e') : 0, 0) << "el planificador nunca se atrasó";
    EXPECT_EQ(tipos.count('d') ? tipos.at('d') : 0, 1);
    ASSERT_GT(vivo.tics.size(), 100u);
    EXPECT_EQ(replica.tics, vivo.tics);
    EXPECT_EQ(replica.reloj.ahora(), vivo.reloj.ahora());
    EXPECT_EQ(replica.reloj.proximo_vencimiento(), vivo.reloj.proximo_vencimiento());
    // Los pasos seguidos se juntan: muchas menos entradas que despertares.
    EXPECT_LT(todas.size(), 400u);
}

TEST(Bitacora, el_texto_de_las_entradas_vuelve_tal_cual) {
    const std::vector<web::Entrada_bitacora> entradas = {
        {'o', {"teclear Ganancia \"0.5\""}},
        {'p', {"/tmp/practica.guion", "ventana nivel\nescribir Setpoint \"40\"\n 3:x\n\n"}},
        {'a', {"1500"}},
        {'e', {"1501", "3"}},
        {'r', {"0", "0", "-2.6829999999999998", "", "IMC (PI), λ = 4.25 s", "actual"}},
        {'x', {}},
    };
    std::vector<web::Entrada_bitacora> leidas;
    std::string error;
    ASSERT_TRUE(web::Leer_entradas(web::Escribir_entradas(entradas, 0), leidas, error)) << error;
    ASSERT_EQ(leidas.size(), entradas.size());
    for (std::size_t i = 0; i < entradas.size(); ++i) {
        EXPECT_EQ(leidas[i].tipo, entradas[i].tipo);
        EXPECT_EQ(leidas[i].campos, entradas[i].campos);
    }
    // Desde la número 4: solo las dos últimas.
    leidas.clear();
    ASSERT_TRUE(web::Leer_entradas(web::Escribir_entradas(entradas, 4), leidas, error));
    EXPECT_EQ(leidas.size(), 2u);
    // Un número escrito vuelve al mismo double.
    double x = 0.0;
    ASSERT_TRUE(web::Leer_numero(web::Texto_numero(0.1 + 0.2), x));
    EXPECT_EQ(x, 0.1 + 0.2);

    for (const char* malo : {"o 5:hola\n", "o 3:hola\n", "o x:a\n", "o 2:ab", "a 2:10 \n"}) {
        leidas.clear();
        error.clear();
        EXPECT_FALSE(web::Leer_entradas(malo, leidas, error)) << malo;
        EXPECT_FALSE(error.empty()) << malo;
    }
}

TEST(Bitacora, una_entrega_que_la_replica_no_tiene_es_un_error) {
    Mundo replica;
    std::string error;
    EXPECT_FALSE(web::Repetir_paso_reloj(replica.reloj, {'e', {"10", "1"}}, error));
    EXPECT_FALSE(error.empty());
    error.clear();
    EXPECT_FALSE(web::Repetir_paso_reloj(replica.reloj, {'a', {"diez"}}, error));
    EXPECT_FALSE(error.empty());
    error.clear();
    EXPECT_FALSE(web::Repetir_paso_reloj(replica.reloj, {'o', {"clic RUN"}}, error));
    EXPECT_TRUE(error.empty());  // no es un paso del reloj
}

}  // namespace
