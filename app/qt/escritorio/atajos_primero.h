// Los atajos de los menús de una ventana valen tenga el foco quien lo tenga.
// Antes de un atajo Qt pregunta al widget con el foco si quiere la tecla para
// sí (ShortcutOverride), y una caja de texto pide las que usa para editar:
// fuera de Windows, Ctrl+E lleva el cursor al final de la línea, así que con
// el foco en un campo (como al arrancar) "Exportar tendencia" no respondía.
// Este filtro contesta por el widget: si la tecla es el atajo de una acción
// activa de su ventana, gana la acción.
#pragma once

#include <QObject>

namespace app::qt {

class Atajos_primero : public QObject {
    Q_OBJECT

public:
    // Se instala en la aplicación: mira las preguntas de todos los widgets.
    explicit Atajos_primero(QObject* padre = nullptr);
    ~Atajos_primero() override;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
};

}  // namespace app::qt
