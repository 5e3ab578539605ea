// La tercera planta, registrada solo aquí, por el mismo camino que las
// ventanas del simulador: el ejecutor de guiones (ventana, escribir, mostrar,
// estado, indicadores, exportar), guardar y abrir una práctica, la
// exportación y los avisos tras cada tic de proceso. Nada fuera de esta
// carpeta la conoce.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/nucleo/tendencia/csv.h"
#include "app/nucleo/programa/exportar.h"
#include "app/nucleo/guion/guion.h"
#include "app/nucleo/practicas/practica.h"
#include "app/nucleo/programa/programa.h"
#include "planta_de_prueba.h"
#include "tests/apoyo/carpeta_temporal.h"

namespace {

using prueba_planta::Descriptor_calefactor;
using prueba_planta::Registro_calefactor_primero;
using prueba_planta::Registro_con_calefactor;
using prueba_planta::Registro_sin_calefactor;

struct Corrida {
    int codigo;
    std::string salida, errores;
};

Corrida Correr(const std::string& guion, const app::Registro_ventanas& registro) {
    std::ostringstream salida, errores;
    const int codigo = app::Ejecutar_guion(guion, salida, errores, registro);
    return {codigo, salida.str(), errores.str()};
}

TEST(Tercera_planta, ElGuionLaCargaLaMuestraYCuentaSusIndicadores) {
    prueba::Carpeta_temporal carpeta;
    const std::string csv = carpeta / "calor.csv", vacio = carpeta / "vacio.csv";
    // Tres tics en manual (40 %): 20 → 30 → 35 → 37.5; uno en automático con
    // ganancia 1: potencia 50 − 37.5 = 12.5 y la temperatura baja a 25.
    const Corrida r = Correr("ventana calefactor\n"
                             "mostrar\n"
                             "tic Paso 3\n"
                             "clic Opcion_auto\n"
                             "tic Paso\n"
                             "estado\n"
                             "indicadores\n"
                             "exportar \"" + csv + "\"\n"
                             "clic RESET\n"
                             "indicadores\n"
                             "exportar \"" + vacio + "\"\n"
                             "escribir Consigna \"60\"\n"
                             "ventana nivel\n"
                             "ventana calefactor\n"
                             "mostrar\n",
                             Registro_con_calefactor);
    ASSERT_EQ(r.codigo, 0) << r.errores;
    EXPECT_EQ(r.salida,
              // mostrar recién activada
              "Ventana_calefactor.Consigna=\"50\"\n"
              "Ventana_calefactor.Ganancia=\"1\"\n"
              "Ventana_calefactor.Opcion_auto=False\n"
              "Ventana_calefactor.Opcion_manual=True\n"
              "Ventana_calefactor.Paso=100\n"
              "Ventana_calefactor.Potencia=\"40\"\n"
              "Ventana_calefactor.Temperatura=\"20\"\n"
              "Ventana_calefactor.Tiempo=\"0\"\n"
              // estado, con el calor del último tic (12.5 × 0.5)
              "Ventana_calefactor.Calor=6.25\n"
              "Ventana_calefactor.Tiempo_simulado=4\n"
              // |SP − PV| = 20, 15, 12.5, 25; la potencia pasó de 40 a 12.5
              "Ventana_calefactor.IAE_calor=72.5\n"
              "Ventana_calefactor.ISE_calor=1406.25\n"
              "Ventana_calefactor.Recorrido_potencia=27.5\n"
              // RESET borró el gráfico: corrida nueva
              "Ventana_calefactor.IAE_calor=0\n"
              "Ventana_calefactor.ISE_calor=0\n"
              "Ventana_calefactor.Recorrido_potencia=0\n"
              // volver de otra ventana corre su Activate otra vez
              "Ventana_calefactor.Consigna=\"60\"\n"
              "Ventana_calefactor.Ganancia=\"1\"\n"
              "Ventana_calefactor.Opcion_auto=True\n"
              "Ventana_calefactor.Opcion_manual=False\n"
              "Ventana_calefactor.Paso=100\n"
              "Ventana_calefactor.Potencia=\"12.5\"\n"
              "Ventana_calefactor.Temperatura=\"20\"\n"
              "Ventana_calefactor.Tiempo=\"0\"\n");
    // La columna de Calor sale del registro de estado, las otras de campos.
    EXPECT_EQ(prueba::Leer_archivo(csv),
              "Tiempo (s),Temperatura (%),Calor (%)\n"
              "1,30,20\n"
              "2,35,20\n"
              "3,37.5,20\n"
              "4,25,6.25\n");
    EXPECT_EQ(prueba::Leer_archivo(vacio), "Tiempo (s),Temperatura (%),Calor (%)\n");
}

TEST(Tercera_planta, LaPrimeraDelRegistroEsLaQueArrancaYElRegistroEsElUnicoQueVale) {
    const Corrida r = Correr("escribir Ganancia \"2\"\n"
                             "ventana ph\n",
                             Registro_calefactor_primero);
    EXPECT_EQ(r.codigo, 2);
    EXPECT_EQ(r.errores, "guion:2: ventana desconocida: ph\n");
    // Y con un registro que no lo lleva, el calefactor no existe.
    const Corrida s = Correr("ventana calefactor\n", Registro_sin_calefactor);
    EXPECT_EQ(s.codigo, 2);
    EXPECT_EQ(s.errores, "guion:1: ventana desconocida: calefactor\n");
}

TEST(Tercera_planta, SuPracticaSeGuardaYSeAbreConSusEntradas) {
    prueba::Carpeta_temporal carpeta;
    const std::string ruta = carpeta / "calor.guion";
    app::Programa p(Registro_calefactor_primero);
    comun::Ventana& v = *p.ventana(Descriptor_calefactor);
    v.campo("Consigna").fijar_texto("61.5");
    v.campo("Temperatura").fijar_texto("99");  // resultado: no se guarda
    v.opcion("Opcion_auto").seleccionar();
    std::string error;
    ASSERT_TRUE(app::Guardar_practica(p, ruta, error)) << error;
    EXPECT_EQ(prueba::Leer_archivo(ruta),
              "ventana calefactor\n"
              "clic Opcion_auto\n"
              "escribir Consigna \"61.5\"\n"
              "escribir Ganancia \"1\"\n"
              "escribir Potencia \"40\"\n");

    app::Programa q(Registro_con_calefactor);
    app::Error_practica fallo;
    ASSERT_TRUE(app::Abrir_practica(q, ruta, fallo)) << fallo.texto();
    ASSERT_EQ(q.descriptor_activa(), &Descriptor_calefactor);
    EXPECT_EQ(q.ventana(Descriptor_calefactor)->campo("Consigna").texto(), "61.5");
    EXPECT_TRUE(q.ventana(Descriptor_calefactor)->opcion("Opcion_auto").activa());

    // Se valida con su tabla: un control que no tiene no se acepta.
    prueba::Escribir_archivo(ruta, "ventana calefactor\nescribir Caudal \"1\"\n");
    EXPECT_FALSE(app::Abrir_practica(q, ruta, fallo));
    EXPECT_EQ(fallo.texto(), "línea 2: Ventana_calefactor no tiene el control Caudal");
    // Sin el calefactor en el registro, la práctica no vale.
    std::vector<app::Orden_practica> ordenes;
    EXPECT_FALSE(app::Leer_practica("ventana calefactor\n", Registro_sin_calefactor, nullptr,
                                    ordenes, fallo));
    EXPECT_EQ(fallo.texto(), "línea 1: ventana desconocida: calefactor");
}

TEST(Tercera_planta, ExportaSuTendenciaYSuGrafico) {
    prueba::Carpeta_temporal carpeta;
    app::Programa p(Registro_calefactor_primero);
    comun::Temporizador& paso = p.ventana(Descriptor_calefactor)->temporizador("Paso");
    paso.al_vencer();
    paso.al_vencer();
    std::string error;
    ASSERT_TRUE(app::Exportar_tendencia(p, Descriptor_calefactor, carpeta / "t.csv", error)) << error;
    EXPECT_EQ(prueba::Leer_archivo(carpeta / "t.csv"),
              "Tiempo (s),Temperatura (%),Calor (%)\n1,30,20\n2,35,20\n");
    ASSERT_TRUE(app::Guardar_grafico(p, Descriptor_calefactor, carpeta / "g.png", error)) << error;
    EXPECT_EQ(prueba::Leer_archivo(carpeta / "g.png").substr(1, 3), "PNG");
    // La de nivel no está cargada: no hay qué exportar.
    EXPECT_FALSE(app::Exportar_tendencia(p, nivel::Descriptor_nivel, carpeta / "n.csv", error));
    EXPECT_EQ(error, "la ventana no está abierta");
}

// Tras cada tic de proceso, sea del reloj o llamado a mano como la orden
// "tic": primero la tendencia, después los indicadores, después los
// observadores en el orden en que se agregaron. Los demás temporizadores no avisan.
TEST(Aviso_tras_tic, LlegaEnOrdenDespuesDeLaTendenciaYLosIndicadores) {
    app::Programa p(Registro_con_calefactor);
    const comun::Descriptor_ventana& calor = Descriptor_calefactor;
    p.activar(calor);
    std::vector<std::string> avisos;
    const auto primero = p.observar_tic_proceso([&](const comun::Descriptor_ventana& d,
                                                    comun::Ventana& v) {
        const app::Indicadores_lazo* i = p.indicadores(d);
        avisos.push_back("primero " + std::string(v.nombre()) + " filas=" +
                         std::to_string(p.tendencia(d)->filas()) +
                         " IAE=" + std::to_string(i != nullptr ? i->valores()[0].valor : -1.0));
    });
    p.observar_tic_proceso([&](const comun::Descriptor_ventana& d, comun::Ventana&) {
        avisos.push_back("segundo " + std::string(d.nombre_en_guion));
    });
    p.ventana(calor)->temporizador("Paso").al_vencer();
    p.reloj().avanzar_hasta(p.reloj().ahora() + 100);
    EXPECT_EQ(avisos, (std::vector<std::string>{
                          "primero Ventana_calefactor filas=1 IAE=20.000000",
                          "segundo calefactor",
                          "primero Ventana_calefactor filas=2 IAE=35.000000",
                          "segundo calefactor",
                      }));
    // El tic de válvula de pH no es de proceso; el de proceso sí.
    avisos.clear();
    comun::Ventana& ph = p.cargar(ph::Descriptor_pH);
    ph.temporizador("Timer2").al_vencer();
    ph.temporizador(ph::Descriptor_pH.tic_proceso).al_vencer();
    EXPECT_EQ(avisos.size(), 2u);
    EXPECT_EQ(avisos.back(), "segundo ph");
    // Quien deja de observar no recibe más avisos.
    avisos.clear();
    p.dejar_de_observar(primero);
    p.ventana(calor)->temporizador("Paso").al_vencer();
    EXPECT_EQ(avisos, (std::vector<std::string>{"segundo calefactor"}));
}

}  // namespace
