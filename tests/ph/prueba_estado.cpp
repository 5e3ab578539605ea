// Registro de estado de Ventana_pH: los nombres que lista "estado", el valor 0
// antes de cualquier paso y el sesgo del esclavo en precisión simple.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <string_view>

#include "banco_ph.h"

namespace ph {
namespace {

// The check runs both ways: a name missing from the list, an extra one or a repeated one all fail.
// The order of the list doesn't matter. Adding or renaming a registered member means updating the
// expected set too.
TEST(Estado, ListaExactamenteLosNombresDelRegistro) {
    const std::set<std::string_view> esperados = {
        "Tiempo_simulado", "Paso_integracion", "Tiempo_limite", "Tiempo_residencia",
        "pH_efluente", "Carga_piscina", "Delta_carga", "Carga_afluente", "Carga_neutralizante",
        "Alfa", "Beta", "Volumen_mezcla", "Conc_afluente", "Conc_neutralizante",
        "Relacion_afluente", "Relacion_neutralizante", "Constante_Ka", "Constante_Kb",
        "Flujo_afluente", "Flujo_neutralizante", "Comando_valvula", "Comando_valvula_anterior",
        "Posicion_valvula", "Apertura_valvula", "Velocidad_valvula", "Tiempo_reaccion",
        "Sticking_actual", "Flujo_neutralizante_medido", "OP_maestro", "Error_maestro",
        "Bias_maestro", "Error_anterior_maestro", "Integral_maestro", "Tiempo_anterior_maestro",
        "OP_esclavo", "Error_esclavo", "Bias_esclavo", "Error_anterior_esclavo",
        "Integral_esclavo", "Tiempo_anterior_esclavo",
    };
    // The bench is left unactivated on purpose, since activation already writes nonzero values
    // such as an integration step of 1.
    prueba::Banco_ph b;
    // A multiset keeps repeats, so a name listed twice would give 41 entries against the 40
    // expected; a plain set would hide it.
    std::multiset<std::string_view> listados;
    for (const comun::Valor_estado& v : b.ventana.valores_estado()) {
        listados.insert(v.nombre);
        EXPECT_EQ(v.valor, 0.0) << v.nombre << " no vale 0 al cargar";
    }
    EXPECT_EQ(listados, std::multiset<std::string_view>(esperados.begin(), esperados.end()));
}

TEST(Estado, CadaMiembroSeListaConSuPropioValor) {
    // Un valor distinto en cada miembro, a través de la lista: si dos nombres
    // apuntaran al mismo miembro, o uno al equivocado, no coincidiría.
    prueba::Banco_ph b;
    Estado_pH& e = b.e();
    // Bias_esclavo is left out because it holds single precision, unlike the members these
    // pointers address; it gets its value separately below.
    comun::Numero* dobles[] = {
        &e.Tiempo_simulado, &e.Paso_integracion, &e.Tiempo_limite, &e.Tiempo_residencia,
        &e.pH_efluente, &e.Carga_piscina, &e.Delta_carga, &e.Carga_afluente,
        &e.Carga_neutralizante, &e.Alfa, &e.Beta, &e.Volumen_mezcla, &e.Conc_afluente,
        &e.Conc_neutralizante, &e.Relacion_afluente, &e.Relacion_neutralizante,
        &e.Constante_Ka, &e.Constante_Kb, &e.Flujo_afluente, &e.Flujo_neutralizante,
        &e.Comando_valvula, &e.Comando_valvula_anterior, &e.Posicion_valvula,
        &e.Apertura_valvula, &e.Velocidad_valvula, &e.Tiempo_reaccion, &e.Sticking_actual,
        &e.Flujo_neutralizante_medido, &e.OP_maestro, &e.Error_maestro, &e.Bias_maestro,
        &e.Error_anterior_maestro, &e.Integral_maestro, &e.Tiempo_anterior_maestro,
        &e.OP_esclavo, &e.Error_esclavo, &e.Error_anterior_esclavo, &e.Integral_esclavo,
        &e.Tiempo_anterior_esclavo,
    };
    // Starting at 1 keeps each value apart from the 0 of an unwritten member; the 39 pointers
    // receive 1 to 39.
    double k = 1.0;
    for (comun::Numero* n : dobles) *n = k++;
    // 0.5 is exact in single precision and can't collide with the whole numbers above.
    e.Bias_esclavo = 0.5;
    // Equal values collapse in the set, so two names reading one member would leave fewer than 39
    // + 1 = 40 values.
    std::set<double> valores;
    for (const comun::Valor_estado& v : b.ventana.valores_estado()) valores.insert(v.valor);
    EXPECT_EQ(valores.size(), std::size(dobles) + 1);
    EXPECT_TRUE(valores.count(0.5));
}

TEST(Estado, SesgoDelEsclavoEnPrecisionSimple) {
    prueba::Banco_ph b;
    b.e().Bias_esclavo = 0.29;
    // 0.29 has no exact binary form; this is its nearest float widened back to double.
    EXPECT_EQ(double(b.e().Bias_esclavo), 0.28999999165534973);
    // One stored list supplies both ends of the search and keeps the found entry alive for the
    // checks below.
    const auto lista = b.ventana.valores_estado();
    const auto bias = std::find_if(lista.begin(), lista.end(),
                                   [](const comun::Valor_estado& v) { return v.nombre == "Bias_esclavo"; });
    // A fatal check, because the next line dereferences the iterator.
    ASSERT_NE(bias, lista.end());
    EXPECT_EQ(bias->valor, 0.28999999165534973);
    // Los demás guardan el doble entero.
    b.e().Bias_maestro = 0.29;
    EXPECT_EQ(double(b.e().Bias_maestro), 0.29);
}

}  // namespace
}  // namespace ph
