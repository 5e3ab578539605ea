// El programa de escritorio: una Ventana_principal por cada ventana cargada
// del Programa (las de su registro), el planificador de sus temporizadores y
// la puesta al día de las vistas a lo sumo unas 60 veces por segundo, solo
// cuando hubo tics o eventos (con todo en pausa el programa duerme).
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>
#include <vector>

#include <memory>

#include "app/nucleo/programa/anotador.h"
#include "app/nucleo/programa/programa.h"
#include "app/qt/escritorio/atajos_primero.h"
#include "app/qt/menus/dialogos_archivo.h"
#include "app/qt/menus/archivo.h"
#include "app/qt/menus/practicas.h"
#include "app/qt/escritorio/planificador.h"
#include "app/qt/escritorio/refresco.h"
#include "app/qt/escritorio/ventana_principal.h"
#include "app/qt/analisis/vista.h"

namespace app::qt {

class Escritorio : public QObject {
    Q_OBJECT

public:
    // Abre (maximizada) cada ventana ya cargada del programa y atiende las que
    // se carguen después. No arranca el planificador: eso lo hace arrancar().
    explicit Escritorio(Programa& programa, Planificador::Fuente_tiempo fuente = {});
    ~Escritorio() override;

    // Planificador y puesta al día en marcha.
    void arrancar();

    // La ventana de escritorio de esa ventana del programa, o nullptr.
    Ventana_principal* ventana(const comun::Descriptor_ventana& d);
    // Su vista "Análisis de corridas" (oculta hasta que se pide), o nullptr
    // si la ventana no está abierta.
    Vista_analisis* analisis(const comun::Descriptor_ventana& d);
    Planificador& planificador() { return planificador_; }
    const Refresco& refresco() const { return refresco_; }

    // Elección del menú: carga la ventana si hace falta, la activa en el
    // programa (su Activate corre si antes estaba activa otra) y la trae al frente.
    void ir_a(const comun::Descriptor_ventana& d);
    // Pone al día todas las vistas con el modelo.
    void poner_al_dia();

    // Se llama al cerrarse la última ventana; por omisión termina el bucle de eventos.
    std::function<void()> al_terminar;
    // Diálogos del menú "Archivo" (los del escritorio; las pruebas ponen otros).
    Dialogos_archivo dialogos = Dialogos_del_escritorio();
    // Carpeta de "Archivo > Prácticas de ejemplo" (la del programa; las
    // pruebas ponen otra). El menú la lee cada vez que se abre.
    QString carpeta_practicas = Carpeta_practicas_del_programa();

    // Intervalo mínimo entre dos puestas al día de las vistas (ms).
    static constexpr int Intervalo_refresco_ms = 16;

private:
    void abrir(const comun::Descriptor_ventana& d, comun::Ventana& modelo);
    void retirar(const comun::Descriptor_ventana& d);
    void cerrada_por_el_usuario(const comun::Descriptor_ventana& d);
    void archivo(const comun::Descriptor_ventana& d, Accion_archivo accion);
    // Una práctica abierta pudo cargar otra ventana y cambiar la activa.
    void tras_abrir_practica(const QString& instrucciones);
    void abrir_analisis(const comun::Descriptor_ventana& d);

    Programa& programa_;
    // Los atajos de los menús ganan a un campo con el foco, mientras haya escritorio.
    Atajos_primero atajos_;
    // Lo que el asistente de sintonía anota de cada lazo desde el arranque
    // (solo lee): la tendencia no tiene todas las PV y OP de los lazos.
    std::unique_ptr<Anotador_lazos> anotador_;
    Planificador planificador_;
    Refresco refresco_;
    // Una por ventana del registro, en su orden; nullptr si no está abierta.
    std::vector<Ventana_principal*> ventanas_;
    // La vista de análisis de cada una, hija de su ventana de escritorio.
    std::vector<Vista_analisis*> analisis_;
};

}  // namespace app::qt
