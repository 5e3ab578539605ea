// Paso del tanque: un segundo simulado por cada tic de Timer2. Sortea el
// caudal de entrada, calcula la presión de fondo y el caudal de salida con la
// posición que la válvula dejó en el tic anterior, integra el balance de
// nivel, mide el nivel con ruido y deriva, llama al controlador y a la
// válvula y añade tres puntos al gráfico.
//
// Sorteos de cada tic, en este orden: 12 para el caudal de entrada, 1 para el
// ruido, 1 para la deriva y a lo sumo 1 dentro del controlador.
#include <cmath>

#include "comun/matematica.h"
#include "comun/numeros.h"
#include "nivel/presion_fondo.h"
#include "nivel/ventana_nivel.h"

namespace nivel {

void Ventana_nivel::Paso_tanque() {
    e_.Tiempo_simulado = e_.Tiempo_simulado + e_.Paso_integracion;
    Comprobar_fin_de_corrida();
    tiempo_.escribir(e_.Tiempo_simulado);

    // Caudal de entrada: media más ruido gaussiano por la desviación, m3/s.
    const double sigma = sigma_flujo_.numero();
    const double ruido = generador_.Ruido_gaussiano();
    const double media = flujo_entrada_promedio_.numero();
    e_.Caudal_entrada = media + ruido * sigma;
    e_.Caudal_entrada = comun::Redondear(e_.Caudal_entrada, 2);
    flujo_entrada_.escribir(e_.Caudal_entrada);

    // Presión de fondo en kgf/cm2, con el nivel del comienzo del tic.
    const double presion = Presion_fondo(e_.Nivel_real, densidad_.numero());
    presion_fondo_.escribir(presion);

    Calcular_caudal_salida(presion);

    // Balance de nivel, Euler explícito: (entrada - salida) · Δt / capacitancia.
    e_.Nivel_real = e_.Nivel_real + ((e_.Caudal_entrada - e_.Caudal_salida) *
                                     e_.Paso_integracion) / capacitancia_.numero();

    // El transmisor: sombra del tanque y nivel en % de la altura.
    const double nivel_medido = Medir_nivel();
    sombra_.fijar_alto((1.0 - nivel_medido / altura_tanque_.numero()) * 2445.0);
    pv_controlador_.escribir(100.0 * (nivel_medido / altura_tanque_.numero()));
    elevacion_liquido_.fijar_texto(pv_controlador_.texto());

    Controlador();
    Dinamica_de_valvula();

    Dibujar_tendencia();
}

void Ventana_nivel::Comprobar_fin_de_corrida() {
    // El tic que pasa el límite se completa igual; después, cada RUN sin
    // RESET da exactamente un tic más.
    if (e_.Tiempo_simulado > e_.Tiempo_limite) Pausar();
}

void Ventana_nivel::Calcular_caudal_salida(double presion) {
    const double densidad = densidad_.numero();
    const double posicion = posicion_real_valvula_.numero();  // %, del tic anterior
    const double cv = cv_valvula_.numero();
    const double raiz = Raiz_presion(presion, densidad);
    if (opcion_lineal_.activa()) e_.Caudal_salida = (posicion / 100.0) * cv * raiz;
    // Igual porcentaje con rangeabilidad 50: el 2 % del caudal pleno con la
    // válvula cerrada, todo al 100 %.
    if (opcion_igual_porcentaje_.activa())
        e_.Caudal_salida = cv * raiz * comun::Pow(50.0, posicion / 100.0 - 1.0);
    e_.Caudal_salida = comun::Redondear(e_.Caudal_salida, 2);
    flujo_salida_.escribir(e_.Caudal_salida);
}

double Ventana_nivel::Medir_nivel() {
    // Ruido uniforme de ancho total Ruido_nivel % de la altura.
    const double altura = altura_tanque_.numero();
    const double u1 = generador_.Aleatorio();
    double medido = e_.Nivel_real + ((ruido_nivel_.numero() / 100.0) * altura) * (u1 - 0.5);
    // Deriva: un factor nuevo en cada tic, no un valor que se acumula.
    const double u2 = generador_.Aleatorio();
    medido = medido * (((deriva_nivel_.numero() / 100.0) * altura_tanque_.numero()) *
                           (u2 - 0.5) +
                       1.0);
    // El transmisor no mide fuera de su escala: de 0 a la altura del tanque.
    if (medido < 0.0) medido = 0.0;
    if (medido > altura_tanque_.numero()) medido = altura_tanque_.numero();
    return medido;
}

void Ventana_nivel::Dibujar_tendencia() {
    // x: la corrida entera a lo ancho (8500 twips); y: 100 % arriba, 0 % abajo
    // (1957 twips). Lo que cae fuera del gráfico no se ve.
    const double x = e_.Tiempo_simulado * (8500.0 / e_.Tiempo_limite);
    const auto alto = [](double valor) { return (valor - 100.0) * (-1957.0 / 100.0); };
    grafico_.punto(x, alto(pv_controlador_.numero()));
    grafico_.punto(x, alto(posicion_real_valvula_.numero()), comun::Rojo);
    grafico_.punto(x, alto(consigna_.numero()), comun::Azul);
}

}  // namespace nivel
