// Las acciones del menú "Archivo" sobre el programa: preguntan el archivo con
// los diálogos y llaman al núcleo, que hace el trabajo (práctica, CSV, PNG).
#pragma once

#include <QWidget>

#include "app/nucleo/programa/programa.h"
#include "app/interfaz/menus/dialogos_archivo.h"
#include "app/interfaz/menus/archivo.h"

namespace app::interfaz {

// Abre la práctica de ruta; si no vale, lo avisa con el motivo y no cambia
// nada. true si se abrió.
bool Abrir_practica_de(Programa& programa, const QString& ruta, QWidget* padre,
                       const Dialogos_archivo& dialogos);

// Atiende la acción elegida en el menú de esa ventana (Salir no es de aquí);
// true si se abrió una práctica, para que la interfaz se ponga al día.
bool Atender_archivo(Programa& programa, const comun::Descriptor_ventana& ventana,
                     Accion_archivo accion, QWidget* padre, const Dialogos_archivo& dialogos);

}  // namespace app::interfaz
