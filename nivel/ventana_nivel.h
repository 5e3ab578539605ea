// Ventana_nivel: tanque vertical con su caudal de entrada aleatorio, el
// transmisor de nivel, el controlador y la válvula de salida.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "comun/aleatorio.h"
#include "comun/controles.h"
#include "comun/registro_dibujos.h"
#include "comun/reloj.h"
#include "comun/superficie.h"
#include "comun/ventana.h"
#include "nivel/estado_nivel.h"

namespace nivel {

class Ventana_nivel : public comun::Ventana {
public:
    // Crea los controles con sus textos por omisión y conecta botones y
    // temporizadores (Timer1 a 105 ms y Timer2 a 120 ms, contando ya).
    Ventana_nivel(comun::Reloj& reloj, comun::Generador& generador,
                  const comun::Registro_dibujos* registro);

    // Evento Activate: la misma inicialización que RESET.
    void Activar() override;
    // Todos los números del registro de estado, con su nombre.
    std::vector<comun::Valor_estado> valores_estado() const override;
    std::function<double()> lector_estado(std::string_view nombre) const override;
    // El registro de estado de otra ventana de esta clase, tal cual.
    bool copiar_estado_de(const comun::Ventana& otra) override;

    const Estado_nivel& estado() const { return e_; }

    // Controlador PID de nivel (%, tiempos en min): en manual la consigna sigue
    // a la medición; en automático escribe la salida en OP_controlador.
    void Controlador();
    // Un segundo de la válvula hacia el mando de OP_controlador (%), con
    // stiction, velocidad limitada y banda muerta; escribe Posicion_real_valvula.
    void Dinamica_de_valvula();

private:
    // Activate y RESET: tanque a media altura, geometría, textos y rejilla.
    void Inicializar();
    // Volumen (m3) y capacitancia (m3/m) desde Diametro y Altura, y sus textos.
    void Calcular_geometria();
    // Tic de Timer1: relee diámetro y altura (m) y rehace la geometría.
    void Refrescar_geometria();
    // RUN: los dos temporizadores al intervalo de Tiempo_simulacion (ms).
    void Marchar();
    // PAUSA: los dos temporizadores detenidos.
    void Pausar();
    // Tic de Timer2: un segundo simulado del tanque, controlador, válvula y gráfico.
    void Paso_tanque();
    // Cierra la corrida cuando el tiempo simulado pasa el límite (s).
    void Comprobar_fin_de_corrida();
    // Caudal de salida (m3/s) por la válvula con la característica elegida.
    void Calcular_caudal_salida(double presion);
    // Nivel medido (m) con ruido y deriva, acotado entre 0 y la altura.
    double Medir_nivel();
    // Los tres puntos del gráfico: nivel, posición de la válvula y consigna.
    void Dibujar_tendencia();
    // Rejilla del gráfico: línea del 50 % y los cuartos de la corrida.
    void Dibujar_rejilla();

    comun::Generador& generador_;
    Estado_nivel e_;

    // Controles de uso frecuente, buscados una sola vez.
    comun::Campo& diametro_tanque_;
    comun::Campo& altura_tanque_;
    comun::Campo& capacitancia_;
    comun::Campo& volumen_;
    comun::Campo& flujo_entrada_promedio_;
    comun::Campo& sigma_flujo_;
    comun::Campo& cv_valvula_;
    comun::Campo& banda_muerta_;
    comun::Campo& rozamiento_;
    comun::Campo& tiempo_de_reaccion_;
    comun::Campo& posicion_real_valvula_;
    comun::Opcion& opcion_lineal_;
    comun::Opcion& opcion_igual_porcentaje_;
    comun::Opcion& opcion_manual_;
    comun::Campo& ganancia_;
    comun::Campo& tiempo_integral_;
    comun::Campo& tiempo_derivativo_;
    comun::Campo& consigna_;
    comun::Campo& pv_controlador_;
    comun::Campo& op_controlador_;
    comun::Campo& densidad_;
    comun::Campo& flujo_entrada_;
    comun::Campo& ruido_nivel_;
    comun::Campo& deriva_nivel_;
    comun::Campo& presion_fondo_;
    comun::Campo& flujo_salida_;
    comun::Campo& elevacion_liquido_;
    comun::Campo& tiempo_;
    comun::Campo& tiempo_simulacion_;
    comun::Campo& limite_tiempo_;
    comun::Temporizador& temporizador_geometria_;
    comun::Temporizador& temporizador_tanque_;
    comun::Superficie& grafico_;
    comun::Figura& sombra_;
};

}  // namespace nivel
