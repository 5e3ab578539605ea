#include "app/qt/escritorio/ventana_principal.h"

#include <QCloseEvent>
#include <QEvent>
#include <QMenuBar>
#include <QPainter>
#include <cmath>
#include <QScreen>

#include "app/qt/controles/grafico.h"
#include "app/qt/menus/ayuda.h"
#include "app/qt/menus/mnemonicos.h"
#include "app/qt/menus/practicas.h"
#include "app/qt/menus/ventanas.h"
#include "app/qt/menus/ver.h"
#include "app/qt/paneles/recordados.h"

namespace app::qt {

Ventana_principal::Ventana_principal(comun::Ventana& modelo, const Registro_ventanas& registro,
                                     const comun::Descriptor_ventana& propia, Avisos avisos,
                                     Panel_asistente* asistente)
    : area_(new Area_cliente(modelo)),
      lienzo_(new Lienzo(*area_)),
      panel_(new Panel_indicadores(this)),
      practica_(new Panel_practica(this)),
      asistente_(asistente),
      modelo_(&modelo),
      propia_(propia),
      avisos_(std::move(avisos)) {
    asistente_->setParent(this);
    setWindowTitle(QString::fromUtf8(modelo.titulo().data(), qsizetype(modelo.titulo().size())));
    setObjectName(QString::fromUtf8(modelo.nombre().data(), qsizetype(modelo.nombre().size())));
    QMenu* archivo = Agregar_menu_archivo(*menuBar(), [this](Accion_archivo accion) {
        if (avisos_.archivo) avisos_.archivo(accion);
    });
    Agregar_practicas_ejemplo(
        *archivo, [this] { return avisos_.carpeta_practicas ? avisos_.carpeta_practicas() : QString(); },
        [this](const QString& ruta) {
            if (avisos_.abrir_practica) avisos_.abrir_practica(ruta);
        });
    std::function<void()> mapa;
    if (!propia.lazos.empty()) mapa = [this] { abrir_mapa(); };
    Agregar_menu_ver(
        *menuBar(), panel_->toggleViewAction(), asistente_->toggleViewAction(),
        [this](bool original) {
            if (lienzo_ != nullptr) lienzo_->fijar_tamano_original(original);
        },
        [this] {
            if (avisos_.analisis) avisos_.analisis();
        },
        mapa);
    Agregar_menu_ventanas(*menuBar(), registro, propia, [this](const comun::Descriptor_ventana& d) {
        if (avisos_.ir_a) avisos_.ir_a(d);
    });
    Agregar_menu_ayuda(*menuBar(), *this, registro);
    Poner_mnemonicos(*menuBar());
    addDockWidget(Qt::RightDockWidgetArea, panel_);
    panel_->hide();  // a pedido, desde el menú "Ver"
    addDockWidget(Qt::RightDockWidgetArea, practica_);
    practica_->hide();  // al abrir una práctica que trae instrucciones
    addDockWidget(Qt::LeftDockWidgetArea, asistente_);
    asistente_->hide();
    panel_->fijar_escala(area_->escala());
    setCentralWidget(lienzo_);
    Recordar_paneles(*this);  // como los dejó el usuario la última vez
}

void Ventana_principal::fijar_indicadores(const Indicadores_lazo* indicadores) {
    panel_->fijar_indicadores(indicadores);
}

Ventana_mapa* Ventana_principal::abrir_mapa() {
    if (modelo_ == nullptr || propia_.lazos.empty()) return nullptr;
    if (mapa_ == nullptr)
        // Tras escribir un par, la vista muestra los campos nuevos enseguida.
        mapa_ = new Ventana_mapa(propia_, *modelo_, [this] { poner_al_dia(); }, this);
    mapa_->show();
    mapa_->raise();
    mapa_->activateWindow();
    return mapa_;
}

void Ventana_principal::poner_al_dia() {
    if (area_ != nullptr) {
        area_->poner_al_dia();
        panel_->fijar_escala(area_->escala());
    }
    panel_->poner_al_dia();
    asistente_->poner_al_dia();
}

QImage Ventana_principal::imagen_grafico() {
    if (area_ == nullptr || propia_.grafico.empty()) return {};
    auto* grafico = area_->findChild<Grafico*>(
        QString::fromUtf8(propia_.grafico.data(), qsizetype(propia_.grafico.size())));
    if (grafico == nullptr) return {};
    grafico->poner_al_dia();  // con lo último que se dibujó, aunque no se haya pintado aún
    // El widget recorta la imagen de respaldo (que puede pasarlo en un píxel
    // por redondeo) y pinta de fondo lo que ella no cubre: el PNG es ese
    // rectángulo, en píxeles de la pantalla, uno a uno.
    const double p = grafico->devicePixelRatioF();
    const QSize visible(int(std::lround(grafico->width() * p)), int(std::lround(grafico->height() * p)));
    QImage imagen(visible, QImage::Format_RGB32);
    imagen.fill(grafico->fondo());
    QImage respaldo = grafico->imagen();
    respaldo.setDevicePixelRatio(1.0);
    QPainter(&imagen).drawImage(QPoint(0, 0), respaldo);
    return imagen;
}

void Ventana_principal::mostrar_maximizada() {
    if (QScreen* pantalla = screen()) setGeometry(pantalla->availableGeometry());
    showMaximized();
}

void Ventana_principal::traer_al_frente() {
    if (isMinimized()) showMaximized();
    else if (!isVisible()) mostrar_maximizada();
    raise();
    activateWindow();
}

void Ventana_principal::soltar_modelo() {
    avisos_ = {};
    panel_->fijar_indicadores(nullptr);
    asistente_->soltar();
    // El mapa lee y escribe el modelo: se va con él (su barrido se cancela).
    modelo_ = nullptr;
    delete mapa_;
    mapa_ = nullptr;
    if (area_ == nullptr) return;
    // Oculta ya (no recibe más entradas ni se pinta) y se borra al volver al
    // bucle de eventos, o antes con la ventana: el aviso puede llegar desde
    // dentro de un manejador de uno de sus widgets.
    QWidget* lienzo = takeCentralWidget();  // con el área dentro
    area_ = nullptr;
    lienzo_ = nullptr;
    lienzo->hide();
    lienzo->setParent(this);
    lienzo->deleteLater();
}

bool Ventana_principal::event(QEvent* evento) {
    // Se avisa cada activación de esta ventana; el programa corre Activate
    // solo si antes estaba activa otra de sus ventanas, así que volver de un
    // diálogo, de un menú o de otra aplicación no corre nada.
    if (evento->type() == QEvent::WindowActivate && avisos_.activada) avisos_.activada();
    return QMainWindow::event(evento);
}

void Ventana_principal::closeEvent(QCloseEvent* evento) {
    evento->accept();
    if (avisos_.cerrada) {
        auto cerrada = avisos_.cerrada;  // el aviso suelta el modelo y borra los avisos
        cerrada();
    }
}

}  // namespace app::qt
