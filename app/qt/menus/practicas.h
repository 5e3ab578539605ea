// Submenú "Archivo > Prácticas de ejemplo": las prácticas que trae el
// programa (app/nucleo/practicas/ejemplos.h), cada una con su título; elegir
// una la abre como "Abrir práctica…" abriría ese archivo.
#pragma once

#include <QMenu>
#include <QString>
#include <functional>

namespace app::qt {

// La carpeta de las prácticas de ejemplo de este programa (junto al
// ejecutable en el árbol de construcción, o la instalada), o vacía.
QString Carpeta_practicas_del_programa();

// Agrega el submenú a archivo, detrás de su primera entrada ("Abrir
// práctica…"). Se llena cada vez que se abre, con las prácticas de la
// carpeta que da carpeta(); elegir una llama a abrir con su ruta.
QMenu* Agregar_practicas_ejemplo(QMenu& archivo, std::function<QString()> carpeta,
                                 std::function<void(const QString&)> abrir);

// Deja en submenu una entrada por práctica de la carpeta, o una sola
// desactivada si no hay ninguna.
void Llenar_practicas_ejemplo(QMenu& submenu, const QString& carpeta,
                              const std::function<void(const QString&)>& abrir);

}  // namespace app::qt
