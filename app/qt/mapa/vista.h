// Vista de un mapa de calor: lo dibuja el dibujante de figuras en una trama
// del tamaño del widget, que Qt copia a una imagen; encima, el recuadro de
// la celda bajo el ratón. Avisa qué celda está bajo el ratón y cuál eligió
// un clic.
#pragma once

#include <QImage>
#include <QWidget>
#include <optional>

#include "app/figuras/composicion.h"
#include "app/figuras/modelo.h"

namespace app::qt {

class Vista_mapa : public QWidget {
    Q_OBJECT

public:
    explicit Vista_mapa(QWidget* padre = nullptr);

    // El mapa a mostrar (se dibuja de nuevo).
    void fijar(figuras::Mapa_calor mapa);
    bool hay_mapa() const { return hay_mapa_; }
    const figuras::Mapa_calor& mapa() const { return mapa_; }
    // La composición del último dibujo, en píxeles del widget.
    const figuras::Composicion_mapa& composicion() const { return composicion_; }
    // El error del último dibujo (la biblioteca de figuras no está...).
    const QString& error() const { return error_; }

signals:
    // La celda bajo el ratón, o ninguna al salir de la grilla.
    void senalada(std::optional<figuras::Celda> celda);
    void elegida(figuras::Celda celda);

protected:
    void paintEvent(QPaintEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void leaveEvent(QEvent* evento) override;

private:
    void dibujar();
    void senalar(std::optional<figuras::Celda> celda);

    figuras::Mapa_calor mapa_;
    bool hay_mapa_ = false;
    figuras::Trama_argb trama_;
    figuras::Composicion_mapa composicion_;
    QImage imagen_;
    QString error_;
    std::optional<figuras::Celda> bajo_el_raton_;
};

}  // namespace app::qt
