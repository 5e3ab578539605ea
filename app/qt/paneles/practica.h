// Panel acoplable "Práctica": lo que la práctica abierta le pide al
// estudiante (qué hacer, qué mirar), tomado del comentario con que empieza
// su archivo, al costado de la ventana mientras la sigue. Aparece al abrir
// una práctica que lo trae; se cierra con su botón.
#pragma once

#include <QDockWidget>
#include <QString>
#include <QTextBrowser>

namespace app::qt {

class Panel_practica : public QDockWidget {
    Q_OBJECT

public:
    explicit Panel_practica(QWidget* padre = nullptr);

    // Muestra las instrucciones (Instrucciones_practica) y abre el panel;
    // sin instrucciones lo cierra.
    void mostrar(const QString& instrucciones);
    // Lo que muestra, como texto sin formato.
    QString texto() const { return texto_->toPlainText(); }

    // Las instrucciones como HTML: la primera línea es el título; una línea
    // en blanco separa párrafos, y un paso numerado ("1. …") o la línea que
    // sigue a una que termina en ':' empiezan un renglón propio. Los demás
    // saltos de línea del archivo son solo del ancho del comentario y se
    // juntan, para que el texto se acomode al ancho del panel.
    static QString Html_de(const QString& instrucciones);

private:
    QTextBrowser* texto_;
};

}  // namespace app::qt
