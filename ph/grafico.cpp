// Gráfico de tendencia: toda la corrida (30000 s) en el ancho de la
// superficie, con una división cada 263 twips (899 s, los 15 minutos de la
// leyenda). Cada tic redibuja la rejilla y agrega un punto a cada una de las
// cuatro trazas; la superficie conserva los puntos de los tics anteriores.
#include "comun/declaracion.h"
#include "ph/ventana_ph.h"

namespace ph {

void Ventana_pH::Actualizar_grafico() {
    for (int x = 263; x <= 8775; x += 263) grafico_.recta(x, 0.0, x, 1215.0);
    grafico_.recta(0.0, 606.0, 8775.0, 606.0);  // mitad de la escala

    const double X = 8775.0 * e_.Tiempo_simulado / e_.Tiempo_limite;

    // Las dos trazas de pH en el rango del analizador; y = 0 es el tope.
    double ymax = maximo_ph_.numero();
    double ymin = minimo_ph_.numero();
    grafico_.punto(X, (ymax - e_.pH_efluente) * (1215.0 / (ymax - ymin)), comun::Rojo);

    // Las de caudal, de 0 al máximo del rango: el mínimo no interviene.
    double fmax = maximo_flujo_.numero();
    grafico_.punto(X, (fmax - e_.Flujo_neutralizante) * (1215.0 / fmax), comun::Azul);

    ymax = maximo_ph_.numero();
    ymin = minimo_ph_.numero();
    grafico_.punto(X, (1215.0 / (ymax - ymin)) * (ymax - sp_ph_.numero()), comun::Negro);

    fmax = maximo_flujo_.numero();
    grafico_.punto(X, (fmax - sp_flujo_.numero()) * (1215.0 / fmax), comun::Violeta);
}

}  // namespace ph
