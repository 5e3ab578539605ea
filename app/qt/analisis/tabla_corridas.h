// La tabla de la vista de análisis: las corridas que muestra el gráfico,
// una por columna en el mismo orden, lado a lado, con cuándo corrieron, cómo
// se cerraron, sus indicadores del lazo, la sintonía de cada lazo (Kc, Ti,
// Td y consigna), los demás campos de entrada que cambian de una corrida a
// otra y la opción elegida en cada grupo. Un valor que cambió durante la
// corrida se ve como "al empezar → al terminar".
#pragma once

#include <QTableWidget>
#include <span>

#include "app/nucleo/corridas/corrida.h"

namespace app::qt {

class Tabla_corridas : public QTableWidget {
    Q_OBJECT

public:
    explicit Tabla_corridas(QWidget* padre = nullptr);
    // Rehace la tabla con esas corridas, todas de una misma ventana.
    void mostrar(std::span<const Corrida* const> corridas);
    // El texto de la celda de la fila con ese título en la columna c, o
    // vacío si no hay tal fila.
    QString valor(const QString& fila, int c) const;
};

}  // namespace app::qt
