/*
 * Builds the help menu and the rich text of its about box. The menu's two handlers do their work
 * when triggered: one opens the guide, the other generates the text from the registry at that
 * moment, so it lists the windows registered then. Text from descriptors is escaped before it
 * enters the markup.
 */
#include "app/qt/menus/ayuda.h"

#include <QMenu>
#include <QKeySequence>
#include <QMessageBox>

#include "app/qt/menus/ventana_guia.h"
#include "app/version.h"

namespace app::qt {
namespace {

// Escaping keeps characters such as an ampersand or a less-than sign in a title from being read as
// markup.
QString Html(std::string_view texto) {
    return QString::fromUtf8(texto.data(), qsizetype(texto.size())).toHtmlEscaped();
}

}  // namespace

// Joins a fixed heading, one list item per registered window, the general notes and the version
// block. The licence notice is escaped before its newlines become break tags; the other order
// would escape those tags and show them as text.
QString Texto_acerca_de(const Registro_ventanas& registro) {
    QString texto = QStringLiteral(
        "<h3>Simulador de lazos de control</h3>"
        "<p>Lazos de control industriales para practicar su sintonía:</p>"
        "<ul>");
    // The two-argument form of arg replaces both markers in one pass, so a percent marker inside a
    // title is not replaced by the description.
    for (const comun::Descriptor_ventana* d : registro)
        texto += QStringLiteral("<li><b>%1</b>: %2</li>")
                     .arg(Html(d->titulo_menu), Html(d->descripcion));
    texto += QStringLiteral(
        "</ul>"
        "<p>Cada ventana es un diagrama del proceso con sus campos: los de entrada se leen "
        "en el momento de usarlos, así que un cambio actúa en el tic siguiente. Cada tic "
        "de proceso es un segundo simulado; la velocidad solo fija cuántos por segundo "
        "real. El gráfico de abajo traza la corrida, y <i>Ver &gt; Indicadores del "
        "lazo</i> resume el error y el trabajo de la válvula para comparar sintonías.</p>"
        "<p>Sin pantalla, <tt>simulador --guion ARCHIVO</tt> corre un guion con el "
        "mismo código y da resultados idénticos, cifra por cifra.</p>"
        "<p><i>Ayuda &gt; Guía del simulador</i> (F1) explica cada control, lo que "
        "sorprende la primera vez y cómo correr un ejercicio.</p>");
    // La versión y la licencia, las mismas que declaran el paquete y el metainfo.
    texto += QStringLiteral("<p>Versión %1 · %2</p><p><small>%3</small></p>")
                 .arg(QString::fromUtf8(Version_programa), QString::fromUtf8(Licencia_programa),
                      QString::fromUtf8(Aviso_licencia).toHtmlEscaped().replace(
                          QLatin1Char('\n'), QStringLiteral("<br>")));
    return texto;
}

void Agregar_menu_ayuda(QMenuBar& barra, QWidget& ventana, const Registro_ventanas& registro) {
    QMenu* menu = barra.addMenu(QStringLiteral("A&yuda"));
    QAction* guia = menu->addAction(QStringLiteral("&Guía del simulador"));
    guia->setShortcut(QKeySequence::HelpContents);  // F1
    QObject::connect(guia, &QAction::triggered, &ventana, [&ventana] { Mostrar_guia(ventana); });
    menu->addSeparator();
    QAction* acerca = menu->addAction(QStringLiteral("&Acerca de"));
    // The registry is captured by reference, so it must outlive the window, whose destruction ends
    // this connection.
    QObject::connect(acerca, &QAction::triggered, &ventana, [&ventana, &registro] {
        QMessageBox::about(&ventana, QStringLiteral("Acerca de"), Texto_acerca_de(registro));
    });
}

}  // namespace app::qt
