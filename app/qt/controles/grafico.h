// Gráfico de tendencia: muestra una comun::Superficie. Guarda una imagen de
// respaldo que se pone al día copiando del modelo solo el rectángulo que
// cambió, y pinta solo la parte sucia; lo dibujado nunca se vuelve a trazar.
//
// A escala 1 la imagen es la trama de 15 twips de la superficie, píxel por
// píxel. A otra escala (o en una pantalla densa) se toma de la trama fina de
// la superficie, que el gráfico le pide al crearse: cada píxel de pantalla
// toma el último píxel fino que cubre, así que a escala 2 los píxeles impares
// de pantalla repiten exactamente la trama de 15 twips (ningún trazo se
// pierde) y los pares añaden la precisión de la trama fina. A escala no
// entera las líneas de la rejilla se ajustan a un solo grosor
// (controles/muestreo_rejilla.h).
#pragma once

#include <QImage>
#include <QWidget>
#include <cstdint>
#include <vector>

#include "app/qt/controles/actualizable.h"
#include "comun/superficie.h"

namespace app::qt {

class Grafico : public QWidget, public Actualizable {
    Q_OBJECT

public:
    Grafico(comun::Superficie& superficie, QWidget* padre);
    void poner_al_dia() override;
    // Lugar y trama a esta escala: píxeles de pantalla por cada píxel de 15 twips.
    void fijar_escala(double escala);

    // Imagen de respaldo, en píxeles del dispositivo.
    const QImage& imagen() const { return imagen_; }
    // El color con que se pinta lo que la imagen no cubre.
    QColor fondo() const { return fondo_; }
    // Rectángulo (píxeles de la imagen) copiado en la última puesta al día que copió algo.
    QRect ultima_copia() const { return ultima_copia_; }

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    // Píxeles del dispositivo por píxel de 15 twips.
    double escala_dispositivo() const { return escala_ * pixeles_por_punto_; }
    bool trama_gruesa() const { return escala_dispositivo() == 1.0; }
    void rehacer();
    void copiar(const comun::Rectangulo_px& region);  // de la trama gruesa
    void muestrear(const comun::Rectangulo_px& fina);  // de la trama fina
    // Vuelve a mirar qué columnas y filas finas de la región son líneas de
    // la rejilla; true si alguna cambió.
    bool marcar_lineas(const comun::Rectangulo_px& fina);
    void calcular_muestreo();

    comun::Superficie& superficie_;
    QImage imagen_;
    QColor fondo_;
    QRect ultima_copia_;
    std::uint64_t version_mostrada_;
    double escala_ = 1.0;
    double pixeles_por_punto_ = 1.0;  // píxeles del dispositivo por punto lógico
    // Píxel fino de cada columna y fila de la imagen, y las columnas y filas
    // finas que son líneas de la rejilla.
    std::vector<int> columnas_, filas_;
    std::vector<char> lineas_x_, lineas_y_;
};

}  // namespace app::qt
