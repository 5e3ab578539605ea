#include "app/qt/menus/archivo.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>

namespace app::qt {

QMenu* Agregar_menu_archivo(QMenuBar& barra, std::function<void(Accion_archivo)> elegir) {
    QMenu* menu = barra.addMenu(QStringLiteral("&Archivo"));
    // Sin atajo estándar para exportar: Ctrl+E y Ctrl+G, libres en los campos.
    const struct {
        const char* texto;
        QKeySequence atajo;
        Accion_archivo accion;
    } entradas[] = {
        {"&Abrir práctica…", QKeySequence::Open, Accion_archivo::Abrir_practica},
        {"&Guardar práctica…", QKeySequence::Save, Accion_archivo::Guardar_practica},
        {"&Exportar tendencia (CSV)…", QKeySequence(Qt::CTRL | Qt::Key_E),
         Accion_archivo::Exportar_tendencia},
        // Lo que se ve, al tamaño y con la nitidez de la pantalla; y la trama
        // de 15 twips de la ventana, píxel por píxel, como la guarda un guion.
        {"Guardar gráfico (&PNG)…", QKeySequence(Qt::CTRL | Qt::Key_G),
         Accion_archivo::Guardar_grafico},
        {"Guardar gráfico a escala &1:1 (PNG)…", QKeySequence(),
         Accion_archivo::Guardar_grafico_original},
        {"&Salir", QKeySequence::Quit, Accion_archivo::Salir},
    };
    for (const auto& e : entradas) {
        if (e.accion == Accion_archivo::Salir) menu->addSeparator();
        QAction* a = menu->addAction(QString::fromUtf8(e.texto));
        a->setShortcut(e.atajo);
        const Accion_archivo accion = e.accion;
        QObject::connect(a, &QAction::triggered, &barra, [elegir, accion] { elegir(accion); });
    }
    return menu;
}

}  // namespace app::qt
