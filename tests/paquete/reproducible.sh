#!/usr/bin/env bash
# Dos construcciones completas del paquete desde cero, en dos carpetas
# distintas y con otra máscara de permisos, dan los mismos .deb byte a byte
# (también los -dbgsym): nada del paquete depende de dónde ni cuándo se arma.
# La fecha de los archivos y de los documentos es la de la última entrada de
# debian/changelog (SOURCE_DATE_EPOCH, que fija dpkg-buildpackage), y las
# rutas de las fuentes no quedan en los binarios (-ffile-prefix-map de
# dpkg-buildflags). La primera es la de paquete_armar (en ARMADO, con la
# máscara de ctest); esta arma la segunda en otra carpeta, con umask 002.
# Sin ccache, para que compile de verdad. Es larga: compila el programa.
#   reproducible.sh RAIZ_FUENTES ARMADO
set -euo pipefail

raiz=$1
armado=$2
source "$(dirname "${BASH_SOURCE[0]}")/../apoyo/comprobaciones.sh"

export CCACHE_DISABLE=1
unset CMAKE_CXX_COMPILER_LAUNCHER CMAKE_C_COMPILER_LAUNCHER
export DEB_BUILD_OPTIONS="nocheck${CMAKE_BUILD_PARALLEL_LEVEL:+ parallel=$CMAKE_BUILD_PARALLEL_LEVEL}"
armar() {  # CARPETA UMASK
    mkdir -p "$1"
    if ! (umask "$2" && "$raiz/herramientas/armar_paquete.sh" "$1") >/dev/null 2>"$1/registro"; then
        tail -n 40 "$1/registro" >&2
        echo "FALLO: dpkg-buildpackage no armó los paquetes en $1 (arriba)" >&2
        exit 1
    fi
}
ls "$armado"/*.deb >/dev/null 2>&1 || falla "no hay paquetes armados en $armado (los arma paquete_armar)"
terminar_si_fallo
armar "$tmp/otra/carpeta" 002

(cd "$armado" && sha256sum ./*.deb) >"$tmp/una.sha256"
(cd "$tmp/otra/carpeta" && sha256sum ./*.deb) >"$tmp/otra.sha256"
[ "$(wc -l <"$tmp/una.sha256")" -ge 2 ] || falla "se esperaban al menos dos paquetes: $(cat "$tmp/una.sha256")"
if ! diff "$tmp/una.sha256" "$tmp/otra.sha256" >&2; then
    falla "las dos construcciones dieron paquetes distintos (arriba)"
    for deb in "$armado"/*.deb; do
        otro="$tmp/otra/carpeta/$(basename "$deb")"
        cmp -s "$deb" "$otro" && continue
        if command -v diffoscope >/dev/null; then
            diffoscope "$deb" "$otro" | head -n 60 >&2 || true
        else
            diff <(dpkg-deb -c "$deb") <(dpkg-deb -c "$otro") | head -n 20 >&2 || true
        fi
    done
fi
terminar_si_fallo
echo "dos construcciones desde cero, iguales byte a byte:"
cat "$tmp/una.sha256"
