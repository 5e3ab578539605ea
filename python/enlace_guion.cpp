// simulador.correr_guion(texto): un guion entero sobre un programa recién
// arrancado, como "simulador --guion -" con el mismo texto en la entrada.
#include <sstream>
#include <string>

#include "app/nucleo/guion/guion.h"
#include "python/enlaces.h"
#include "python/textos.h"
#include "python/vigia_teclado.h"

namespace py = pybind11;

namespace modulo {
namespace {

// Lo que el ejecutor escribe en sus dos salidas y su código de salida.
struct Resultado_guion {
    // Kept as raw bytes and decoded when a property is read, so the str and bytes properties of
    // one result come from the same data.
    std::string salida;
    std::string errores;
    int codigo = 0;
};

// Runs the whole script on private C++ data: the text is copied in, both outputs collect in string
// streams, and they become strings once the run has ended. Nothing in the part without the GIL
// touches a Python object.
Resultado_guion Correr_guion(const Bytes_de_python& texto) {
    const std::string guion = texto.copia();  // un bytearray podría cambiar sin el GIL
    Resultado_guion r;
    std::ostringstream salida, errores;
    Vigia_teclado vigia;
    {
        // The inner block ends the release before levantar_si_hubo, which may raise a Python
        // exception and so needs the GIL back.
        py::gil_scoped_release sin_gil;
        r.codigo = app::Ejecutar_guion_como_entrada(guion, salida, errores, &vigia, &vigia.cancelar());
    }
    // Comes before the outputs are copied: if it throws, the caller gets the exception and no
    // partial result.
    vigia.levantar_si_hubo();
    r.salida = salida.str();
    r.errores = errores.str();
    return r;
}

}  // namespace

void Enlazar_guion(py::module_& m) {
    // No constructor is bound, so Python code gets these objects from correr_guion and cannot
    // build one itself. The class is registered before that function so the generated signature
    // can name it.
    py::class_<Resultado_guion>(m, "ResultadoGuion",
                                "Lo que deja un guion: salida, errores y código de salida.")
        .def_property_readonly(
            "salida", [](const Resultado_guion& r) { return Str_de(r.salida); },
            "La salida estándar del ejecutor (str; los bytes que no son UTF-8 llegan como "
            "sustitutos de surrogateescape).")
        .def_property_readonly(
            "errores", [](const Resultado_guion& r) { return Str_de(r.errores); },
            "La salida de errores: vacía, o la línea \"guion:N: motivo\".")
        .def_property_readonly(
            "salida_bytes", [](const Resultado_guion& r) { return Bytes_de(r.salida); },
            "La salida estándar, byte a byte.")
        .def_property_readonly(
            "errores_bytes", [](const Resultado_guion& r) { return Bytes_de(r.errores); },
            "La salida de errores, byte a byte.")
        .def_readonly("codigo", &Resultado_guion::codigo,
                      "0 si corrieron todas las líneas, 2 ante una línea mala.")
        .def("__repr__", [](const Resultado_guion& r) {
            // Sizes are in bytes, not characters: an output of just "ñ" in UTF-8 counts as 2.
            return "<simulador.ResultadoGuion codigo=" + std::to_string(r.codigo) + ", " +
                   std::to_string(r.salida.size()) + " bytes de salida" +
                   (r.errores.empty() ? std::string() : ", errores") + ">";
        });

    m.def("correr_guion", &Correr_guion, py::arg("texto"),
          "Corre el guion (str o bytes) sobre un programa recién arrancado, como "
          "simulador --guion - con el mismo texto en la entrada estándar: la misma salida, "
          "los mismos errores y el mismo código, byte a byte. Las rutas de exportar y grafico "
          "parten de la carpeta actual del proceso. Suelta el GIL mientras corre.");
}

}  // namespace modulo
