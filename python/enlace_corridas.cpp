// El archivo de corridas de una ventana desde Python: Ventana.corridas(), lo
// mismo que la orden "corridas" con cada corrida entera (su tendencia como
// arrays de numpy, sus indicadores, sus entradas y opciones), y
// Ventana.informe(), la figura de la orden "informe". Los dos solo leen.
#include <pybind11/numpy.h>
#include <pybind11/stl.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/nucleo/corridas/archivo.h"
#include "app/nucleo/corridas/corrida.h"
#include "python/conversiones.h"
#include "python/enlaces.h"
#include "python/errores.h"
#include "python/objetos.h"
#include "python/resultados.h"
#include "python/textos.h"

namespace py = pybind11;

namespace modulo {
namespace {

// La tendencia de la corrida como la de Ventana.tendencia(): una columna de
// numpy por cabecera del CSV.
py::dict Tendencia_de(const app::Corrida& c) {
    py::dict columnas;
    for (std::size_t k = 0; k < c.columnas(); ++k) {
        const std::span<const double> datos = c.columna(k);
        py::array_t<double> columna(static_cast<py::ssize_t>(datos.size()));
        std::copy(datos.begin(), datos.end(), columna.mutable_data());
        columnas[Str_de(c.cabecera(k))] = std::move(columna);
    }
    return columnas;
}

// Una corrida como simulador.Corrida. desde y hasta son los de la orden (los de la
// en curso, del archivo: NaN si todavía no tiene filas).
py::object Corrida_de(const app::Corrida& c, double desde, double hasta) {
    py::dict d;
    d["numero"] = c.numero();
    d["desde"] = desde;
    d["hasta"] = hasta;
    d["como"] = Str_de(c.como());
    d["tendencia"] = Tendencia_de(c);
    py::dict indicadores;
    for (const app::Valor_indicador& v : c.indicadores()) indicadores[Str_de(v.nombre)] = v.valor;
    d["indicadores"] = indicadores;
    py::dict entradas;
    for (const app::Entrada_corrida& e : c.entradas())
        entradas[Str_de(e.nombre)] = py::make_tuple(Str_de(e.al_empezar), Str_de(e.al_terminar));
    d["entradas"] = entradas;
    py::dict opciones;
    for (const app::Opcion_corrida& o : c.opciones())
        opciones[Str_de(o.grupo)] = py::make_tuple(Str_de(o.al_empezar), Str_de(o.al_terminar));
    d["opciones"] = opciones;
    return Resultado("Corrida", d);
}

py::list Corridas(Sesion& s, const Descriptor& descriptor) {
    const app::Archivo_corridas& archivo = s.programa().archivo(descriptor);
    py::list lista;
    for (const app::Corrida& c : archivo.corridas()) lista.append(Corrida_de(c, c.desde_s(), c.hasta_s()));
    if (archivo.hay_en_curso()) {
        app::Corrida en_curso;
        archivo.copiar_en_curso(en_curso);
        lista.append(Corrida_de(en_curso, archivo.desde_en_curso_s(), archivo.hasta_en_curso_s()));
    }
    return lista;
}

}  // namespace

void Enlazar_corridas(py::module_& m) {
    auto ventana = py::reinterpret_borrow<py::class_<Ventana_py>>(m.attr("Ventana"));
    using V = Ventana_py;
    ventana
        .def(
            "corridas",
            [](const V& v) {
                Cerrojo c(*v.sesion);
                return Objeto_py<Tipo_corridas>{Corridas(*v.sesion, *v.descriptor)};
            },
            "Como la orden corridas: una por corrida de la ventana, las archivadas de la más "
            "vieja a la más nueva y al final la en curso. Cada una es una simulador.Corrida: numero, desde y "
            "hasta (s de la planta; NaN la en curso sin filas), como (\"reset\", \"cls\", "
            "\"activacion\", \"cierre\", \"en_curso\"), tendencia (como tendencia(): un array "
            "por columna del CSV), indicadores (nombre → float, al cerrarse), entradas (campo → "
            "(al empezar, al terminar)) y opciones (marco → (al empezar, al terminar)).")
        .def(
            "informe",
            [](const V& v, const Ruta_py& ruta, const Enteros_py& numeros, bool desde_su_comienzo) {
                Exigir_nombre_aceptable(ruta);
                std::vector<std::uint64_t> corridas;
                for (const Entero_py& n : numeros.valores)
                    corridas.push_back(std::uint64_t(n.entre("el número de corrida", 0, INT64_MAX)));
                Cerrojo c(*v.sesion);
                py::gil_scoped_release sin_gil;
                v.sesion->informe(*v.descriptor, ruta.bytes, corridas, desde_su_comienzo);
            },
            py::arg("ruta"), py::arg("corridas") = py::tuple(),
            py::arg("desde_su_comienzo") = false,
            "Como informe \"RUTA\" [desde_su_comienzo] N…: la figura de análisis de la corrida "
            "en curso con las archivadas de esos números superpuestas, como PNG, SVG o PDF según "
            "la extensión, por el mismo dibujante que la vista de análisis; con "
            "desde_su_comienzo=True, cada corrida con su tiempo contado desde su primera fila. "
            "ValueError si un número no es de una archivada o la extensión no es de figura; "
            "OSError si no se puede escribir.");
}

}  // namespace modulo
