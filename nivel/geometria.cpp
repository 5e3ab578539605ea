// Geometría del tanque cilíndrico: volumen y capacitancia (volumen por metro
// de altura). El paso del tanque toma la capacitancia del texto de su campo,
// así que un cambio de medidas actúa en el nivel tras el siguiente tic de
// Timer1 o la siguiente inicialización.
#include "comun/numeros.h"
#include "nivel/ventana_nivel.h"

namespace nivel {

void Ventana_nivel::Calcular_geometria() {
    // π tomado como 3.1416. La capacitancia sale del volumen sin redondear.
    e_.Volumen_tanque = e_.Altura * ((e_.Diametro * e_.Diametro * 3.1416) / 4.0);
    e_.Capacitancia_tanque = e_.Volumen_tanque / e_.Altura;
    e_.Volumen_tanque = comun::Redondear(e_.Volumen_tanque, 2);
    e_.Capacitancia_tanque = comun::Redondear(e_.Capacitancia_tanque, 2);
    volumen_.escribir(e_.Volumen_tanque);
    capacitancia_.escribir(e_.Capacitancia_tanque);
}

void Ventana_nivel::Refrescar_geometria() {
    e_.Diametro = diametro_tanque_.numero();
    e_.Altura = altura_tanque_.numero();
    Calcular_geometria();
}

}  // namespace nivel
