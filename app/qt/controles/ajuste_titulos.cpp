/*
 * Flattens the area's widget tree into a list of pieces in area coordinates, lets the rule in
 * comun decide, and applies the resulting sizes, fonts and frame title offsets to the widgets. The
 * pieces and the widgets are parallel vectors: the same index names the same control in both, in
 * the measuring callback and in the results. Widgets are read where they stand, so they must be
 * placed before the call.
 */
#include "app/qt/controles/ajuste_titulos.h"

#include <QLabel>
#include <QRadioButton>
#include <vector>

#include "app/qt/controles/figura.h"
#include "app/qt/controles/marco.h"
#include "comun/ajuste_titulos.h"

namespace app::qt {
namespace {

using Clase = comun::Pieza_ajuste::Clase;

comun::Rect_px En_area(const QWidget& w, const QWidget& area, QRect r) {
    const QPoint p = w.mapTo(&area, r.topLeft());
    return {p.x(), p.y(), r.width(), r.height()};
}

// Las piezas de la regla (comun/ajuste_titulos.h) en el orden de los hijos,
// cada marco antes de lo suyo; las figuras del esquema no cortan títulos.
void Juntar(const QWidget& contenedor, const QWidget& area, int marco,
            std::vector<comun::Pieza_ajuste>& piezas, std::vector<QWidget*>& controles) {
    for (QObject* o : contenedor.children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (w == nullptr || qobject_cast<const Figura*>(w) != nullptr) continue;
        comun::Pieza_ajuste p;
        p.lugar = En_area(*w, area, w->rect());
        p.marco = marco;
        if (auto* m = qobject_cast<Marco*>(w)) {
            p.clase = Clase::Marco;
            // Clears the offset left by an earlier adjustment before the title rectangle is read,
            // so that results don't build on each other.
            m->fijar_bajada(0);
            p.interior_derecha = m->mapTo(&area, QPoint(m->interior().right() + 1, 0)).x();
            p.titulo = En_area(*m, area, m->rect_titulo());
            p.alto_letra = m->fontMetrics().height();
        } else if (qobject_cast<QLabel*>(w) != nullptr) {
            p.clase = Clase::Etiqueta;
        } else if (qobject_cast<QRadioButton*>(w) != nullptr) {
            p.clase = Clase::Opcion;
        }
        piezas.push_back(p);
        controles.push_back(w);
        // The frame has just been added, so its index is the last one; its children carry it as
        // their parent, and direct children of the area carry -1.
        if (p.clase == Clase::Marco) Juntar(*w, area, int(piezas.size()) - 1, piezas, controles);
    }
}

// La letra de un título con N píxeles: solo fija el tamaño, lo demás de la
// letra sigue siendo el del área; con la del área, la que hereda.
void Fijar_letra(QWidget& titulo, int letra_px, int letra_area) {
    if (letra_px == letra_area) {
        // An empty QFont drops the widget's own font and restores inheritance; the attribute test
        // skips widgets that never had one.
        if (titulo.testAttribute(Qt::WA_SetFont)) titulo.setFont(QFont());
        return;
    }
    QFont letra;
    letra.setPixelSize(letra_px);
    titulo.setFont(letra);
}

}  // namespace

void Ajustar_titulos(QWidget& area) {
    std::vector<comun::Pieza_ajuste> piezas;
    std::vector<QWidget*> controles;
    Juntar(area, area, -1, piezas, controles);
    // QFont::pixelSize() is -1 for a font set in points, so the area's font must have its size in
    // pixels.
    const int letra_area = area.font().pixelSize();
    // Measuring really changes the title's font, and the last size tried stays on the widget; that
    // is why the loop below sets the chosen one again.
    const auto medir = [&](std::size_t i, int letra_px) {
        QWidget& titulo = *controles[i];
        Fijar_letra(titulo, letra_px, letra_area);
        const QSize necesario = titulo.sizeHint();
        return comun::Medida_titulo{necesario.width(), necesario.height(), titulo.fontMetrics().height()};
    };
    const std::vector<comun::Ajuste_titulo> ajustes = comun::Ajustar_titulos(piezas, letra_area, medir);
    for (std::size_t i = 0; i < piezas.size(); ++i) {
        QWidget& w = *controles[i];
        const comun::Ajuste_titulo& a = ajustes[i];
        switch (piezas[i].clase) {
        case Clase::Etiqueta:
        case Clase::Opcion:
            Fijar_letra(w, a.letra_px, letra_area);
            w.resize(a.lugar.ancho, a.lugar.alto);
            break;
        case Clase::Marco:
            // The cast holds because Juntar gives this class only to widgets that passed the
            // qobject_cast to Marco.
            static_cast<Marco&>(w).fijar_bajada(a.bajada);
            break;
        case Clase::Otro:
            break;
        }
    }
}

void Soltar_letras(QWidget& area) {
    // findChildren is recursive, so titles inside nested frames are reached too.
    for (QWidget* w : area.findChildren<QWidget*>())
        if (qobject_cast<QLabel*>(w) != nullptr || qobject_cast<QRadioButton*>(w) != nullptr)
            w->setFont(QFont());
}

}  // namespace app::qt
