// El módulo "simulador": los mismos guiones, ventanas y cuentas que el
// programa, con los mismos dígitos. Ver docs/python.md.
#include <pybind11/pybind11.h>

#include "app/version.h"
#include "python/enlaces.h"
#include "python/errores.h"
#include "python/resultados.h"

// Fills in the simulador module when Python imports it: documentation and version first, then the
// exceptions, then one call per topic. The order is part of the contract, since pybind11 can name
// a class properly in a signature only once that class is registered.
PYBIND11_MODULE(simulador, m) {
    m.doc() =
        "Simulador de lazos de control: las ventanas de nivel y de pH corriendo sobre un reloj "
        "virtual, con los mismos dígitos que el programa y que simulador --guion. "
        "correr_guion(texto) corre un guion entero; Programa() es un programa recién arrancado "
        "que se maneja llamada a llamada, con sus corridas archivadas, sus informes y el "
        "asistente de sintonía en cada ventana; barrido corre muchas variantes de un guion a "
        "la vez; identificar y sintonizar ajustan un modelo a una prueba escalón propia y dan "
        "los parámetros del controlador. Ver " SIMULADOR_DOCUMENTOS "/python.md.";
    m.attr("__version__") = app::Version_programa;
    // Goes before the bindings because the exception classes behind ErrorGuion and Rechazo are
    // null pointers until this call creates them.
    modulo::Registrar_errores(m);
    modulo::Enlazar_resultados(m);
    modulo::Enlazar_guion(m);
    modulo::Enlazar_descriptor(m);
    modulo::Enlazar_programa(m);
    modulo::Enlazar_sintonia(m);
    modulo::Enlazar_corridas(m);
    modulo::Enlazar_asistente(m);
    modulo::Enlazar_barrido(m);
    modulo::Enlazar_nombres_viejos(m);
}
