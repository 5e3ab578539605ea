// Lo que declara cada descriptor existe en su planta: cada nombre está en la
// tabla con la clase que corresponde (o en el registro de estado), la ventana
// que crea la fábrica es la que describe, y los botones que dice que cierran
// una corrida son justo los que borran el gráfico. Vale para las ventanas del
// simulador y para el calefactor de prueba: los datos que hoy no usa ningún
// código (lazos, ejes, cierres) quedan comprobados igual.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/nucleo/programa/programa.h"
#include "app/plantas/registro.h"
#include "comun/aleatorio.h"
#include "comun/descriptor_ventana.h"
#include "comun/registro_dibujos.h"
#include "comun/reloj.h"
#include "planta_de_prueba.h"

namespace {

using comun::Clase_control;
using comun::Descriptor_ventana;

// Clase de la fila de ese nombre, si la hay.
bool Es_de_clase(const Descriptor_ventana& d, std::string_view nombre, Clase_control clase) {
    const comun::Declaracion* fila = comun::Buscar_en_tabla(d, nombre);
    if (fila == nullptr) return false;
    if (clase == Clase_control::Campo) return fila->clase == Clase_control::Campo ||
                                              fila->clase == Clase_control::Campo_multilinea;
    return fila->clase == clase;
}

class Descriptor : public ::testing::TestWithParam<const Descriptor_ventana*> {
protected:
    const Descriptor_ventana& d = *GetParam();
    comun::Reloj reloj;
    comun::Generador generador;
    comun::Registro_dibujos registro;
};

TEST_P(Descriptor, LaFabricaCreaLaVentanaQueDescribe) {
    const std::unique_ptr<comun::Ventana> v = d.crear(reloj, generador, &registro);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->nombre(), d.nombre);
    EXPECT_EQ(v->titulo(), d.titulo);
    EXPECT_EQ(v->ancho(), d.ancho);
    EXPECT_EQ(v->alto(), d.alto);
    EXPECT_EQ(v->tabla().data(), d.tabla().data());
    EXPECT_FALSE(d.nombre_en_guion.empty());
    EXPECT_FALSE(d.titulo_menu.empty());
}

TEST_P(Descriptor, ElTicDeProcesoYElGraficoSonDeSuClase) {
    EXPECT_TRUE(Es_de_clase(d, d.tic_proceso, Clase_control::Temporizador)) << d.tic_proceso;
    EXPECT_TRUE(Es_de_clase(d, d.grafico, Clase_control::Superficie)) << d.grafico;
}

TEST_P(Descriptor, CadaColumnaDeLaTendenciaSaleDeUnNumeroQueExiste) {
    const std::unique_ptr<comun::Ventana> v = d.crear(reloj, generador, &registro);
    ASSERT_FALSE(d.tendencia.empty());
    // El tiempo es la abscisa: la primera columna y ninguna otra.
    EXPECT_EQ(d.tendencia[0].eje, comun::Eje_tendencia::Tiempo);
    std::set<std::string> cabeceras;
    for (std::size_t i = 0; i < d.tendencia.size(); ++i) {
        const comun::Columna_tendencia& c = d.tendencia[i];
        SCOPED_TRACE(std::string(c.nombre));
        EXPECT_EQ(c.eje == comun::Eje_tendencia::Tiempo, i == 0);
        EXPECT_TRUE(cabeceras.insert(std::string(c.nombre)).second) << "repetida";
        // Las columnas de un mismo eje se leen en la misma unidad.
        for (const comun::Columna_tendencia& otra : d.tendencia) {
            if (otra.eje == c.eje) {
                EXPECT_EQ(otra.unidad, c.unidad) << otra.nombre;
            }
        }
        if (c.fuente.origen == comun::Fuente_numero::Origen::Campo) {
            EXPECT_TRUE(Es_de_clase(d, c.fuente.nombre, Clase_control::Campo));
        } else {
            EXPECT_TRUE(v->lector_estado(c.fuente.nombre)) << "no está en el registro de estado";
        }
    }
}

TEST_P(Descriptor, LasEntradasSonCamposSinRepetir) {
    std::set<std::string_view> vistas;
    for (std::string_view e : d.entradas) {
        EXPECT_TRUE(Es_de_clase(d, e, Clase_control::Campo)) << e;
        EXPECT_TRUE(vistas.insert(e).second) << e << " repetida";
    }
}

