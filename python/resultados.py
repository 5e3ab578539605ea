# Los resultados del módulo que tienen campos fijos, como clases de datos
# congeladas: atributos con tipo (help() y los editores los muestran), un
# repr legible y dataclasses.asdict() para quien quiera un dict. El
# módulo de C++ ejecuta este archivo al importarse (va dentro de él, ver
# CMakeLists.txt) y crea cada resultado llamando a su clase.
#
# Las tablas de nombre → valor (mostrar, estado, indicadores, tendencia, las
# filas de barrido) siguen siendo dict: sus claves son los nombres del
# programa y cambian con la ventana.
#
# Hasta la versión 0.1 estos resultados eran dict: r["clave"] y "clave" in r
# siguen valiendo, con un DeprecationWarning ("lambda" es lambda_).
from __future__ import annotations

import dataclasses
import warnings


class _Como_dict_obsoleto:
    """r["clave"] y "clave" in r, como cuando el resultado era un dict."""

    __slots__ = ()

    @classmethod
    def _atributo(cls, clave):
        nombre = "lambda_" if clave == "lambda" else clave
        if not isinstance(clave, str) or nombre not in cls.__dataclass_fields__:
            raise KeyError(clave)
        return nombre

    def __getitem__(self, clave):
        nombre = self._atributo(clave)
        warnings.warn(f"{type(self).__name__}[{clave!r}] está obsoleto: use .{nombre}",
                      DeprecationWarning, stacklevel=2)
        return getattr(self, nombre)

    def __contains__(self, clave):
        try:
            nombre = self._atributo(clave)
        except KeyError:
            return False
        warnings.warn(f"{clave!r} in {type(self).__name__} está obsoleto: mire .{nombre}",
                      DeprecationWarning, stacklevel=2)
        return getattr(self, nombre) is not None


# Sin == por campos: los arrays de numpy no dan un bool al compararse, y
# comparar dos resultados levantaría ValueError; se comparan sus campos.
_registro = dataclasses.dataclass(frozen=True, eq=False, repr=True)


@_registro
class Identificacion(_Como_dict_obsoleto):
    """Lo que da Ventana.identificar: el modelo del lazo ajustado a la prueba
    escalón, su calidad, los datos ajustados y lo que imprime la orden."""

    lazo: str
    K: float
    tau: float
    theta: float
    r2: float
    ruido: float
    modelo: "Modelo"
    advertencia: "str | None"
    ganancia_inicio: "float | None"
    ganancia_final: "float | None"
    periodo: float
    incertidumbre: "dict[str, float] | None"
    aviso_muestreo: "str | None"
    pv_desde: float
    pv_hasta: float
    op_antes: float
    op_despues: float
    origen: str
    t: "numpy.ndarray"
    pv: "numpy.ndarray"
    op: "numpy.ndarray"
    salida: str


@_registro
class Candidata(_Como_dict_obsoleto):
    """Una sintonía probada por sintonizar("verificada"): los textos que se
    teclearían y sus índices en su copia del programa (None los que no
    hay: todos si no corrió, y entonces problema dice por qué)."""

    regla: str
    titulo: str
    lambda_: "float | None"
    Kc: str
    TI: str
    TD: str
    campos: "dict[str, str]"
    corrio: bool
    problema: "str | None"
    IAE: "float | None"
    recorrido: "float | None"
    sobreimpulso: "float | None"
    asentamiento: "float | None"
    estable: "bool | None"
    inestable: "str | None"
    respuesta: "dict[str, numpy.ndarray] | None"
    robustez: "dict[str, float | bool | None] | None"


@_registro
class ResultadoSintonia(_Como_dict_obsoleto):
    """Lo que da Ventana.sintonizar: la sintonía (con una regla, la suya; con
    "verificada", la elegida) como textos a teclear, si se aplicó y lo que
    imprime la orden. Con "verificada", además, los índices de la elegida,
    si mejora la actual, la conclusión y todas las candidatas; sin ella,
    esos campos son None."""

    regla: str
    titulo: str
    lambda_: "float | None"
    Kc: str
    TI: str
    TD: str
    campos: "dict[str, str]"
    robustez: "dict[str, float | bool | None] | None"
    aplicada: bool
    salida: str
    corrio: "bool | None" = None
    problema: "str | None" = None
    IAE: "float | None" = None
    recorrido: "float | None" = None
    sobreimpulso: "float | None" = None
    asentamiento: "float | None" = None
    estable: "bool | None" = None
    inestable: "str | None" = None
    respuesta: "dict[str, numpy.ndarray] | None" = None
    elegida: "bool | None" = None
    conclusion: "str | None" = None
    candidatos: "list[Candidata] | None" = None


@_registro
class Corrida(_Como_dict_obsoleto):
    """Una corrida del archivo de la ventana (Ventana.corridas)."""

    numero: int
    desde: float
    hasta: float
    como: str
    tendencia: "dict[str, numpy.ndarray]"
    indicadores: "dict[str, float]"
    entradas: "dict[str, tuple[str, str]]"
    opciones: "dict[str, tuple[str, str]]"


del _registro
