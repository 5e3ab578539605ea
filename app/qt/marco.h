// Marco con título que agrupa controles. El título va sobre la línea de
// arriba, a media altura de la letra, para que los controles colocados a
// 200 twips del borde superior (13 px) queden dentro del recuadro.
#pragma once

#include <QGroupBox>

namespace app::interfaz {

class Marco : public QGroupBox {
    Q_OBJECT

public:
    Marco(const QString& titulo, QWidget* padre);

protected:
    void paintEvent(QPaintEvent* evento) override;
};

}  // namespace app::interfaz
