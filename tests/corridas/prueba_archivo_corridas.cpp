// El archivo de corridas de cada ventana: guarda la corrida en curso justo
// antes de cada inicialización que borra el gráfico (y al cerrar la ventana),
// con su tendencia idéntica a la que se exportaba, sus indicadores, entradas
// y opciones; memoria acotada y números que no se reutilizan.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/nucleo/corridas/archivo.h"
#include "app/nucleo/corridas/csv.h"
#include "app/nucleo/tendencia/csv.h"
#include "app/nucleo/programa/programa.h"
#include "nivel/descriptor_nivel.h"
#include "ph/descriptor_ph.h"
#include "tests/apoyo/tics.h"

namespace {

using app::Archivo_corridas;
using app::Corrida;
using app::Dialecto_csv;
using app::Programa;
using comun::Descriptor_ventana;

const Descriptor_ventana& Nivel = nivel::Descriptor_nivel;
const Descriptor_ventana& Ph = ph::Descriptor_pH;

// n tics de proceso de la ventana (activa o no), sin mover el reloj.
void Tics(Programa& p, const Descriptor_ventana& d, int n) { prueba::Tics_de_proceso(*p.ventana(d), d, n); }

void Pulsar(Programa& p, const Descriptor_ventana& d, std::string_view boton) {
    p.ventana(d)->boton(boton).pulsar();
}

// Cada forma de cerrar una corrida, en cada ventana: la inicialización y el
// "como" que debe quedar archivado.
struct Caso_cierre {
    const char* nombre;
    const Descriptor_ventana* ventana;
    const char* como;
    std::function<void(Programa&)> cerrar;
};

std::vector<Caso_cierre> Casos_de_cierre() {
    std::vector<Caso_cierre> casos;
    for (const Descriptor_ventana* d : {&Nivel, &Ph}) {
        for (const comun::Cierre_corrida& c : d->cierres)
            casos.push_back({"boton", d, c.como.data(), [d, c](Programa& p) { Pulsar(p, *d, c.boton); }});
        const Descriptor_ventana* otra = d == &Nivel ? &Ph : &Nivel;
        casos.push_back({"activacion", d, "activacion", [d, otra](Programa& p) {
                             p.activar(*otra);
                             p.activar(*d);
                         }});
        casos.push_back({"cierre", d, "cierre", [d](Programa& p) { p.cerrar(*d); }});
    }
    return casos;
}

TEST(Archivo_corridas, CadaInicializacionQueBorraElGraficoArchivaLaCorridaConSuComoYSuTendencia) {
    for (const Caso_cierre& caso : Casos_de_cierre()) {
        const Descriptor_ventana& d = *caso.ventana;
        SCOPED_TRACE(std::string(d.nombre) + " " + caso.nombre + " " + caso.como);
        Programa p;
        p.activar(d);
        p.ventana(d)->opcion(d.lazos[0].modos.automatico).seleccionar();
        Tics(p, d, 37);
        const Archivo_corridas& archivo = p.archivo(d);
        ASSERT_TRUE(archivo.corridas().empty());
        const std::uint64_t numero = archivo.numero_en_curso();
        // Lo que se exportaba justo antes, en los dos dialectos, y los indicadores.
        const std::string csv = app::Texto_csv(*p.tendencia(d));
        const std::string csv_planilla = app::Texto_csv(*p.tendencia(d), Dialecto_csv::Punto_y_coma);
        const std::vector<app::Valor_indicador> indicadores = p.indicadores(d)->valores();
        const std::uint64_t borrados = p.ventana(d)->superficie(d.grafico).borrados();

        caso.cerrar(p);

        ASSERT_EQ(archivo.corridas().size(), 1u);
        const Corrida& c = archivo.corridas().back();
        EXPECT_EQ(c.como(), caso.como);
        EXPECT_EQ(c.numero(), numero);
        EXPECT_EQ(c.filas(), 37u);
        EXPECT_EQ(app::Texto_csv(c), csv);
        EXPECT_EQ(app::Texto_csv(c, Dialecto_csv::Punto_y_coma), csv_planilla);
        ASSERT_EQ(c.indicadores().size(), indicadores.size());
        for (std::size_t i = 0; i < indicadores.size(); ++i) {
            EXPECT_EQ(c.indicadores()[i].nombre, indicadores[i].nombre);
            // Un indicador sin valor (NaN: sin escalón no hay sobreimpulso) se
            // guarda igual de vacío: se comparan los bits.
            EXPECT_EQ(std::bit_cast<std::uint64_t>(c.indicadores()[i].valor),
                      std::bit_cast<std::uint64_t>(indicadores[i].valor))
                << c.indicadores()[i].nombre;
        }
        // La inicialización borró el gráfico (o se fue la ventana) y empezó otra.
        if (p.ventana(d) != nullptr) {
            EXPECT_GT(p.ventana(d)->superficie(d.grafico).borrados(), borrados);
            EXPECT_EQ(archivo.numero_en_curso(), numero + 1);
        } else {
            EXPECT_FALSE(archivo.hay_en_curso());
        }
    }
}

TEST(Archivo_corridas, LoQueNoBorraElGraficoNoArchivaYUnaCorridaSinFilasTampoco) {
    Programa p;
    const Archivo_corridas& archivo = p.archivo(Nivel);
    Tics(p, Nivel, 5);
    // RUN, PAUSA, opciones, teclear: la corrida sigue.
    Pulsar(p, Nivel, "RUN");
    Pulsar(p, Nivel, "PAUSA");
    p.ventana(Nivel)->opcion("Opcion_auto").seleccionar();
    p.ventana(Nivel)->campo("Ganancia").fijar_texto("3");
    Tics(p, Nivel, 5);
    EXPECT_TRUE(archivo.corridas().empty());
    // Dos RESET seguidos: el segundo cierra una corrida sin filas, que no se
    // archiva ni gasta su número.
    Pulsar(p, Nivel, "RESET");
    Pulsar(p, Nivel, "RESET");
    ASSERT_EQ(archivo.corridas().size(), 1u);
    EXPECT_EQ(archivo.corridas()[0].filas(), 10u);
    EXPECT_EQ(archivo.numero_en_curso(), 2u);
    // La carga de pH y su activación: la corrida de la carga no tuvo filas.
    p.activar(Ph);
    EXPECT_TRUE(p.archivo(Ph).corridas().empty());
    EXPECT_EQ(p.archivo(Ph).numero_en_curso(), 1u);
}

TEST(Archivo_corridas, ElAvisoLlegaAntesDelBorradoYDespuesDeArchivar) {
    Programa p;
    struct Visto {
        std::string como;
        std::size_t filas;
        std::uint64_t borrados;
        std::size_t archivadas;
    };
    std::vector<Visto> vistos;
    p.observar_cierre_corrida([&](const Descriptor_ventana& d, comun::Ventana& v, std::string_view como) {
        vistos.push_back({std::string(como), p.tendencia(d)->filas(), v.superficie(d.grafico).borrados(),
                          p.archivo(d).corridas().size()});
    });
    Tics(p, Nivel, 4);
    const std::uint64_t antes = p.ventana(Nivel)->superficie("Grafico").borrados();
    Pulsar(p, Nivel, "RESET");
    ASSERT_EQ(vistos.size(), 1u);
    EXPECT_EQ(vistos[0].como, "reset");
    EXPECT_EQ(vistos[0].filas, 4u);          // la tendencia todavía entera
    EXPECT_EQ(vistos[0].borrados, antes);    // el gráfico todavía sin borrar
    EXPECT_EQ(vistos[0].archivadas, 1u);     // el archivo ya la guardó
    // También avisa de las corridas sin filas: el borrado ocurre igual.
    Pulsar(p, Nivel, "RESET");
    EXPECT_EQ(vistos.size(), 2u);
}

TEST(Archivo_corridas, GuardaLasEntradasYOpcionesDelPrimerTicYLasDelCierre) {
    Programa p;
    comun::Ventana& v = *p.ventana(Nivel);
    // Como lo hace un estudiante: pausa, RESET, teclea la sintonía y corre.
    Pulsar(p, Nivel, "PAUSA");
    Pulsar(p, Nivel, "RESET");
    v.campo("Ganancia").fijar_texto("0.5");
    v.opcion("Opcion_auto").seleccionar();
    Tics(p, Nivel, 3);
    // A mitad de corrida cambia la ganancia y vuelve a manual.
    v.campo("Ganancia").fijar_texto("2");
    v.opcion("Opcion_manual").seleccionar();
    Tics(p, Nivel, 3);
    Pulsar(p, Nivel, "RESET");

    const Corrida& c = p.archivo(Nivel).corridas().back();
    ASSERT_NE(c.entrada("Ganancia"), nullptr);
    EXPECT_EQ(c.entrada("Ganancia")->al_empezar, "0.5");
    EXPECT_EQ(c.entrada("Ganancia")->al_terminar, "2");
    EXPECT_EQ(c.entrada("Diametro_tanque")->al_empezar, v.campo("Diametro_tanque").texto());
    EXPECT_EQ(c.entradas().size(), Nivel.entradas.size());
    EXPECT_EQ(c.entrada("PV_controlador"), nullptr);  // un resultado, no una entrada
    bool visto_modo = false;
    for (const app::Opcion_corrida& o : c.opciones()) {
        if (o.al_empezar != "Opcion_auto") continue;
        visto_modo = true;
        EXPECT_EQ(o.al_terminar, "Opcion_manual");
    }
    EXPECT_TRUE(visto_modo);
}

TEST(Archivo_corridas, DesdeYHastaSonLosTiemposDeLaPlantaDeSuPrimeraYSuUltimaFila) {
    Programa p;
    Pulsar(p, Nivel, "RESET");  // el tiempo de la planta vuelve a 0
    EXPECT_TRUE(std::isnan(p.archivo(Nivel).desde_en_curso_s()));  // todavía sin filas
    EXPECT_TRUE(std::isnan(p.archivo(Nivel).hasta_en_curso_s()));
    Tics(p, Nivel, 12);
    EXPECT_EQ(p.archivo(Nivel).desde_en_curso_s(), 1.0);
    EXPECT_EQ(p.archivo(Nivel).hasta_en_curso_s(), 12.0);
    // En pH, Cls borra el gráfico sin tocar el tiempo: la corrida siguiente
    // sigue desde donde iba la planta.
    p.activar(Ph);
    Tics(p, Ph, 20);
    Pulsar(p, Ph, "Command3");
    Tics(p, Ph, 5);
    Pulsar(p, Ph, "Command3");
    const auto& corridas = p.archivo(Ph).corridas();
    ASSERT_EQ(corridas.size(), 2u);
    EXPECT_EQ(corridas[0].desde_s(), 1.0);
    EXPECT_EQ(corridas[0].hasta_s(), 20.0);
    EXPECT_EQ(corridas[1].desde_s(), 21.0);
    EXPECT_EQ(corridas[1].hasta_s(), 25.0);
    EXPECT_EQ(corridas[1].hasta_s(), corridas[1].valor(4, corridas[1].columna_tiempo()));
}

TEST(Archivo_corridas, SobreviveAlCierreDeLaVentanaYLaNumeracionSigue) {
    Programa p;
    p.activar(Ph);
    Tics(p, Ph, 6);
    Pulsar(p, Ph, "Command4");
    Tics(p, Ph, 4);
    p.cerrar(Ph);
    const Archivo_corridas& archivo = p.archivo(Ph);
    ASSERT_EQ(archivo.corridas().size(), 2u);
    EXPECT_EQ(archivo.corridas()[1].como(), "cierre");
    EXPECT_EQ(archivo.corridas()[1].filas(), 4u);
    p.activar(Ph);
    Tics(p, Ph, 2);
    Pulsar(p, Ph, "Command4");
    ASSERT_EQ(archivo.corridas().size(), 3u);
    EXPECT_EQ(archivo.corridas()[2].numero(), 3u);
    EXPECT_EQ(archivo.numero_en_curso(), 4u);
    // Las de antes siguen intactas después de descargar la ventana.
    EXPECT_EQ(archivo.corridas()[0].filas(), 6u);
    EXPECT_EQ(archivo.corridas()[0].como(), "reset");
}

TEST(Archivo_corridas, UnaSesionLargaDeCientosDeResetQuedaEnElTopeConMemoriaPlana) {
    Programa p;
    const Archivo_corridas& archivo = p.archivo(Nivel);
    p.ventana(Nivel)->opcion("Opcion_auto").seleccionar();
    std::size_t bytes_al_llenarse = 0, mayor = 0;
    for (int r = 1; r <= 400; ++r) {
        Tics(p, Nivel, 7);
        Pulsar(p, Nivel, "RESET");
        ASSERT_LE(archivo.corridas().size(), Archivo_corridas::Tope_corridas);
        ASSERT_LE(archivo.bytes(), Archivo_corridas::Tope_bytes);
        if (r == int(Archivo_corridas::Tope_corridas)) bytes_al_llenarse = archivo.bytes();
        if (r > int(Archivo_corridas::Tope_corridas)) mayor = std::max(mayor, archivo.bytes());
    }
    EXPECT_EQ(archivo.corridas().size(), Archivo_corridas::Tope_corridas);
    // Lleno, la memoria ya no crece: las corridas son iguales de largas y solo
    // los textos de las entradas pueden variar en unos bytes.
    EXPECT_LE(mayor, bytes_al_llenarse + bytes_al_llenarse / 50);
    // La memoria contada es la de las filas y poco más.
    const std::size_t filas = Archivo_corridas::Tope_corridas * 7 * Nivel.tendencia.size();
    EXPECT_GE(archivo.bytes(), filas * sizeof(double));
    // Las más viejas se fueron y sus números no vuelven.
    EXPECT_EQ(archivo.corridas().front().numero(), 351u);
    EXPECT_EQ(archivo.corridas().back().numero(), 400u);
    EXPECT_EQ(archivo.buscar(350), nullptr);
    ASSERT_NE(archivo.buscar(351), nullptr);
    EXPECT_EQ(archivo.buscar(351)->numero(), 351u);
    EXPECT_EQ(archivo.numero_en_curso(), 401u);
}

// Un archivo suelto sobre la ventana de nivel de un programa, que la prueba
// avisa a mano como lo hace el programa; el del programa sigue aparte.
struct Archivo_suelto {
    Programa p;
    comun::Ventana& v = *p.ventana(Nivel);
    app::Tendencia tendencia;
    Archivo_corridas archivo;

