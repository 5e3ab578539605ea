// "Probar esta sintonía": la prueba estándar con una sola sintonía, en una
// copia, archivada como corrida de la ventana con su etiqueta. Da el mismo
// IAE que la verificación desde el mismo instante (la misma prueba), la
// corrida archivada lleva la sintonía probada en sus campos y la etiqueta
// con la regla, y la corrida viva sigue igual que sin probar nada.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <string_view>

#include "app/nucleo/asistente/identificacion.h"
#include "app/nucleo/asistente/probar.h"
#include "app/nucleo/guion/anfitrion.h"
#include "app/nucleo/guion/ejecutor.h"
#include "app/nucleo/programa/copia.h"
#include "app/nucleo/programa/programa.h"
#include "app/sintonia/cifras.h"
#include "nivel/descriptor_nivel.h"

namespace {

constexpr const char* Escalon_nivel =
    "ventana nivel\n"
    "escribir Limite_tiempo \"5000\"\n"
    "escribir OP_controlador \"30\"\n"
    "clic RESET\nclic RUN\n"
    "esperar 600000\n"
    "escribir OP_controlador \"50\"\n"
    "esperar 910000\n";

std::string Correr(app::Programa& p, std::string_view guion) {
    app::Anfitrion_programa anfitrion(p);
    std::ostringstream salida, errores;
    EXPECT_EQ(app::Ejecutar_lineas(guion, anfitrion, salida, errores), 0) << errores.str();
    return salida.str();
}

TEST(Probar_sintonia, ArchivaLaPruebaEtiquetadaSinTocarLaCorridaViva) {
    const comun::Descriptor_ventana& d = nivel::Descriptor_nivel;
    const comun::Lazo_control& lazo = d.lazos.front();
    app::Programa vivo, testigo;
    Correr(vivo, Escalon_nivel);
    Correr(testigo, Escalon_nivel);
    app::Pedido_identificacion pedido{&d, &lazo, 150.0, 1500.0, std::nullopt};
    const auto id = app::Identificar_lazo(vivo, nullptr, pedido);
    ASSERT_TRUE(id) << id.mensaje;
    const sintonia::Modelo_fopdt& modelo = id.valor->ajuste.modelo;
    const auto imc = app::Candidato_de_regla(modelo, lazo, {sintonia::Regla::imc, sintonia::Forma::pi});
    ASSERT_TRUE(imc) << imc.mensaje;

    // La verificación desde este mismo instante, con las dos sintonías.
    std::string error;
    const auto partida = app::Copiar_programa(vivo, {.tendencias = false}, error);
    ASSERT_NE(partida, nullptr) << error;
    const app::Prueba_estandar prueba;
    app::Plan_prueba plan;
    ASSERT_TRUE(app::Planear_prueba(*partida, d, lazo, modelo, prueba, plan, error)) << error;
    const app::Verificacion v = app::Verificar(*partida, d, lazo, modelo, {id.valor->ajuste.ruido},
                                               {*imc.valor, app::Candidato_actual(*vivo.ventana(d), lazo)},
                                               plan);
    ASSERT_TRUE(v.indices[0].corrio) << v.indices[0].problema;

    const std::uint64_t numero = vivo.archivo(d).numero_en_curso();
    const std::size_t archivadas = vivo.archivo(d).corridas().size();
    const app::Corrida* r = app::Probar_sintonia(vivo, d, lazo, modelo, prueba, *imc.valor, error);
    ASSERT_NE(r, nullptr) << error;
    EXPECT_EQ(r->numero(), numero);
    EXPECT_EQ(r->como(), app::Como_prueba);
    EXPECT_EQ(vivo.archivo(d).corridas().size(), archivadas + 1);
    EXPECT_EQ(vivo.archivo(d).numero_en_curso(), numero + 1);
    EXPECT_EQ(r->etiqueta(), "IMC (PI), λ = " + sintonia::Texto_cifras(*imc.valor->sintonia->lambda, 3) +
                                 " s · Kc " + imc.valor->kc + " · TI " + imc.valor->ti + " · TD " +
                                 imc.valor->td);
    // La corrida es la de esa sintonía: sus campos al empezar, su largo y su IAE.
    ASSERT_NE(r->entrada(lazo.kc), nullptr);
    EXPECT_EQ(r->entrada(lazo.kc)->al_empezar, imc.valor->kc);
    EXPECT_EQ(r->entrada(lazo.ti)->al_empezar, imc.valor->ti);
    EXPECT_EQ(double(r->filas()), plan.duracion);
    EXPECT_DOUBLE_EQ(r->indicador("IAE"), v.indices[0].iae);

    // La viva: la sintonía de antes en sus campos, y lo que sigue es lo mismo
    // que en un programa donde no se probó nada.
    EXPECT_EQ(vivo.ventana(d)->campo(lazo.kc).texto(), testigo.ventana(d)->campo(lazo.kc).texto());
    const std::string despues = "esperar 120000\nmostrar\nestado\nindicadores\n";
    EXPECT_EQ(Correr(vivo, despues), Correr(testigo, despues));

    // En listas y leyendas la prueba se nombra por su etiqueta, y una
    // corrida de la ventana por la sintonía de sus campos.
    EXPECT_EQ(app::Texto_sintonia_corrida(*r), r->etiqueta());
    Correr(vivo, "escribir Ganancia \"0.2\"\nesperar 1000\nclic RESET\n");
    const app::Corrida& viva = vivo.archivo(d).corridas().back();
    EXPECT_EQ(viva.numero(), numero + 1);
    EXPECT_EQ(app::Texto_sintonia_corrida(viva), "Kc 0.100→0.2 · TI 0.100 · TD 0.00");
}

}  // namespace
