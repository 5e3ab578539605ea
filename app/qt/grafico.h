// Gráfico de tendencia: muestra una comun::Superficie. Guarda una imagen de
// respaldo que se pone al día copiando del modelo solo el rectángulo que
// cambió, y pinta solo la parte sucia; lo dibujado nunca se vuelve a trazar.
#pragma once

#include <QImage>
#include <QWidget>
#include <cstdint>

#include "app/qt/actualizable.h"
#include "comun/superficie.h"

namespace app::interfaz {

class Grafico : public QWidget, public Actualizable {
    Q_OBJECT

public:
    Grafico(comun::Superficie& superficie, QWidget* padre);
    void poner_al_dia() override;

    const QImage& imagen() const { return imagen_; }
    // Rectángulo (píxeles) copiado en la última puesta al día que copió algo.
    QRect ultima_copia() const { return ultima_copia_; }

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    void copiar(const comun::Rectangulo_px& region);

    comun::Superficie& superficie_;
    QImage imagen_;
    QColor fondo_;
    QRect ultima_copia_;
    std::uint64_t version_mostrada_;
};

}  // namespace app::interfaz
