// La tabla de controles de Ventana_nivel: textos por omisión, grupos de
// opciones, temporizadores, figuras, ayudas, lugares dentro de los marcos y el
// registro de estado completo.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "comun/declaracion.h"
#include "nivel/controles_nivel.h"
#include "tanque_de_prueba.h"

namespace {

using comun::Clase_control;
using comun::Declaracion;
using Controles = prueba::Tanque;

TEST(Tabla_nivel, Cada_campo_con_su_texto_por_omision) {
    // Los textos deben ser exactos: el guion los muestra entre comillas, y
    // " " o " 1.00" con su blanco delante.
    const std::map<std::string, std::string> esperado = {
        {"Diametro_tanque", "3.00"}, {"Altura_tanque", "10.00"},
        {"Capacitancia", " "},       {"Volumen", " "},
        {"Flujo_entrada_promedio", "10.00"}, {"Sigma_flujo", "2.50"},
        {"CV_valvula", "1200"},      {"Banda_muerta", "1.00"},
        {"Stiction", "0.00"},        {"Tiempo_de_reaccion", "30.00"},
        {"Posicion_real_valvula", " "},
        {"Ganancia", "0.100"},       {"Tiempo_integral", "0.100"},
        {"Tiempo_derivativo", "0.00"}, {"Setpoint", "50"},
        {"PV_controlador", " "},     {"OP_controlador", "50.0"},
        {"Densidad", "1000"},        {"Flujo_entrada", " "},
        {"Ruido_nivel", " 1.00"},    {"Deriva_nivel", " 1.00"},
        {"Presion_fondo", " "},      {"Flujo_salida", " "},
        {"Elevacion_liquido", " "},  {"tiempo", " "},
        {"Tiempo_simulacion", "1000"}, {"Limite_tiempo", "300"},
    };
    std::map<std::string, std::string> hallado;
    for (const Declaracion& d : nivel::Controles_nivel())
        if (d.clase == Clase_control::Campo || d.clase == Clase_control::Campo_multilinea)
            hallado[std::string(d.nombre)] = std::string(d.texto);
    EXPECT_EQ(hallado, esperado);
}

TEST(Tabla_nivel, Opciones_en_dos_grupos_con_la_seleccion_de_partida) {
    std::map<std::string, std::pair<std::string, bool>> hallado;
    for (const Declaracion& d : nivel::Controles_nivel())
        if (d.clase == Clase_control::Opcion)
            hallado[std::string(d.nombre)] = {std::string(d.marco), d.activa};
    const std::map<std::string, std::pair<std::string, bool>> esperado = {
        {"Opcion_lineal", {"Frame2", true}},
        {"Opcion_igual_porcentaje", {"Frame2", false}},
        {"Opcion_manual", {"Frame1", true}},
        {"Opcion_auto", {"Frame1", false}},
    };
    EXPECT_EQ(hallado, esperado);
}

TEST_F(Controles, Elegir_una_opcion_solo_apaga_la_otra_de_su_marco) {
    seleccionar("Opcion_auto");
    EXPECT_TRUE(ventana.opcion("Opcion_auto").activa());
    EXPECT_FALSE(ventana.opcion("Opcion_manual").activa());
    EXPECT_TRUE(ventana.opcion("Opcion_lineal").activa());
    seleccionar("Opcion_igual_porcentaje");
    EXPECT_FALSE(ventana.opcion("Opcion_lineal").activa());
    EXPECT_TRUE(ventana.opcion("Opcion_auto").activa());
}

TEST(Tabla_nivel, Timer1_antes_que_Timer2_con_sus_intervalos_de_carga) {
    // A igual vencimiento el reloj entrega primero el declarado antes.
    std::vector<std::pair<std::string, int>> temporizadores;
    for (const Declaracion& d : nivel::Controles_nivel())
        if (d.clase == Clase_control::Temporizador)
            temporizadores.emplace_back(std::string(d.nombre), d.intervalo);
    const std::vector<std::pair<std::string, int>> esperado = {{"Timer1", 105}, {"Timer2", 120}};
    EXPECT_EQ(temporizadores, esperado);
}

TEST_F(Controles, Grafico_columna_y_sombra) {
    const Declaracion& grafico = ventana.superficie("Grafico").declaracion();
    EXPECT_EQ((std::vector<int>{grafico.x, grafico.y, grafico.ancho, grafico.alto}),
              (std::vector<int>{780, 4725, 8500, 1957}));
    EXPECT_EQ(grafico.color, 0xFFFFFFu);

    const Declaracion& columna = ventana.figura("Columna_de_nivel").declaracion();
    EXPECT_EQ(columna.color, 0xFFFF00u);
    EXPECT_EQ((std::vector<int>{columna.x, columna.y, columna.ancho, columna.alto}),
              (std::vector<int>{1410, 780, 1620, 2445}));
    EXPECT_FALSE(columna.altura_variable);

    const Declaracion& sombra = ventana.figura("Sombra").declaracion();
    EXPECT_EQ(sombra.color, 0xC0C0C0u);
    EXPECT_EQ(sombra.color_borde, 0xFFFFFFu);
    EXPECT_TRUE(sombra.altura_variable);
    EXPECT_EQ((std::vector<int>{sombra.x, sombra.y, sombra.ancho, sombra.alto}),
              (std::vector<int>{1365, 765, 1695, 2445}));

    // La sombra va después de la columna: se dibuja encima y la tapa.
    const auto tabla = nivel::Controles_nivel();
    const auto indice = [&](std::string_view nombre) {
        return std::find_if(tabla.begin(), tabla.end(),
                            [&](const Declaracion& d) { return d.nombre == nombre; }) -
               tabla.begin();
    };
    EXPECT_LT(indice("Columna_de_nivel"), indice("Sombra"));
    // Los instrumentos del esquema dejan ver lo que tienen debajo.
    for (const char* nombre : {"Shape1", "Shape2", "Shape3"})
        EXPECT_EQ(ventana.figura(nombre).declaracion().color, comun::Transparente) << nombre;
}

TEST(Tabla_nivel, Cada_entrada_y_cada_opcion_tienen_ayuda) {
    for (const Declaracion& d : nivel::Controles_nivel()) {
        if (d.clase == Clase_control::Campo || d.clase == Clase_control::Opcion) {
            EXPECT_FALSE(d.ayuda.empty()) << d.nombre;
        }
    }
}

TEST(Tabla_nivel, Los_controles_caben_en_su_marco_y_las_etiquetas_no_tapan_campos) {
    const auto tabla = nivel::Controles_nivel();
    std::map<std::string_view, const Declaracion*> marcos;
    for (const Declaracion& d : tabla)
        if (d.clase == Clase_control::Marco) marcos[d.nombre] = &d;

    for (const Declaracion& d : tabla) {
        if (d.marco.empty()) continue;
        ASSERT_TRUE(marcos.count(d.marco)) << d.nombre << d.texto;
        const Declaracion& m = *marcos[d.marco];
        EXPECT_TRUE(d.x >= 0 && d.y >= 0 && d.x + d.ancho <= m.ancho && d.y + d.alto <= m.alto)
            << d.nombre << d.texto << " en " << d.marco;
    }

    const auto se_cruzan = [](const Declaracion& a, const Declaracion& b) {
        return a.x < b.x + b.ancho && b.x < a.x + a.ancho && a.y < b.y + b.alto &&
               b.y < a.y + a.alto;
    };
    for (const Declaracion& etiqueta : tabla) {
        if (etiqueta.clase != Clase_control::Etiqueta) continue;
        for (const Declaracion& otro : tabla) {
            const bool tapable = otro.clase == Clase_control::Campo ||
                                 otro.clase == Clase_control::Opcion ||
                                 otro.clase == Clase_control::Boton ||
                                 otro.clase == Clase_control::Etiqueta;
            if (&otro == &etiqueta || !tapable || otro.marco != etiqueta.marco) continue;
            EXPECT_FALSE(se_cruzan(etiqueta, otro))
                << '"' << etiqueta.texto << "\" tapa a " << otro.nombre << otro.texto;
        }
    }
}

TEST_F(Controles, El_registro_de_estado_lista_todos_sus_nombres) {
    std::vector<std::string> nombres;
    for (const comun::Valor_estado& v : ventana.valores_estado())
        nombres.emplace_back(v.nombre);
    std::sort(nombres.begin(), nombres.end());
    std::vector<std::string> esperado = {
        "Nivel_real", "Caudal_entrada", "Caudal_salida", "Diametro", "Altura",
        "Volumen_tanque", "Capacitancia_tanque", "Tiempo_simulado", "Paso_integracion",
        "Tiempo_limite", "Contador_grafico", "SP_nivel", "PV_nivel", "Error_nivel",
        "Ganancia_nivel", "TI_nivel", "TD_nivel", "Error_anterior_nivel", "Integral_nivel",
        "Bias_nivel", "OP_nivel", "Comando_valvula", "Comando_valvula_anterior",
        "Posicion_valvula", "Tiempo_reaccion", "Velocidad_valvula", "Stiction_actual",
    };
    std::sort(esperado.begin(), esperado.end());
    EXPECT_EQ(nombres, esperado);
}

}  // namespace
