// La tormenta larga y la recuperación posterior, con la semilla y los pasos
// de esta corrida (--semilla=N, --pasos=N o ESTRES_SEMILLA, ESTRES_PASOS).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "app/nucleo/programa/programa.h"
#include "comun/controles.h"
#include "comun/numeros.h"
#include "tests/estres/parametros.h"
#include "tests/estres/recuperacion.h"
#include "tests/estres/tormenta.h"
#include "tests/estres/vigilante.h"

namespace estres {
namespace {

// Builds the failure message from the seed, the failing step and the last steps the storm
// recorded.
std::string Informe(const Parametros& p, const Resultado_tormenta& r) {
    std::string t = "semilla " + std::to_string(p.semilla) + ", paso " + std::to_string(r.paso_fallido) +
                    " de " + std::to_string(p.pasos) + ": " + r.problema + "\nÚltimos pasos:\n";
    for (const std::string& paso : r.ultimos_pasos) t += "  " + paso + "\n";
    // The repeat command asks for paso_fallido steps, not the full count, so the rerun ends at the
    // failing step: a failure at step 1234 of 1000000 gives --pasos=1234.
    t += "Repetir con: --semilla=" + std::to_string(p.semilla) + " --pasos=" + std::to_string(r.paso_fallido);
    return t;
}

TEST(Tormenta, NingunPasoDejaBasuraYLuegoLaPlantaSeRecupera) {
    const Parametros p = Parametros_de_corrida();
    std::printf("tormenta: semilla %llu, %llu pasos\n", static_cast<unsigned long long>(p.semilla),
                static_cast<unsigned long long>(p.pasos));
    // GoogleTest writes these properties into its XML or JSON report, so the run can be repeated
    // from the report alone.
    RecordProperty("semilla", std::to_string(p.semilla));
    RecordProperty("pasos", std::to_string(p.pasos));

    app::Programa programa;
    // Declared after programa, so it is destroyed first and never outlives the program it watches.
    Vigilante vigilante(programa);
    // Checked before the first step, so that a problem already present at startup is not blamed on
    // the storm.
    ASSERT_FALSE(vigilante.hay_problema()) << vigilante.problema();

    const Resultado_tormenta r = Correr_tormenta(programa, vigilante, p.semilla, p.pasos);
    // Printed before the assertion, so the counts appear even when the storm fails. The casts
    // match %llu whatever type std::uint64_t is on the platform.
    std::printf("tormenta: %llu pasos (%llu escrituras, %llu clics, %llu opciones, %llu activaciones, "
                "%llu cierres, %llu tics, %llu avances del reloj), %llu manejadores revisados, "
                "%llu textos nuevos revisados, %llu líneas de dibujo revisadas\n",
                (unsigned long long)r.pasos, (unsigned long long)r.escrituras, (unsigned long long)r.clics,
                (unsigned long long)r.opciones, (unsigned long long)r.activaciones,
                (unsigned long long)r.cierres, (unsigned long long)r.tics, (unsigned long long)r.avances,
                (unsigned long long)vigilante.manejadores_revisados(),
                (unsigned long long)vigilante.textos_revisados(),
                (unsigned long long)vigilante.lineas_de_dibujo());
    // Zero means that no step failed. ASSERT leaves the test here, so recovery is tried only after
    // a complete storm.
    ASSERT_EQ(r.paso_fallido, 0u) << Informe(p, r);

    // Works on the same program and watcher, in the state the storm left them.
    const Resultado_recuperacion rec = Recuperar(programa, vigilante);
    for (const std::string& nota : rec.notas) std::printf("recuperación: %s\n", nota.c_str());
    EXPECT_EQ(rec.problema, "") << "semilla " << p.semilla << ", tras " << p.pasos << " pasos";
}

// Todo lo que una ventana muestra y guarda, en texto, para comparar corridas.
std::string Foto(app::Programa& programa) {
    std::string t;
    for (const comun::Descriptor_ventana* d : programa.registro()) {
        comun::Ventana* v = programa.ventana(*d);
        // A window that is not loaded adds nothing, so two runs that end with different windows
        // loaded can also differ here.
        if (v == nullptr) continue;
        for (const comun::Valor_estado& e : v->valores_estado())
            t += std::string(e.nombre) + "=" + comun::Texto_g17(e.valor) + "\n";
        for (std::size_t i = 0; i < v->tabla().size(); ++i) {
            const comun::Control& c = v->control(i);
            // The class check makes the static_cast below valid; controls of other classes stay
            // out of the text.
            if (c.clase() == comun::Clase_control::Campo || c.clase() == comun::Clase_control::Campo_multilinea)
                t += std::string(c.nombre()) + "=" + static_cast<const comun::Campo&>(c).texto() + "\n";
        }
    }
    return t;
}

TEST(Tormenta, LaMismaSemillaDaLaMismaCorrida) {
    // Dos programas nuevos con la misma semilla terminan con los mismos textos
    // y el mismo registro de estado: ni la tormenta ni el programa dependen de
    // otra cosa (memoria sin iniciar, direcciones, hora).
    const Parametros p = Parametros_de_corrida();
    // Caps the two runs: 1000000 steps become 20000, while 500 stay 500.
    const std::uint64_t pasos = std::min<std::uint64_t>(p.pasos, 20000);
    std::string fotos[2];
    for (std::string& f : fotos) {
        // Built anew in each round, so nothing carries over from the first run to the second.
        app::Programa programa;
        Vigilante vigilante(programa);
        const Resultado_tormenta r = Correr_tormenta(programa, vigilante, p.semilla, pasos);
        ASSERT_EQ(r.paso_fallido, 0u) << r.problema;
        f = Foto(programa);
    }
    EXPECT_EQ(fotos[0], fotos[1]);
}

}  // namespace
}  // namespace estres
