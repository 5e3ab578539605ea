// Conversión de los lugares del modelo (twips) a píxeles lógicos de Qt. Es la
// única conversión de la interfaz. A escala 1 son 15 twips por píxel; cuando
// la ventana escala su diagrama, los twips por píxel son 15 ÷ escala. El
// escalado de pantallas densas lo hace Qt aparte (píxeles lógicos).
#pragma once

#include <QRect>

namespace app::qt {

// Twips por píxel lógico.
inline constexpr double Twips_por_pixel = 15.0;

// Píxeles lógicos de una coordenada en twips, al entero más cercano; acotado
// a ±1 000 000 px para que una coordenada absurda no desborde un int.
int A_pixeles(double twips);

// Rectángulo en píxeles de un lugar en twips (izquierda, arriba, ancho, alto).
// Se convierten los bordes y no el tamaño, para que dos controles contiguos
// en twips sigan contiguos en píxeles. Un tamaño negativo queda en 0.
QRect Rectangulo_pixeles(double x, double y, double ancho, double alto);

// Lo mismo con otros twips por píxel (15 ÷ escala).
int A_pixeles(double twips, double twips_por_pixel);
QRect Rectangulo_pixeles(double x, double y, double ancho, double alto, double twips_por_pixel);

// Grosor en píxeles de un trazo de un píxel a escala 1 (bordes, líneas).
int Grosor_trazo(double twips_por_pixel);

}  // namespace app::qt
