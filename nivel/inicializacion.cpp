// Inicialización de Ventana_nivel: corre al activarse la ventana y con RESET.
// Deja el tanque a media altura y el tiempo en 0; no toca la válvula, la
// salida del controlador ni los temporizadores, que siguen donde estaban.
#include "comun/numeros.h"
#include "nivel/presion_fondo.h"
#include "nivel/ventana_nivel.h"

namespace nivel {

void Ventana_nivel::Inicializar() {
    grafico_.borrar();

    // Tanque a media altura; la sombra tapa la mitad vacía de la columna
    // (2445 twips es el alto de la columna de líquido).
    e_.Nivel_real = altura_tanque_.numero() * (50.0 / 100.0);
    sombra_.fijar_alto((1.0 - e_.Nivel_real / altura_tanque_.numero()) * 2445.0);

    e_.Diametro = diametro_tanque_.numero();
    e_.Altura = altura_tanque_.numero();
    Calcular_geometria();

    e_.Tiempo_simulado = 0.0;
    tiempo_.escribir(0.0);
    e_.Paso_integracion = 1.0;
    e_.Tiempo_limite = limite_tiempo_.numero();

    // Nivel en % de la altura, sin redondear, en los dos campos que lo muestran.
    pv_controlador_.escribir(100.0 * e_.Nivel_real / altura_tanque_.numero());
    elevacion_liquido_.fijar_texto(pv_controlador_.texto());

    const double presion = Presion_fondo(e_.Nivel_real, densidad_.numero());
    presion_fondo_.escribir(presion);

    // Caudal de salida con la característica lineal aplicada a la salida del
    // controlador, sea cual sea la elegida: el paso del tanque lo recalcula
    // desde la posición de la válvula antes de usarlo.
    e_.Caudal_salida = op_controlador_.numero() / 100.0 * cv_valvula_.numero() *
                       Raiz_presion(presion, densidad_.numero());
    e_.Caudal_salida = comun::Redondear(e_.Caudal_salida, 2);
    flujo_salida_.escribir(e_.Caudal_salida);

    e_.Error_anterior_nivel = 0.0;
    e_.Integral_nivel = 0.0;

    Dibujar_rejilla();
}

void Ventana_nivel::Dibujar_rejilla() {
    // Un punto por twip: líneas continuas en el color de primer plano. La
    // horizontal es el 50 % (978.5 = 1957 / 2); las verticales, los cuartos
    // de la corrida (8500 / 4).
    for (e_.Contador_grafico = 0.0; e_.Contador_grafico <= 8500.0;
         e_.Contador_grafico = e_.Contador_grafico + 1.0)
        grafico_.punto(e_.Contador_grafico, 978.5);
    for (e_.Contador_grafico = 0.0; e_.Contador_grafico <= 1957.0;
         e_.Contador_grafico = e_.Contador_grafico + 1.0) {
        grafico_.punto(2125.0, e_.Contador_grafico);
        grafico_.punto(4250.0, e_.Contador_grafico);
        grafico_.punto(6375.0, e_.Contador_grafico);
    }
}

}  // namespace nivel
