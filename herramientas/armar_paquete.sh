#!/usr/bin/env bash
# Arma los paquetes Debian con dpkg-buildpackage sobre una copia de las
# fuentes en DESTINO/simulador-VERSIÓN, así que los archivos que deja
# dpkg-buildpackage (los .deb, los -dbgsym .ddeb, .buildinfo, .changes y, con
# --fuente, el paquete fuente) quedan en DESTINO y no junto al repositorio. La
# copia lleva los archivos que git conoce o no ignora, tal como están en el
# árbol de trabajo (con los cambios sin confirmar). Las opciones de
# DEB_BUILD_OPTIONS (nocheck, parallel=N) se respetan; sin parallel= se usan
# todos los procesadores.
#   armar_paquete.sh [--fuente] DESTINO
# Al terminar escribe en la salida estándar, una por línea, las rutas de los
# paquetes binarios armados (.deb), para quien lo llama; el informe de
# dpkg-buildpackage va a la salida de errores.
set -euo pipefail

raiz=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
alcance=-b
if [ "${1:-}" = --fuente ]; then
    alcance=-F
    shift
fi
if [ $# -ne 1 ]; then
    echo "uso: armar_paquete.sh [--fuente] DESTINO" >&2
    exit 2
fi
mkdir -p "$1"
destino=$(cd "$1" && pwd)

version=$(dpkg-parsechangelog -l "$raiz/debian/changelog" -S Version)
fuentes="$destino/simulador-$version"
rm -rf "$fuentes"
mkdir -p "$fuentes"
# Solo los archivos que existen: uno borrado sin confirmar sigue en el índice.
git -C "$raiz" ls-files -z --cached --others --exclude-standard |
    (cd "$raiz" && while IFS= read -r -d '' archivo; do
        [ -e "$archivo" ] && printf '%s\0' "$archivo"
    done) |
    tar -C "$raiz" --null --files-from=- -cf - | tar -C "$fuentes" -xf -

if [[ " ${DEB_BUILD_OPTIONS:-} " != *" parallel="* ]]; then
    export DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:+$DEB_BUILD_OPTIONS }parallel=$(nproc)"
fi
# Sin firmar: son paquetes para instalar aquí, no para subir a un archivo.
(cd "$fuentes" && dpkg-buildpackage "$alcance" -us -uc) >&2

arquitectura=$(dpkg --print-architecture)
cambios="$destino/simulador_${version}_${arquitectura}.changes"
if [ ! -f "$cambios" ]; then
    echo "armar_paquete: dpkg-buildpackage no dejó $cambios" >&2
    exit 1
fi
# Los paquetes binarios que lista el .changes (sin los de depuración).
sed -n '/^Files:/,/^[^ ]/s/^ [0-9a-f]\{32\} [0-9]* [^ ]* [^ ]* \(.*\.deb\)$/\1/p' "$cambios" |
    while read -r deb; do echo "$destino/$deb"; done
