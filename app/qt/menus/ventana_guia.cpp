#include "app/qt/menus/ventana_guia.h"

#include <QFile>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

// El recurso está en una biblioteca estática: se registra antes de leerlo
// (Q_INIT_RESOURCE va fuera de todo espacio de nombres).
static void Registrar_recurso_guia() { Q_INIT_RESOURCE(guia); }

namespace app::qt {

QString Texto_guia() {
    Registrar_recurso_guia();
    QFile guia(QStringLiteral(":/ayuda/guia.md"));
    if (!guia.open(QIODevice::ReadOnly)) return QStringLiteral("# Guía del simulador\n\nNo se encontró la guía.");
    return QString::fromUtf8(guia.readAll());
}

Ventana_guia::Ventana_guia(QWidget* padre) : QDialog(padre), texto_(new QTextBrowser(this)) {
    setObjectName(QStringLiteral("Guia_del_simulador"));
    setWindowTitle(QStringLiteral("Guía del simulador"));
    // Una ventana propia, con sus botones de maximizar y cerrar, que se
    // puede dejar al lado de la del simulador.
    setWindowFlags(Qt::Window);
    texto_->setOpenExternalLinks(true);
    texto_->setMarkdown(Texto_guia());
    auto* disposicion = new QVBoxLayout(this);
    disposicion->setContentsMargins(0, 0, 0, 0);
    disposicion->addWidget(texto_);
    // El ancho de 70 letras «m» (unas cien columnas de texto corrido, para
    // que las tablas de controles quepan) y casi todo el alto de la pantalla.
    const int ancho = texto_->fontMetrics().horizontalAdvance(QLatin1Char('m')) * 70;
    QSize tamano(ancho, 700);
    if (const QScreen* pantalla = padre != nullptr ? padre->screen() : nullptr) {
        const QRect disponible = pantalla->availableGeometry();
        tamano = QSize(std::min(ancho, disponible.width() * 9 / 10), disponible.height() * 85 / 100);
    }
    resize(tamano);
}

Ventana_guia* Mostrar_guia(QWidget& ventana) {
    auto* guia = ventana.findChild<Ventana_guia*>(QString(), Qt::FindDirectChildrenOnly);
    if (guia == nullptr) guia = new Ventana_guia(&ventana);
    guia->show();
    guia->raise();
    guia->activateWindow();
    return guia;
}

}  // namespace app::qt
