#include "app/qt/menus/ventanas.h"

#include <QAction>
#include <QMenu>

namespace app::qt {

void Agregar_menu_ventanas(QMenuBar& barra, const Registro_ventanas& registro,
                           const comun::Descriptor_ventana& propia,
                           std::function<void(const comun::Descriptor_ventana&)> ir_a) {
    QMenu* menu = barra.addMenu(QStringLiteral("Ve&ntana"));
    for (const comun::Descriptor_ventana* d : registro) {
        QAction* accion = menu->addAction(
            QString::fromUtf8(d->titulo_menu.data(), qsizetype(d->titulo_menu.size())));
        // La marca dice en qué ventana está el menú: elegir otra entrada la
        // trae al frente, pero este menú sigue siendo el de su ventana.
        const bool es_propia = d == &propia;
        accion->setCheckable(true);
        accion->setChecked(es_propia);
        QObject::connect(accion, &QAction::triggered, &barra, [accion, es_propia, d, ir_a] {
            accion->setChecked(es_propia);
            ir_a(*d);
        });
    }
}

}  // namespace app::qt
