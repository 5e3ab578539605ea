// "Probar esta sintonía": cada escenario de la prueba con una sola sintonía,
// archivado como corrida de la ventana con su etiqueta. Cada corrida lleva la
// sintonía probada en sus campos y la etiqueta con la regla y el escenario,
// y la corrida viva sigue igual que sin probar nada.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/nucleo/asistente/identificacion.h"
#include "app/nucleo/asistente/probar.h"
#include "app/nucleo/guion/anfitrion.h"
#include "app/nucleo/guion/ejecutor.h"
#include "app/nucleo/programa/programa.h"
#include "app/sintonia/cifras.h"
#include "nivel/descriptor_nivel.h"
#include "tests/asistente/escalon_nivel.h"

namespace {

using prueba_asistente::Escalon_nivel;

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

    const app::Prueba_estandar prueba;
    std::string error;
    app::Plan_prueba plan;
    ASSERT_TRUE(app::Planear_prueba(vivo, d, lazo, modelo, prueba, plan, error)) << error;
    ASSERT_FALSE(plan.escenarios.empty());

    const std::uint64_t numero = vivo.archivo(d).numero_en_curso();
    const std::size_t archivadas = vivo.archivo(d).corridas().size();
    const std::vector<std::uint64_t> numeros =
        app::Probar_sintonia(vivo, d, lazo, modelo, prueba, *imc.valor, error);
    ASSERT_EQ(numeros.size(), plan.escenarios.size()) << error;
    EXPECT_EQ(vivo.archivo(d).corridas().size(), archivadas + numeros.size());
    EXPECT_EQ(vivo.archivo(d).numero_en_curso(), numero + numeros.size());
    const std::string etiqueta = "IMC (PI), λ = " +
                                 sintonia::Texto_cifras(*imc.valor->sintonia->lambda, 3) + " s · Kc " +
                                 imc.valor->kc + " · TI " + imc.valor->ti + " · TD " + imc.valor->td;
    for (std::size_t s = 0; s < numeros.size(); ++s) {
        SCOPED_TRACE(plan.escenarios[s].nombre);
        const app::Corrida* r = vivo.archivo(d).buscar(numeros[s]);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->numero(), numero + s);
        EXPECT_EQ(r->como(), app::Como_prueba);
        EXPECT_EQ(r->etiqueta(), etiqueta + " · " + plan.escenarios[s].nombre);
        // La corrida es la de esa sintonía (en sus campos al cerrarse) y dura
        // al menos el escenario.
        ASSERT_NE(r->entrada(lazo.kc), nullptr);
        EXPECT_EQ(r->entrada(lazo.kc)->al_terminar, imc.valor->kc);
        EXPECT_EQ(r->entrada(lazo.ti)->al_terminar, imc.valor->ti);
        EXPECT_GE(double(r->filas()), plan.duracion);
    }
    const app::Corrida* r = vivo.archivo(d).buscar(numeros.front());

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
    EXPECT_EQ(viva.numero(), numero + numeros.size());
    EXPECT_EQ(app::Texto_sintonia_corrida(viva), "Kc 0.100→0.2 · TI 0.100 · TD 0.00");
}

}  // namespace
