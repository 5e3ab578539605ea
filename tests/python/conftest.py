"""Lo común a las pruebas del módulo: dónde están los casos dorados y el
programa construido, y cómo se lee la salida de las órdenes del guion."""

import os
import pathlib
import re

import numpy as np
import pytest

RAIZ = pathlib.Path(__file__).resolve().parents[2]
CASOS = RAIZ / "tests" / "guion" / "casos"
CUADERNOS = RAIZ / "docs" / "cuadernos"


@pytest.fixture(scope="session")
def ejecutor():
    """El programa construido, el mismo que corren los casos dorados."""
    ruta = pathlib.Path(os.environ.get("SIMULADOR_PROGRAMA", RAIZ / "build" / "simulador"))
    if not ruta.is_file():
        pytest.fail(f"no está el programa {ruta} (SIMULADOR_PROGRAMA)")
    return ruta


_LINEA = re.compile(r"^([A-Za-z_]+)\.([^=]+)=(.*)$")
_ESCAPES = {'"': '"', "\\": "\\", "n": "\n", "r": "\r", "t": "\t"}


def desentrecomillar(texto):
    """El texto de un campo como lo imprime mostrar: entre comillas y con los
    escapes del guion."""
    assert texto[0] == '"' and texto[-1] == '"', texto
    salida, i = [], 1
    while i < len(texto) - 1:
        if texto[i] == "\\" and texto[i + 1] in _ESCAPES:
            salida.append(_ESCAPES[texto[i + 1]])
            i += 2
        else:
            salida.append(texto[i])
            i += 1
    return "".join(salida)


def leer_lineas(salida, ventana):
    """Las líneas VENTANA.NOMBRE=VALOR de una orden mostrar, estado o
    indicadores, como diccionario con los valores como texto."""
    valores = {}
    for linea in salida.splitlines():
        coincide = _LINEA.match(linea)
        assert coincide and coincide.group(1) == ventana, linea
        valores[coincide.group(2)] = coincide.group(3)
    return valores


def valor_mostrado(texto):
    """Un valor de mostrar como lo da Ventana.mostrar()."""
    if texto.startswith('"'):
        return desentrecomillar(texto)
    if texto in ("True", "False"):
        return texto == "True"
    if re.fullmatch(r"-?[0-9]+", texto):
        return int(texto)
    # La altura de una figura: el float de precisión simple que denota %.9g.
    return float(np.float32(texto))
