// Superficie de dibujo: una trama de píxeles que conserva lo dibujado hasta
// que se borra entera. Las coordenadas llegan en twips desde la esquina de
// arriba a la izquierda (y hacia abajo), en precisión simple. La trama guarda
// además el rectángulo que cambió desde la última vez que la vista lo copió,
// para que la vista copie solo esa parte.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "comun/controles.h"
#include "comun/rectas_intactas.h"

namespace comun {

class Trama_fina;

struct Rectangulo_px {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // [x0, x1) × [y0, y1); vacío si x0 >= x1
    bool vacio() const { return x0 >= x1 || y0 >= y1; }
    void unir(int x, int y);
};

class Superficie : public Control {
public:
    // twips_por_pixel: 15 a escala 1; menor para una trama más fina.
    Superficie(const Declaracion& declaracion, const Registro_dibujos* registro,
               double twips_por_pixel = 15.0);
    ~Superficie() override;

    // Borra todo lo dibujado (queda el color de fondo).
    void borrar();
    // Un punto en el color de primer plano (negro).
    void punto(double x, double y);
    // Un punto del color dado (0x00BBGGRR).
    void punto(double x, double y, std::uint32_t color);
    // Una recta de (x1, y1) a (x2, y2) en el color de primer plano.
    void recta(double x1, double y1, double x2, double y2);

    int ancho_px() const { return ancho_px_; }
    int alto_px() const { return alto_px_; }
    double twips_por_pixel() const { return twips_por_pixel_; }
    // Píxeles 0x00BBGGRR, fila a fila.
    const std::vector<std::uint32_t>& pixeles() const { return pixeles_; }
    std::uint32_t pixel(int x, int y) const { return pixeles_[std::size_t(y) * std::size_t(ancho_px_) + std::size_t(x)]; }

    // Región cambiada desde la última llamada a tomar_region_cambiada().
    Rectangulo_px tomar_region_cambiada();
    // Cuántas veces se borró entera desde que existe: quien sigue una
    // corrida (tendencia, indicadores) ve así que empezó otra.
    std::uint64_t borrados() const { return borrados_; }

    // Desde ahora lleva además una trama fina (trama_fina.h) con cada
    // operación, para que la vista muestre la superficie ampliada y nítida;
    // lo ya dibujado pasa a ella ampliado. El guion sin pantalla no la pide.
    void llevar_trama_fina();
    // La trama fina, o nullptr si no la lleva.
    Trama_fina* trama_fina() { return fina_.get(); }
    const Trama_fina* trama_fina() const { return fina_.get(); }

    // Desde ahora no rasteriza: los puntos y las rectas solo se anuncian al
    // registro de dibujos (y a la trama fina, si la lleva) y los borrados
    // solo se cuentan; la trama queda como estaba. Para quien sabe que nadie
    // la va a leer (un guion sin "grafico" y sin vista): lo impreso y lo
    // simulado no dependen de ella.
    void dejar_de_rasterizar() { rasteriza_ = false; }
    bool rasteriza() const { return rasteriza_; }

    static constexpr std::uint32_t Primer_plano = Negro;

private:
    void dibujar_punto(float x, float y, std::uint32_t color);
    bool pintar(int px, int py, std::uint32_t color);  // true si el píxel cambió
    int a_pixel(float twips) const;

    const Registro_dibujos* registro_;
    double twips_por_pixel_;
    int ancho_px_, alto_px_;
    std::uint32_t fondo_;
    std::vector<std::uint32_t> pixeles_;
    Rectangulo_px cambiada_;

    // El eco de una recta y su recorrido en la trama (lo que cuesta, fuera
    // del camino de la rejilla intacta).
    void anunciar_recta(float a, float b, float c, float d) const;
    void trazar(float a, float b, float c, float d);
    // Rectas en primer plano que ningún trazo tocó desde que se dibujaron.
    Rectas_intactas intactas_;
    std::uint64_t borrados_ = 0;
    std::unique_ptr<Trama_fina> fina_;
    bool rasteriza_ = true;
};

}  // namespace comun