TEST_P(Descriptor, CadaLazoNombraControlesDeSuClase) {
    const std::unique_ptr<comun::Ventana> v = d.crear(reloj, generador, &registro);
    std::set<std::string_view> nombres;
    for (const comun::Lazo_control& l : d.lazos) {
        SCOPED_TRACE(std::string(l.nombre));
        EXPECT_TRUE(nombres.insert(l.nombre).second) << "lazo repetido";
        EXPECT_FALSE(l.titulo.empty());
        EXPECT_FALSE(l.unidad_pv.empty());
        EXPECT_FALSE(l.unidad_op.empty());
        if (l.pv.origen == comun::Fuente_numero::Origen::Campo) {
            EXPECT_TRUE(Es_de_clase(d, l.pv.nombre, Clase_control::Campo)) << l.pv.nombre;
        } else {
            EXPECT_TRUE(v->lector_estado(l.pv.nombre)) << l.pv.nombre;
        }
        EXPECT_TRUE(Es_de_clase(d, l.op, Clase_control::Campo)) << l.op;
        // Lo que se sintoniza y la carga los teclea el usuario: son entradas.
        for (std::string_view campo : {l.sp, l.kc, l.ti, l.td, l.carga, l.minimo_pv, l.maximo_pv}) {
            if (campo.empty()) continue;
            EXPECT_TRUE(Es_de_clase(d, campo, Clase_control::Campo)) << campo;
            EXPECT_TRUE(comun::Es_campo_de_entrada(d, campo)) << campo;
        }
        EXPECT_FALSE(l.sp.empty());
        EXPECT_FALSE(l.kc.empty());
        // El rango va entero o no va.
        EXPECT_EQ(l.minimo_pv.empty(), l.maximo_pv.empty());
        if (!l.valvula.empty()) {
            EXPECT_TRUE(Es_de_clase(d, l.valvula, Clase_control::Campo)) << l.valvula;
        }
        EXPECT_FALSE(l.modos.manual.empty());
        EXPECT_FALSE(l.modos.automatico.empty());
        for (std::string_view o : {l.modos.manual, l.modos.automatico, l.modos.cascada}) {
            if (!o.empty()) {
                EXPECT_TRUE(Es_de_clase(d, o, Clase_control::Opcion)) << o;
            }
        }
    }
}

TEST_P(Descriptor, CadaIndicadorMideUnLazoQueLoPermite) {
    std::set<std::string_view> nombres;
    for (const comun::Indicador_lazo& i : d.indicadores) {
        SCOPED_TRACE(std::string(i.nombre));
        EXPECT_TRUE(nombres.insert(i.nombre).second) << "repetido";
        EXPECT_FALSE(i.descripcion.empty());
        const comun::Lazo_control* lazo = comun::Buscar_lazo(d, i.lazo);
        ASSERT_NE(lazo, nullptr) << i.lazo;
        if (i.medida == comun::Medida_indicador::Recorrido_valvula ||
            i.medida == comun::Medida_indicador::Inversiones_valvula) {
            EXPECT_FALSE(lazo->valvula.empty());
        }
    }
}

// Un botón borra el gráfico (empieza una corrida de tendencia e indicadores)
// si y solo si el descriptor lo declara como cierre de corrida.
// Lo que ve el usuario en tablas y mensajes no es el nombre de guion: cada
// entrada y cada controlador tiene un rótulo con palabras, y cada indicador
// una etiqueta; ninguno lleva '_'.
TEST_P(Descriptor, EntradasEIndicadoresTienenRotulosConPalabras) {
    std::vector<std::string_view> campos(d.entradas.begin(), d.entradas.end());
    for (const comun::Lazo_control& lazo : d.lazos)
        for (std::string_view c : {lazo.sp, lazo.op, lazo.kc, lazo.ti, lazo.td})
            if (!c.empty()) campos.push_back(c);
    for (std::string_view c : campos) {
        const std::string rotulo = comun::Rotulo_de_campo(d, c);
        EXPECT_EQ(rotulo.find('_'), std::string::npos) << c << ": " << rotulo;
        EXPECT_FALSE(rotulo.empty()) << c;
    }
    for (const comun::Indicador_lazo& i : d.indicadores)
        EXPECT_EQ(comun::Etiqueta_indicador(i).find('_'), std::string::npos) << i.nombre;
}

