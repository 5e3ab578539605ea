/*
 * Adds a help menu with a single entry that shows a fixed description of the program. The text is
 * not built when the menu is added: choosing the entry calls the text function and passes its
 * result to a modal message box over the window.
 */
#include "app/qt/menu_ayuda.h"

#include <QMenu>
#include <QMessageBox>

namespace app::interfaz {

QString Texto_acerca_de() {
    // Adjacent literals join into one string. QMessageBox recognises the tags and shows it as rich
    // text, so a literal greater-than sign has to be written as an entity.
    return QStringLiteral(
        "<h3>Simulador de lazos de control</h3>"
        "<p>Dos lazos de control industriales para practicar su sintonía:</p>"
        "<ul>"
        "<li><b>Control de nivel en tanque vertical</b>: un tanque cilíndrico que se llena "
        "con un caudal aleatorio y se vacía por una válvula de control (lineal o de igual "
        "porcentaje, con banda muerta, stiction y velocidad limitada), con un transmisor "
        "de nivel con ruido y deriva y un controlador PID en manual o automático.</li>"
        "<li><b>Control de pH</b>: una pileta de neutralización que recibe un afluente ácido "
        "y un neutralizante básico, un analizador de pH con tiempos de muestreo y de "
        "análisis, y una cascada: el controlador de pH fija la consigna del controlador de "
        "caudal de neutralizante, que mueve la válvula.</li>"
        "</ul>"
        "<p>Cada ventana es un diagrama del proceso con sus campos: los de entrada se leen "
        "en el momento de usarlos, así que un cambio actúa en el tic siguiente. Cada tic "
        "de proceso es un segundo simulado; la velocidad solo fija cuántos por segundo "
        "real. El gráfico de abajo traza la corrida, y <i>Ver &gt; Indicadores del "
        "lazo</i> resume el error y el trabajo de la válvula para comparar sintonías.</p>"
        "<p>Sin pantalla, <tt>simulador --guion ARCHIVO</tt> corre un guion con el "
        "mismo código y da resultados idénticos, cifra por cifra.</p>");
}

void Agregar_menu_ayuda(QMenuBar& barra, QWidget& ventana) {
    QMenu* menu = barra.addMenu(QStringLiteral("Ayuda"));
    QAction* acerca = menu->addAction(QStringLiteral("Acerca de"));
    // The window is also the context object of the connection, so Qt drops the connection when the
    // window is destroyed and the captured reference is not used after that.
    QObject::connect(acerca, &QAction::triggered, &ventana, [&ventana] {
        QMessageBox::about(&ventana, QStringLiteral("Acerca de"), Texto_acerca_de());
    });
}

}  // namespace app::interfaz
