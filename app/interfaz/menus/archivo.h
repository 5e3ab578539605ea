// Menú "Archivo" de la barra de menús de cada ventana del simulador: abrir y
// guardar una práctica, exportar la tendencia y el gráfico, y salir.
#pragma once

#include <QMenuBar>
#include <functional>

namespace app::interfaz {

enum class Accion_archivo {
    Abrir_practica,
    Guardar_practica,
    Exportar_tendencia,
    Guardar_grafico,
    Salir,
};

// Agrega el menú a la barra; elegir una entrada llama a elegir con su acción.
// Devuelve el menú, para sumarle entradas (las prácticas de ejemplo).
QMenu* Agregar_menu_archivo(QMenuBar& barra, std::function<void(Accion_archivo)> elegir);

}  // namespace app::interfaz
