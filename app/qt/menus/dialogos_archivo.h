// Lo que el menú "Archivo" pregunta y avisa al usuario: qué archivo abrir,
// dónde guardar y qué salió mal. Los de siempre son los diálogos del
// escritorio; las pruebas ponen los suyos.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>

#include "app/nucleo/tendencia/dialecto_csv.h"

namespace app::qt {

// Dónde guardar un CSV y en qué dialecto; ruta vacía si el usuario cancela.
struct Eleccion_csv {
    QString ruta;
    Dialecto_csv dialecto = Dialecto_csv::Coma;
};

struct Dialogos_archivo {
    // Archivo a abrir; vacío si el usuario cancela.
    std::function<QString(QWidget* padre, const QString& titulo, const QString& filtro)> abrir;
    // Archivo donde guardar, con sufijo por omisión (sin punto); vacío si cancela.
    std::function<QString(QWidget* padre, const QString& titulo, const QString& filtro,
                          const QString& sugerido, const QString& sufijo)>
        guardar;
    // Archivo CSV donde guardar, ofreciendo los dos dialectos con el propuesto
    // ya elegido (menus/dialecto_csv.h); sin él, guardar con el de siempre.
    std::function<Eleccion_csv(QWidget* padre, const QString& titulo, const QString& sugerido,
                               Dialecto_csv propuesto)>
        guardar_csv;
    // Aviso de un error.
    std::function<void(QWidget* padre, const QString& titulo, const QString& texto)> avisar;
};

// El sufijo (sin punto) del primer patrón de un filtro de diálogo:
// "Dibujo SVG (*.svg)" da "svg"; vacío si no tiene ninguno.
QString Sufijo_de_filtro(const QString& filtro);

// Los diálogos nativos del escritorio, con sus textos en español; cada uno
// recuerda entre sesiones la última carpeta que usó (menus/carpetas_recordadas.h,
// con la clave que sale de su título).
Dialogos_archivo Dialogos_del_escritorio();

}  // namespace app::qt
