// La tormenta larga y la recuperación posterior, con la semilla y los pasos
// de esta corrida (--semilla=N, --pasos=N o ESTRES_SEMILLA, ESTRES_PASOS).
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "app/nucleo/programa.h"
#include "tests/estres/parametros.h"
#include "tests/estres/recuperacion.h"
#include "tests/estres/tormenta.h"
#include "tests/estres/vigilante.h"

namespace estres {
namespace {

std::string informe(const Parametros& p, const Resultado_tormenta& r) {
    std::string t = "semilla " + std::to_string(p.semilla) + ", paso " + std::to_string(r.paso_fallido) +
                    " de " + std::to_string(p.pasos) + ": " + r.problema + "\nÚltimos pasos:\n";
    for (const std::string& paso : r.ultimos_pasos) t += "  " + paso + "\n";
    t += "Repetir con: --semilla=" + std::to_string(p.semilla) + " --pasos=" + std::to_string(r.paso_fallido);
    return t;
}

TEST(Tormenta, NingunPasoDejaBasuraYLuegoLaPlantaSeRecupera) {
    const Parametros p = Parametros_de_corrida();
    std::printf("tormenta: semilla %llu, %llu pasos\n", static_cast<unsigned long long>(p.semilla),
                static_cast<unsigned long long>(p.pasos));
    RecordProperty("semilla", std::to_string(p.semilla));
    RecordProperty("pasos", std::to_string(p.pasos));

    app::Programa programa;
    Vigilante vigilante(programa);
    ASSERT_FALSE(vigilante.hay_problema()) << vigilante.problema();

    const Resultado_tormenta r = Correr_tormenta(programa, vigilante, p.semilla, p.pasos);
    std::printf("tormenta: %llu pasos (%llu escrituras, %llu clics, %llu opciones, %llu activaciones, "
                "%llu cierres, %llu tics, %llu avances del reloj), %llu manejadores revisados, "
                "%llu textos nuevos revisados, %llu líneas de dibujo revisadas\n",
                (unsigned long long)r.pasos, (unsigned long long)r.escrituras, (unsigned long long)r.clics,
                (unsigned long long)r.opciones, (unsigned long long)r.activaciones,
                (unsigned long long)r.cierres, (unsigned long long)r.tics, (unsigned long long)r.avances,
                (unsigned long long)vigilante.manejadores_revisados(),
                (unsigned long long)vigilante.textos_revisados(),
                (unsigned long long)vigilante.lineas_de_dibujo());
    ASSERT_EQ(r.paso_fallido, 0u) << informe(p, r);

    const Resultado_recuperacion rec = Recuperar(programa, vigilante);
    for (const std::string& nota : rec.notas) std::printf("recuperación: %s\n", nota.c_str());
    EXPECT_EQ(rec.problema, "") << "semilla " << p.semilla << ", tras " << p.pasos << " pasos";
}

}  // namespace
}  // namespace estres
