// Ventana de escritorio de una ventana del modelo: barra de menús arriba y,
// debajo, el área cliente con los controles, escalada para llenar la ventana
// (o en su tamaño original); los lugares en twips se miden desde el área
// cliente, no desde la barra. A un lado, los paneles "Indicadores del lazo" y
// "Asistente de sintonía".
#pragma once

#include <QMainWindow>
#include <functional>

#include "app/nucleo/indicadores/lazo.h"
#include "app/plantas/registro.h"
#include "app/qt/controles/area_cliente.h"
#include "app/qt/escritorio/lienzo.h"
#include "app/qt/menus/archivo.h"
#include "app/qt/paneles/asistente.h"
#include "app/qt/paneles/indicadores.h"
#include "app/qt/paneles/practica.h"
#include "app/qt/mapa/ventana.h"
#include "comun/descriptor_ventana.h"
#include "comun/ventana.h"

namespace app::qt {

class Ventana_principal : public QMainWindow {
    Q_OBJECT

public:
    struct Avisos {
        std::function<void()> activada;   // pasó a ser la ventana activa de Qt
        std::function<void()> cerrada;    // el usuario la cerró
        std::function<void(const comun::Descriptor_ventana&)> ir_a;  // elección del menú "Ventana"
        std::function<void(Accion_archivo)> archivo;  // elección del menú "Archivo"
        // "Archivo > Prácticas de ejemplo": dónde están y abrir una.
        std::function<QString()> carpeta_practicas;
        std::function<void(const QString& ruta)> abrir_practica;
        std::function<void()> analisis;               // "Ver > Análisis de corridas"
    };

    // El modelo es la ventana que describe propia; el menú "Ventana" lista
    // las del registro. El asistente (nuevo, sin padre) pasa a ser de la ventana.
    Ventana_principal(comun::Ventana& modelo, const Registro_ventanas& registro,
                      const comun::Descriptor_ventana& propia, Avisos avisos,
                      Panel_asistente* asistente);

    // El área cliente, o nullptr una vez soltado el modelo.
    Area_cliente* area() { return area_; }
    // Lo que la escala (nullptr una vez soltado el modelo) y el panel.
    Lienzo* lienzo() { return lienzo_; }
    Panel_indicadores* panel_indicadores() { return panel_; }
    Panel_asistente* panel_asistente() { return asistente_; }
    Panel_practica* panel_practica() { return practica_; }
    // "Ver" > "Mapa de sintonía": la abre (la crea la primera vez) y la
    // devuelve; nullptr una vez soltado el modelo o sin lazos en el descriptor.
    Ventana_mapa* abrir_mapa();
    Ventana_mapa* mapa() { return mapa_; }
    // Los indicadores del lazo de su ventana, para el panel.
    void fijar_indicadores(const Indicadores_lazo* indicadores);
    void poner_al_dia();
    // El gráfico de la ventana (el control que nombra su descriptor) tal como
    // se ve ahora: al tamaño de la pantalla, en píxeles del dispositivo.
    // Nula si no tiene gráfico o ya soltó el modelo.
    QImage imagen_grafico();

    // Abre maximizada. Sin gestor de ventanas, showMaximized deja el tamaño
    // sugerido: por eso además ocupa la geometría disponible de la pantalla.
    void mostrar_maximizada();
    // Al frente y activa.
    void traer_al_frente();

    // El modelo se descarga: los widgets que lo muestran se van ya y la
    // ventana deja de avisar.
    void soltar_modelo();

protected:
    bool event(QEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

private:
    Area_cliente* area_;
    Lienzo* lienzo_;
    Panel_indicadores* panel_;
    Panel_practica* practica_;
    Panel_asistente* asistente_;
    comun::Ventana* modelo_;
    const comun::Descriptor_ventana& propia_;
    Ventana_mapa* mapa_ = nullptr;
    Avisos avisos_;
};

}  // namespace app::qt
