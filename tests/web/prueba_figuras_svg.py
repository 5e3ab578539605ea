"""Las figuras en SVG de la edición para el navegador (el dibujante sin Cairo,
por node) contra las del escritorio (Cairo y Pango), y contra la figura misma.

figuras_de_prueba es la misma fuente construida dos veces: en el escritorio
compone con Pango y en el navegador con FreeType. Se comparan las dos
composiciones, y en el SVG del navegador, leído con xml.etree, se buscan las
muestras de una serie de valores conocidos donde las ponen sus ejes
(calculado aquí a mano con el área del escritorio), los rótulos de las marcas
y las celdas del mapa. El informe de dos corridas del ejecutor por node lleva
los mismos textos que el PDF del ejecutor nativo (leído con pdftotext).
"""
import collections
import math
import os
import re
import shutil
import subprocess
import tempfile
import xml.etree.ElementTree as ET

import pytest

SVG = "{http://www.w3.org/2000/svg}"
XLINK = "{http://www.w3.org/1999/xlink}href"
NODE = os.environ.get("NODE", "node")
TOLERANCIA = 0.05  # px: Pango redondea a 1/1024 de unidad; FreeType, no


def correr(orden):
    r = subprocess.run(orden, capture_output=True, text=True, timeout=120)
    assert r.returncode == 0, r.stderr
    return r


@pytest.fixture(scope="module")
def figuras():
    carpeta = tempfile.mkdtemp(prefix="figuras_svg_")
    nativo, web = os.path.join(carpeta, "nativo"), os.path.join(carpeta, "web")
    os.mkdir(nativo)
    os.mkdir(web)
    correr([os.environ["FIGURAS_NATIVO"], nativo])
    correr([NODE, "--no-experimental-fetch", os.environ["FIGURAS_WEB"], web])
    yield nativo, web
    shutil.rmtree(carpeta)


def composicion(carpeta):
    """{figura: {"area": caja, "marcas": [(que, px, rótulo)], "textos": [(caja, texto)], ...}}"""
    figuras, actual = {}, None
    with open(os.path.join(carpeta, "composicion.txt"), encoding="utf-8") as f:
        for linea in f:
            linea = linea.rstrip("\n")
            if linea.startswith("== "):
                actual = figuras.setdefault(linea[3:], {"marcas": [], "textos": []})
                continue
            que, resto = linea.split(" ", 1)
            if que in ("area", "barra"):
                actual[que] = [float(x) for x in resto.split()]
            elif que == "grilla":
                actual[que] = [int(x) for x in resto.split()]
            elif que == "texto":
                partes = resto.split(" ", 4)
                actual["textos"].append(([float(x) for x in partes[:4]], partes[4]))
            else:
                px, rotulo = resto.split(" ", 1)
                actual["marcas"].append((que, float(px), rotulo))
    return figuras


def numeros(texto):
    return [float(x) for x in re.findall(r"-?\d+(?:\.\d+)?(?:e-?\d+)?", texto or "")]


def leer_svg(ruta):
    raiz = ET.parse(ruta).getroot()
    padres = {hijo: padre for padre in raiz.iter() for hijo in padre}
    return raiz, padres


def textos_svg(raiz):
    """(texto, matriz, usos) de cada texto: el <g> con aria-label y sus <use>."""
    return [(g.get("aria-label"), numeros(g.get("transform")), g.findall(SVG + "use"))
            for g in raiz.iter(SVG + "g") if g.get("aria-label") is not None]


