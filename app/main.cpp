// Punto de entrada de los dos ejecutables. La línea de órdenes elige: un modo
// sin pantalla (--guion, --barrido; ver ordenes/modos.cpp), el uso o la versión, o, sin opciones,
// las ventanas. El mismo archivo da simulador, sin Qt, que para las ventanas
// cede el proceso a simulador-escritorio (SIMULADOR_LANZADOR), y
// simulador-escritorio, con la interfaz. Construido sin interfaz
// (SIMULADOR_SIN_GUI) solo corre los modos sin pantalla.
#include "app/ordenes/linea_de_ordenes.h"
#include "app/nucleo/archivos/codigos_salida.h"
#include "app/nucleo/archivos/salida_verificada.h"
#include "app/ordenes/pantalla.h"
#if defined(SIMULADOR_LANZADOR)
#include "app/ordenes/lanzador.h"
#elif !defined(SIMULADOR_SIN_GUI)
#include "app/qt/escritorio/interfaz.h"
#endif

int main(int argc, char** argv) {
    app::Reservar_descriptores_estandar();
    const auto modos = app::Modos_programa();
    const app::Pedido pedido = app::Leer_linea_de_ordenes(argc, argv, modos);
    switch (pedido.que) {
        case app::Pedido::Que::Modo: return pedido.modo->correr(pedido.invocacion);
        case app::Pedido::Que::Escritorio: break;
        default: return app::Responder(pedido, modos);
    }
#if defined(SIMULADOR_SIN_GUI)
    app::Pedido sin_interfaz;
    sin_interfaz.que = app::Pedido::Que::Error;
    sin_interfaz.error = "este programa se construyó sin interfaz gráfica; use --guion";
    return app::Responder(sin_interfaz, modos);
#else
    // Sin pantalla no se carga Qt: se dice en una línea y se termina.
    if (!app::Hay_pantalla()) return app::Avisar_sin_pantalla();
#if defined(SIMULADOR_LANZADOR)
    return app::Lanzar_escritorio(argv);
#else
    return app::Ejecutar_escritorio(argc, argv);
#endif
#endif
}
