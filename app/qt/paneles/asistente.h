// Panel acoplable "Asistente de sintonía": guía al estudiante, paso a paso,
// por la lección de sintonía de un lazo de su ventana. Una prueba escalón en
// manual (guiada, o un escalón hecho a mano marcado en la tendencia), el
// modelo de primer orden con tiempo muerto ajustado a ella con su curva
// sobre los datos, las reglas de sintonía convertidas a los campos del lazo,
// la verificación de cada una por simulación sobre copias del estado de la
// ventana y, con un clic, la elegida tecleada en los campos. Cada paso dice
// qué hacer, por qué y qué significan los números.
//
// Solo la prueba escalón y "Aplicar" teclean en la ventana, como el usuario;
// identificar lee la tendencia y la verificación corre sobre copias, en un
// hilo propio (asistente/verificacion_de_fondo.h), con su avance y un botón Cancelar,
// mientras las ventanas vivas siguen a su ritmo.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <memory>
#include <optional>
#include <vector>

#include "app/nucleo/programa/anotador.h"
#include "app/nucleo/asistente/candidatos.h"
#include "app/nucleo/asistente/datos.h"
#include "app/nucleo/asistente/escalon.h"
#include "app/nucleo/asistente/identificacion.h"
#include "app/nucleo/asistente/verificacion.h"
#include "app/nucleo/programa/programa.h"
#include "app/nucleo/asistente/verificacion_de_fondo.h"
#include "app/nucleo/asistente/probar.h"
#include "app/sintonia/robustez.h"
#include "app/qt/paneles/curva_modelo.h"
#include "app/qt/paneles/respuestas_candidatas.h"
#include "comun/descriptor_ventana.h"

namespace app::qt {

class Panel_asistente : public QDockWidget {
    Q_OBJECT

public:
    // El programa, el descriptor y el anotador deben vivir más que el panel
    // (o hasta soltar()).
    Panel_asistente(Programa& programa, const comun::Descriptor_ventana& d,
                    const Anotador_lazos* anotador, QWidget* padre = nullptr);

    // Con la vista: el avance de la prueba escalón y la comparación en vivo.
    void poner_al_dia();
    // La ventana se descarga: el panel olvida lo que tenía de ella.
    void soltar();

    // Los pasos, para las pruebas de la interfaz y para un guion de la lección.
    void dar_escalon();
    void identificar();
    // Lanza la verificación en su hilo y vuelve enseguida; el resultado se
    // muestra cuando el temporizador del panel la ve lista.
    void verificar();
    bool verificando() const { return fondo_ != nullptr; }
    // Cancela la que corre: no se propone ni se aplica nada.
    void cancelar_verificacion();
    void aplicar_verificada();
    void guardar_para_comparar();
    // Marca el escalón hecho a mano en el instante t de la curva (un clic en
    // ella): el mayor salto de la salida a unos píxeles de t, con su tamaño;
    // sin salto cerca, la muestra más cercana y el tamaño queda por escribir.
    void marcar_en(double t);

    // Cambia K, τ y θ del modelo por los dados (lo que hace «Usar este
    // modelo»): las candidatas y su robustez se calculan otra vez con él, y
    // la verificación anterior se descarta.
    void usar_modelo(double K, double tau, double theta);
    // «Probar esta sintonía»: la prueba con la candidata de esa fila, cada
    // escenario archivado como corrida de la ventana (asistente/probar.h); sus
    // números, o ninguno si no se pudo, con el motivo en el panel.
    std::vector<std::uint64_t> probar_fila(int fila);
    // Si el modelo en uso no es el que dio el ajuste.
    bool modelo_a_mano() const;

    const std::optional<Identificacion_lazo>& identificacion() const { return identificacion_; }
    const std::optional<Verificacion>& verificacion() const { return verificacion_; }

private:
    const comun::Lazo_control* lazo() const;
    void lazo_elegido();
    void mostrar_modelo();
    void mostrar_curva(const Datos_lazo& datos, std::vector<double> modelo, double escalon,
                       double fin_tiempo_muerto);
    void mostrar_candidatos();
    // MG, MF y Ms de una fila sobre el modelo; Ms > 2 en rojo y con aviso.
    void mostrar_robustez(int fila, const std::optional<sintonia::Robustez>& r);
    void ajustar_alto_tabla();
    void aplicar(const Candidato& c);
    void vigilar_verificacion();
    void mostrar_verificacion();
    // Cancela y espera la que corre, sin mostrar nada (otro lazo, otro modelo).
    void descartar_verificacion();
    std::vector<Valor_indicador> indicadores_ahora() const;

    Programa* programa_;
    const comun::Descriptor_ventana& descriptor_;
    const Anotador_lazos* anotador_;

    Prueba_escalon prueba_;
    std::optional<Identificacion_lazo> identificacion_;
    sintonia::Modelo_fopdt ajustado_;  // el que dio el ajuste, para saber si se editó
    std::optional<sintonia::Incertidumbre> incertidumbre_ajuste_;  // la suya, para volver a él
    std::vector<Candidato> candidatos_;
    std::optional<Verificacion> verificacion_;
    std::unique_ptr<Verificacion_de_fondo> fondo_;
    QTimer vigia_;
    std::vector<Valor_indicador> guardados_;
    std::vector<double> guardados_valores_;
    // Lo que muestra la curva: sus tiempos y la salida, para marcar con un clic.
    std::vector<double> curva_t_, curva_op_;

    QComboBox* lazo_;
    QDoubleSpinBox* tamano_;
    QDoubleSpinBox* tope_;
    QPushButton* boton_escalon_;
    QProgressBar* progreso_;
    QLabel* estado_escalon_;
    QDoubleSpinBox* desde_;
    QDoubleSpinBox* hasta_;
    QCheckBox* marcado_;
    QDoubleSpinBox* marca_instante_;
    QDoubleSpinBox* marca_tamano_;
    QLabel* modelo_;
    QLabel* advertencia_;
    Curva_modelo* curva_;
    QDoubleSpinBox* mano_K_;
    QDoubleSpinBox* mano_tau_;
    QDoubleSpinBox* mano_theta_;
    QPushButton* boton_modelo_;
    QPushButton* boton_probar_;
    Respuestas_candidatas* respuestas_;
    QLabel* probado_;
    QDoubleSpinBox* lambda_;
    QTableWidget* tabla_;
    QDoubleSpinBox* consigna_;
    QDoubleSpinBox* carga_;
    QPushButton* boton_verificar_;
    QPushButton* boton_cancelar_;
    QProgressBar* progreso_verificacion_;
    QLabel* conclusion_;
    QPushButton* boton_aplicar_;
    QPushButton* boton_aplicar_fila_;
    QLabel* aplicado_;
    QLabel* comparacion_;
};

}  // namespace app::qt