def test_compone_como_el_escritorio(figuras):
    nativo, web = (composicion(c) for c in figuras)
    assert nativo.keys() == web.keys() == {"grafico", "mapa"}
    for nombre in nativo:
        n, w = nativo[nombre], web[nombre]
        for caja in ("area", "barra"):
            if caja in n:
                assert w[caja] == pytest.approx(n[caja], abs=TOLERANCIA), (nombre, caja)
        # Los rótulos de las marcas, idénticos; sus lugares, a la tolerancia.
        assert [(q, r) for q, _, r in w["marcas"]] == [(q, r) for q, _, r in n["marcas"]]
        for (_, px_w, r), (_, px_n, _) in zip(w["marcas"], n["marcas"]):
            assert px_w == pytest.approx(px_n, abs=TOLERANCIA), (nombre, r)
        assert [t for _, t in w["textos"]] == [t for _, t in n["textos"]]
        for (caja_w, t), (caja_n, _) in zip(w["textos"], n["textos"]):
            assert caja_w == pytest.approx(caja_n, abs=TOLERANCIA), (nombre, t)


def test_marcas_y_rotulos_iguales_al_escritorio():
    """log10 y pow son los del programa (comun/matematica.h), no los de cada
    biblioteca de C: las marcas de 3000 rangos dan los mismos dígitos."""
    nativo = correr([os.environ["FIGURAS_NATIVO"], "--marcas"]).stdout
    web = correr([NODE, "--no-experimental-fetch", os.environ["FIGURAS_WEB"], "--marcas"]).stdout
    assert nativo.count("\n") == 3000
    assert web == nativo


def puntos_de_serie(raiz, padres, color, con_guiones):
    """Los puntos de los trazos de color dentro del recorte del área, en orden,
    sin repetir el que comparten dos trazos seguidos."""
    puntos = []
    for p in raiz.iter(SVG + "path"):
        padre = padres.get(p)
        if padre is None or padre.get("clip-path") is None or p.get("stroke") != color:
            continue
        if (p.get("stroke-dasharray") is not None) != con_guiones:
            continue
        n = numeros(p.get("d"))
        for x, y in zip(n[0::2], n[1::2]):
            if not puntos or puntos[-1] != (x, y):
                puntos.append((x, y))
    return puntos


def test_cada_muestra_donde_la_ponen_sus_ejes(figuras):
    nativo, web = figuras
    x0, y0, ancho, alto = composicion(nativo)["grafico"]["area"]
    raiz, padres = leer_svg(os.path.join(web, "grafico.svg"))
    assert raiz.get("width") == "1600px" and raiz.get("height") == "900px"
    # Corrida 1: t = 2·i, v = 3·i mod 11, eje de 0 a 10, tiempo de 0 a 80 s.
    puntos = puntos_de_serie(raiz, padres, "#123456", con_guiones=False)
    esperados = [(x0 + 2 * i / 80 * ancho, y0 + alto - (3 * i % 11) / 10 * alto) for i in range(40)]
    assert len(puntos) == len(esperados)
    for (x, y), (xe, ye) in zip(puntos, esperados):
        assert x == pytest.approx(xe, abs=TOLERANCIA) and y == pytest.approx(ye, abs=TOLERANCIA)
    # Corrida 2: 161 muestras con un hueco; todas adentro del área.
    puntos = puntos_de_serie(raiz, padres, "#123456", con_guiones=True)
    assert len(puntos) == 160
    for i, (x, y) in enumerate(p for p in puntos):
        k = i if i < 60 else i + 1
        assert x == pytest.approx(x0 + 0.5 * k / 80 * ancho, abs=TOLERANCIA)
        assert y0 <= y <= y0 + alto
        assert y == pytest.approx(y0 + alto - (5 + 4 * math.sin(k / 9)) / 10 * alto, abs=TOLERANCIA)


