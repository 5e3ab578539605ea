/*
 * Builds a dock panel that shows a loop's indicators as rows of description, value and unit.
 * Setting a source rebuilds the rows; later refreshes only rewrite the value labels, matched to
 * the source's list by position. A refresh does nothing while the panel is hidden, so becoming
 * visible triggers one. The panel keeps a bare pointer to the source, which must stay alive until
 * it is replaced or set to nullptr.
 */
#include "app/qt/paneles/indicadores.h"

#include <QGridLayout>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <string>

#include "app/nucleo/indicadores/texto_valor.h"
#include "app/qt/controles/fuente.h"

namespace app::qt {
namespace {

// The length is passed explicitly because a string_view need not end in a null character.
QString Texto(std::string_view texto) {
    return QString::fromUtf8(texto.data(), qsizetype(texto.size()));
}

}  // namespace

Panel_indicadores::Panel_indicadores(QWidget* padre)
    : QDockWidget(QStringLiteral("Indicadores del lazo"), padre), contenido_(new QWidget(this)) {
    // Recordar_paneles puts this name in its settings key, so changing it drops the visibility
    // remembered for the panel.
    setObjectName(QStringLiteral("Indicadores_del_lazo"));
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    setWidget(contenido_);
    // Al mostrarse, enseguida con los valores del momento.
    connect(this, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        if (visible) poner_al_dia();
    });
}

QString Panel_indicadores::Texto_valor(double valor) {
    return QString::fromStdString(Texto_valor_indicador(valor));
}

void Panel_indicadores::fijar_escala(double escala) {
    if (escala == escala_) return;
    escala_ = escala;
    // The labels inherit this font from their parent, so it is set before the widths are measured.
    // A scale of 0.8 counts as 1.0 and one of 2.0 as 1.5.
    contenido_->setFont(Fuente_controles(std::clamp(escala, 1.0, 1.5)));
    fijar_ancho_valores();
}

void Panel_indicadores::fijar_ancho_valores() {
    // El ancho del texto más largo que da Texto_valor (seis cifras con
    // todos sus decimales, y el signo): la columna no cambia de ancho al
    // cambiar los números, y el panel no empuja el diagrama mientras corre.
    for (QLabel* valor : valores_)
        valor->setFixedWidth(valor->fontMetrics().horizontalAdvance(QStringLiteral("−0.00000123457")) +
                             valor->fontMetrics().averageCharWidth());
}

void Panel_indicadores::fijar_indicadores(const Indicadores_lazo* indicadores) {
    indicadores_ = indicadores;
    construir_filas();
    poner_al_dia();
}

void Panel_indicadores::construir_filas() {
    // A widget holds only one layout, so the old one goes before the new one is installed.
    // Deleting it leaves the labels alive, hence the separate deletion of the children.
    delete contenido_->layout();
    qDeleteAll(contenido_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
    valores_.clear();
    auto* columna = new QVBoxLayout(contenido_);
    auto* nota = new QLabel(QStringLiteral("Corrida en curso: desde la última activación, "
                                           "RESET o borrado del gráfico. Un tic de proceso es 1 s."),
                            contenido_);
    nota->setWordWrap(true);
    columna->addWidget(nota);
    auto* tabla = new QGridLayout;
    columna->addLayout(tabla);
    columna->addStretch(1);
    if (indicadores_ == nullptr) return;
    int fila = 0;
    for (const Valor_indicador& v : indicadores_->valores()) {
        auto* descripcion = new QLabel(Texto(v.descripcion), contenido_);
        descripcion->setWordWrap(true);
        auto* valor = new QLabel(contenido_);
        valor->setObjectName(Texto(v.nombre));
        valor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        valor->setTextInteractionFlags(Qt::TextSelectableByMouse);
        auto* unidad = new QLabel(Texto(v.unidad), contenido_);
        tabla->addWidget(descripcion, fila, 0);
        tabla->addWidget(valor, fila, 1);
        tabla->addWidget(unidad, fila, 2);
        // The label's position here is the indicator's index, which poner_al_dia relies on.
        valores_.push_back(valor);
        ++fila;
    }
    tabla->setColumnStretch(0, 1);
    // New labels start without a fixed width, and fijar_escala returns early when the scale has
    // not changed.
    fijar_ancho_valores();
}

void Panel_indicadores::poner_al_dia() {
    if (indicadores_ == nullptr || !isVisible()) return;
    const std::vector<Valor_indicador> valores = indicadores_->valores();
    for (std::size_t i = 0; i < valores.size() && i < valores_.size(); ++i) {
        const QString texto = Texto_valor(valores[i].valor);
        if (valores_[i]->text() != texto) valores_[i]->setText(texto);
    }
}

}  // namespace app::qt
