// Caja de texto de una línea unida a un comun::Campo: lo que teclea el
// usuario pasa al modelo en el acto; lo que escribe el modelo aparece en la
// siguiente puesta al día. Al teclear o pegar, una coma decimal entra como
// punto (controles/insercion_numerica.h). Si el texto no se lee entero como número, el
// campo lleva una marca en la esquina y su globo de ayuda dice cómo se lee;
// lo que lee la simulación no cambia.
#pragma once

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QString>
#include <cstdint>

#include "app/qt/controles/actualizable.h"
#include "comun/controles.h"

namespace app::qt {

class Campo_texto : public QLineEdit, public Actualizable {
    Q_OBJECT

public:
    Campo_texto(comun::Campo& campo, QWidget* padre);
    void poner_al_dia() override;

    // Cómo se lee el texto si no se lee entero como número ("se lee como 2:
    // lo que sigue a «2» no cuenta"), o vacío; con texto, el campo lleva la marca.
    const QString& lectura() const { return lectura_; }
    // El globo de ayuda que se muestra: la ayuda del campo y, si la hay, la lectura.
    QString globo() const;
    // La entrada "Pegar" del menú del botón derecho de una caja de texto, o nullptr.
    static QAction* Accion_pegar(QMenu& menu);

protected:
    bool event(QEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void contextMenuEvent(QContextMenuEvent* evento) override;
    void paintEvent(QPaintEvent* evento) override;

private:
    void mostrar(const QString& texto);
    // Inserta como el usuario (en lugar de la selección), con la coma decimal hecha punto.
    void insertar_como_usuario(const QString& texto);
    void pegar(const QString& texto);
    void actualizar_lectura();

    comun::Campo& campo_;
    std::uint64_t version_mostrada_;
    QString lectura_;
};

}  // namespace app::qt
