// Ventana_pH: pileta de neutralización con el analizador de pH, la
// cascada pH-caudal y la válvula de neutralizante.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "comun/aleatorio.h"
#include "comun/controles.h"
#include "comun/paso_valvula.h"
#include "comun/registro_dibujos.h"
#include "comun/reloj.h"
#include "comun/superficie.h"
#include "comun/ventana.h"
#include "ph/estado_ph.h"

namespace ph {

// Las dos maneras de empezar una corrida: al activarse la ventana y con RESET.
enum class Forma_inicio { Activacion, Reset };

// Corte de los grados de disociación a 4 decimales en la preparación de la pileta.
enum class Corte { Sin_cortar, Hacia_abajo, Hacia_cero };

class Ventana_pH : public comun::Ventana {
public:
    // Crea los controles con sus textos por omisión y conecta botones y
    // temporizadores (Timer1 a 240 ms y Timer2 a 720 ms, contando ya).
    Ventana_pH(comun::Reloj& reloj, comun::Generador& generador,
               const comun::Registro_dibujos* registro);

    // Evento Activate: inicialización de la corrida en su forma de activación.
    void Activar() override;
    // Todos los números del registro de estado, con su nombre.
    std::vector<comun::Valor_estado> valores_estado() const override;
    std::function<double()> lector_estado(std::string_view nombre) const override;
    // El registro de estado de otra ventana de esta clase, tal cual.
    bool copiar_estado_de(const comun::Ventana& otra) override;

    const Estado_pH& estado() const { return e_; }
    Estado_pH& estado() { return e_; }

    // Analizador de pH: lectura con ruido y deriva (2 sorteos), en pH con 2
    // decimales y en % del rango; se renueva en la primera mitad de cada ciclo.
    void Analizador();
    // Controlador maestro de pH (%, tiempos en min): en automático fija la
    // consigna de caudal del esclavo (l/s); en manual sigue a la planta.
    void Control_pH();
    // Controlador esclavo de caudal (%, tiempos en min): escribe el mando de la
    // válvula y fija el modo del maestro según el suyo.
    void Control_flujo();
    // Un paso de 1 s del balance de carga de la pileta (mol/l) y su pH.
    void Paso_pileta();
    // Rejilla y los cuatro puntos del tic en el gráfico (twips).
    void Actualizar_grafico();

private:
    // Activate y RESET: valvula, caudales, pileta y memorias de los controladores.
    void Inicializar(Forma_inicio forma);
    // Tiempo de residencia (s): volumen (l) / suma de los caudales mostrados (l/s).
    void Calcular_residencia();
    // Lee volumen, caudal y química; grados de disociación y cargas de entrada (mol/l).
    void Preparar_pileta(Corte corte);
    // Muestra los grados de disociación y el tiempo de residencia (s).
    void Mostrar_pileta();
    // Tic de Timer1: un segundo de pileta, analizador, controladores y gráfico.
    void Tic_proceso();
    // Tic de Timer2: válvula, mediciones de caudal (4 sorteos) y pileta.
    void Tic_valvula();
    // Los números de la válvula en el registro, para el paso común de válvula.
    comun::Memoria_valvula Registro_valvula();
    // Variante del paso de válvula y de las mediciones (5 sorteos) al iniciar.
    void Variante_activacion(Forma_inicio forma);
    // Escribe la posición (%) y la copia en OP_FCV, de donde sale la apertura.
    void Mostrar_posicion();
    // Caudal de neutralizante (l/s) según la apertura y la característica.
    void Aplicar_caracteristica(bool base_e);
    // Medición con ruido y deriva en % (dos sorteos, ruido primero), l/s.
    double Con_ruido_y_deriva(double caudal, const comun::Campo& ruido,
                              const comun::Campo& deriva);
    // Mide el caudal ácido (l/s, dos sorteos) y lo escribe; a 3 decimales si se pide.
    void Medir_afluente(bool redondear);
    // Mide el caudal de neutralizante (l/s, dos sorteos) y lo escribe; a 3
    // decimales si se pide.
    void Medir_neutralizante(bool redondear);
    // RUN: los dos temporizadores al intervalo de Text2 (ms).
    void Marchar();
    // PAUSA: los dos temporizadores detenidos.
    void Pausar();

    comun::Generador& generador_;
    Estado_pH e_;

    // Controles, buscados una sola vez.
    comun::Campo& pv_flujo_afluente_;
    comun::Campo& concentracion_afluente_;
    comun::Campo& ka_afluente_;
    comun::Campo& relacion_afluente_;
    comun::Campo& pv_flujo_neutralizante_;
    comun::Campo& concentracion_neutralizante_;
    comun::Campo& kb_neutralizante_;
    comun::Campo& relacion_neutralizante_;
    comun::Campo& op_fcv_;
    comun::Campo& disociacion_afluente_;
    comun::Campo& disociacion_neutralizante_;
    comun::Campo& tiempo_residencia_;
    comun::Campo& volumen_piscina_;
    comun::Campo& ph_proceso_;
    comun::Campo& tiempo_corrida_;
    comun::Campo& ph_analisis_;
    comun::Campo& pv_salida_analizador_;
    comun::Campo& minimo_ph_;
    comun::Campo& maximo_ph_;
    comun::Campo& tiempo_muestreo_;
    comun::Campo& tiempo_analisis_;
    comun::Campo& ruido_analizador_;
    comun::Campo& deriva_analizador_;
    comun::Campo& ganancia_maestro_;
    comun::Campo& ti_maestro_;
    comun::Campo& td_maestro_;
    comun::Campo& sp_ph_;
    comun::Campo& pv_maestro_;
    comun::Campo& op_maestro_;
    comun::Opcion& opcion_manual_maestro_;
    comun::Opcion& opcion_automatico_maestro_;
    comun::Campo& ganancia_esclavo_;
    comun::Campo& ti_esclavo_;
    comun::Campo& td_esclavo_;
    comun::Campo& sp_flujo_;
    comun::Campo& op_esclavo_;
    comun::Opcion& opcion_manual_esclavo_;
    comun::Opcion& opcion_automatico_esclavo_;
    comun::Opcion& opcion_cascada_esclavo_;
    comun::Campo& minimo_flujo_;
    comun::Campo& maximo_flujo_;
    comun::Campo& ruido_neutralizante_;
    comun::Campo& deriva_neutralizante_;
    comun::Opcion& opcion_igual_porcentaje_;
    comun::Opcion& opcion_lineal_;
    comun::Campo& banda_muerta_;
    comun::Campo& rozamiento_;
    comun::Campo& tiempo_reaccion_;
    comun::Campo& posicion_real_valvula_;
    comun::Campo& flujo_medio_afluente_;
    comun::Campo& deriva_afluente_;
    comun::Campo& ruido_afluente_;
    comun::Campo& ms_por_tic_;
    comun::Temporizador& temporizador_proceso_;
    comun::Temporizador& temporizador_valvula_;
    comun::Superficie& grafico_;
};

}  // namespace ph
