// El mapa de sintonía sin interfaz: la plantilla que sale de los campos de
// una ventana, el valor de cada celda y el par que escribe una celda.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "app/figuras/composicion.h"
#include "app/nucleo/barrido/motor.h"
#include "app/nucleo/barrido/mapa_sintonia.h"
#include "app/nucleo/programa/programa.h"
#include "comun/numeros.h"
#include "nivel/descriptor_nivel.h"
#include "ph/descriptor_ph.h"
#include "tests/apoyo/correr_guion.h"
#include "tests/apoyo/texto.h"

namespace {

const comun::Descriptor_ventana& Nivel = nivel::Descriptor_nivel;
constexpr double Nan = std::numeric_limits<double>::quiet_NaN();

// Los campos de Ventana_nivel recién cargada, con la consigna en 50.
app::Foto_ventana Foto_nivel() {
    app::Programa programa;
    return app::Fotografiar(Nivel, *programa.ventana(Nivel));
}

app::Prueba_mapa Prueba_nivel() {
    app::Prueba_mapa p;
    p.lazo = "nivel";
    p.x = {"Ganancia", 0.5, 2, 3};
    p.y = {"Tiempo_integral", 0.2, 1, 2};
    p.escalon_consigna = 10;
    p.previo_s = 60;
    p.duracion_s = 120;
    p.indicador = "IAE";
    return p;
}

struct Caso_error {
    const char* nombre;
    std::function<void(app::Prueba_mapa&)> cambiar;
    const char* mensaje;  // parte del error
};

class Errores_mapa : public ::testing::TestWithParam<Caso_error> {};

TEST_P(Errores_mapa, NoPreparaNada) {
    app::Prueba_mapa p = Prueba_nivel();
    GetParam().cambiar(p);
    app::Mapa_preparado mapa;
    std::string error;
    EXPECT_FALSE(app::Preparar_mapa(Nivel, Foto_nivel(), p, mapa, error));
    EXPECT_NE(error.find(GetParam().mensaje), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Errores_mapa,
    ::testing::Values(
        Caso_error{"lazo_ajeno", [](auto& p) { p.lazo = "ph"; }, "no tiene el lazo ph"},
        Caso_error{"indicador_ajeno", [](auto& p) { p.indicador = "IAE_pH"; }, "indicador IAE_pH"},
        Caso_error{"campo_fuera_de_la_ley", [](auto& p) { p.y.campo = "Setpoint"; },
                   "Setpoint no es de la ley"},
        Caso_error{"mismo_campo", [](auto& p) { p.y.campo = "Ganancia"; }, "el mismo campo"},
        Caso_error{"rango_malo", [](auto& p) { p.x.n = 0; }, "Ganancia: "},
        Caso_error{"sin_escalon", [](auto& p) { p.escalon_consigna.reset(); }, "necesita un escalón"},
        Caso_error{"sobreimpulso_sin_consigna",
                   [](auto& p) {
                       p.escalon_consigna.reset();
                       p.escalon_carga = 1;
                       p.indicador = "Sobreimpulso";
                   },
                   "respuesta a un escalón de consigna"},
        Caso_error{"escalon_sin_valor", [](auto& p) { p.escalon_consigna = Nan; }, "no es un número finito"},
        Caso_error{"duracion_cero", [](auto& p) { p.duracion_s = 0; }, "la duración mayor que 0"},
        Caso_error{"previo_negativo", [](auto& p) { p.previo_s = -1; }, "la duración mayor que 0"},
        Caso_error{"no_cabe_en_esperar",
                   [](auto& p) { p.duracion_s = std::numeric_limits<std::int64_t>::max() / 100; },
                   "la duración mayor que 0"}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(Plantilla_mapa, UnTextoConElMarcadorNoSePrepara) {
    app::Foto_ventana foto = Foto_nivel();
    for (auto& [campo, texto] : foto.campos)
        if (campo == "Densidad") texto = "{Ganancia}";
    app::Mapa_preparado mapa;
    std::string error;
    EXPECT_FALSE(app::Preparar_mapa(Nivel, foto, Prueba_nivel(), mapa, error));
    EXPECT_NE(error.find("Densidad"), std::string::npos) << error;
}

// Cada variante del mapa corre, por "simulador --guion", igual que en el
// barrido; la prueba empieza en la consigna de la ventana y da el escalón.
TEST(Plantilla_mapa, CadaVarianteCorreIgualPorElGuion) {
    app::Programa vivo;
    comun::Ventana& ventana = *vivo.ventana(Nivel);
    ventana.campo("Setpoint").fijar_texto("55");
    ventana.campo("Sigma_flujo").fijar_texto("1.5");
    ventana.campo("Densidad").fijar_texto("a \"b\" \\ c");  // se cita tal cual
    // El límite se lee al inicializar: rige por el RESET de la plantilla.
    ventana.campo("Limite_tiempo").fijar_texto("2000");
    app::Prueba_mapa p = Prueba_nivel();
    p.previo_s = 200;
    p.duracion_s = 400;
    app::Mapa_preparado mapa;
    std::string error;
    ASSERT_TRUE(app::Preparar_mapa(Nivel, app::Fotografiar(Nivel, ventana), p, mapa, error)) << error;
    ASSERT_EQ(mapa.plantilla.variantes(), 6u);

    const app::Resultados_barrido barrido = app::Correr_barrido(mapa.plantilla);
    for (std::size_t v : {std::size_t(0), std::size_t(4)}) {
        const prueba::Corrida sola = prueba::Correr_guion(mapa.plantilla.guion(v) + "mostrar\n");
        ASSERT_EQ(sola.codigo, 0) << sola.errores;
        std::vector<std::string> lineas = prueba::Lineas(sola.salida);
        // Las mismas líneas, en el mismo orden, que la fila del barrido.
        std::size_t k = 0;
        for (const app::Valor_impreso& impreso : barrido.variantes[v].valores)
            EXPECT_EQ(lineas.at(k++), impreso.nombre + "=" + impreso.valor);
        const std::string resto = sola.salida.substr(sola.salida.find("Ventana_nivel.Altura"));
        EXPECT_NE(resto.find("Ventana_nivel.Setpoint=\"65\""), std::string::npos);
        EXPECT_NE(resto.find("Ventana_nivel.Sigma_flujo=\"1.5\""), std::string::npos);
        EXPECT_NE(resto.find("Ventana_nivel.Densidad=\"a \\\"b\\\" \\\\ c\""), std::string::npos);
        EXPECT_NE(resto.find("Ventana_nivel.Opcion_auto=True"), std::string::npos);
        // Corrió la prueba entera, más allá de los 300 s del límite de carga.
        const prueba::Corrida tiempo = prueba::Correr_guion(mapa.plantilla.guion(v) + "estado\n");
        EXPECT_NE(tiempo.salida.find("Ventana_nivel.Tiempo_simulado=600\n"), std::string::npos);
        const std::vector<std::string> textos = mapa.plantilla.textos(v);
        EXPECT_NE(resto.find("Ventana_nivel.Ganancia=\"" + textos[0] + "\""), std::string::npos);
        EXPECT_NE(resto.find("Ventana_nivel.Tiempo_integral=\"" + textos[1] + "\""), std::string::npos);
    }
    // La ventana viva quedó como estaba.
    EXPECT_EQ(ventana.campo("Ganancia").texto(), Foto_nivel().campos[8].second);
    EXPECT_EQ(ventana.opcion("Opcion_manual").activa(), true);
}

// Una variante con la primera y la segunda tanda de indicadores escritas a mano.
app::Resultado_variante Variante(const std::string& antes, const std::string& final, int codigo = 0) {
    app::Resultado_variante r;
    r.corrida = true;
    r.codigo = codigo;
    for (const std::string* v : {&antes, &final}) {
        if (v->empty()) continue;
        r.valores.push_back({"Ventana_nivel.IAE", *v});
        r.valores.push_back({"Ventana_nivel.Sobreimpulso", *v});
    }
    return r;
}

struct Caso_valor {
    const char* nombre;
    app::Resultado_variante variante;
    double iae, sobreimpulso;  // NaN: sin valor
};

class Valor_celda : public ::testing::TestWithParam<Caso_valor> {};

TEST_P(Valor_celda, LaSumaDesdeElEscalonYLaRespuestaDelFinal) {
    app::Prueba_mapa p = Prueba_nivel();
    p.x.n = 1, p.x.hasta = p.x.desde;
    p.y.n = 1, p.y.hasta = p.y.desde;
    app::Mapa_preparado mapa;
    std::string error;
    ASSERT_TRUE(app::Preparar_mapa(Nivel, Foto_nivel(), p, mapa, error)) << error;
    for (auto [indicador, esperado] : {std::pair{"IAE", GetParam().iae},
                                       std::pair{"Sobreimpulso", GetParam().sobreimpulso}}) {
        p.indicador = indicador;
        const std::vector<double> v = app::Valores_mapa(Nivel, p, mapa, {GetParam().variante});
        ASSERT_EQ(v.size(), 1u);
        if (std::isnan(esperado)) EXPECT_TRUE(std::isnan(v[0])) << indicador << " " << v[0];
        else EXPECT_EQ(v[0], esperado) << indicador;
    }
}

app::Resultado_variante Sin_correr() {
    app::Resultado_variante r = Variante("1", "3");
    r.corrida = false;
    return r;
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Valor_celda,
    ::testing::Values(Caso_valor{"diferencia_y_final", Variante("100.5", "350"), 249.5, 350},
                      Caso_valor{"sin_cambio_antes", Variante("nan", "12.5"), Nan, 12.5},
                      Caso_valor{"sin_asentar", Variante("1", "inf"), Nan, Nan},
                      Caso_valor{"codigo_malo", Variante("1", "3", 2), Nan, Nan},
                      Caso_valor{"sin_correr", Sin_correr(), Nan, Nan},
                      Caso_valor{"no_imprimio_el_final", Variante("1", ""), Nan, Nan},
                      Caso_valor{"texto_que_no_es_numero", Variante("1", "3x"), Nan, Nan}),
    [](const auto& info) { return std::string(info.param.nombre); });

// Las celdas van como en la figura (fila 0 abajo) y las variantes con x más
// lento: la celda escribe el par de su variante, y la mejor es la de menor valor.
TEST(Celda_mapa, ElParDeLaCeldaYLaMejor) {
    app::Prueba_mapa p = Prueba_nivel();  // 3 ganancias × 2 tiempos integrales
    app::Mapa_preparado mapa;
    std::string error;
    ASSERT_TRUE(app::Preparar_mapa(Nivel, Foto_nivel(), p, mapa, error)) << error;
    std::vector<app::Resultado_variante> r;
    const double iae[] = {50, 40, 30, 5, 20, 10};  // por variante: (K0,T0), (K0,T1), (K1,T0)...
    for (double x : iae) r.push_back(Variante("0", comun::Texto_numero(x)));
    const std::vector<double> v = app::Valores_mapa(Nivel, p, mapa, r);
    EXPECT_EQ(v, (std::vector<double>{50, 30, 20, 40, 5, 10}));  // fila T0, luego fila T1

    const figuras::Mapa_calor figura = app::Figura_mapa(Nivel, p, mapa, v);
    EXPECT_EQ(figura.x.textos, (std::vector<std::string>{"0.5", "1.25", "2"}));
    EXPECT_EQ(figura.y.textos, (std::vector<std::string>{"0.2", "1"}));
    EXPECT_EQ(figura.y.unidad, "min");
    // La figura rotula con palabras; el par y el CSV llevan el nombre del control.
    EXPECT_EQ(figura.y.rotulo, "Tiempo integral");
    EXPECT_EQ(figura.indicador, "IAE del nivel");
    const std::optional<figuras::Celda> mejor = figuras::Mejor_celda(figura);
    ASSERT_TRUE(mejor);
    EXPECT_EQ(*mejor, (figuras::Celda{1, 1}));
    const app::Par_sintonia par = app::Par_de(p, mapa, *mejor);
    EXPECT_EQ(par.campo_x, "Ganancia");
    EXPECT_EQ(par.texto_x, "1.25");
    EXPECT_EQ(par.campo_y, "Tiempo_integral");
    EXPECT_EQ(par.texto_y, "1");

    const std::vector<std::string> csv = prueba::Lineas(app::Csv_mapa(p, mapa, v, r));
    ASSERT_EQ(csv.size(), 7u);
    EXPECT_EQ(csv[0], "Ganancia,Tiempo_integral,IAE,codigo");
    EXPECT_EQ(csv[4], "1.25,1,5,0");
}

// En Ventana_pH el lazo maestro se prueba con el esclavo en cascada, y el
// tiempo de la prueba va en tics de su temporizador de proceso.
TEST(Plantilla_mapa, MaestroDePhEnCascada) {
    app::Programa programa;
    comun::Ventana& vph = programa.activar(ph::Descriptor_pH);
    app::Prueba_mapa p;
    p.lazo = "ph";
    p.x = {"Ganancia_control_maestro", 0.1, 0.4, 2};
    p.y = {"TI_control_maestro", 1, 2, 2};
    p.escalon_consigna = 1;
    p.previo_s = 100;
    p.duracion_s = 200;
    p.indicador = "Sobreimpulso_pH";
    app::Mapa_preparado mapa;
    std::string error;
    ASSERT_TRUE(app::Preparar_mapa(ph::Descriptor_pH, app::Fotografiar(ph::Descriptor_pH, vph), p, mapa,
                                   error))
        << error;
    const prueba::Corrida c = prueba::Correr_guion(mapa.plantilla.guion(3) + "mostrar\nestado\n");
    ASSERT_EQ(c.codigo, 0) << c.errores;
    EXPECT_NE(c.salida.find("Ventana_pH.Opcion_cascada_esclavo=True"), std::string::npos);
    const std::vector<std::string> lineas = prueba::Lineas(c.salida);
    int sobreimpulsos = 0;
    for (const std::string& l : lineas)
        if (l.rfind("Ventana_pH.Sobreimpulso_pH=", 0) == 0) ++sobreimpulsos;
    EXPECT_EQ(sobreimpulsos, 2);
    const std::vector<double> v = app::Valores_mapa(ph::Descriptor_pH, p, mapa,
                                                    app::Correr_barrido(mapa.plantilla).variantes);
    ASSERT_EQ(v.size(), 4u);
}

}  // namespace

// Lo que propone el formulario para el lazo de nivel con la ganancia y el
// tiempo integral de la ventana viva: cada eje de un paso redondo cerca de
// 0,8 veces el campo a diez pasos (las cuentas, a mano), o de 0.1 a 1 si el
// campo no es positivo; el escalón de consigna, un décimo de 100 (el lazo no
// tiene rango de la medición); el de carga, un décimo del caudal de entrada.
struct Caso_omision {
    const char* ganancia;
    const char* tiempo_integral;
    const char *desde_x, *hasta_x, *desde_y, *hasta_y;
};

class Omision_mapa : public ::testing::TestWithParam<Caso_omision> {};

TEST_P(Omision_mapa, PasoRedondoCercaDeOchoDecimos) {
    const Caso_omision& c = GetParam();
    app::Programa programa;
    comun::Ventana& viva = *programa.ventana(Nivel);
    viva.campo("Ganancia").fijar_texto(c.ganancia);
    viva.campo("Tiempo_integral").fijar_texto(c.tiempo_integral);
    viva.campo("Flujo_entrada_promedio").fijar_texto("12.5");
    const app::Omision_mapa o = app::Omision_de_mapa(Nivel, viva, *comun::Buscar_lazo(Nivel, "nivel"));
    EXPECT_EQ(o.campo_x, "Ganancia");
    EXPECT_EQ(o.campo_y, "Tiempo_integral");
    EXPECT_EQ(o.desde_x, c.desde_x);
    EXPECT_EQ(o.hasta_x, c.hasta_x);
    EXPECT_EQ(o.desde_y, c.desde_y);
    EXPECT_EQ(o.hasta_y, c.hasta_y);
    EXPECT_EQ(o.n_x, 10);
    EXPECT_EQ(o.n_y, 10);
    EXPECT_EQ(o.escalon_consigna, "10");
    EXPECT_TRUE(o.hay_carga);
    EXPECT_EQ(o.escalon_carga, "1.25");
    EXPECT_EQ(o.indicador, "IAE");
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Omision_mapa,
    ::testing::Values(
        // 0.8 · 2 = 1.6 → paso 2; 0.8 · 0.37 = 0.296 → 0.2.
        Caso_omision{"2", "0.37", "2", "20", "0.2", "2"},
        // 0.8 · 6 = 4.8 → 5; 0.8 · 10 = 8 → 10 (el paso sube de potencia).
        Caso_omision{"6", "10", "5", "50", "10", "100"},
        // 0.8 · 1.5 = 1.2 → 1; 0.8 · 0.125 = 0.1 → 0.1.
        Caso_omision{"1.5", "0.125", "1", "10", "0.1", "1"},
        // Sin un número positivo: de 0.1 a 1.
        Caso_omision{"0", "-3", "0.1", "1", "0.1", "1"}));
