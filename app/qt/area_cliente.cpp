#include "app/qt/area_cliente.h"

#include <algorithm>

#include "app/qt/constructor_widgets.h"
#include "app/qt/escala.h"
#include "app/qt/fuente.h"

namespace app::interfaz {

Area_cliente::Area_cliente(comun::Ventana& ventana, QWidget* padre)
    : QWidget(padre), modelo_(ventana) {
    setFont(Fuente_controles());
    Construir_controles(ventana, *this);
    // El área abarca el tamaño de diseño y todo control que quede fuera de él
    // (el gráfico de tendencia suele estar debajo del alto de diseño).
    const QRect controles = childrenRect();
    const int ancho = std::max(A_pixeles(ventana.ancho()), controles.right() + 1);
    const int alto = std::max(A_pixeles(ventana.alto()), controles.bottom() + 1);
    setMinimumSize(ancho, alto);
    resize(ancho, alto);
}

void Area_cliente::poner_al_dia() {
    for (Actualizable* widget : actualizables_) widget->poner_al_dia();
}

}  // namespace app::interfaz
