/*
 * Keeps a backing image of a surface and paints the widget from it. The image is rebuilt whole at
 * construction, on a new scale and when the device pixel ratio changes; in between, poner_al_dia
 * compares versions and converts only the changed region. At one device pixel per coarse pixel the
 * data comes from the coarse frame, otherwise from the fine frame through column and row tables.
 * Those tables depend on the grid line marks, so the order is marks, then tables, then sampling.
 */
#include "app/qt/controles/grafico.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <vector>

#include "app/qt/controles/color.h"
#include "app/qt/controles/escala.h"
#include "app/qt/controles/muestreo_rejilla.h"
#include "comun/trama_fina.h"

namespace app::qt {

using comun::Trama_fina;

Grafico::Grafico(comun::Superficie& superficie, QWidget* padre)
    : QWidget(padre),
      superficie_(superficie),
      fondo_(Color_qt(superficie.declaracion().color)),
      version_mostrada_(superficie.version()) {
    // paintEvent cubre todo lo que se le pide: nada que borrar antes.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Must come before rehacer, which dereferences trama_fina() even when the coarse frame is the
    // one shown.
    superficie_.llevar_trama_fina();
    rehacer();
}

void Grafico::fijar_escala(double escala) {
    const comun::Declaracion& d = superficie_.declaracion();
    setGeometry(Rectangulo_pixeles(d.x, d.y, d.ancho, d.alto, Twips_por_pixel / escala));
    // The place is set even when the scale is unchanged, but the image depends only on the scale
    // and the pixel ratio, so it is kept.
    if (escala == escala_) return;
    escala_ = escala;
    rehacer();
    update();
}

void Grafico::rehacer() {
    // La imagen entera una vez; desde aquí, solo lo que cambie.
    version_mostrada_ = superficie_.version();
    // Both pending regions are taken and dropped here because the whole image is filled below.
    superficie_.tomar_region_cambiada();
    Trama_fina& fina = *superficie_.trama_fina();
    fina.tomar_region_cambiada();
    if (trama_gruesa()) {
        imagen_ = QImage(superficie_.ancho_px(), superficie_.alto_px(), QImage::Format_RGB32);
        copiar({0, 0, superficie_.ancho_px(), superficie_.alto_px()});
    } else {
        const double s = escala_dispositivo();
        // Rounded up so that a partly covered last pixel still gets a column: 101 px at 1.5 is
        // 151.5, so 152.
        imagen_ = QImage(int(std::ceil(superficie_.ancho_px() * s)),
                         int(std::ceil(superficie_.alto_px() * s)), QImage::Format_RGB32);
        lineas_x_.assign(std::size_t(fina.ancho_px()), 0);
        lineas_y_.assign(std::size_t(fina.alto_px()), 0);
        // The result is ignored because the tables are computed next in either case.
        marcar_lineas({0, 0, fina.ancho_px(), fina.alto_px()});
        calcular_muestreo();
        muestrear({0, 0, fina.ancho_px(), fina.alto_px()});
    }
    // A new QImage has ratio 1, and paintEvent relies on this value to get the image's logical
    // size.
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
        if (marcar_lineas(fina)) {
            // Apareció o se borró una línea: cambia el muestreo de toda la imagen.
            calcular_muestreo();
            const Trama_fina& trama = *superficie_.trama_fina();
            muestrear({0, 0, trama.ancho_px(), trama.alto_px()});
        } else {
            muestrear(fina);
        }
    }
    const double p = pixeles_por_punto_;
    const QRectF logico(ultima_copia_.x() / p, ultima_copia_.y() / p, ultima_copia_.width() / p,
                        ultima_copia_.height() / p);
    // The copied rectangle is in image pixels but update() takes logical ones, so it is divided by
    // the ratio and widened outward: x 3, width 3 at ratio 2 spans 1.5 to 3 and becomes x 1, width
    // 2.
    update(logico.toAlignedRect());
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

bool Grafico::marcar_lineas(const comun::Rectangulo_px& region) {
    const Trama_fina& fina = *superficie_.trama_fina();
    const std::uint32_t* pixeles = fina.pixeles().data();
    const std::uint32_t fondo = superficie_.declaracion().color;
    bool cambio = false;
    const auto marcar = [&](std::vector<char>& marcas, int i, bool es_linea) {
        if (marcas[std::size_t(i)] == char(es_linea)) return;
        marcas[std::size_t(i)] = char(es_linea);
        cambio = true;
    };
    // Una columna se decide por sus muestras: solo cambia si la región toca
    // alguna de sus filas de muestra (y lo mismo las filas).
    if (Alguna_muestra_en(fina.alto_px(), region.y0, region.y1))
        for (int x = std::max(0, region.x0); x < std::min(region.x1, fina.ancho_px()); ++x)
            marcar(lineas_x_, x,
                   Columna_es_linea(pixeles, fina.ancho_px(), fina.alto_px(), x, fondo));
    // The region only selects which columns and rows to test again; each test receives the whole
    // frame, since a line is judged along its full length.
    if (Alguna_muestra_en(fina.ancho_px(), region.x0, region.x1))
        for (int y = std::max(0, region.y0); y < std::min(region.y1, fina.alto_px()); ++y)
            marcar(lineas_y_, y, Fila_es_linea(pixeles, fina.ancho_px(), fina.alto_px(), y, fondo));
    return cambio;
}

void Grafico::calcular_muestreo() {
    const Trama_fina& fina = *superficie_.trama_fina();
    // Needs imagen_ already at its final size and the marks up to date; muestrear uses the result
    // as the fine index for each image column.
    columnas_ = Muestreo(fina.ancho_px(), imagen_.width(), escala_dispositivo(), Trama_fina::Factor,
                         Tramos(lineas_x_));
    filas_ = Muestreo(fina.alto_px(), imagen_.height(), escala_dispositivo(), Trama_fina::Factor,
                      Tramos(lineas_y_));
}

void Grafico::muestrear(const comun::Rectangulo_px& region) {
    const Trama_fina& fina = *superficie_.trama_fina();
    if (imagen_.isNull() || region.vacio() || fina.ancho_px() == 0 || fina.alto_px() == 0) return;
    // Píxeles de pantalla cuyo píxel fino cae en la región: el muestreo va en
    // orden, así que son un tramo seguido de columnas y otro de filas.
    const auto desde = [](const std::vector<int>& muestreo, int fino) {
        // Finds the first screen index whose fine pixel is at or past the given one. With a table
        // of 1, 3, 5, 7 and a region from 2 to 6, it gives 1 and 3, so screen columns 1 and 2 are
        // redrawn.
        return int(std::lower_bound(muestreo.begin(), muestreo.end(), fino) - muestreo.begin());
    };
    const int x0 = desde(columnas_, region.x0), x1 = desde(columnas_, region.x1);
    const int y0 = desde(filas_, region.y0), y1 = desde(filas_, region.y1);
    // A narrow region can fall between sampled pixels: from 2 to 3 in that same table gives an
    // empty span, and ultima_copia_ keeps its earlier value.
    if (x0 >= x1 || y0 >= y1) return;
    for (int y = y0; y < y1; ++y) {
        const std::size_t fy = std::size_t(filas_[std::size_t(y)]);
        const std::uint32_t* fila = fina.pixeles().data() + fy * std::size_t(fina.ancho_px());
        QRgb* destino = reinterpret_cast<QRgb*>(imagen_.scanLine(y));
        for (int x = x0; x < x1; ++x) destino[x] = Rgb_qt(fila[columnas_[std::size_t(x)]]);
    }
    ultima_copia_ = QRect(x0, y0, x1 - x0, y1 - y0);
}

void Grafico::paintEvent(QPaintEvent* evento) {
    // The constructor builds the image at ratio 1, so on a dense screen the first paint rebuilds
    // it here, before anything is drawn.
    if (devicePixelRatioF() != pixeles_por_punto_) {  // pasó a una pantalla de otra densidad
        pixeles_por_punto_ = devicePixelRatioF();
        rehacer();
    }
    QPainter pintor(this);
    const QRect sucio = evento->rect();
    const QRect con_imagen = sucio & QRect(QPoint(0, 0), imagen_.deviceIndependentSize().toSize());
    if (!con_imagen.isEmpty()) {
        const double p = pixeles_por_punto_;
        // The target is in logical pixels and the source in image pixels: at ratio 2, a logical x
        // of 10 and width of 5 read from x 20, width 10.
        const QRectF origen(con_imagen.x() * p, con_imagen.y() * p, con_imagen.width() * p,
                            con_imagen.height() * p);
        pintor.drawImage(QRectF(con_imagen), imagen_, origen);
    }
    // Si el widget es mayor que la trama (redondeo de twips), el resto es fondo.
    const QRegion resto = QRegion(sucio) - QRegion(con_imagen);
    // Qt does not erase an opaque widget before painting, so this remainder would otherwise keep
    // undefined contents.
    for (const QRect& r : resto) pintor.fillRect(r, fondo_);
}

}  // namespace app::qt
