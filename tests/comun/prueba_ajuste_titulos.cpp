// La regla de los títulos que no caben (la misma en el escritorio y en la
// página), con una letra de prueba que se mide a mano: cada carácter mide la
// mitad de la letra de ancho, y la línea, la letra más 2 px.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "comun/ajuste_titulos.h"

namespace {

using comun::Ajuste_titulo;
using comun::Pieza_ajuste;
using comun::Rect_px;
using Clase = Pieza_ajuste::Clase;

constexpr int Letra = 10;

struct Ventana_de_prueba {
    std::vector<Pieza_ajuste> piezas;
    std::vector<std::string> textos;
    std::vector<int> medidos;  // letras con que se midió cada pieza, en orden

    int agregar(Clase clase, Rect_px lugar, std::string texto = "", int marco = -1) {
        Pieza_ajuste p;
        p.clase = clase;
        p.lugar = lugar;
        p.marco = marco;
        if (clase == Clase::Marco) {
            p.interior_derecha = lugar.derecha() - 2;
            p.alto_letra = Letra + 2;
            if (!texto.empty()) p.titulo = {lugar.x + 6, lugar.y, int(texto.size()) * Letra / 2 + 4, Letra + 2};
        }
        piezas.push_back(p);
        textos.push_back(std::move(texto));
        return int(piezas.size()) - 1;
    }
    std::vector<Ajuste_titulo> ajustar() {
        return comun::Ajustar_titulos(piezas, Letra, [this](std::size_t i, int px) {
            medidos.push_back(px);
            const int indicador = piezas[i].clase == Clase::Opcion ? 15 : 0;
            return comun::Medida_titulo{indicador + int(textos[i].size()) * px / 2, px + 2, px + 2};
        });
    }
};

// Una etiqueta de 20 caracteres (100 px con la letra de 10) en un lugar de
// diseño de 60 × 12 px, y lo que tiene a su derecha.
struct Caso_etiqueta {
    const char* nombre;
    std::vector<Rect_px> vecinos;  // controles del área
    Rect_px lugar;
    int letra;
};

class Etiquetas : public testing::TestWithParam<Caso_etiqueta> {};

TEST_P(Etiquetas, CreceHastaElVecinoYSiNoCabeAchicaLaLetra) {
    const Caso_etiqueta& caso = GetParam();
    Ventana_de_prueba v;
    const int etiqueta = v.agregar(Clase::Etiqueta, {10, 20, 60, 12}, std::string(20, 'x'));
    for (const Rect_px& r : caso.vecinos) v.agregar(Clase::Otro, r);
    const std::vector<Ajuste_titulo> a = v.ajustar();
    EXPECT_EQ(a[std::size_t(etiqueta)].lugar, caso.lugar);
    EXPECT_EQ(a[std::size_t(etiqueta)].letra_px, caso.letra);
}

INSTANTIATE_TEST_SUITE_P(
    Ajuste_titulos, Etiquetas,
    testing::Values(
        // Nada a la derecha: crece a 100 px con su letra.
        Caso_etiqueta{"sin_vecinos", {}, {10, 20, 100, 12}, 10},
        // Un campo que empieza en 130 (120 px libres): también cabe.
        Caso_etiqueta{"vecino_lejos", {{130, 18, 40, 17}}, {10, 20, 100, 12}, 10},
        // Un campo en 90 (80 px libres): 20 × 8 / 2 = 80 px, con letra de 8.
        Caso_etiqueta{"vecino_cerca", {{90, 18, 40, 17}}, {10, 20, 80, 12}, 8},
        // Un campo en 90 pero por debajo de su franja (desde y = 32): no corta.
        Caso_etiqueta{"vecino_debajo", {{90, 32, 40, 17}}, {10, 20, 100, 12}, 10},
        // Uno que empieza a su izquierda no corta, aunque la pise.
        Caso_etiqueta{"vecino_a_la_izquierda", {{5, 20, 200, 12}}, {10, 20, 100, 12}, 10},
        // Pegado (1 px libre): la letra no baja de 1 px y el lugar de diseño queda.
        Caso_etiqueta{"sin_lugar", {{11, 20, 40, 12}}, {10, 20, 60, 12}, 1}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(Ajuste_titulos, EnUnMarcoLaParedEsSuInteriorYElMarcoMismoNoCorta) {
    Ventana_de_prueba v;
    const int marco = v.agregar(Clase::Marco, {0, 0, 100, 80}, "Marco");
    const int etiqueta = v.agregar(Clase::Etiqueta, {10, 20, 40, 12}, std::string(20, 'x'), marco);
    // Un marco vecino que se monta sobre el borde de este, en la franja de
    // la etiqueta, corta antes que la pared.
    const int otra = v.agregar(Clase::Etiqueta, {10, 50, 40, 12}, std::string(20, 'x'), marco);
    v.agregar(Clase::Marco, {70, 45, 100, 80});
    const std::vector<Ajuste_titulo> a = v.ajustar();
    // Interior hasta 98: 88 px libres, 20 × 8 / 2 = 80 cabe con letra de 8.
    EXPECT_EQ(a[std::size_t(etiqueta)].letra_px, 8);
    EXPECT_EQ(a[std::size_t(etiqueta)].lugar, (Rect_px{10, 20, 80, 12}));
    // Con el marco vecino en 70: 60 px libres, letra de 6.
    EXPECT_EQ(a[std::size_t(otra)].letra_px, 6);
    EXPECT_EQ(a[std::size_t(otra)].lugar.ancho, 60);
}

TEST(Ajuste_titulos, UnaEtiquetaCreceHaciaAbajoYUnaOpcionNo) {
    Ventana_de_prueba v;
    // Alto de diseño 8 px: la etiqueta pide 12 y crece; la opción, apilada,
    // no crece: achica la letra hasta que su línea (letra + 2) quepa en 8.
    const int etiqueta = v.agregar(Clase::Etiqueta, {0, 0, 50, 8}, "corto");
    const int opcion = v.agregar(Clase::Opcion, {0, 40, 20, 8}, "Auto");
    const std::vector<Ajuste_titulo> a = v.ajustar();
    EXPECT_EQ(a[std::size_t(etiqueta)].lugar, (Rect_px{0, 0, 50, 12}));
    EXPECT_EQ(a[std::size_t(etiqueta)].letra_px, 10);
    EXPECT_EQ(a[std::size_t(opcion)].letra_px, 6);
    // 15 px de indicador más 4 × 6 / 2: 27 px; el alto, el de diseño.
    EXPECT_EQ(a[std::size_t(opcion)].lugar, (Rect_px{0, 40, 27, 8}));
}

// El título de un marco y otro control que empieza más arriba y le monta
// encima tantos px.
struct Caso_bajada {
    int encima, bajada;
};

class Bajadas : public testing::TestWithParam<Caso_bajada> {};

TEST_P(Bajadas, SoloUnaCosturaDeMenosDeMediaLineaBajaElTitulo) {
    Ventana_de_prueba v;
    const int marco = v.agregar(Clase::Marco, {0, 100, 200, 80}, "Titulo");
    v.agregar(Clase::Otro, {10, 80, 30, 20 + GetParam().encima});
    // Lo de dentro del marco, aunque empiece arriba del título, no cuenta.
    v.agregar(Clase::Otro, {20, 98, 30, 5}, "", marco);
    EXPECT_EQ(v.ajustar()[std::size_t(marco)].bajada, GetParam().bajada);
}

// Media línea de la letra de prueba: 6 px.
INSTANTIATE_TEST_SUITE_P(Ajuste_titulos, Bajadas,
                         testing::Values(Caso_bajada{0, 0}, Caso_bajada{3, 3}, Caso_bajada{6, 6},
                                         Caso_bajada{7, 0}),
                         [](const auto& info) { return "encima_" + std::to_string(info.param.encima); });

TEST(Ajuste_titulos, LasFigurasYLosControlesSinTituloQuedanComoEstan) {
    Ventana_de_prueba v;
    v.agregar(Clase::Otro, {0, 0, 10, 10});
    v.agregar(Clase::Marco, {0, 20, 100, 50});  // sin título
    const std::vector<Ajuste_titulo> a = v.ajustar();
    EXPECT_EQ(a[0].lugar, (Rect_px{0, 0, 10, 10}));
    EXPECT_EQ(a[1].lugar, (Rect_px{0, 20, 100, 50}));
    EXPECT_EQ(a[1].bajada, 0);
    EXPECT_TRUE(v.medidos.empty());  // a nada sin título se lo mide
}

}  // namespace
