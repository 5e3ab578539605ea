#include "app/qt/grafico.h"

#include <QPaintEvent>
#include <QPainter>

#include "app/qt/color.h"

namespace app::interfaz {

Grafico::Grafico(comun::Superficie& superficie, QWidget* padre)
    : QWidget(padre),
      superficie_(superficie),
      imagen_(superficie.ancho_px(), superficie.alto_px(), QImage::Format_RGB32),
      fondo_(Color_qt(superficie.declaracion().color)),
      version_mostrada_(superficie.version()) {
    // paintEvent cubre todo lo que se le pide: nada que borrar antes.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // La trama entera una vez; desde aquí, solo lo que cambie.
    superficie_.tomar_region_cambiada();
    copiar({0, 0, superficie.ancho_px(), superficie.alto_px()});
}

void Grafico::poner_al_dia() {
    if (superficie_.version() == version_mostrada_) return;
    version_mostrada_ = superficie_.version();
    const comun::Rectangulo_px region = superficie_.tomar_region_cambiada();
    if (region.vacio()) return;
    copiar(region);
    update(ultima_copia_);
}

void Grafico::copiar(const comun::Rectangulo_px& region) {
    if (imagen_.isNull() || region.vacio()) return;
    const int ancho = superficie_.ancho_px();
    const std::uint32_t* origen = superficie_.pixeles().data();
    for (int y = region.y0; y < region.y1; ++y) {
        const std::uint32_t* fila = origen + std::size_t(y) * std::size_t(ancho);
        QRgb* destino = reinterpret_cast<QRgb*>(imagen_.scanLine(y));
        for (int x = region.x0; x < region.x1; ++x) destino[x] = Rgb_qt(fila[x]);
    }
    ultima_copia_ = QRect(region.x0, region.y0, region.x1 - region.x0, region.y1 - region.y0);
}

void Grafico::paintEvent(QPaintEvent* evento) {
    QPainter pintor(this);
    const QRect sucio = evento->rect();
    const QRect con_imagen = sucio & imagen_.rect();
    if (!con_imagen.isEmpty()) pintor.drawImage(con_imagen.topLeft(), imagen_, con_imagen);
    // Si el widget es mayor que la trama (redondeo de twips), el resto es fondo.
    const QRegion resto = QRegion(sucio) - QRegion(imagen_.rect());
    for (const QRect& r : resto) pintor.fillRect(r, fondo_);
}

}  // namespace app::interfaz
