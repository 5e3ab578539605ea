/*
 * Takes over Qt's message handler for the lifetime of one object, queueing what is not fatal until
 * the destructor replays it.
 */
#include "app/qt/escritorio/vigia_pantalla.h"

#include <unistd.h>

#include "app/ordenes/pantalla.h"

namespace app::qt {
namespace {

// Qt's handler is a plain function with no user data, so al_mensaje reaches the object through
// this pointer.
Vigia_pantalla* vigente = nullptr;

}  // namespace

Vigia_pantalla::Vigia_pantalla() {
    vigente = this;
    anterior_ = qInstallMessageHandler(&Vigia_pantalla::al_mensaje);
}

Vigia_pantalla::~Vigia_pantalla() {
    // Restored before the replay; otherwise al_mensaje would receive those messages and append to
    // the vector being walked.
    qInstallMessageHandler(anterior_);
    vigente = nullptr;
    for (const Mensaje& m : guardados_) {
        const QMessageLogContext contexto(nullptr, 0, nullptr, m.categoria.constData());
        qt_message_output(m.tipo, contexto, m.texto);
    }
}

void Vigia_pantalla::al_mensaje(QtMsgType tipo, const QMessageLogContext& contexto,
                                const QString& texto) {
    if (tipo == QtFatalMsg) {
        // Qt abortaría al volver de aquí: se termina antes, con el aviso propio.
        ::_exit(Avisar_sin_pantalla());
    }
    if (vigente != nullptr)
        vigente->guardados_.push_back({tipo, QByteArray(contexto.category), texto});
}

}  // namespace app::qt