// El rótulo: el comienzo de la ayuda; sin ayuda, la etiqueta de al lado o de
// encima en el mismo marco; sin ninguna, el nombre con espacios.
TEST(Rotulo_de_campo, LaAyudaLaEtiquetaVecinaOElNombre) {
    static constexpr comun::Declaracion Tabla[] = {
        comun::Fila_marco("M", "Marco", 0, 0, 4000, 3000),
        comun::Fila_etiqueta("Caudal, l/s", 100, 100, 900, 255, "M"),
        comun::Fila_campo("Q", "1", 1100, 80, 600, 285, "M"),
        comun::Fila_etiqueta("Ruido %", 100, 600, 900, 255, "M"),
        comun::Fila_campo("R", "1", 100, 900, 600, 285, "M"),
        comun::Fila_campo("K", "1", 1100, 1500, 600, 285, "M", "Ganancia del lazo (% por %), sin unidad."),
        comun::Fila_campo("Sin_vecina", "1", 3000, 2500, 600, 285, "M"),
        comun::Fila_etiqueta("Afuera", 2000, 2500, 900, 255, ""),
    };
    comun::Descriptor_ventana d;
    d.tabla = [] { return std::span<const comun::Declaracion>(Tabla); };
    EXPECT_EQ(comun::Rotulo_de_campo(d, "K"), "Ganancia del lazo");
    EXPECT_EQ(comun::Rotulo_de_campo(d, "Q"), "Caudal, l/s");  // a la izquierda
    EXPECT_EQ(comun::Rotulo_de_campo(d, "R"), "Ruido %");      // encima
    EXPECT_EQ(comun::Rotulo_de_campo(d, "Sin_vecina"), "Sin vecina");  // la de al lado es de otro marco
    EXPECT_EQ(comun::Rotulo_de_campo(d, "No_existe"), "No existe");
}

TEST_P(Descriptor, LosCierresSonLosBotonesQueBorranElGrafico) {
    for (const comun::Cierre_corrida& c : d.cierres) {
        EXPECT_TRUE(Es_de_clase(d, c.boton, Clase_control::Boton)) << c.boton;
        for (std::string_view propio : {"activacion", "cierre", "en_curso"}) EXPECT_NE(c.como, propio);
    }
    for (const comun::Declaracion& fila : d.tabla()) {
        if (fila.clase != Clase_control::Boton) continue;
        SCOPED_TRACE(std::string(fila.nombre));
        comun::Reloj reloj_boton;
        const std::unique_ptr<comun::Ventana> v = d.crear(reloj_boton, generador, &registro);
        v->Activar();
        const std::uint64_t antes = v->superficie(d.grafico).borrados();
        v->boton(fila.nombre).pulsar();
        const bool borra = v->superficie(d.grafico).borrados() != antes;
        const bool declarado =
            std::any_of(d.cierres.begin(), d.cierres.end(),
                        [&](const comun::Cierre_corrida& c) { return c.boton == fila.nombre; });
        EXPECT_EQ(borra, declarado);
    }
}

INSTANTIATE_TEST_SUITE_P(Ventanas, Descriptor,
                         ::testing::ValuesIn(prueba_planta::Ventanas_con_calefactor),
                         [](const auto& info) { return std::string(info.param->nombre_en_guion); });

TEST(Registro, LasVentanasDelSimuladorConNombresPropios) {
    const app::Registro_ventanas& r = app::Ventanas_del_simulador();
    ASSERT_GE(r.size(), 1u);
    std::set<std::string_view> guion, nombres, menus;
    for (const Descriptor_ventana* d : r) {
        EXPECT_TRUE(guion.insert(d->nombre_en_guion).second) << d->nombre_en_guion;
        EXPECT_TRUE(nombres.insert(d->nombre).second) << d->nombre;
        EXPECT_TRUE(menus.insert(d->titulo_menu).second) << d->titulo_menu;
        EXPECT_EQ(r.buscar(d->nombre_en_guion), d);
        EXPECT_EQ(&r[r.indice(*d)], d);
    }
    // El calefactor de prueba está en el registro del programa justo cuando la
    // lista de plantas de la raíz lo lleva (la construcción de prueba), detrás
    // de las dos del simulador.
    if (CALEFACTOR_REGISTRADO) {
        ASSERT_EQ(r.size(), 3u);
        EXPECT_EQ(r.buscar("calefactor"), &prueba_planta::Descriptor_calefactor);
        EXPECT_EQ(r.indice(prueba_planta::Descriptor_calefactor), 2u);
    } else {
        EXPECT_EQ(r.size(), 2u);
        EXPECT_EQ(r.buscar("calefactor"), nullptr);
        EXPECT_EQ(r.indice(prueba_planta::Descriptor_calefactor), r.size());
    }
    // El simulador arranca con la ventana de nivel.
    EXPECT_EQ(r[0].nombre_en_guion, "nivel");
}

}  // namespace
