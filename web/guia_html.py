"""La guía del simulador (docs/guia.md, la misma que muestra Ayuda > Guía del
simulador en el escritorio) como página HTML para la edición del navegador,
con la biblioteca markdown de Debian (python3-markdown).

  python3 web/guia_html.py docs/guia.md SALIDA.html
"""
import sys

import markdown

entrada, salida = sys.argv[1], sys.argv[2]
with open(entrada, encoding="utf-8") as f:
    cuerpo = markdown.markdown(f.read(), extensions=["tables", "fenced_code", "toc"])
with open(salida, "w", encoding="utf-8") as f:
    f.write("""<!DOCTYPE html>
<html lang="es">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Guía del simulador</title>
<style>
body { font-family: "DejaVu Sans", sans-serif; max-width: 60em; margin: 1em auto; padding: 0 1em; line-height: 1.4; }
table { border-collapse: collapse; } td, th { border: 1px solid #aaa; padding: 2px 6px; vertical-align: top; }
code { background: #f3f3f3; }
</style>
</head>
<body>
""" + cuerpo + "\n</body>\n</html>\n")
