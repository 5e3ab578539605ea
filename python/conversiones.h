// Los argumentos de las funciones del módulo como los espera quien usa
// Python: una ruta puede ser str, bytes o cualquier os.PathLike
// (pathlib.Path); un entero, int o cualquier entero de numpy (todo lo que
// tiene __index__, nunca un bool ni un float); un número real, además,
// float, un float de numpy, Decimal o Fraction. Lo que no es del tipo da
// TypeError, un entero que no cabe en un double OverflowError, un valor
// fuera de rango o una ruta con caracteres de control ValueError, siempre
// con el mensaje en español: nunca el RuntimeError genérico de pybind11.
//
// Cada tipo tiene su "type_caster", que además pone en la firma que muestra
// help() el tipo de Python ("int", "float", "str | bytes | os.PathLike")
// en lugar de "handle" u "object".
#pragma once

#include <pybind11/pybind11.h>

#include <cstdint>
#include <string>
#include <vector>

namespace modulo {

// Un entero de Python ya validado como tal (un int de Python).
struct Entero_py {
    pybind11::object valor;
    // El entero si está entre minimo y maximo; si no, ValueError con
    // "QUE va de MINIMO a MAXIMO: VALOR".
    std::int64_t entre(const char* que, std::int64_t minimo, std::int64_t maximo) const;
};

// Una secuencia de enteros (lista, tupla, array de numpy).
struct Enteros_py {
    std::vector<Entero_py> valores;
};

// Un número real de Python como double.
struct Real_py {
    double valor = 0.0;
};

// Una ruta de archivo: los bytes del nombre (str con surrogateescape, bytes
// u os.fspath de un os.PathLike).
struct Ruta_py {
    std::string bytes;
};

// Lo que el guion exige al nombre de un archivo que escribe (exportar,
// grafico, informe...): sin caracteres de control. Si los tiene, ValueError
// con el mensaje del ejecutor y nada se escribe.
void Exigir_nombre_aceptable(const Ruta_py& ruta);

// Lo que se teclea en un campo o reemplaza un parámetro de un barrido: un
// texto, o un número escrito como el programa escribe los suyos.
struct Tecleable_py {
    std::string texto;
};

// Un argumento que la función convierte por su cuenta (una serie de numpy,
// un valor que puede faltar) con el tipo que debe mostrar su firma:
// Objeto_py<Tipo_serie> se muestra "numpy.typing.ArrayLike".
template <class Tipo>
struct Objeto_py {
    pybind11::object valor;
};
struct Tipo_real { static constexpr char nombre[] = "float"; };
struct Tipo_entero { static constexpr char nombre[] = "int"; };
struct Tipo_real_o_nada { static constexpr char nombre[] = "float | None"; };
struct Tipo_texto_o_nada { static constexpr char nombre[] = "str | None"; };
struct Tipo_serie { static constexpr char nombre[] = "numpy.typing.ArrayLike"; };
struct Tipo_serie_o_nada { static constexpr char nombre[] = "numpy.typing.ArrayLike | None"; };
struct Tipo_par_o_nada { static constexpr char nombre[] = "tuple[float, float] | None"; };
struct Tipo_umbrales { static constexpr char nombre[] = "dict[str, float] | None"; };
struct Tipo_lazo { static constexpr char nombre[] = "str | Lazo | None"; };
struct Tipo_ventana { static constexpr char nombre[] = "Ventana | None"; };
struct Tipo_instantes { static constexpr char nombre[] = "float | numpy.typing.ArrayLike"; };
struct Tipo_valores { static constexpr char nombre[] = "dict[str, str | Sequence[str | float]]"; };
struct Tipo_entero_o_nada { static constexpr char nombre[] = "int | None"; };
// Los resultados de resultados.py, para la firma de quien los devuelve.
struct Tipo_identificacion { static constexpr char nombre[] = "Identificacion"; };
struct Tipo_resultado_sintonia { static constexpr char nombre[] = "ResultadoSintonia"; };
struct Tipo_corridas { static constexpr char nombre[] = "list[Corrida]"; };
struct Tipo_tabla { static constexpr char nombre[] = "dict[str, numpy.ndarray]"; };
struct Tipo_mostrar { static constexpr char nombre[] = "dict[str, str | bool | float]"; };
struct Tipo_numeros { static constexpr char nombre[] = "dict[str, float]"; };
struct Tipo_controles { static constexpr char nombre[] = "list[Control]"; };
struct Tipo_valor_modelo { static constexpr char nombre[] = "float | numpy.ndarray"; };
struct Tipo_filas { static constexpr char nombre[] = "list[dict[str, object]]"; };

// Las conversiones, para quien recibe un objeto cualquiera (un elemento de
// una lista, el valor de un diccionario). que nombra el argumento en el mensaje.
Entero_py Entero_de(pybind11::handle objeto, const char* que);
double Real_de(pybind11::handle objeto, const char* que);
std::string Ruta_de(pybind11::handle objeto);
std::string Tecleable_de(pybind11::handle objeto);
// Un str de Python (o bytes) como bytes; TypeError si no lo es.
std::string Texto_de(pybind11::handle objeto, const char* que);

// true si el objeto es un bool de Python o de numpy: no vale como número.
bool Es_booleano(pybind11::handle objeto);

}  // namespace modulo

namespace pybind11::detail {

template <class Tipo>
struct type_caster<modulo::Objeto_py<Tipo>> {
    PYBIND11_TYPE_CASTER(modulo::Objeto_py<Tipo>, const_name(Tipo::nombre));
    bool load(handle objeto, bool) {
        value.valor = reinterpret_borrow<object>(objeto);
        return true;
    }
    static handle cast(const modulo::Objeto_py<Tipo>& x, return_value_policy, handle) {
        return x.valor.inc_ref();
    }
};

template <>
struct type_caster<modulo::Entero_py> {
    PYBIND11_TYPE_CASTER(modulo::Entero_py, const_name("int"));
    bool load(handle objeto, bool) {
        value = modulo::Entero_de(objeto, "el argumento");
        return true;
    }
};

template <>
struct type_caster<modulo::Enteros_py> {
    PYBIND11_TYPE_CASTER(modulo::Enteros_py, const_name("Sequence[int]"));
    bool load(handle objeto, bool) {
        if (PyUnicode_Check(objeto.ptr()) || PyBytes_Check(objeto.ptr()) || !PySequence_Check(objeto.ptr()))
            throw type_error("se esperaba una secuencia de enteros");
        for (handle x : iter(objeto)) value.valores.push_back(modulo::Entero_de(x, "cada número"));
        return true;
    }
};

template <>
struct type_caster<modulo::Real_py> {
    PYBIND11_TYPE_CASTER(modulo::Real_py, const_name("float"));
    bool load(handle objeto, bool) {
        value.valor = modulo::Real_de(objeto, "el argumento");
        return true;
    }
};

template <>
struct type_caster<modulo::Ruta_py> {
    PYBIND11_TYPE_CASTER(modulo::Ruta_py, const_name("str | bytes | os.PathLike[str]"));
    bool load(handle objeto, bool) {
        value.bytes = modulo::Ruta_de(objeto);
        return true;
    }
};

template <>
struct type_caster<modulo::Tecleable_py> {
    PYBIND11_TYPE_CASTER(modulo::Tecleable_py, const_name("str | bytes | float"));
    bool load(handle objeto, bool) {
        value.texto = modulo::Tecleable_de(objeto);
        return true;
    }
};

}  // namespace pybind11::detail