    Archivo_suelto(std::size_t tope_filas, std::size_t tope_corridas, std::size_t tope_bytes)
        : tendencia(Nivel.tendencia, v, v.superficie(Nivel.grafico), tope_filas),
          archivo(Nivel, tope_corridas, tope_bytes) {
        archivo.enganchar(v, &tendencia, nullptr);
    }
    void tic(int n) {
        for (int i = 0; i < n; ++i) {
            v.temporizador(Nivel.tic_proceso).al_vencer();
            tendencia.anotar();
            archivo.tras_tic_proceso();
        }
    }
    void reset() {
        archivo.cerrar_en_curso("reset");
        v.boton("RESET").pulsar();
        archivo.empezar();
    }
};

TEST(Archivo_corridas, ElTopeDeBytesDescartaLasMasViejasPeroDejaLaUltima) {
    Archivo_suelto s(1000, 100, 0);
    s.tic(10);
    s.reset();
    ASSERT_EQ(s.archivo.corridas().size(), 1u);  // sola pasa el tope, y se queda
    const std::size_t una = s.archivo.bytes();
    Archivo_suelto t(1000, 100, 3 * una + una / 2);
    for (int i = 0; i < 8; ++i) {
        t.tic(10);
        t.reset();
        ASSERT_LE(t.archivo.bytes(), t.archivo.tope_bytes());
    }
    EXPECT_EQ(t.archivo.corridas().size(), 3u);
    EXPECT_EQ(t.archivo.corridas().front().numero(), 6u);
}

TEST(Archivo_corridas, LasUltimasVeinteSiempreCabenAunqueCadaUnaLleneLaTendencia) {
    // Una corrida de nivel tan larga como la tendencia guarda.
    Programa p;
    p.ventana(Nivel)->campo("Limite_tiempo").fijar_texto("1000000");
    Pulsar(p, Nivel, "RESET");
    Tics(p, Nivel, int(app::Tendencia::Tope_filas) + 10);
    Pulsar(p, Nivel, "RESET");
    const Corrida& larga = p.archivo(Nivel).corridas().back();
    ASSERT_EQ(larga.filas(), app::Tendencia::Tope_filas);
    const std::size_t filas = app::Tendencia::Tope_filas * Nivel.tendencia.size() * sizeof(double);
    const std::size_t resto = larga.bytes() - filas;
    EXPECT_LT(resto, std::size_t{16} << 10);
    // Con ese resto de sobra, veinte de las más largas de cada ventana caben.
    for (const Descriptor_ventana* d : p.registro()) {
        const std::size_t mayor =
            app::Tendencia::Tope_filas * d->tendencia.size() * sizeof(double) + (std::size_t{64} << 10);
        EXPECT_LE(20 * mayor, Archivo_corridas::Tope_bytes) << d->nombre;
    }
}

TEST(Archivo_corridas, LaCopiaEnVivoSoloAgregaLoNuevoYSigueLosDescartesDeLaTendencia) {
    Archivo_suelto s(10, 100, Archivo_corridas::Tope_bytes);  // la tendencia guarda 10 filas
    Corrida en_vivo;
    const int tandas[] = {3, 0, 4, 2, 9, 1, 25, 0, 1};
    for (int veces = 0; veces < 2; ++veces) {
        for (int n : tandas) {
            s.tic(n);
            s.archivo.copiar_en_curso(en_vivo);
            Corrida entera;
            s.archivo.copiar_en_curso(entera);
            ASSERT_EQ(app::Texto_csv(en_vivo), app::Texto_csv(s.tendencia));
            ASSERT_EQ(app::Texto_csv(entera), app::Texto_csv(s.tendencia));
            EXPECT_EQ(en_vivo.numero(), s.archivo.numero_en_curso());
            EXPECT_EQ(en_vivo.como(), "en_curso");
        }
        // Otra corrida: la copia vuelve a empezar.
        s.reset();
        s.archivo.copiar_en_curso(en_vivo);
        EXPECT_EQ(en_vivo.filas(), 0u);
    }
    EXPECT_EQ(s.archivo.corridas().size(), 2u);
    EXPECT_EQ(s.archivo.corridas()[0].filas(), 10u);
}

TEST(Archivo_corridas, LosDosDialectosLlevanLosMismosNumeros) {
    Programa p;
    p.activar(Ph);
    p.ventana(Ph)->opcion("Opcion_cascada_esclavo").seleccionar();
    Tics(p, Ph, 60);
    Pulsar(p, Ph, "Command3");
    const Corrida& c = p.archivo(Ph).corridas().back();
    const std::string coma = app::Texto_csv(c);
    std::string planilla = app::Texto_csv(c, Dialecto_csv::Punto_y_coma);
    // La de planilla empieza con la marca UTF-8 (la planilla lee así los
    // acentos de la cabecera); la de siempre no la lleva.
    ASSERT_EQ(planilla.substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_NE(coma.substr(0, 3), "\xEF\xBB\xBF");
    planilla.erase(0, 3);
    // Celda a celda: el separador cambia de , a ; y la marca decimal de . a ,.
    ASSERT_EQ(coma.size(), planilla.size());
    std::size_t decimales = 0;
    for (std::size_t i = 0; i < coma.size(); ++i) {
        const char a = coma[i], b = planilla[i];
        if (a == ',') EXPECT_EQ(b, ';') << i;
        else if (a == '.') {
            EXPECT_EQ(b, ',') << i;
            ++decimales;
        } else EXPECT_EQ(a, b) << i;
    }
    EXPECT_GT(decimales, 60u);
    // Y la de planilla leída como la lee una planilla en español da los números.
    const std::size_t salto = planilla.find('\n');
    const std::string fila = planilla.substr(salto + 1, planilla.find('\n', salto + 1) - salto - 1);
    std::vector<double> leidos;
    std::size_t desde = 0;
    for (;;) {
        const std::size_t fin = fila.find(';', desde);
        std::string celda = fila.substr(desde, fin == std::string::npos ? std::string::npos : fin - desde);
        for (char& x : celda)
            if (x == ',') x = '.';
        leidos.push_back(std::stod(celda));
        if (fin == std::string::npos) break;
        desde = fin + 1;
    }
    ASSERT_EQ(leidos.size(), c.columnas());
    for (std::size_t k = 0; k < c.columnas(); ++k) EXPECT_DOUBLE_EQ(leidos[k], c.valor(0, k)) << k;
}

TEST(Archivo_corridas, VariasCorridasEnUnCsvLlevanSuNumeroDelante) {
    Programa p;
    Tics(p, Nivel, 2);
    Pulsar(p, Nivel, "RESET");
    Tics(p, Nivel, 3);
    Pulsar(p, Nivel, "RESET");
    const auto& cs = p.archivo(Nivel).corridas();
    const Corrida* dos[] = {&cs[1], &cs[0]};
    const std::string csv = app::Texto_csv_corridas(dos, Dialecto_csv::Punto_y_coma);
    std::vector<std::string> lineas;
    for (std::size_t desde = 0; desde < csv.size();) {
        const std::size_t salto = csv.find('\n', desde);
        lineas.push_back(csv.substr(desde, salto - desde));
        desde = salto + 1;
    }
    ASSERT_EQ(lineas.size(), 1u + 3u + 2u);
    EXPECT_EQ(lineas[0].substr(0, 22), "\xEF\xBB\xBF" "Corrida;Tiempo (s);");
    EXPECT_EQ(lineas[1].substr(0, 4), "2;1;");
    EXPECT_EQ(lineas[4].substr(0, 4), "1;1;");
    // Una sola: el CSV de siempre de esa corrida.
    const Corrida* una[] = {&cs[0]};
    EXPECT_EQ(app::Texto_csv_corridas(una, Dialecto_csv::Coma), app::Texto_csv(cs[0]));
}

}  // namespace
