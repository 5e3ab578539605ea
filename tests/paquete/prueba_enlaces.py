"""El revisor de enlaces de los documentos instalados (enlaces.py), sobre
árboles hechos a mano: cada clase de enlace roto se informa y los buenos no."""

import gzip
import json
import os
import sys

import pytest

sys.path.insert(0, os.path.dirname(__file__))
import enlaces  # noqa: E402

DOC = "usr/share/doc/simulador"


def Arbol(tmp_path, archivos):
    """Un árbol instalado: {ruta: texto}; un texto "->DESTINO" es un enlace
    simbólico."""
    for ruta, texto in archivos.items():
        camino = tmp_path / ruta
        camino.parent.mkdir(parents=True, exist_ok=True)
        if texto.startswith("->"):
            os.symlink(texto[2:], camino)
        elif ruta.endswith(".gz"):
            with gzip.open(camino, "wt", encoding="utf-8") as archivo:
                archivo.write(texto)
        else:
            camino.write_text(texto, encoding="utf-8")
    return tmp_path


def Destinos_rotos(tmp_path, archivos):
    return sorted((doc, destino) for doc, destino, _ in enlaces.Enlaces_rotos(Arbol(tmp_path, archivos)))


GUIA = "# Guía\n\n## Cómo correr un ejercicio\n\n## Lo que `sorprende`\n\n## Notas\n\n## Notas\n"

# (documento, enlace, roto): el documento es README.md de DOC salvo que se
# diga otro; los demás archivos del árbol son los de BASE.
CASOS = [
    ("README.md", "[guía](docs/guia.md)", False),
    ("README.md", "![captura](docs/captura.png)", False),
    ("README.md", "[falta](docs/otra.md)", True),
    ("README.md", "![falta](docs/falta.png)", True),
    ("README.md", "[ancla](docs/guia.md#cómo-correr-un-ejercicio)", False),
    ("README.md", "[ancla codificada](docs/guia.md#c%C3%B3mo-correr-un-ejercicio)", False),
    ("README.md", "[código en el título](docs/guia.md#lo-que-sorprende)", False),
    ("README.md", "[título repetido](docs/guia.md#notas-1)", False),
    ("README.md", "[ancla que no está](docs/guia.md#instalación)", True),
    ("README.md", "[propia](#inicio)", False),
    ("README.md", "[propia que no está](#final)", True),
    ("README.md", "[red](https://example.org/x.md) <mailto:a@b.example>", False),
    ("README.md", "[referencia][r]\n\n[r]: docs/no_esta.md", True),
    ("README.md", '<img src="docs/captura.png"> <a href="docs/nada.html">x</a>', True),
    ("README.md", "`[en código](docs/nada.md)`\n\n```\n[cercado](docs/nada.md)\n```", False),
    ("README.md", "[licencia](LICENSE)", False),
    ("README.md", "[licencia rota](LICENCIA)", True),
    ("README.md", "[absoluta](/usr/share/doc/simulador/docs/guia.md)", False),
    ("README.md", "[fuera del paquete](../../../../app/nucleo/)", True),
    ("README.md", "[por el enlace del otro paquete](../python3-simulador/docs/guia.md)", False),
    ("docs/guia.md", "[subir](../README.md#inicio)", False),
    ("docs/guia.md", "[subir mal](../README.md#otro)", True),
    # Un documento comprimido también se lee, y un enlace a uno sin comprimir
    # que solo está comprimido es roto.
    ("docs/comprimido.md.gz", "[roto](nada.md)", True),
    ("README.md", "[comprimido](docs/comprimido.md)", True),
]

BASE = {
    f"{DOC}/docs/captura.png": "png",
    f"{DOC}/docs/guia.md": GUIA,
    f"{DOC}/LICENSE": "->../../common-licenses/GPL-3",
    "usr/share/doc/python3-simulador": "->simulador",
}


@pytest.mark.parametrize("documento,texto,roto", CASOS, ids=[c[1][:40] for c in CASOS])
def test_cada_enlace(tmp_path, documento, texto, roto):
    archivos = dict(BASE)
    ruta = f"{DOC}/{documento}"
    if documento == "docs/guia.md":
        texto = GUIA + "\n" + texto
    elif documento.startswith("docs/comprimido"):
        archivos[f"{DOC}/README.md"] = "# Inicio\n"
    if documento == "README.md":
        texto = "# Inicio\n\n" + texto
    else:
        archivos.setdefault(f"{DOC}/README.md", "# Inicio\n")
    archivos[ruta] = texto
    if "comprimido](docs" in texto:
        archivos[f"{DOC}/docs/comprimido.md.gz"] = "nada\n"
    # LICENSE lleva a la licencia del sistema (base-files, esencial).
    rotos = Destinos_rotos(tmp_path, archivos)
    assert bool(rotos) == roto, rotos


def test_cuaderno_y_html(tmp_path):
    cuaderno = {"cells": [
        {"cell_type": "markdown", "source": ["Ver [la guía](../guia.md) y ", "[nada](../nada.md)"]},
        {"cell_type": "code", "source": ["x = '[no es enlace](nada.md)'"]},
    ]}
    rotos = Destinos_rotos(tmp_path, {
        f"{DOC}/docs/guia.md": GUIA,
        f"{DOC}/docs/cuadernos/c.ipynb": json.dumps(cuaderno),
        f"{DOC}/docs/p.html": '<p id="aqui"><a href="#aqui">a</a> <a href="#alla">b</a> <img src="guia.md"></p>',
    })
    assert rotos == [
        (f"/{DOC}/docs/cuadernos/c.ipynb", "../nada.md"),
        (f"/{DOC}/docs/p.html", "#alla"),
    ]


def test_la_orden_sale_con_1_y_dice_cual(tmp_path, capsys):
    Arbol(tmp_path, {f"{DOC}/README.md": "[a](docs/falta.md)\n"})
    assert enlaces.main([str(tmp_path)]) == 1
    assert "docs/falta.md" in capsys.readouterr().err
    (tmp_path / DOC / "docs").mkdir()
    (tmp_path / DOC / "docs" / "falta.md").write_text("ya está\n")
    assert enlaces.main([str(tmp_path)]) == 0
