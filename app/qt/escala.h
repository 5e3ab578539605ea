// Conversión de los lugares del modelo (twips) a píxeles lógicos de Qt. Es la
// única conversión de la interfaz: si un día se escala la ventana, se cambia
// aquí. El escalado de pantallas densas lo hace Qt aparte (píxeles lógicos).
#pragma once

#include <QRect>

namespace app::interfaz {

// Twips por píxel lógico.
inline constexpr double Twips_por_pixel = 15.0;

// Píxeles lógicos de una coordenada en twips, al entero más cercano; acotado
// a ±1 000 000 px para que una coordenada absurda no desborde un int.
int A_pixeles(double twips);

// Rectángulo en píxeles de un lugar en twips (izquierda, arriba, ancho, alto).
// Se convierten los bordes y no el tamaño, para que dos controles contiguos
// en twips sigan contiguos en píxeles. Un tamaño negativo queda en 0.
QRect Rectangulo_pixeles(double x, double y, double ancho, double alto);

}  // namespace app::interfaz
