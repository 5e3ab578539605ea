// Caja de texto de varias líneas unida a un comun::Campo. El modelo separa
// las líneas con "\r\n"; el widget, con "\n".
#pragma once

#include <QPlainTextEdit>
#include <cstdint>

#include "app/qt/controles/actualizable.h"
#include "comun/controles.h"

namespace app::qt {

class Campo_multilinea : public QPlainTextEdit, public Actualizable {
    Q_OBJECT

public:
    Campo_multilinea(comun::Campo& campo, QWidget* padre);
    void poner_al_dia() override;

    // Texto del modelo como lo muestra el widget, y a la inversa.
    static QString A_widget(const std::string& texto_modelo);
    static std::string A_modelo(const QString& texto_widget);

private:
    void mostrar(const QString& texto);

    comun::Campo& campo_;
    std::uint64_t version_mostrada_;
    bool escribiendo_ = false;  // el cambio de texto viene del modelo, no del usuario
};

}  // namespace app::qt
