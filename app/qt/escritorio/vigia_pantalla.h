// Mientras se crea QApplication: si Qt no puede abrir su plataforma (una
// pantalla que no responde, por ejemplo), termina con un error fatal en
// inglés y aborta. El vigía lo cambia por la línea en español de
// Avisar_sin_pantalla y el código Codigo_sin_pantalla. Los demás mensajes de
// Qt de ese momento se guardan y, si el arranque sigue, salen después como
// habrían salido.
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <vector>

namespace app::qt {

class Vigia_pantalla {
public:
    Vigia_pantalla();
    ~Vigia_pantalla();
    Vigia_pantalla(const Vigia_pantalla&) = delete;
    Vigia_pantalla& operator=(const Vigia_pantalla&) = delete;

private:
    struct Mensaje {
        QtMsgType tipo;
        QByteArray categoria;
        QString texto;
    };
    static void al_mensaje(QtMsgType tipo, const QMessageLogContext& contexto,
                           const QString& texto);

    QtMessageHandler anterior_ = nullptr;
    std::vector<Mensaje> guardados_;
};

}  // namespace app::qt
