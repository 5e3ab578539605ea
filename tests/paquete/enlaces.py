#!/usr/bin/python3
"""Sigue cada enlace de los documentos de un árbol instalado.

    enlaces.py RAIZ

RAIZ es un árbol como queda instalado (los paquetes desarmados con dpkg-deb
-x en una misma carpeta). Se leen los documentos Markdown (.md), HTML (.html,
.htm) y los cuadernos de Jupyter (.ipynb, sus celdas de texto); cada enlace
relativo o absoluto (también los de un documento comprimido, .md.gz)
tiene que llevar a un archivo del árbol y, si nombra un
ancla (#...), a un título o un ancla de ese documento. Los enlaces con
esquema (https:, mailto:) no se siguen: son de la red. Una ruta absoluta se
busca dentro de RAIZ; si no está y es de un paquete esencial que todo
sistema Debian tiene (la licencia en /usr/share/common-licenses, de
base-files), se busca en el sistema. Escribe cada enlace roto y sale con 1
si hay alguno.
"""

import gzip
import html.parser
import json
import os
import re
import sys
import unicodedata
import urllib.parse

# Rutas del sistema que dan paquetes esenciales: un enlace a ellas vale
# aunque el árbol no las traiga.
DEL_SISTEMA = ("/usr/share/common-licenses/",)

DOCUMENTOS = (".md", ".html", ".htm", ".ipynb")

# Bloques de código cercados (``` o ~~~) y código en línea: lo que hay
# dentro es texto, no enlaces.
CERCO = re.compile(r"^ {0,3}(```|~~~)")
CODIGO_EN_LINEA = re.compile(r"(`+)(?:(?!\1).)+?\1")
# [texto](destino "título") y ![alt](destino), con el destino entre <> o sin
# espacios; y las definiciones de referencia [id]: destino.
ENLACE_EN_LINEA = re.compile(r"!?\[(?:[^\[\]]|\[[^\]]*\])*\]\(\s*(<[^>]*>|[^\s)]+)(?:\s+[^)]*)?\)")
DEFINICION = re.compile(r"^ {0,3}\[[^\]]+\]:\s*(<[^>]*>|\S+)")
TITULO_ATX = re.compile(r"^ {0,3}#{1,6}\s+(.*?)\s*#*\s*$")
ANCLA_HTML = re.compile(r"""<a\s[^>]*(?:id|name)\s*=\s*["']([^"']+)["']""", re.IGNORECASE)


class _LectorHtml(html.parser.HTMLParser):
    def __init__(self):
        super().__init__()
        self.destinos = []
        self.anclas = set()

    def handle_starttag(self, etiqueta, atributos):
        for nombre, valor in atributos:
            if valor is None:
                continue
            if nombre in ("href", "src"):
                self.destinos.append(valor)
            elif nombre == "id" or (etiqueta == "a" and nombre == "name"):
                self.anclas.add(valor)


def Ancla_de_titulo(titulo):
    """El ancla que un visor de Markdown da a un título: minúsculas, sin
    signos (quedan letras, cifras, '-' y '_') y '-' por cada espacio."""
    texto = CODIGO_EN_LINEA.sub(lambda m: m.group(0).strip("`"), titulo)
    texto = re.sub(r"\[([^\]]*)\]\([^)]*\)", r"\1", texto)  # un enlace en el título
    texto = re.sub(r"<[^>]+>", "", texto).lower()
    conservados = []
    for letra in texto:
        categoria = unicodedata.category(letra)
        if letra in " -_" or categoria[0] in "LN" or categoria == "Mn":
            conservados.append(letra)
    return "".join(conservados).replace(" ", "-")


def _Lineas_de_texto(lineas):
    """Las líneas de Markdown fuera de los bloques de código cercados, cada
    una tal cual y sin el código en línea."""
    dentro = None
    for linea in lineas:
        cerco = CERCO.match(linea)
        if dentro:
            if cerco and cerco.group(1) == dentro:
                dentro = None
            continue
        if cerco:
            dentro = cerco.group(1)
            continue
        yield linea, CODIGO_EN_LINEA.sub("", linea)


def Leer_markdown(texto):
    """(destinos, anclas) de un texto Markdown."""
    destinos, anclas, vistos = [], set(), {}
    for entera, linea in _Lineas_de_texto(texto.splitlines()):
        titulo = TITULO_ATX.match(entera)
        if titulo:
            ancla = Ancla_de_titulo(titulo.group(1))
            repeticion = vistos.get(ancla, 0)
            vistos[ancla] = repeticion + 1
            anclas.add(ancla if repeticion == 0 else f"{ancla}-{repeticion}")
        anclas.update(ANCLA_HTML.findall(linea))
        for patron in (ENLACE_EN_LINEA, DEFINICION):
            for destino in patron.findall(linea):
                destinos.append(destino.strip("<>"))
        lector = _LectorHtml()
        lector.feed(linea)
        destinos.extend(lector.destinos)
    return destinos, anclas


