// "Ayuda > Guía del simulador": la guía para usuarios (docs/guia.md, que va
// dentro del programa como recurso de Qt) en una ventana aparte, con el
// formato de Markdown. No es modal: se lee mientras corre la simulación.
#pragma once

#include <QDialog>
#include <QString>
#include <QTextBrowser>

namespace app::qt {

// El texto Markdown de la guía, tal como está en docs/guia.md.
QString Texto_guia();

class Ventana_guia : public QDialog {
    Q_OBJECT

public:
    explicit Ventana_guia(QWidget* padre);
    QTextBrowser* texto() { return texto_; }

private:
    QTextBrowser* texto_;
};

// Muestra la guía de la ventana (la crea la primera vez) y la trae al frente.
Ventana_guia* Mostrar_guia(QWidget& ventana);

}  // namespace app::qt
