// Menú "Archivo" de la barra de menús de cada ventana del simulador: abrir y
// guardar una práctica, exportar la tendencia y el gráfico (como se ve o a
// escala 1:1), y salir.
#pragma once

#include <QMenuBar>
#include <functional>

namespace app::qt {

enum class Accion_archivo {
    Abrir_practica,
    Guardar_practica,
    Exportar_tendencia,
    Guardar_grafico,           // como se ve en pantalla
    Guardar_grafico_original,  // la trama de la ventana a escala 1:1
    Salir,
};

// Agrega el menú a la barra; elegir una entrada llama a elegir con su acción.
// Devuelve el menú, para sumarle entradas (las prácticas de ejemplo).
QMenu* Agregar_menu_archivo(QMenuBar& barra, std::function<void(Accion_archivo)> elegir);

}  // namespace app::qt
