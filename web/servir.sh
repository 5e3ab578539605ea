#!/usr/bin/env bash
# Construye la edición para el navegador y la sirve en http://127.0.0.1:8000/
# (o en el puerto que se pase). La carpeta servida, build-web/programa/pagina,
# es la que se copia tal cual a cualquier servidor de archivos estáticos.
set -euo pipefail
raiz=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
puerto="${1:-8000}"
"$raiz/web/construir.sh"
echo "La página: http://127.0.0.1:$puerto/  (Ctrl+C para terminar)"
exec python3 -m http.server "$puerto" --bind 127.0.0.1 --directory "$raiz/build-web/programa/pagina"
