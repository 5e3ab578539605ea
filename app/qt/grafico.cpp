/*
 * Keeps a QImage of a surface at screen resolution and paints the widget from it. A change of
 * scale or of pixel density refills the whole image through rehacer, while poner_al_dia compares
 * versions and refreshes only the region that changed. Both choose between copiar, which takes the
 * surface's pixels one to one, and muestrear, which picks one pixel of the fine grid for each
 * screen pixel. Either one leaves in ultima_copia_ the rectangle it wrote, which poner_al_dia
 * turns into a repaint request.
 */
#include "app/qt/grafico.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <vector>

#include "app/qt/color.h"
#include "app/qt/escala.h"
#include "comun/trama_fina.h"

namespace app::interfaz {

using comun::Trama_fina;

Grafico::Grafico(comun::Superficie& superficie, QWidget* padre)
    : QWidget(padre),
      superficie_(superficie),
      fondo_(Color_qt(superficie.declaracion().color)),
      version_mostrada_(superficie.version()) {
    // paintEvent cubre todo lo que se le pide: nada que borrar antes.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Must come before rehacer, which dereferences the fine grid without checking it.
    superficie_.llevar_trama_fina();
    rehacer();
}

void Grafico::fijar_escala(double escala) {
    const comun::Declaracion& d = superficie_.declaracion();
    // A larger scale means fewer twips per pixel: with 15 twips per pixel and scale 2 the divisor
    // is 7.5, so 1500 twips take 200 pixels. The geometry is set even when the scale stays the
    // same; only the image is spared.
    setGeometry(Rectangulo_pixeles(d.x, d.y, d.ancho, d.alto, Twips_por_pixel / escala));
    if (escala == escala_) return;
    escala_ = escala;
    rehacer();
    update();
}

void Grafico::rehacer() {
    // La imagen entera una vez; desde aquí, solo lo que cambie.
    version_mostrada_ = superficie_.version();
    // Both pending regions are taken and dropped because the full fill below already covers them;
    // left in place, the next poner_al_dia would copy them again.
    superficie_.tomar_region_cambiada();
    Trama_fina& fina = *superficie_.trama_fina();
    fina.tomar_region_cambiada();
    if (trama_gruesa()) {
        imagen_ = QImage(superficie_.ancho_px(), superficie_.alto_px(), QImage::Format_RGB32);
        copiar({0, 0, superficie_.ancho_px(), superficie_.alto_px()});
    } else {
        const double s = escala_dispositivo();
        // Rounded up so that a partial last pixel still has a place: 101 pixels at 1.5 are 151.5,
        // stored as 152.
        imagen_ = QImage(int(std::ceil(superficie_.ancho_px() * s)),
                         int(std::ceil(superficie_.alto_px() * s)), QImage::Format_RGB32);
        muestrear({0, 0, fina.ancho_px(), fina.alto_px()});
    }
    imagen_.setDevicePixelRatio(pixeles_por_punto_);
}

void Grafico::poner_al_dia() {
    if (superficie_.version() == version_mostrada_) return;
    version_mostrada_ = superficie_.version();
    // Se toman las dos regiones, para que la que no se usa no se acumule.
    const comun::Rectangulo_px gruesa = superficie_.tomar_region_cambiada();
    const comun::Rectangulo_px fina = superficie_.trama_fina()->tomar_region_cambiada();
    if (trama_gruesa()) {
        if (gruesa.vacio()) return;
        copiar(gruesa);
    } else {
        if (fina.vacio()) return;
        muestrear(fina);
    }
    const double p = pixeles_por_punto_;
    const QRectF logico(ultima_copia_.x() / p, ultima_copia_.y() / p, ultima_copia_.width() / p,
                        ultima_copia_.height() / p);
    // The copy is in image pixels and update wants widget units, so it is divided by the density
    // and grown to whole units. At density 2, a copy starting at 3 and 4 wide spans 1.5 to 3.5 and
    // repaints 1 to 4.
    update(logico.toAlignedRect());
}

void Grafico::copiar(const comun::Rectangulo_px& region) {
    if (imagen_.isNull() || region.vacio()) return;
    const int ancho = superficie_.ancho_px();
    const std::uint32_t* origen = superficie_.pixeles().data();
    // y1 and x1 are exclusive, and source and destination share coordinates, so the image must
    // have the surface's size.
    for (int y = region.y0; y < region.y1; ++y) {
        const std::uint32_t* fila = origen + std::size_t(y) * std::size_t(ancho);
        QRgb* destino = reinterpret_cast<QRgb*>(imagen_.scanLine(y));
        for (int x = region.x0; x < region.x1; ++x) destino[x] = Rgb_qt(fila[x]);
    }
    ultima_copia_ = QRect(region.x0, region.y0, region.x1 - region.x0, region.y1 - region.y0);
}

int Grafico::fino_de(int pantalla, int tope_fino) const {
    // El píxel de pantalla p cubre los finos [p·F/s, (p+1)·F/s): toma el último.
    const double fin = (pantalla + 1) * double(Trama_fina::Factor) / escala_dispositivo();
    // The interval is open at its end, hence ceil minus one: a factor of 4 and a scale of 1.5 give
    // pixel 0 the end 2.67 and fine pixel 2, while an exact end of 8 gives 7. The clamp holds the
    // last screen pixel inside the grid when the image size was rounded up.
    return std::clamp(int(std::ceil(fin)) - 1, 0, tope_fino - 1);
}

void Grafico::muestrear(const comun::Rectangulo_px& region) {
    const Trama_fina& fina = *superficie_.trama_fina();
    if (imagen_.isNull() || region.vacio() || fina.ancho_px() == 0 || fina.alto_px() == 0) return;
    // Píxeles de pantalla cuyo último píxel fino cae en la región (con uno de
    // margen a cada lado por el redondeo).
    const double s = escala_dispositivo() / Trama_fina::Factor;
    const int x0 = std::max(0, int(std::floor(region.x0 * s)) - 1);
    const int y0 = std::max(0, int(std::floor(region.y0 * s)) - 1);
    const int x1 = std::min(imagen_.width(), int(std::ceil(region.x1 * s)) + 1);
    const int y1 = std::min(imagen_.height(), int(std::ceil(region.y1 * s)) + 1);
    // The column mapping is the same for each row, so it is worked out once per region instead of
    // once per pixel.
    std::vector<int> columnas(std::size_t(std::max(0, x1 - x0)));
    for (int x = x0; x < x1; ++x) columnas[std::size_t(x - x0)] = fino_de(x, fina.ancho_px());
    for (int y = y0; y < y1; ++y) {
        const std::size_t fy = std::size_t(fino_de(y, fina.alto_px()));
        const std::uint32_t* fila = fina.pixeles().data() + fy * std::size_t(fina.ancho_px());
        QRgb* destino = reinterpret_cast<QRgb*>(imagen_.scanLine(y));
        for (int x = x0; x < x1; ++x) destino[x] = Rgb_qt(fila[columnas[std::size_t(x - x0)]]);
    }
    ultima_copia_ = QRect(x0, y0, x1 - x0, y1 - y0);
}

void Grafico::paintEvent(QPaintEvent* evento) {
    // Checked before anything is drawn, since the image size and the source rectangle below both
    // depend on the density.
    if (devicePixelRatioF() != pixeles_por_punto_) {  // pasó a una pantalla de otra densidad
        pixeles_por_punto_ = devicePixelRatioF();
        rehacer();
    }
    QPainter pintor(this);
    const QRect sucio = evento->rect();
    const QRect con_imagen = sucio & QRect(QPoint(0, 0), imagen_.deviceIndependentSize().toSize());
    if (!con_imagen.isEmpty()) {
        const double p = pixeles_por_punto_;
        // The target is in widget units and the source in image pixels: at density 2, a 10 x 10
        // target reads 20 x 20 pixels, so nothing is resampled.
        const QRectF origen(con_imagen.x() * p, con_imagen.y() * p, con_imagen.width() * p,
                            con_imagen.height() * p);
        pintor.drawImage(QRectF(con_imagen), imagen_, origen);
    }
    // Si el widget es mayor que la trama (redondeo de twips), el resto es fondo.
    const QRegion resto = QRegion(sucio) - QRegion(con_imagen);
    for (const QRect& r : resto) pintor.fillRect(r, fondo_);
}

}  // namespace app::interfaz
