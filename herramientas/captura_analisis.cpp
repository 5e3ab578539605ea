// Capturas de la vista "Análisis de corridas" para la documentación, sin
// pantalla (plataforma offscreen de Qt), sobre el programa real tic a tic:
//   captura_analisis nivel SALIDA.png
//     dos sintonías de la ventana de nivel con RESET entre ellas, la primera
//     superpuesta a la segunda, sin el caudal de entrada (el más ruidoso,
//     tapa lo demás) y el cursor a los 150 s (docs/analisis_corridas.png);
//   captura_analisis ph SALIDA.png
//     la ventana de pH: esclavo en automático y después la cascada con la
//     consigna de pH en 7, 2000 s, con sus tres ejes (pH, l/s y %) y el
//     cursor a los 1000 s (docs/analisis_ph.png).
// Escribe el PNG de la ventana de la vista entera.
#include <QApplication>
#include <QBuffer>
#include <QListWidget>
#include <QPixmap>
#include <cstdint>
#include <cstdio>
#include <string>

#include "app/nucleo/archivos/escritor_seguro.h"
#include "app/nucleo/programa/programa.h"
#include "app/qt/escritorio/escritorio.h"
#include "nivel/descriptor_nivel.h"
#include "ph/descriptor_ph.h"

namespace {

void Correr(app::Programa& programa, const comun::Descriptor_ventana& d, int tics) {
    comun::Ventana& v = *programa.ventana(d);
    for (int i = 0; i < tics; ++i) v.temporizador(d.tic_proceso).al_vencer();
}

// Dos sintonías de nivel; devuelve la vista con la primera superpuesta.
app::qt::Vista_analisis* Dos_sintonias_de_nivel(app::Programa& programa, app::qt::Escritorio& escritorio) {
    const comun::Descriptor_ventana& nivel = nivel::Descriptor_nivel;
    comun::Ventana& v = *programa.ventana(nivel);
    v.opcion("Opcion_auto").seleccionar();
    v.campo("Setpoint").fijar_texto("60");
    v.campo("Tiempo_integral").fijar_texto("1.0");
    v.campo("Ganancia").fijar_texto("0.5");
    Correr(programa, nivel, 300);
    v.boton("RESET").pulsar();
    v.campo("Ganancia").fijar_texto("2");
    Correr(programa, nivel, 300);

    app::qt::Vista_analisis* vista = escritorio.analisis(nivel);
    if (vista == nullptr) return nullptr;
    vista->resize(1600, 1000);
    vista->mostrar();
    vista->superponer(programa.archivo(nivel).corridas().front().numero(), true);
    QListWidget& variables = vista->lista_variables();
    for (int i = 0; i < variables.count(); ++i)
        if (variables.item(i)->text().startsWith(QStringLiteral("Flujo de entrada")))
            variables.item(i)->setCheckState(Qt::Unchecked);
    QCoreApplication::processEvents();
    vista->grafico().fijar_cursor(150.0);
    return vista;
}

// Como el caso dorado de la cascada: esclavo en automático 300 s, luego en
// cascada con la consigna de pH en 7, por el reloj virtual (los dos
// temporizadores de la ventana, a 1 ms por tic).
app::qt::Vista_analisis* Cascada_de_ph(app::Programa& programa, app::qt::Escritorio& escritorio) {
    const comun::Descriptor_ventana& ph = ph::Descriptor_pH;
    escritorio.ir_a(ph);
    QCoreApplication::processEvents();
    comun::Ventana& v = *programa.ventana(ph);
    auto esperar = [&programa](std::int64_t ms) { programa.reloj().avanzar_hasta(programa.reloj().ahora() + ms); };
    v.campo("Text2").fijar_texto("1");
    v.boton("Command1").pulsar();
    v.opcion("Opcion_automatico_esclavo").seleccionar();
    v.campo("SP_flujo_en_esclavo").fijar_texto("0.2");
    esperar(300);
    v.opcion("Opcion_cascada_esclavo").seleccionar();
    esperar(2);
    v.campo("SP_pH_efluente").fijar_texto("7.00");
    esperar(1700);

    app::qt::Vista_analisis* vista = escritorio.analisis(ph);
    if (vista == nullptr) return nullptr;
    vista->resize(1600, 1000);
    vista->mostrar();
    QCoreApplication::processEvents();
    vista->grafico().fijar_cursor(1000.0);
    return vista;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string cual = argc == 3 ? argv[1] : "";
    if (cual != "nivel" && cual != "ph") {
        std::fprintf(stderr, "uso: captura_analisis nivel|ph SALIDA.png\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplicacion(argc, argv);
    aplicacion.setQuitOnLastWindowClosed(false);
    app::Programa programa;
    app::qt::Escritorio escritorio(programa);
    escritorio.al_terminar = [] {};

    app::qt::Vista_analisis* vista =
        cual == "nivel" ? Dos_sintonias_de_nivel(programa, escritorio) : Cascada_de_ph(programa, escritorio);
    if (vista == nullptr) return 1;
    // Sin ninguna fila ni celda elegida: en la captura no hay foco que mostrar.
    vista->tabla().setCurrentItem(nullptr);
    vista->lista_corridas().setCurrentItem(nullptr);
    QCoreApplication::processEvents();

    QByteArray png;
    QBuffer bufer(&png);
    bufer.open(QIODevice::WriteOnly);
    if (!vista->grab().save(&bufer, "PNG")) return 1;
    std::string error;
    if (!app::Escribir_archivo_entero(argv[2], std::string_view(png.constData(), std::size_t(png.size())), error)) {
        std::fprintf(stderr, "captura_analisis: %s\n", error.c_str());
        return 3;
    }
    return 0;
}
