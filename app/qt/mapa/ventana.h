// "Ver" > "Mapa de sintonía": el lazo, los dos parámetros con sus rangos, la
// prueba (escalones de consigna y de carga, tiempos) y el indicador, todo
// desde el descriptor de la ventana. Corre como barrido en un hilo propio
// (app/nucleo/barrido/mapa_sintonia.h): cada variante es un programa aparte, y la
// ventana viva solo se lee al empezar, en el hilo de la interfaz. Deja un
// procesador para la interfaz, y sus hilos corren con prioridad baja. Un clic en una celda escribe su par en los
// campos del controlador, como si se tecleara.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QWidget>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

#include "app/nucleo/barrido/motor.h"
#include "app/nucleo/barrido/mapa_sintonia.h"
#include "app/qt/menus/dialogos_archivo.h"
#include "app/qt/mapa/vista.h"
#include "comun/descriptor_ventana.h"
#include "comun/ventana.h"

namespace app::qt {

class Ventana_mapa : public QWidget {
    Q_OBJECT

public:
    // tecleado se llama tras escribir un par en los campos de viva.
    Ventana_mapa(const comun::Descriptor_ventana& d, comun::Ventana& viva,
                 std::function<void()> tecleado, QWidget* padre);
    ~Ventana_mapa() override;

    // La prueba tal como está en el formulario.
    Prueba_mapa prueba() const;
    // Corre el mapa en segundo plano; false (con el motivo a la vista) si la
    // prueba no se puede preparar o ya hay uno en curso.
    bool correr();
    void cancelar();
    bool corriendo() const { return hilo_.joinable(); }
    // Espera a que termine el barrido en curso y lo muestra (las pruebas).
    void esperar();

    Vista_mapa& vista() { return *vista_; }
    const Mapa_preparado* preparado() const { return hecho_ ? &preparado_ : nullptr; }
    const QString& mensaje() const { return mensaje_; }
    // Exporta a la ruta por su extensión (.png, .svg, .csv; .guion, la
    // plantilla para "simulador --barrido"); false con el motivo.
    bool exportar(const QString& ruta, QString& error) const;

    // Las piezas del formulario, con nombre de objeto para las pruebas.
    QComboBox* lazo;
    QComboBox* campo_x;
    QComboBox* campo_y;
    QLineEdit *desde_x, *hasta_x, *desde_y, *hasta_y;
    QSpinBox *n_x, *n_y;
    QCheckBox* con_consigna;
    QLineEdit* escalon_consigna;
    QCheckBox* con_carga;
    QLineEdit* escalon_carga;
    QSpinBox* previo;
    QSpinBox* duracion;
    QComboBox* indicador;
    QProgressBar* progreso;
    QPushButton* boton_correr;
    QPushButton* boton_cancelar;
    QPushButton *exportar_png, *exportar_svg, *exportar_csv, *exportar_guion;
    QLabel* bajo_el_raton;
    QLabel* estado;

    Dialogos_archivo dialogos = Dialogos_del_escritorio();

protected:
    void closeEvent(QCloseEvent* evento) override;

private:
    void elegir_lazo();
    void vigilar();
    void terminar();
    void mostrar_senalada(std::optional<figuras::Celda> celda);
    void escribir_par(figuras::Celda celda);
    void pedir_exportar(const QString& sufijo, const QString& filtro);
    void avisar(const QString& texto);
    QString texto_de_celda(figuras::Celda celda) const;

    const comun::Descriptor_ventana& descriptor_;
    comun::Ventana& viva_;
    std::function<void()> tecleado_;
    Vista_mapa* vista_;
    QTimer vigia_;

    // El barrido en curso o el último: la prueba, su plantilla y resultados.
    Prueba_mapa prueba_;
    Mapa_preparado preparado_;
    Avance_barrido avance_;
    Resultados_barrido resultados_;
    std::atomic<bool> listo_{false};
    std::thread hilo_;
    bool hecho_ = false;  // hay un mapa terminado en preparado_ y resultados_
    std::vector<double> valores_;
    // El mapa anterior mientras corre uno nuevo: vuelve si se cancela.
    struct Anterior {
        Prueba_mapa prueba;
        Mapa_preparado preparado;
        Resultados_barrido resultados;
        std::vector<double> valores;
        bool hecho = false;
    } anterior_;
    QString mensaje_;
};

}  // namespace app::qt
