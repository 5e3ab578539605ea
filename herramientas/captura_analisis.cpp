// Captura de la vista "Análisis de corridas" para la documentación, sin
// pantalla (plataforma offscreen de Qt): dos sintonías de la ventana de nivel
// con RESET entre ellas, corridas por el programa real tic a tic, la primera
// superpuesta a la segunda, sin el caudal de entrada (el más ruidoso, tapa
// lo demás) y el cursor a los 150 s. Escribe el PNG de la
// ventana de la vista entera:
//   captura_analisis SALIDA.png
// La imagen de docs/analisis_corridas.png sale de aquí.
#include <QApplication>
#include <QBuffer>
#include <QListWidget>
#include <QPixmap>
#include <cstdio>
#include <string>

#include "app/nucleo/escritor_seguro.h"
#include "app/nucleo/programa.h"
#include "app/qt/escritorio.h"
#include "nivel/descriptor_nivel.h"

namespace {

void Correr(app::Programa& programa, const comun::Descriptor_ventana& d, int tics) {
    comun::Ventana& v = *programa.ventana(d);
    for (int i = 0; i < tics; ++i) v.temporizador(d.tic_proceso).al_vencer();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "uso: captura_analisis SALIDA.png\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplicacion(argc, argv);
    aplicacion.setQuitOnLastWindowClosed(false);
    app::Programa programa;
    app::interfaz::Escritorio escritorio(programa);
    escritorio.al_terminar = [] {};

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

    app::interfaz::Vista_analisis* vista = escritorio.analisis(nivel);
    if (vista == nullptr) return 1;
    vista->resize(1600, 1000);
    vista->mostrar();
    vista->superponer(programa.archivo(nivel).corridas().front().numero(), true);
    QListWidget& variables = vista->lista_variables();
    for (int i = 0; i < variables.count(); ++i)
        if (variables.item(i)->text().startsWith(QStringLiteral("Flujo de entrada")))
            variables.item(i)->setCheckState(Qt::Unchecked);
    vista->tabla().setCurrentItem(nullptr);
    QCoreApplication::processEvents();
    vista->grafico().fijar_cursor(150.0);
    QCoreApplication::processEvents();

    QByteArray png;
    QBuffer bufer(&png);
    bufer.open(QIODevice::WriteOnly);
    if (!vista->grab().save(&bufer, "PNG")) return 1;
    std::string error;
    if (!app::Escribir_archivo_entero(argv[1], std::string_view(png.constData(), std::size_t(png.size())), error)) {
        std::fprintf(stderr, "captura_analisis: %s\n", error.c_str());
        return 3;
    }
    return 0;
}
