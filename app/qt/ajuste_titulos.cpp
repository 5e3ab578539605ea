#include "app/qt/ajuste_titulos.h"

#include <QLabel>
#include <QRadioButton>
#include <algorithm>
#include <limits>

#include "app/qt/area_cliente.h"
#include "app/qt/figura.h"
#include "app/qt/linea.h"
#include "app/qt/marco.h"

namespace app::interfaz {
namespace {

bool Es_dibujo(const QObject* o) {
    return qobject_cast<const Figura*>(o) != nullptr || qobject_cast<const Linea*>(o) != nullptr;
}

// Ancho (px) desde el borde izquierdo del widget hasta el primer hermano que
// empieza a su derecha en la franja [y, y + alto), o hasta el borde del
// marco. En el área cliente no hay borde: el área crece con lo que contiene.
int Ancho_libre(const QWidget& widget, int alto) {
    const QWidget* padre = widget.parentWidget();
    long long limite = qobject_cast<const Area_cliente*>(padre) != nullptr
                           ? std::numeric_limits<int>::max()
                           : padre->width();
    for (const QObject* o : padre->children()) {
        const auto* hermano = qobject_cast<const QWidget*>(o);
        if (hermano == nullptr || hermano == &widget || Es_dibujo(hermano)) continue;
        const QRect r = hermano->geometry();
        if (r.left() <= widget.x()) continue;
        if (r.bottom() < widget.y() || r.top() >= widget.y() + alto) continue;
        limite = std::min<long long>(limite, r.left());
    }
    return int(std::clamp<long long>(limite - widget.x(), 0, std::numeric_limits<int>::max()));
}

void Ajustar_etiqueta(QLabel& etiqueta) {
    QRect lugar = etiqueta.geometry();
    const QSize necesario = etiqueta.sizeHint();
    const int alto = std::max(lugar.height(), necesario.height());
    const int libre = std::max(lugar.width(), Ancho_libre(etiqueta, alto));
    if (necesario.width() <= libre) {
        lugar.setWidth(std::max(lugar.width(), necesario.width()));
        lugar.setHeight(alto);
    } else {
        etiqueta.setWordWrap(true);
        lugar.setWidth(libre);
        lugar.setHeight(std::max(lugar.height(), etiqueta.heightForWidth(libre)));
    }
    etiqueta.setGeometry(lugar);
}

// Las opciones solo crecen a lo ancho: van apiladas a 15 px y crecer hacia
// abajo taparía la de abajo.
void Ajustar_opcion(QRadioButton& opcion) {
    QRect lugar = opcion.geometry();
    const int libre = Ancho_libre(opcion, lugar.height());
    lugar.setWidth(std::max(lugar.width(), std::min(opcion.sizeHint().width(), libre)));
    opcion.setGeometry(lugar);
}

}  // namespace

void Ajustar_titulos(QWidget& contenedor) {
    for (QObject* o : contenedor.children()) {
        if (auto* marco = qobject_cast<Marco*>(o)) Ajustar_titulos(*marco);
        else if (auto* etiqueta = qobject_cast<QLabel*>(o)) Ajustar_etiqueta(*etiqueta);
        else if (auto* opcion = qobject_cast<QRadioButton*>(o)) Ajustar_opcion(*opcion);
    }
}

}  // namespace app::interfaz
