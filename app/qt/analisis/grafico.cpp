/*
 * Draws the analysis figure in two layers: a frame with the series alone and a second one with the
 * cursor laid over it, so moving the cursor does not trace the series again. Changes of source,
 * columns, visible range or size go through dibujar_todo, which also refreshes composicion_, the
 * layout the mouse handlers use to turn pixels into times and values. hay_dibujo_ tells whether
 * that frame and layout can be used: cursor drawing, zoom and the start of a drag do nothing
 * without it.
 */
#include "app/qt/analisis/grafico.h"

#include <QFontInfo>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "app/figuras/carga.h"
#include "app/nucleo/corridas/encuadre.h"

namespace app::qt {

Grafico_analisis::Grafico_analisis(QWidget* padre) : QWidget(padre) {
    setMouseTracking(true);
    setMinimumSize(480, 300);
    setFocusPolicy(Qt::ClickFocus);
    setCursor(Qt::CrossCursor);
}

void Grafico_analisis::fijar_fuente(Fuente_corridas fuente) {
    fuente_ = std::move(fuente);
    dibujar_todo();
}

void Grafico_analisis::fijar_columnas(std::vector<bool> columnas) {
    encuadre_.columnas = std::move(columnas);
    // Otras series: los ejes verticales vuelven a abarcar lo que se ve.
    for (auto& r : encuadre_.ejes) r.reset();
    dibujar_todo();
}

void Grafico_analisis::redibujar() { dibujar_todo(); }

void Grafico_analisis::ver_todo() {
    Ver_todo(encuadre_);
    dibujar_todo();
}

figuras::Lienzo Grafico_analisis::lienzo() const {
    figuras::Lienzo l;
    l.ancho = std::max(width(), 1);
    l.alto = std::max(height(), 1);
    l.escala = devicePixelRatioF();
    // La letra de la pantalla, no la de una figura que crece con la ventana.
    l.letra = std::max(QFontInfo(font()).pixelSize(), 11);
    return l;
}

figuras::Grafico_series Grafico_analisis::figura() const {
    Encuadre_figura sin_cursor = encuadre_;
    sin_cursor.cursor.reset();
    const std::vector<const Corrida*> corridas = fuente_ ? fuente_() : std::vector<const Corrida*>{};
    return corridas.empty() ? figuras::Grafico_series{} : Figura_analisis(corridas, sin_cursor);
}

void Grafico_analisis::dibujar_todo() {
    // Cleared before anything else, so each early return below leaves the cursor, zoom and drag
    // code with nothing to act on.
    hay_dibujo_ = false;
    // Oculto no dibuja: al mostrarse llega un cambio de tamaño que sí.
    if (!isVisible()) return;
    if (!fuente_ || fuente_().empty()) {
        imagen_ = QImage();
        update();
        return;
    }
    std::string error;
    const figuras::Dibujante* dibujante = figuras::Dibujante_cargado(error);
    const figuras::Grafico_series g = figura();
    if (dibujante == nullptr || !dibujante->trama(g, lienzo(), sin_cursor_, &composicion_, error)) {
        error_ = QString::fromStdString(error);
        imagen_ = QImage();
        update();
        return;
    }
    error_.clear();
    hay_dibujo_ = true;
    if (encuadre_.cursor) dibujar_cursor();
    else mostrar(sin_cursor_);
}

void Grafico_analisis::dibujar_cursor() {
    if (!hay_dibujo_) return;
    if (!encuadre_.cursor) {
        mostrar(sin_cursor_);
        return;
    }
    std::string error;
    const figuras::Dibujante* dibujante = figuras::Dibujante_cargado(error);
    figuras::Grafico_series g = figura();
    // figura() strips the cursor, so it has to be put back on this copy before drawing.
    g.cursor = encuadre_.cursor;
    if (dibujante == nullptr ||
        !dibujante->trama_con_cursor(g, lienzo(), sin_cursor_, con_cursor_, nullptr, error)) {
        // Con otro tamaño que el de la trama (un cambio a medio camino), todo de nuevo.
        dibujar_todo();
        return;
    }
    mostrar(con_cursor_);
}

void Grafico_analisis::mostrar(const figuras::Trama_argb& trama) {
    QImage imagen(trama.datos.data(), trama.ancho, trama.alto, trama.paso,
                  QImage::Format_ARGB32_Premultiplied);
    // The QImage above only wraps the frame's buffer. The deep copy lets imagen_ outlive the next
    // draw, which writes into that same frame.
    imagen_ = imagen.copy();
    // Makes drawImage work in logical pixels: at scale 2, an image 960 pixels wide covers 480 of
    // the widget.
    imagen_.setDevicePixelRatio(lienzo().escala);
    update();
}

void Grafico_analisis::fijar_cursor(std::optional<double> t) {
    // Two empty values also compare equal, so a mouse moving outside the plot area costs no
    // redraw.
    if (encuadre_.cursor == t) return;
    encuadre_.cursor = t;
    dibujar_cursor();
}

std::vector<Grafico_analisis::Lectura> Grafico_analisis::lecturas() const {
    std::vector<Lectura> lecturas;
    if (!encuadre_.cursor) return lecturas;
    for (const figuras::Serie& s : figura().series)
        lecturas.push_back({s.nombre, s.corrida, figuras::Leer_en(s, *encuadre_.cursor)});
    return lecturas;
}

void Grafico_analisis::fijar_rangos_compuestos() { Fijar_rangos_compuestos(encuadre_, composicion_); }

void Grafico_analisis::acercar_tiempo(double t, double factor) {
    if (hay_dibujo_ && Acercar_tiempo(encuadre_, composicion_, t, factor)) dibujar_todo();
}

void Grafico_analisis::acercar_ejes(double y, double factor) {
    if (hay_dibujo_ && Acercar_ejes(encuadre_, composicion_, y, factor)) dibujar_todo();
}

void Grafico_analisis::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    pintor.fillRect(rect(), Qt::white);
    if (!imagen_.isNull()) {
        pintor.drawImage(0, 0, imagen_);
    } else if (!error_.isEmpty()) {
        pintor.drawText(rect().adjusted(12, 12, -12, -12), Qt::AlignCenter | Qt::TextWordWrap,
                        QStringLiteral("No se pudo dibujar la figura: %1").arg(error_));
    }
}

