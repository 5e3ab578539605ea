// Arranque de las pruebas de estrés: GoogleTest toma sus opciones y quedan
// --semilla=N y --pasos=N para la tormenta.
#include <gtest/gtest.h>

#include <cstdio>

#include "tests/estres/parametros.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (!estres::Leer_parametros(argc, argv, estres::Parametros_de_corrida())) {
        std::fprintf(stderr, "uso: %s [opciones de GoogleTest] [--semilla=N] [--pasos=N]\n", argv[0]);
        return 2;
    }
    return RUN_ALL_TESTS();
}