def test_rotulos_de_las_marcas_los_del_escritorio_en_su_lugar(figuras):
    nativo, web = figuras
    for nombre in ("grafico", "mapa"):
        n = composicion(nativo)[nombre]
        raiz, _ = leer_svg(os.path.join(web, nombre + ".svg"))
        glifos = {e.get("id") for e in raiz.iter(SVG + "path") if e.get("id")}
        textos = textos_svg(raiz)
        assert sorted(t for t, _, _ in textos) == sorted(t for _, t in n["textos"])
        for (x, y, w, h), texto in n["textos"]:
            # La esquina de la caja del escritorio, donde el SVG empieza el
            # renglón (horizontal: x de la matriz; vertical: su línea de base).
            cerca = [m for t, m, usos in textos if t == texto and
                     (abs(m[4] - x) < TOLERANCIA if m[0] != 0 else abs(m[5] - (y + h)) < TOLERANCIA)]
            assert cerca, (nombre, texto)
        for _, _, usos in textos:
            for u in usos:
                assert u.get(XLINK)[1:] in glifos


def test_el_mapa_tiene_cada_celda_con_valor_y_raya_la_que_no(figuras):
    nativo, web = figuras
    n = composicion(nativo)["mapa"]
    x0, y0, ancho, alto = n["area"]
    columnas, filas = n["grilla"]
    assert (columnas, filas) == (5, 4)
    raiz, _ = leer_svg(os.path.join(web, "mapa.svg"))
    esquinas = [tuple(numeros(p.get("d"))[:2]) for p in raiz.iter(SVG + "path")
                if p.get("fill") and p.get("shape-rendering") == "crispEdges"]
    for i in range(20):
        col, fila = i % columnas, i // columnas
        esquina = (x0 + col * ancho / columnas, y0 + (filas - 1 - fila) * alto / filas)
        hay = [e for e in esquinas if abs(e[0] - esquina[0]) < 0.01 and abs(e[1] - esquina[1]) < 0.01]
        assert len(hay) == (0 if i == 6 else 1), i
    recortes = [tuple(numeros(r.find(SVG + "path").get("d"))[:2]) for r in raiz.iter(SVG + "clipPath")]
    sin_valor = (x0 + 1 * ancho / columnas, y0 + 2 * alto / filas)
    assert any(abs(r[0] - sin_valor[0]) < 0.01 and abs(r[1] - sin_valor[1]) < 0.01 for r in recortes)


DOS_SINTONIAS = ("clic Opcion_auto\nescribir Ganancia \"0.5\"\ntic Timer2 60\nclic RESET\n"
                 "escribir Ganancia \"3\"\ntic Timer2 60\nclic RESET\ntic Timer2 30\n")


def palabras(textos):
    """Las palabras de los textos, sin las de la fecha y la hora (el
    subtítulo), que cambian entre una corrida y otra."""
    return collections.Counter(p for t in textos for p in t.split()
                               if not re.search(r"[:/]", p) and p not in ("en", "curso", "reset", "·"))


@pytest.mark.skipif(shutil.which("pdftotext") is None, reason="falta pdftotext (poppler-utils)")
def test_el_informe_por_node_lleva_los_textos_del_escritorio(tmp_path):
    svg, pdf = tmp_path / "a.svg", tmp_path / "a.pdf"
    guion_web, guion_nativo = tmp_path / "web.guion", tmp_path / "nativo.guion"
    guion_web.write_text(DOS_SINTONIAS + f"informe \"{svg}\" 1 2\n", encoding="utf-8")
    guion_nativo.write_text(DOS_SINTONIAS + f"informe \"{pdf}\" 1 2\n", encoding="utf-8")
    correr([os.environ["SIMULADOR_NODE"], "--guion", str(guion_web)])
    correr([os.environ["SIMULADOR"], "--guion", str(guion_nativo)])
    raiz, padres = leer_svg(svg)
    textos = [t for t, _, _ in textos_svg(raiz)]
    assert "Control de nivel · corridas 3, 1 y 2" in textos
    assert "Tiempo (s)" in textos
    # Las series de las tres corridas, dentro del recorte del área.
    assert sum(1 for p in raiz.iter(SVG + "path")
               if padres.get(p) is not None and padres[p].get("clip-path")) > 18
    texto_pdf = correr(["pdftotext", str(pdf), "-"]).stdout
    assert palabras(textos) == palabras([texto_pdf])