void Grafico_analisis::resizeEvent(QResizeEvent*) { dibujar_todo(); }

void Grafico_analisis::mousePressEvent(QMouseEvent* evento) {
    if (evento->button() != Qt::LeftButton || !hay_dibujo_) return;
    arrastre_ = evento->position().toPoint();
    // The whole drag is measured from the press point with the layout of that moment, because
    // composicion_ changes with each redraw. Pressing at x = 100 and moving to 130 and then 150
    // asks for shifts of 30 and 50 from the same start, so the steps do not add up.
    composicion_al_arrastrar_ = composicion_;
    fijar_rangos_compuestos();
    setCursor(Qt::ClosedHandCursor);
}

void Grafico_analisis::mouseMoveEvent(QMouseEvent* evento) {
    const QPointF p = evento->position();
    if (arrastre_) {
        Desplazar(encuadre_, composicion_al_arrastrar_, arrastre_->x(), arrastre_->y(), p.x(), p.y());
        dibujar_todo();
        return;
    }
    if (hay_dibujo_ && composicion_.area.contiene(p.x(), p.y())) fijar_cursor(composicion_.tiempo_de_x(p.x()));
    else fijar_cursor(std::nullopt);
}

void Grafico_analisis::mouseReleaseEvent(QMouseEvent* evento) {
    if (evento->button() != Qt::LeftButton || !arrastre_) return;
    arrastre_.reset();
    setCursor(Qt::CrossCursor);
}

void Grafico_analisis::wheelEvent(QWheelEvent* evento) {
    // Qt reports 120 per wheel notch. A delta of 240 gives 2 steps and the factor squared, -120
    // gives its inverse, and a fine wheel sending 60 gives half a step. A purely horizontal turn
    // gives 0 and is left unaccepted.
    const double pasos = evento->angleDelta().y() / 120.0;
    if (pasos == 0 || !hay_dibujo_) return;
    const double factor = std::pow(Factor_por_paso_de_rueda, pasos);
    const QPointF p = evento->position();
    if (evento->modifiers() & Qt::ControlModifier) acercar_ejes(p.y(), factor);
    else acercar_tiempo(composicion_.tiempo_de_x(p.x()), factor);
    evento->accept();
}

void Grafico_analisis::leaveEvent(QEvent*) {
    // A drag leaves the cursor as it was; the first mouse move after the release places it again.
    if (!arrastre_) fijar_cursor(std::nullopt);
}

}  // namespace app::qt
