"""Los tipos del módulo (python/simulador.pyi, instalados como
simulador-stubs) nombran cada nombre público con su firma, y help() muestra
tipos de Python, nunca "handle", "object" suelto ni un tipo de C++."""

import importlib.util
import inspect
import os
import re
import subprocess
import sys

import pytest

import simulador
from conftest import RAIZ

STUBS = RAIZ / "python" / "simulador.pyi"


@pytest.mark.skipif(importlib.util.find_spec("mypy") is None,
                    reason="sin mypy de Debian (paquete python3-mypy)")
def prueba_los_tipos_coinciden_con_el_modulo(tmp_path):
    entorno = {**os.environ, "MYPYPATH": str(STUBS.parent),
               "PYTHONPATH": os.path.dirname(os.path.abspath(simulador.__file__))}
    corrida = subprocess.run(
        [sys.executable, "-m", "mypy.stubtest", "simulador", "--concise",
         "--allowlist", str(RAIZ / "tests" / "python" / "tipos_permitidos.txt"),
         "--mypy-config-file", os.devnull],
        cwd=tmp_path, env=entorno, capture_output=True, text=True, timeout=300)
    assert corrida.returncode == 0, corrida.stdout + corrida.stderr


def prueba_cada_nombre_publico_tiene_su_tipo():
    texto = STUBS.read_text(encoding="utf-8")
    declarados = set(re.findall(r"^(?:class|def) (\w+)|^(\w+)(?::| =)", texto, flags=re.M))
    declarados = {a or b for a, b in declarados}
    publicos = {n for n in dir(simulador) if not n.startswith("_")}
    assert publicos - declarados == set()


def firmas():
    """Cada línea de firma de las funciones y métodos del módulo."""
    for nombre, objeto in vars(simulador).items():
        if nombre.startswith("__"):
            continue
        miembros = vars(objeto).items() if inspect.isclass(objeto) else [(nombre, objeto)]
        for _, m in miembros:
            doc = getattr(m, "__doc__", None) or ""
            for linea in doc.splitlines():
                if re.match(r"^(\d+\. )?\w+\(.*\) -> ", linea):
                    yield linea


def prueba_help_muestra_tipos_de_python():
    lineas = list(firmas())
    assert len(lineas) > 40
    malas = [l for l in lineas if re.search(r"(: |-> )(handle|object)\b|modulo::|std::", l)]
    assert malas == []
