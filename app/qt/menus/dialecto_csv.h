// Qué dialecto de CSV (app/nucleo/tendencia/dialecto_csv.h) propone el diálogo de
// guardar: el último que eligió el usuario, recordado entre sesiones con
// QSettings (clave "csv/dialecto"); la primera vez, el que corresponde a su
// idioma: el de planilla (punto y coma, coma decimal) si su idioma escribe
// los decimales con coma (español de España o de Argentina, por ejemplo), el
// de siempre si los escribe con punto (español de México, inglés).
#pragma once

#include <QLocale>
#include <QString>
#include <optional>

#include "app/nucleo/tendencia/dialecto_csv.h"
#include "app/qt/menus/dialogos_archivo.h"

namespace app::qt {

// El que corresponde a ese idioma.
Dialecto_csv Dialecto_del_idioma(const QLocale& idioma);
// El recordado, o nada si el usuario todavía no eligió ninguno.
std::optional<Dialecto_csv> Dialecto_recordado();
void Recordar_dialecto(Dialecto_csv dialecto);
// El recordado o, si no hay, el del idioma del usuario (QLocale()).
Dialecto_csv Dialecto_propuesto();

// El filtro del diálogo de cada dialecto, los dos con *.csv.
QString Filtro_dialecto(Dialecto_csv dialecto);

// Pregunta dónde guardar un CSV y en qué dialecto, proponiendo el de
// Dialecto_propuesto, y recuerda el elegido; ruta vacía si el usuario cancela.
// Sin dialogos.guardar_csv, pregunta con dialogos.guardar y el de siempre.
Eleccion_csv Preguntar_csv(const Dialogos_archivo& dialogos, QWidget* padre, const QString& titulo,
                           const QString& sugerido);

}  // namespace app::qt
