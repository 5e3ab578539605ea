#include "app/qt/controles/ajuste_titulos.h"

#include <QLabel>
#include <QRadioButton>
#include <algorithm>
#include <functional>
#include <limits>
#include <vector>

#include "app/qt/controles/figura.h"
#include "app/qt/controles/marco.h"

namespace app::qt {
namespace {

// Las figuras del esquema llevan títulos dentro a propósito ("LT" en su
// círculo); las líneas sí cortan un título: ninguno cruza una pared o un caño.
bool Es_figura(const QObject* o) { return qobject_cast<const Figura*>(o) != nullptr; }

// Un control que puede cortar un título: su lugar en coordenadas del área.
struct Obstaculo {
    QRect lugar;
    const QWidget* control;
};

void Juntar(const QWidget& contenedor, const QWidget& area, std::vector<Obstaculo>& obstaculos,
            std::vector<QWidget*>& titulos) {
    for (QObject* o : contenedor.children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (w == nullptr || Es_figura(w)) continue;
        obstaculos.push_back({QRect(w->mapTo(&area, QPoint(0, 0)), w->size()), w});
        if (qobject_cast<Marco*>(w) != nullptr) {
            titulos.push_back(w);
            Juntar(*w, area, obstaculos, titulos);
        } else if (qobject_cast<QLabel*>(w) != nullptr || qobject_cast<QRadioButton*>(w) != nullptr)
            titulos.push_back(w);
    }
}

bool Es_ancestro(const QWidget* quizas, const QWidget& w) {
    for (const QWidget* p = w.parentWidget(); p != nullptr; p = p->parentWidget())
        if (p == quizas) return true;
    return false;
}

// Ancho (px) desde el borde izquierdo del título hasta el primer control o
// línea que empieza a su derecha en la franja [y, y + alto), de su marco o de
// otro (un marco vecino puede montarse sobre el borde del suyo), o hasta lo de
// dentro del recuadro de su marco. En el área no hay borde: el área crece
// con lo que contiene.
int Ancho_libre(const QWidget& titulo, int alto, const QWidget& area,
                const std::vector<Obstaculo>& obstaculos) {
    const QPoint origen = titulo.mapTo(&area, QPoint(0, 0));
    long long limite = std::numeric_limits<int>::max();
    if (const auto* marco = qobject_cast<const Marco*>(titulo.parentWidget()))
        limite = marco->mapTo(&area, QPoint(marco->interior().right() + 1, 0)).x();
    for (const Obstaculo& o : obstaculos) {
        if (o.control == &titulo || Es_ancestro(o.control, titulo)) continue;
        if (o.lugar.left() <= origen.x()) continue;
        if (o.lugar.bottom() < origen.y() || o.lugar.top() >= origen.y() + alto) continue;
        limite = std::min<long long>(limite, o.lugar.left());
    }
    return int(std::clamp<long long>(limite - origen.x(), 0, std::numeric_limits<int>::max()));
}

// Achica la letra del título, de a un píxel, hasta que cabe; nunca por debajo
// de 1 px. Solo fija el tamaño: lo demás de la letra sigue siendo el del área.
void Achicar_letra(QWidget& titulo, const std::function<bool()>& cabe) {
    int tamano = titulo.font().pixelSize();
    while (tamano > 1 && !cabe()) {
        QFont letra;
        letra.setPixelSize(--tamano);
        titulo.setFont(letra);
    }
}

void Ajustar_etiqueta(QLabel& etiqueta, const QWidget& area,
                      const std::vector<Obstaculo>& obstaculos) {
    QRect lugar = etiqueta.geometry();
    const int alto = std::max(lugar.height(), etiqueta.sizeHint().height());
    const int libre = Ancho_libre(etiqueta, alto, area, obstaculos);
    Achicar_letra(etiqueta, [&] { return etiqueta.sizeHint().width() <= libre; });
    const QSize necesario = etiqueta.sizeHint();
    lugar.setWidth(std::max(lugar.width(), necesario.width()));
    lugar.setHeight(std::max(lugar.height(), necesario.height()));
    etiqueta.setGeometry(lugar);
}

// Las opciones solo crecen a lo ancho: van apiladas a 15 px y crecer hacia
// abajo taparía la de abajo. Si su título no cabe a lo ancho, o su letra no
// cabe a lo alto, la letra se achica.
void Ajustar_opcion(QRadioButton& opcion, const QWidget& area,
                    const std::vector<Obstaculo>& obstaculos) {
    QRect lugar = opcion.geometry();
    const int libre = Ancho_libre(opcion, lugar.height(), area, obstaculos);
    Achicar_letra(opcion, [&] {
        return opcion.sizeHint().width() <= libre &&
               opcion.fontMetrics().height() <= lugar.height();
    });
    lugar.setWidth(std::max(lugar.width(), opcion.sizeHint().width()));
    opcion.setGeometry(lugar);
}

// El título de un marco baja lo que otro control (no suyo) que empieza más
// arriba le monta encima, si es una costura de la tabla (menos de media
// línea de letra); un solape mayor no se disimula.
void Ajustar_marco(Marco& marco, const QWidget& area, const std::vector<Obstaculo>& obstaculos) {
    marco.fijar_bajada(0);
    const QRect titulo = marco.rect_titulo();
    if (titulo.isEmpty()) return;
    const QRect franja(marco.mapTo(&area, QPoint(titulo.left(), 0)),
                       QSize(titulo.width(), titulo.bottom() + 1));
    int bajada = 0;
    for (const Obstaculo& o : obstaculos) {
        if (o.control == &marco || Es_ancestro(o.control, marco) || Es_ancestro(&marco, *o.control))
            continue;
        if (!o.lugar.intersects(franja) || o.lugar.top() >= franja.top()) continue;
        const int encima = o.lugar.bottom() + 1 - franja.top();
        if (encima <= marco.fontMetrics().height() / 2) bajada = std::max(bajada, encima);
    }
    marco.fijar_bajada(bajada);
}

}  // namespace

void Ajustar_titulos(QWidget& area) {
    std::vector<Obstaculo> obstaculos;
    std::vector<QWidget*> titulos;
    Juntar(area, area, obstaculos, titulos);
    for (QWidget* titulo : titulos) {
        if (auto* etiqueta = qobject_cast<QLabel*>(titulo))
            Ajustar_etiqueta(*etiqueta, area, obstaculos);
        else if (auto* opcion = qobject_cast<QRadioButton*>(titulo))
            Ajustar_opcion(*opcion, area, obstaculos);
        else if (auto* marco = qobject_cast<Marco*>(titulo))
            Ajustar_marco(*marco, area, obstaculos);
    }
}

void Soltar_letras(QWidget& area) {
    for (QWidget* w : area.findChildren<QWidget*>())
        if (qobject_cast<QLabel*>(w) != nullptr || qobject_cast<QRadioButton*>(w) != nullptr)
            w->setFont(QFont());
}

}  // namespace app::qt
