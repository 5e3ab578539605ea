/*
 * Builds a submenu of example practices from the contents of a folder. Agregar_practicas_ejemplo
 * inserts it and refills it at each aboutToShow through Llenar_practicas_ejemplo, which turns what
 * Practicas_en returns into actions that hand their path to abrir. An empty folder name or an
 * empty result ends in a disabled notice.
 */
#include "app/qt/menus/practicas.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>

#include "app/nucleo/practicas/ejemplos.h"

namespace app::qt {

QString Carpeta_practicas_del_programa() {
    const std::filesystem::path carpeta = Carpeta_practicas_ejemplo(
        QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString());
    // Paths cross between Qt and std::filesystem as encoded bytes, so encodeName and decodeName
    // must stay paired.
    return QFile::decodeName(QByteArray::fromStdString(carpeta.string()));
}

void Llenar_practicas_ejemplo(QMenu& submenu, const QString& carpeta,
                              const std::function<void(const QString&)>& abrir) {
    submenu.clear();
    const std::vector<Practica_ejemplo> practicas =
        carpeta.isEmpty() ? std::vector<Practica_ejemplo>{}
                          : Practicas_en(QFile::encodeName(carpeta).toStdString());
    for (const Practica_ejemplo& p : practicas) {
        QAction* accion = submenu.addAction(QString::fromUtf8(p.titulo.data(), qsizetype(p.titulo.size())));
        const QString ruta = QFile::decodeName(QByteArray::fromStdString(p.ruta.string()));
        accion->setToolTip(ruta);
        // abrir and ruta are captured by value because the action outlives this call; clear()
        // removes it at the next refill.
        QObject::connect(accion, &QAction::triggered, &submenu, [abrir, ruta] { abrir(ruta); });
    }
    if (practicas.empty())
        submenu.addAction(QStringLiteral("No se encontraron prácticas de ejemplo"))->setEnabled(false);
}

QMenu* Agregar_practicas_ejemplo(QMenu& archivo, std::function<QString()> carpeta,
                                 std::function<void(const QString&)> abrir) {
    auto* submenu = new QMenu(QStringLiteral("Prácticas de e&jemplo"), &archivo);
    const QList<QAction*> entradas = archivo.actions();
    // Inserting before the second entry puts the submenu right after the first; with fewer than
    // two, nullptr appends it.
    archivo.insertMenu(entradas.size() > 1 ? entradas[1] : nullptr, submenu);
    // Se llena al abrirse: una práctica copiada a la carpeta aparece sin
    // volver a abrir el programa.
    QObject::connect(submenu, &QMenu::aboutToShow, submenu, [submenu, carpeta, abrir] {
        Llenar_practicas_ejemplo(*submenu, carpeta ? carpeta() : QString(), abrir);
    });
    Llenar_practicas_ejemplo(*submenu, carpeta ? carpeta() : QString(), abrir);
    return submenu;
}

}  // namespace app::qt
