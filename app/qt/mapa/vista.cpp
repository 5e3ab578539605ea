/*
 * Renders a heat map to an image once per map or size change, then answers paint and mouse events
 * from that result. dibujar() produces imagen_ and composicion_ together, so the cell found under
 * the mouse matches what is on screen. A null imagen_ marks a failed drawing: painting shows
 * error_ instead and the mouse is ignored.
 */
#include "app/qt/mapa/vista.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <string>

#include "app/figuras/carga.h"

namespace app::qt {

Vista_mapa::Vista_mapa(QWidget* padre) : QWidget(padre) {
    // Without tracking, Qt sends move events only while a button is pressed.
    setMouseTracking(true);
    setMinimumSize(480, 320);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void Vista_mapa::fijar(figuras::Mapa_calor mapa) {
    mapa_ = std::move(mapa);
    hay_mapa_ = true;
    // The marked cell belonged to the previous map; it is dropped without emitting senalada.
    bajo_el_raton_.reset();
    dibujar();
    update();
}

void Vista_mapa::dibujar() {
    // Cleared first, so every early return leaves a null image and no stale layout.
    imagen_ = QImage();
    composicion_ = {};
    if (!hay_mapa_) return;
    std::string error;
    const figuras::Dibujante* dibujante = figuras::Dibujante_cargado(error);
    if (dibujante == nullptr) {
        error_ = QString::fromStdString(error);
        return;
    }
    // La figura en píxeles del widget, con la letra de la pantalla; la trama
    // a la escala de la pantalla para que se vea nítida.
    figuras::Lienzo lienzo;
    lienzo.ancho = std::max(width(), 160);
    lienzo.alto = std::max(height(), 90);
    lienzo.escala = std::clamp(devicePixelRatioF(), 0.25, 8.0);
    lienzo.letra = std::max(9.0, fontInfo().pixelSize() * 1.0);
    if (!dibujante->trama(mapa_, lienzo, trama_, &composicion_, error)) {
        error_ = QString::fromStdString(error);
        return;
    }
    error_.clear();
    // This QImage only borrows the buffer of trama_; copy() gives imagen_ its own pixels, which
    // survive the next drawing.
    imagen_ = QImage(trama_.datos.data(), trama_.ancho, trama_.alto, trama_.paso,
                     QImage::Format_ARGB32_Premultiplied)
                  .copy();
    // At scale 2, two image pixels span one widget unit, so the picture lines up with the
    // coordinates in composicion_.
    imagen_.setDevicePixelRatio(lienzo.escala);
}

void Vista_mapa::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    pintor.fillRect(rect(), palette().window());
    if (!hay_mapa_) {
        pintor.drawText(rect(), Qt::AlignCenter, QStringLiteral("Sin mapa: elija la prueba y pulse «Correr»."));
        return;
    }
    if (imagen_.isNull()) {
        pintor.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap,
                        QStringLiteral("No se pudo dibujar el mapa: ") + error_);
        return;
    }
    pintor.drawImage(QPointF(0, 0), imagen_);
    if (bajo_el_raton_) {
        const figuras::Caja c = composicion_.caja_de(*bajo_el_raton_);
        // A thin black line over a wider white one stands out on light and dark cells alike.
        pintor.setPen(QPen(Qt::white, 3));
        pintor.drawRect(QRectF(c.x, c.y, c.ancho, c.alto));
        pintor.setPen(QPen(Qt::black, 1));
        pintor.drawRect(QRectF(c.x, c.y, c.ancho, c.alto));
    }
}

// The marked cell survives a resize, because its box is looked up in the new layout when painting.
void Vista_mapa::resizeEvent(QResizeEvent*) { dibujar(); }

void Vista_mapa::senalar(std::optional<figuras::Celda> celda) {
    // Emits once per change of cell, not for each mouse movement inside it.
    if (celda == bajo_el_raton_) return;
    bajo_el_raton_ = celda;
    update();
    emit senalada(celda);
}

void Vista_mapa::mouseMoveEvent(QMouseEvent* evento) {
    if (imagen_.isNull()) return;
    senalar(composicion_.celda_en(evento->position().x(), evento->position().y()));
}

void Vista_mapa::mouseReleaseEvent(QMouseEvent* evento) {
    if (imagen_.isNull() || evento->button() != Qt::LeftButton) return;
    if (auto celda = composicion_.celda_en(evento->position().x(), evento->position().y()))
        emit elegida(*celda);
}

void Vista_mapa::leaveEvent(QEvent*) { senalar(std::nullopt); }

}  // namespace app::qt
