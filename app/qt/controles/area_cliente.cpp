#include "app/qt/controles/area_cliente.h"

#include <algorithm>
#include <cmath>

#include "app/qt/controles/ajuste_circulos.h"
#include "app/qt/controles/ajuste_titulos.h"
#include "app/qt/controles/constructor_widgets.h"
#include "app/qt/controles/escala.h"
#include "app/qt/controles/figura.h"
#include "app/qt/controles/fuente.h"
#include "app/qt/controles/grafico.h"
#include "app/qt/controles/linea.h"
#include "app/qt/controles/marco.h"

namespace app::qt {

Area_cliente::Area_cliente(comun::Ventana& ventana, QWidget* padre)
    : QWidget(padre), modelo_(ventana) {
    setFont(Fuente_controles());
    Construir_controles(ventana, *this);
    Ajustar_circulos(*this, 1.0);
    Ajustar_titulos(*this);
    // El área abarca el tamaño de diseño y todo control que quede fuera de él
    // (el gráfico de tendencia suele estar debajo del alto de diseño).
    const QRect controles = childrenRect();
    const int ancho = std::max(A_pixeles(ventana.ancho()), controles.right() + 1);
    const int alto = std::max(A_pixeles(ventana.alto()), controles.bottom() + 1);
    natural_ = QSize(ancho, alto);
    // El mismo tamaño sin redondear a píxeles, para escalarlo: el gráfico
    // termina en 6682 twips, 445.47 px, y a escala 2.3 eso es 1041 y no 1040.
    double ancho_twips = ventana.ancho(), alto_twips = ventana.alto();
    for (const comun::Declaracion& d : ventana.tabla()) {
        if (!d.marco.empty() || d.clase == comun::Clase_control::Temporizador) continue;
        const bool linea = d.clase == comun::Clase_control::Linea;
        ancho_twips = std::max<double>(ancho_twips, linea ? std::max(d.x, d.ancho) : d.x + d.ancho);
        alto_twips = std::max<double>(alto_twips, linea ? std::max(d.y, d.alto) : d.y + d.alto);
    }
    natural_exacto_ = QSizeF(std::max<double>(ancho, ancho_twips / Twips_por_pixel),
                             std::max<double>(alto, alto_twips / Twips_por_pixel));
    setMinimumSize(ancho, alto);
    resize(ancho, alto);
}

void Area_cliente::fijar_escala(double escala) {
    if (!(escala > 0.0) || escala == escala_) return;
    escala_ = escala;
    const double tpp = Twips_por_pixel / escala;
    setFont(Fuente_controles(escala));  // los hijos la heredan
    for (auto [widget, d] : lugares_) {
        if (auto* figura = qobject_cast<Figura*>(widget)) {
            figura->fijar_escala(escala);
        } else if (auto* linea = qobject_cast<Linea*>(widget)) {
            linea->fijar_escala(escala);
        } else if (auto* grafico = qobject_cast<Grafico*>(widget)) {
            grafico->fijar_escala(escala);
        } else {
            if (auto* marco = qobject_cast<Marco*>(widget)) marco->fijar_escala(escala);
            // Los títulos vuelven a su lugar de diseño y se ajustan de nuevo
            // con la letra de esta escala.
            widget->setGeometry(Rectangulo_pixeles(d->x, d->y, d->ancho, d->alto, tpp));
        }
    }
    Soltar_letras(*this);
    Ajustar_circulos(*this, escala);
    Ajustar_titulos(*this);
    // El tamaño natural a escala: la letra no crece exactamente en proporción
    // y una etiqueta del borde puede pasarse un píxel, que queda fuera.
    resize(int(std::lround(natural_exacto_.width() * escala)),
           int(std::lround(natural_exacto_.height() * escala)));
}

void Area_cliente::poner_al_dia() {
    for (Actualizable* widget : actualizables_) widget->poner_al_dia();
}

}  // namespace app::qt
