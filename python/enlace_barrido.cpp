// simulador.barrido(plantilla, parametros, hilos=None, salida=None,
// dialecto="coma"): las variantes de una plantilla, cada una como
// "simulador --guion" sola, repartidas entre hilos por el mismo motor que
// "simulador --barrido" (app/nucleo/barrido/motor.h), y lo que imprimió cada una
// como una fila; con salida, además, la tabla CSV de -o en el dialecto de -d.
#include <pybind11/stl.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/nucleo/archivos/escritor_seguro.h"
#include "app/nucleo/barrido/motor.h"
#include "app/nucleo/barrido/parametros.h"
#include "app/nucleo/barrido/plantilla.h"
#include "app/nucleo/barrido/resultados.h"
#include "comun/texto_decimal.h"
#include "python/conversiones.h"
#include "python/enlaces.h"
#include "python/errores.h"
#include "python/textos.h"

namespace py = pybind11;

namespace modulo {
namespace {

// Los valores de un parámetro: un texto con la forma de la línea de órdenes
// ("DESDE:HASTA:N" o "V1,V2,..."), o una secuencia de textos o números.
app::Parametro_barrido Parametro(const std::string& nombre, py::handle valores) {
    app::Parametro_barrido parametro;
    std::string error;
    if (PyUnicode_Check(valores.ptr()) || PyBytes_Check(valores.ptr())) {
        const std::string argumento = nombre + "=" + Bytes_de_python(valores, "los valores").copia();
        if (!app::Leer_parametro_barrido(argumento, parametro, error)) throw Error_valor(error);
        return parametro;
    }
    if (!app::Es_nombre_parametro(nombre))
        throw Error_valor("nombre de parámetro no válido: " + nombre +
                          " (letras sin acento, cifras y '_', sin empezar por cifra)");
    parametro.nombre = nombre;
    for (py::handle valor : py::iter(valores)) {
        std::string texto = Tecleable_de(valor);
        if (!app::Valor_de_lista_aceptable(nombre, texto, error)) throw Error_valor(error);
        parametro.valores.push_back(std::move(texto));
    }
    if (parametro.valores.empty()) throw Error_valor("el parámetro " + app::Con_llaves(nombre) + " no tiene valores");
    return parametro;
}

// Un número escrito entero en el texto, sin nada más, o nada.
std::optional<double> Numero_de(const std::string& texto) {
    double x = 0.0;
    const char* fin = texto.data() + texto.size();
    const comun::Decimal_leido r = comun::Leer_decimal(texto.data(), fin, x);
    if (r.estado == comun::Lectura_decimal::bien && r.fin == fin) return x;
    return std::nullopt;
}

// Cada parámetro es una columna de números (float) si todos sus valores son
// números, y de textos si alguno no lo es: una columna no mezcla tipos.
std::vector<bool> Parametros_numericos(const app::Plantilla_barrido& plantilla) {
    std::vector<bool> numericos;
    for (const app::Parametro_barrido& p : plantilla.parametros()) {
        bool todos = true;
        for (const std::string& valor : p.valores) todos = todos && Numero_de(valor).has_value();
        numericos.push_back(todos);
    }
    return numericos;
}

// Un valor impreso en Python: el texto de un campo (impreso entre comillas)
// como str; True y False de una opción como bool; los números (estado e
// indicadores, impresos con 17 cifras: exactos; intervalos y alturas) como float.
py::object Valor_python(const std::string& impreso) {
    if (!impreso.empty() && impreso.front() == '"') return Str_de(app::Texto_de_valor(impreso));
    if (impreso == "True") return py::bool_(true);
    if (impreso == "False") return py::bool_(false);
    if (const std::optional<double> x = Numero_de(impreso)) return py::float_(*x);
    return Str_de(impreso);
}

py::list Filas(const app::Plantilla_barrido& plantilla,
               const std::vector<app::Resultado_variante>& resultados) {
    // Las columnas como en el CSV: "Nombre" la primera vez que una variante lo
    // imprime, "Nombre#2" la segunda...
    const std::vector<std::string> columnas = app::Tabular(resultados).columnas;
    const std::vector<bool> numericos = Parametros_numericos(plantilla);
    py::list filas;
    for (std::size_t v = 0; v < resultados.size(); ++v) {
        const app::Resultado_variante& r = resultados[v];
        py::dict fila;
        const std::vector<std::string> textos = plantilla.textos(v);
        for (std::size_t k = 0; k < textos.size(); ++k)
            fila[Str_de(plantilla.parametros()[k].nombre)] =
                numericos[k] ? py::object(py::float_(*Numero_de(textos[k]))) : py::object(Str_de(textos[k]));
        for (const std::string& columna : columnas) {
            const std::size_t numeral = columna.find('#');
            const std::size_t vez = numeral == std::string::npos ? 1 : std::stoul(columna.substr(numeral + 1));
            const std::string* impreso = r.valor(std::string_view(columna).substr(0, numeral), vez);
            fila[Str_de(columna)] = impreso != nullptr ? Valor_python(*impreso) : py::object(py::none());
        }
        fila["codigo"] = r.codigo;
        fila["errores"] = Str_de(r.errores);
        filas.append(std::move(fila));
    }
    return filas;
}

// El dialecto por su nombre, como el de Ventana.exportar.
app::Dialecto_csv Dialecto(const std::string& nombre) {
    const std::optional<app::Dialecto_csv> d = app::Dialecto_de_nombre(nombre);
    if (!d) throw Error_valor("dialecto desconocido: " + nombre + " (coma o punto_y_coma)");
    return *d;
}

py::list Barrido(const Bytes_de_python& texto, const py::dict& parametros,
                 const Objeto_py<Tipo_entero_o_nada>& hilos, const std::optional<Ruta_py>& salida,
                 const std::string& dialecto) {
    const app::Dialecto_csv d = Dialecto(dialecto);
    // La ruta antes de correr nada: un nombre que no vale no gasta el barrido.
    std::string ruta;
    if (salida) {
        Exigir_nombre_aceptable(*salida);
        ruta = salida->bytes;
    }
    std::vector<app::Parametro_barrido> leidos;
    for (auto [nombre, valores] : parametros)
        leidos.push_back(Parametro(Bytes_de_python(nombre, "el nombre").copia(), valores));
    app::Plantilla_barrido plantilla;
    std::string error;
    if (!app::Plantilla_barrido::Preparar(texto.copia(), std::move(leidos), plantilla, error))
        throw Error_valor(error);

    app::Avance_barrido avance;
    app::Opciones_barrido opciones;
    opciones.avance = &avance;
    if (!hilos.valor.is_none()) opciones.hilos = unsigned(Entero_de(hilos.valor, "hilos").entre("hilos", 1, 1024));
    // El hilo que llama no corre variantes: mira las señales (Ctrl+C) cada
    // vez que lo despiertan y, con una pendiente, cancela el barrido.
    std::optional<py::error_already_set> interrupcion;
    opciones.vigilar = [&](std::size_t, std::size_t) {
        if (interrupcion) return;
        py::gil_scoped_acquire con_gil;
        if (PyErr_CheckSignals() != 0) {
            interrupcion.emplace();
            avance.cancelar = true;
        }
    };
    app::Resultados_barrido resultados;
    {
        py::gil_scoped_release sin_gil;
        resultados = app::Correr_barrido(plantilla, opciones);
    }
    if (interrupcion) throw std::move(*interrupcion);
    if (salida) {
        const std::string csv = app::Csv_barrido(plantilla, resultados.variantes, d);
        py::gil_scoped_release sin_gil;
        if (!app::Escribir_archivo_entero(ruta, csv, error)) throw Error_archivo(error);
    }
    return Filas(plantilla, resultados.variantes);
}

}  // namespace

void Enlazar_barrido(py::module_& m) {
    m.def(
        "barrido",
        [](const Bytes_de_python& plantilla, const Objeto_py<Tipo_valores>& valores,
           const Objeto_py<Tipo_entero_o_nada>& hilos, const std::optional<Ruta_py>& salida,
           const std::string& dialecto) {
            if (!PyDict_Check(valores.valor.ptr()))
                throw py::type_error("parametros debe ser un dict: nombre → valores");
            const py::dict parametros = py::reinterpret_borrow<py::dict>(valores.valor);
            return Objeto_py<Tipo_filas>{Barrido(plantilla, parametros, hilos, salida, dialecto)};
        },
        py::arg("plantilla"), py::arg("parametros"), py::arg("hilos") = py::none(),
        py::arg("salida") = py::none(), py::arg("dialecto") = "coma",
        "Corre todas las variantes de la plantilla (un guion con {NOMBRE} dentro de sus textos "
        "entre comillas; " SIMULADOR_DOCUMENTOS "/barridos.md), cada una como simulador --guion sola, repartidas "
        "entre hilos (None: uno por procesador). parametros: nombre → \"DESDE:HASTA:N\", "
        "\"V1,V2,...\" o una secuencia de textos o números; el primero varía más lento. Devuelve "
        "una fila por variante, en su orden: un diccionario con el valor de cada parámetro "
        "(float si todos sus valores son números; si no, su texto), "
        "cada valor que imprimió (Ventana.Nombre: float, bool o el texto de un campo; "
        "Nombre#2 la segunda vez; None si no lo imprimió), codigo y errores. Con salida (una "
        "ruta), escribe además la tabla CSV de simulador --barrido -o, en el dialecto pedido: "
        "\"coma\" o \"punto_y_coma\" (para una planilla en español: ; y coma decimal, como -d). "
        "ValueError si la plantilla, un parámetro o el dialecto no valen; OSError si no se "
        "puede escribir salida. Suelta el GIL.");
}

}  // namespace modulo
