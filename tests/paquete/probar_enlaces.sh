#!/usr/bin/env bash
# Los documentos instalados se leen sin red: se desarman todos los paquetes
# armados (menos los de depuración) en una misma raíz, como quedan
# instalados juntos, y cada enlace de sus documentos Markdown, HTML y
# cuadernos tiene que llevar a un archivo instalado (enlaces.py).
#   probar_enlaces.sh CARPETA_DE_LOS_PAQUETES
set -euo pipefail

carpeta=$1
source "$(dirname "${BASH_SOURCE[0]}")/../apoyo/comprobaciones.sh"

shopt -s nullglob
debs=("$carpeta"/*.deb)
[ ${#debs[@]} -gt 0 ] || { echo "FALLO: no hay paquetes en $carpeta" >&2; exit 1; }
documentos=0
for deb in "${debs[@]}"; do
    [[ "$(dpkg-deb --field "$deb" Package)" == *-dbgsym ]] && continue
    dpkg-deb -x "$deb" "$tmp/raiz"
    echo "desarmado: $(basename "$deb")"
done
documentos=$(find "$tmp/raiz" -name '*.md' -o -name '*.html' -o -name '*.ipynb' | wc -l)
# Sin documentos no hay nada que revisar: eso ya es un fallo del paquete.
[ "$documentos" -ge 10 ] || falla "se esperaban los documentos instalados; hay $documentos"
/usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/enlaces.py" "$tmp/raiz" ||
    falla "hay enlaces rotos en los documentos instalados (arriba)"
terminar_si_fallo
echo "$documentos documentos instalados, todos sus enlaces llevan a archivos instalados"
