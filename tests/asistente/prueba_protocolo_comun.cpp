// La verificación del asistente y el mapa de sintonía corren la misma prueba
// (app/nucleo/barrido/protocolo.h): la celda del mapa en la sintonía que el
// asistente verificó da, dígito por dígito, los índices que el asistente
// calculó para ella en su primer escenario (el escalón chico de consigna).
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "app/nucleo/asistente/ordenes.h"
#include "app/nucleo/barrido/mapa_sintonia.h"
#include "app/nucleo/barrido/motor.h"
#include "app/nucleo/guion/anfitrion.h"
#include "app/nucleo/guion/ejecutor.h"
#include "app/nucleo/programa/programa.h"
#include "comun/numeros.h"
#include "tests/asistente/escalon_nivel.h"

namespace {

using prueba_asistente::Escalon_nivel;

TEST(Protocolo_comun, LaCeldaDelMapaDaLosIndicesDelAsistente) {
    app::Programa programa;
    app::Anfitrion_programa anfitrion(programa, true);
    std::ostringstream salida, errores;
    ASSERT_EQ(app::Ejecutar_lineas(Escalon_nivel, anfitrion, salida, errores), 0) << errores.str();
    const comun::Descriptor_ventana& d = *programa.descriptor_activa();
    const comun::Lazo_control& lazo = d.lazos.front();

    app::Asistente_guion memoria;
    std::string impreso, error;
    ASSERT_TRUE(app::Identificar_orden(programa, anfitrion.anotador(), d, lazo, 150, 1500, memoria,
                                       impreso, error))
        << error;
    app::Pedido_sintonia pedido;
    pedido.verificada = true;
    app::Resultado_sintonia resultado;
    ASSERT_TRUE(app::Sintonizar_orden(programa, memoria, pedido, resultado, error)) << error;
    const app::Verificacion& v = *resultado.verificacion;
    ASSERT_TRUE(v.elegido.has_value()) << v.conclusion;

    // La verificada, si es PI (el mapa varía dos campos y deja el derivativo
    // de la ventana, 0); si no, la primera PI.
    std::size_t c = *v.elegido;
    if (comun::Leer_campo(v.candidatos[c].td) != 0.0)
        for (std::size_t i = 0; i < v.candidatos.size(); ++i)
            if (comun::Leer_campo(v.candidatos[i].td) == 0.0 && v.indices[i].corrio) {
                c = i;
                break;
            }
    const app::Candidato& candidato = v.candidatos[c];
    ASSERT_EQ(comun::Leer_campo(candidato.td), 0.0);
    const app::Indices_escenario& primero = v.indices[c].escenarios.at(0);
    ASSERT_TRUE(primero.corrio) << primero.problema;
    ASSERT_TRUE(v.plan.escenarios[0].escenario.escalon_consigna.has_value());

    const app::Foto_ventana foto = app::Fotografiar(d, *programa.activa());
    const auto celda = [&](const char* indicador) {
        app::Prueba_mapa p;
        p.lazo = std::string(lazo.nombre);
        const double kc = comun::Leer_campo(candidato.kc), ti = comun::Leer_campo(candidato.ti);
        p.x = {std::string(lazo.kc), kc, kc, 1};
        p.y = {std::string(lazo.ti), ti, ti, 1};
        p.escalon_consigna = v.plan.escenarios[0].escenario.escalon_consigna;
        p.previo_s = v.plan.tiempos.previo_s;
        p.duracion_s = v.plan.tiempos.duracion_s;
        p.indicador = indicador;
        app::Mapa_preparado mapa;
        std::string motivo;
        EXPECT_TRUE(app::Preparar_mapa(d, foto, p, mapa, motivo)) << motivo;
        const app::Resultados_barrido r = app::Correr_barrido(mapa.plantilla);
        return app::Valores_mapa(d, p, mapa, r.variantes).at(0);
    };
    EXPECT_EQ(celda("IAE"), primero.iae);
    EXPECT_EQ(celda("Recorrido_valvula"), primero.recorrido);
    ASSERT_TRUE(primero.sobreimpulso.has_value());
    EXPECT_EQ(celda("Sobreimpulso"), *primero.sobreimpulso);
    if (std::isfinite(primero.asentamiento)) {
        EXPECT_EQ(celda("Tiempo_asentamiento"), primero.asentamiento);
    }
}

}  // namespace
