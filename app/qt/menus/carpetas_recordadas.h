// La última carpeta de cada diálogo de archivos, recordada entre sesiones con
// QSettings (clave "carpetas/NOMBRE"). Cualquier diálogo la usa: pide la
// carpeta antes de abrirse y la recuerda con el archivo que eligió el usuario.
#pragma once

#include <QString>

namespace app::qt {

// Nombre de clave de un diálogo a partir de su título: minúsculas, sin
// tildes y con "_" en lugar de lo que no es letra o cifra ("Guardar gráfico
// (PNG)" da "guardar_grafico_png"). Así cada diálogo recuerda su carpeta sin
// declarar nada.
QString Clave_de_dialogo(const QString& titulo);

// La carpeta recordada del diálogo; si no hay ninguna o ya no existe, la
// última que usó cualquier diálogo y, si tampoco, la carpeta de trabajo del
// programa.
QString Carpeta_recordada(const QString& clave);

// Recuerda la carpeta del archivo elegido (vacío: nada que recordar).
void Recordar_carpeta(const QString& clave, const QString& archivo_elegido);

}  // namespace app::qt
