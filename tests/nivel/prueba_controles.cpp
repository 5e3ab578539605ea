// La tabla de controles de Ventana_nivel: las reglas de toda tabla (cada
// control dentro de su marco, nada que se lee tapado, el diagrama en la
// pantalla, ayuda en cada entrada), los grupos de opciones, el orden de los
// temporizadores, la sombra sobre la columna, el gráfico a la medida de su
// rejilla y el registro de estado. Los textos por omisión los fija la salida
// dorada de "mostrar" al abrir (tests/guion/casos/ref_nivel_manual_omision).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "banco_nivel.h"
#include "comun/declaracion.h"
#include "comun/numeros.h"
#include "nivel/controles_nivel.h"
#include "tests/apoyo/tabla_controles.h"

namespace {

using comun::Clase_control;
using comun::Declaracion;

const Declaracion& Fila(std::string_view nombre) {
    const auto tabla = nivel::Controles_nivel();
    const auto d = std::find_if(tabla.begin(), tabla.end(),
                                [&](const Declaracion& d) { return d.nombre == nombre; });
    EXPECT_NE(d, tabla.end()) << nombre;
    return *d;
}

TEST(Tabla_nivel, CumpleLasReglasDeTodaTabla) {
    EXPECT_EQ(prueba::Problemas_de_tabla(nivel::Controles_nivel()), std::vector<std::string>{});
}

TEST(Tabla_nivel, Timer1AntesQueTimer2ConSusIntervalosDeCarga) {
    // A igual vencimiento el reloj entrega primero el declarado antes.
    std::vector<std::pair<std::string, int>> temporizadores;
    for (const Declaracion& d : nivel::Controles_nivel())
        if (d.clase == Clase_control::Temporizador)
            temporizadores.emplace_back(std::string(d.nombre), d.intervalo);
    const std::vector<std::pair<std::string, int>> esperado = {{"Timer1", 105}, {"Timer2", 120}};
    EXPECT_EQ(temporizadores, esperado);
}

TEST(Tabla_nivel, LaSombraTapaLaColumnaEnteraYSeDibujaEncima) {
    // La sombra tapa la parte vacía de la columna de líquido desde arriba: la
    // cubre de lado a lado, empieza sobre ella, su alto de carga es el de la
    // columna (el tanque vacío) y va después en la tabla para pintarse encima.
    const Declaracion& columna = Fila("Columna_de_nivel");
    const Declaracion& sombra = Fila("Sombra");
    EXPECT_LE(sombra.x, columna.x);
    EXPECT_GE(sombra.x + sombra.ancho, columna.x + columna.ancho);
    EXPECT_LE(sombra.y, columna.y);
    EXPECT_EQ(sombra.alto, columna.alto);
    EXPECT_LT(&columna, &sombra);
    EXPECT_TRUE(sombra.altura_variable);
    EXPECT_FALSE(columna.altura_variable);
    // Los instrumentos del esquema dejan ver lo que tienen debajo.
    for (const char* nombre : {"Shape1", "Shape2", "Shape3"})
        EXPECT_EQ(Fila(nombre).color, comun::Transparente) << nombre;
}

TEST(Tabla_nivel, ElGraficoTieneLaMedidaDeSuRejilla) {
    // La rejilla va de borde a borde: la línea del 50 % cruza todo el ancho a
    // media altura, y la del último cuarto baja hasta el fondo.
    prueba::Banco_nivel b;
    b.grabar_dibujos();
    b.activar();
    const Declaracion& g = Fila("Grafico");
    const auto dibujado = [&](double x, double y) {
        const std::string punto =
            "Grafico PSet " + comun::Texto_g9(x) + " " + comun::Texto_g9(y) + " 0";
        return std::find(b.dibujos.begin(), b.dibujos.end(), punto) != b.dibujos.end();
    };
    EXPECT_TRUE(dibujado(g.ancho, g.alto / 2.0));
    EXPECT_FALSE(dibujado(g.ancho + 1, g.alto / 2.0));
    EXPECT_TRUE(dibujado(g.ancho * 0.75, g.alto));
    EXPECT_FALSE(dibujado(g.ancho * 0.75, g.alto + 1));
}

TEST(Controles_nivel, ElegirUnaOpcionSoloApagaLaOtraDeSuMarco) {
    prueba::Banco_nivel b;
    b.activar();
    b.elegir("Opcion_auto");
    EXPECT_TRUE(b.activa("Opcion_auto"));
    EXPECT_FALSE(b.activa("Opcion_manual"));
    EXPECT_TRUE(b.activa("Opcion_lineal"));
    b.elegir("Opcion_igual_porcentaje");
    EXPECT_FALSE(b.activa("Opcion_lineal"));
    EXPECT_TRUE(b.activa("Opcion_auto"));
}

TEST(Controles_nivel, ElRegistroDeEstadoListaTodosSusNombres) {
    prueba::Banco_nivel b;
    std::vector<std::string> nombres;
    for (const comun::Valor_estado& v : b.ventana.valores_estado()) nombres.emplace_back(v.nombre);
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
