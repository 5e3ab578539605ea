// Panel acoplable "Indicadores del lazo": los indicadores de la corrida en
// curso de una ventana (integrales del error, recorrido e inversiones de la
// válvula), con su unidad. Se pone al día con la vista, a lo sumo unas 60
// veces por segundo, no con cada tic; oculto no hace nada.
#pragma once

#include <QDockWidget>
#include <QLabel>
#include <QString>
#include <vector>

#include "app/nucleo/indicadores/lazo.h"

namespace app::qt {

class Panel_indicadores : public QDockWidget {
    Q_OBJECT

public:
    explicit Panel_indicadores(QWidget* padre = nullptr);

    // Los indicadores que muestra (los de su ventana), o nullptr al soltarla.
    void fijar_indicadores(const Indicadores_lazo* indicadores);
    void poner_al_dia();
    // Letra acorde con la escala del diagrama (píxeles por píxel de 15
    // twips), sin pasar de una vez y media la de escala 1.
    void fijar_escala(double escala);

    // Texto de un valor: seis cifras significativas, con Texto_numero; "—"
    // sin valor (NaN) y "∞" el infinito.
    static QString Texto_valor(double valor);

private:
    void construir_filas();
    void fijar_ancho_valores();

    const Indicadores_lazo* indicadores_ = nullptr;
    double escala_ = 0.0;
    QWidget* contenido_;
    std::vector<QLabel*> valores_;  // uno por indicador, en el orden de la lista
};

}  // namespace app::qt
