// El gráfico de la vista de análisis: la figura de análisis de unas corridas
// (app/nucleo/corridas/figura_analisis.h) dibujada por el dibujante de figuras en una
// trama ARGB32 que el widget copia a la pantalla, la misma figura que
// escriben "informe" y el módulo Python. Con el ratón:
//   - el cursor sigue al ratón sobre el área de trazado y muestra el valor de
//     cada serie en ese tiempo (la muestra más cercana, la de su fila del CSV);
//     moverlo solo redibuja el cursor sobre la trama ya dibujada;
//   - la rueda acerca o aleja el tiempo alrededor del ratón; con Ctrl, los
//     ejes verticales alrededor del valor bajo el ratón;
//   - arrastrar con el botón izquierdo desplaza el tiempo y los ejes;
//   - ver_todo() vuelve a mostrar todo.
#pragma once

#include <QImage>
#include <QPoint>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/figuras/composicion.h"
#include "app/figuras/modelo.h"
#include "app/nucleo/corridas/corrida.h"
#include "app/nucleo/corridas/figura_analisis.h"

namespace app::qt {

class Grafico_analisis : public QWidget {
    Q_OBJECT

public:
    explicit Grafico_analisis(QWidget* padre = nullptr);

    // De dónde salen las corridas que muestra, la principal primero: se pide
    // en cada dibujo (también al mover el cursor), así que una corrida que el
    // archivo descartó entre dos dibujos nunca se lee. Redibuja.
    using Fuente_corridas = std::function<std::vector<const Corrida*>()>;
    void fijar_fuente(Fuente_corridas fuente);
    // Qué columnas de la tendencia se trazan (vacío: todas). Redibuja.
    void fijar_columnas(std::vector<bool> columnas);
    // Los datos de las corridas cambiaron (la en curso creció): redibuja.
    void redibujar();
    // Todo el tiempo y todos los valores de nuevo.
    void ver_todo();

    // Acercar (factor < 1) o alejar el tiempo alrededor de t, en s; con los
    // ejes, cada eje vertical alrededor del valor a la altura y (píxel lógico).
    void acercar_tiempo(double t, double factor);
    void acercar_ejes(double y, double factor);
    // Mueve el cursor al tiempo t (s), o lo quita.
    void fijar_cursor(std::optional<double> t);

    // La figura tal como se ve, sin el cursor (para exportarla).
    figuras::Grafico_series figura() const;
    const Encuadre_figura& encuadre() const { return encuadre_; }
    // Dónde quedó cada cosa en el último dibujo (píxeles lógicos del widget).
    const figuras::Composicion_series& composicion() const { return composicion_; }
    // El último dibujo, con el cursor si lo hay.
    const QImage& imagen() const { return imagen_; }
    // Vacío si el último dibujo salió bien; si no, el motivo (se muestra).
    const QString& error() const { return error_; }

    // Lo que muestra el cursor de cada serie, en el orden de la figura.
    struct Lectura {
        std::string serie;    // "Nivel PV"
        std::string corrida;  // "corrida 2", o vacío con una sola corrida
        std::optional<figuras::Lectura> valor;
    };
    std::vector<Lectura> lecturas() const;

protected:
    void paintEvent(QPaintEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void wheelEvent(QWheelEvent* evento) override;
    void leaveEvent(QEvent* evento) override;

private:
    figuras::Lienzo lienzo() const;
    // Las series de nuevo (datos, encuadre o tamaño nuevos) y el cursor encima.
    void dibujar_todo();
    // Solo el cursor, sobre la trama sin cursor.
    void dibujar_cursor();
    void mostrar(const figuras::Trama_argb& trama);
    // Los rangos visibles ya compuestos, para que el zoom parta de ellos.
    void fijar_rangos_compuestos();

    Fuente_corridas fuente_;
    Encuadre_figura encuadre_;
    figuras::Trama_argb sin_cursor_, con_cursor_;
    figuras::Composicion_series composicion_;
    QImage imagen_;
    QString error_;
    bool hay_dibujo_ = false;
    // Arrastre: dónde empezó y los rangos de entonces.
    std::optional<QPoint> arrastre_;
    figuras::Composicion_series composicion_al_arrastrar_;
};

}  // namespace app::qt
