// Lo que el menú "Archivo" pregunta y avisa al usuario: qué archivo abrir,
// dónde guardar y qué salió mal. Los de siempre son los diálogos del
// escritorio; las pruebas ponen los suyos.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>

namespace app::interfaz {

struct Dialogos_archivo {
    // Archivo a abrir; vacío si el usuario cancela.
    std::function<QString(QWidget* padre, const QString& titulo, const QString& filtro)> abrir;
    // Archivo donde guardar, con sufijo por omisión (sin punto); vacío si cancela.
    std::function<QString(QWidget* padre, const QString& titulo, const QString& filtro,
                          const QString& sugerido, const QString& sufijo)>
        guardar;
    // Aviso de un error.
    std::function<void(QWidget* padre, const QString& titulo, const QString& texto)> avisar;
};

// Los diálogos nativos del escritorio, con sus textos en español; cada uno
// recuerda entre sesiones la última carpeta que usó (carpetas_recordadas.h,
// con la clave que sale de su título).
Dialogos_archivo Dialogos_del_escritorio();

}  // namespace app::interfaz
