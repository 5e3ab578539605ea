// Las acciones del menú "Archivo" sobre el programa: preguntan el archivo con
// los diálogos y llaman al núcleo, que hace el trabajo (práctica, CSV, PNG).
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

#include "app/nucleo/programa/programa.h"
#include "app/qt/menus/dialogos_archivo.h"
#include "app/qt/menus/archivo.h"

namespace app::qt {

// Abre la práctica de ruta; si no vale, lo avisa con el motivo y no cambia
// nada. true si se abrió.
// Con instrucciones, deja ahí las de su cabecera.
bool Abrir_practica_de(Programa& programa, const QString& ruta, QWidget* padre,
                       const Dialogos_archivo& dialogos, QString* instrucciones = nullptr);

// Atiende la acción elegida en el menú de esa ventana (Salir no es de aquí);
// true si se abrió una práctica, para que la interfaz se ponga al día.
// en_pantalla da el gráfico tal como se ve (Guardar_grafico); sin ella, se
// guarda la trama 1:1.
bool Atender_archivo(Programa& programa, const comun::Descriptor_ventana& ventana,
                     Accion_archivo accion, QWidget* padre, const Dialogos_archivo& dialogos,
                     const std::function<QImage()>& en_pantalla = {},
                     QString* instrucciones = nullptr);

}  // namespace app::qt