def Leer_documento(ruta):
    """(destinos, anclas) del documento en ruta, según su extensión; uno
    comprimido (.md.gz) se lee igual: sus enlaces también tienen que llevar a
    archivos instalados."""
    abrir = gzip.open if ruta.endswith(".gz") else open
    with abrir(ruta, "rt", encoding="utf-8") as archivo:
        texto = archivo.read()
    ruta = ruta.removesuffix(".gz")
    if ruta.endswith(".md"):
        return Leer_markdown(texto)
    if ruta.endswith(".ipynb"):
        destinos, anclas = [], set()
        for celda in json.loads(texto).get("cells", []):
            if celda.get("cell_type") == "markdown":
                fuente = celda.get("source", "")
                d, a = Leer_markdown("".join(fuente) if isinstance(fuente, list) else fuente)
                destinos += d
                anclas |= a
        return destinos, anclas
    lector = _LectorHtml()
    lector.feed(texto)
    return lector.destinos, lector.anclas


def _Real_en_raiz(raiz, ruta):
    """La ruta absoluta (del sistema instalado) ruta, con sus enlaces
    simbólicos resueltos como si raiz fuera /: la ruta dentro de raiz, o
    None si sale de ella por un enlace que no está."""
    partes = [p for p in ruta.split("/") if p]
    hecho = []
    saltos = 0
    while partes:
        parte = partes.pop(0)
        if parte == ".":
            continue
        if parte == "..":
            if hecho:
                hecho.pop()
            continue
        candidata = os.path.join(raiz, *hecho, parte)
        if os.path.islink(candidata):
            saltos += 1
            if saltos > 40:
                return None
            destino = os.readlink(candidata)
            if destino.startswith("/"):
                hecho = []
            partes = [p for p in destino.split("/") if p] + partes
            continue
        hecho.append(parte)
    return "/" + "/".join(hecho)


def Enlaces_rotos(raiz):
    """Lista de (documento, destino, motivo) de los enlaces rotos bajo raiz."""
    raiz = os.path.abspath(raiz)
    anclas_de = {}

    def anclas(ruta_en_raiz):
        if ruta_en_raiz not in anclas_de:
            anclas_de[ruta_en_raiz] = Leer_documento(ruta_en_raiz)[1]
        return anclas_de[ruta_en_raiz]

    rotos = []
    for carpeta, _, archivos in os.walk(raiz):
        for nombre in sorted(archivos):
            ruta = os.path.join(carpeta, nombre)
            if not nombre.removesuffix(".gz").endswith(DOCUMENTOS) or not os.path.isfile(ruta):
                continue
            instalado = "/" + os.path.relpath(ruta, raiz)
            destinos, propias = Leer_documento(ruta)
            anclas_de[ruta] = propias
            for destino in dict.fromkeys(destinos):
                partes = urllib.parse.urlsplit(destino)
                if partes.scheme or partes.netloc:
                    continue
                camino = urllib.parse.unquote(partes.path)
                ancla = urllib.parse.unquote(partes.fragment)
                if not camino:
                    if ancla and ancla not in propias:
                        rotos.append((instalado, destino, "no hay ese título en el documento"))
                    continue
                if not camino.startswith("/"):
                    camino = os.path.join(os.path.dirname(instalado), camino)
                real = _Real_en_raiz(raiz, camino)
                en_raiz = raiz + real if real else None
                if en_raiz and os.path.exists(en_raiz):
                    if ancla and en_raiz.endswith(DOCUMENTOS) and ancla not in anclas(en_raiz):
                        rotos.append((instalado, destino, f"{real} no tiene el título #{ancla}"))
                    continue
                if real and real.startswith(DEL_SISTEMA) and os.path.exists(real):
                    continue
                rotos.append((instalado, destino, f"{real or camino} no está instalado"))
    return rotos


def main(argumentos):
    if len(argumentos) != 1:
        print("uso: enlaces.py RAIZ", file=sys.stderr)
        return 2
    rotos = Enlaces_rotos(argumentos[0])
    for documento, destino, motivo in rotos:
        print(f"FALLO: {documento}: enlace roto ({destino}): {motivo}", file=sys.stderr)
    return 1 if rotos else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
