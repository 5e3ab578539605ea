// Los ajustes que recuerda el programa de escritorio (QSettings: carpetas de
// los diálogos, paneles mostrados) van, mientras viva este objeto, a una
// carpeta temporal propia que se borra al final: las pruebas y las
// mediciones no leen ni tocan la configuración del usuario.
#pragma once

#include <QSettings>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>

namespace prueba {

class Ajustes_aislados {
public:
    Ajustes_aislados() {
        // Lo que use QStandardPaths también queda fuera de la carpeta del usuario.
        QStandardPaths::setTestModeEnabled(true);
        for (QSettings::Format formato : {QSettings::NativeFormat, QSettings::IniFormat})
            for (QSettings::Scope alcance : {QSettings::UserScope, QSettings::SystemScope})
                QSettings::setPath(formato, alcance, carpeta_.path());
    }
    Ajustes_aislados(const Ajustes_aislados&) = delete;
    Ajustes_aislados& operator=(const Ajustes_aislados&) = delete;

    const QString carpeta() const { return carpeta_.path(); }

private:
    QTemporaryDir carpeta_;
};

}  // namespace prueba
