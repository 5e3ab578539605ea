#!/usr/bin/env bash
# Arma el paquete fuente y los binarios desde estas fuentes, sin pruebas
# (DEB_BUILD_OPTIONS=nocheck: la construcción del paquete no compila las
# pruebas y no corre ninguna; las corre este mismo ctest), en DESTINO, para
# las pruebas que los revisan (paquete_debian, paquete_enlaces). Después
# vuelve a hacer la etapa de instalación y armado de los .deb sobre lo ya
# compilado, con los archivos instalados de nuevo (otras fechas): los
# paquetes tienen que salir iguales byte a byte. Eso revisa lo que depende
# del momento en que se arma (fechas de los archivos, compresión, orden en el
# tar); que dos compilaciones desde cero den lo mismo lo revisa la prueba
# larga paquete_reproducible, que compara con lo armado aquí.
#   armar.sh RAIZ_FUENTES DESTINO
set -euo pipefail

raiz=$1
destino=$2
source "$(dirname "${BASH_SOURCE[0]}")/../apoyo/comprobaciones.sh"

rm -rf "$destino"
# Sin ccache: esta es una de las dos compilaciones desde cero que compara
# paquete_reproducible, y un objeto traído de la caché lleva la carpeta de
# quien lo compiló en su información de depuración.
export CCACHE_DISABLE=1
unset CMAKE_CXX_COMPILER_LAUNCHER CMAKE_C_COMPILER_LAUNCHER
export DEB_BUILD_OPTIONS="nocheck${CMAKE_BUILD_PARALLEL_LEVEL:+ parallel=$CMAKE_BUILD_PARALLEL_LEVEL}"
if ! "$raiz/herramientas/armar_paquete.sh" --fuente "$destino" >"$tmp/debs" 2>"$tmp/registro"; then
    tail -n 60 "$tmp/registro" >&2
    echo "FALLO: dpkg-buildpackage no armó los paquetes (el final del registro, arriba)" >&2
    exit 1
fi
cp "$tmp/registro" "$destino/registro"
echo "armados:"
sed 's|.*/|  |' "$tmp/debs"

# La segunda vuelta: sin lo instalado ni los registros de debhelper (que
# saltearían los pasos ya hechos), con la compilación y su marca intactas.
# El .changes y el .buildinfo de la primera quedan (nombran también el
# paquete fuente, que la segunda no arma).
mkdir "$tmp/primera"
cp "$destino"/*.deb "$destino"/*.changes "$destino"/*.buildinfo "$tmp/primera/"
version=$(dpkg-parsechangelog -l "$raiz/debian/changelog" -S Version)
fuentes="$destino/simulador-$version"
(
    cd "$fuentes"
    rm -rf debian/tmp debian/.debhelper debian/*.debhelper.log debian/*.substvars
    for paquete in $(dh_listpackages) $(dh_listpackages | sed 's/$/-dbgsym/'); do
        rm -rf "debian/$paquete"
    done
    dpkg-buildpackage -b -nc -us -uc
) >"$tmp/registro2" 2>&1 || {
    tail -n 40 "$tmp/registro2" >&2
    echo "FALLO: la segunda vuelta de dpkg-buildpackage falló (arriba)" >&2
    exit 1
}
cp "$tmp/primera"/*.changes "$tmp/primera"/*.buildinfo "$destino/"
for deb in "$tmp/primera"/*.deb; do
    nombre=$(basename "$deb")
    if ! cmp -s "$deb" "$destino/$nombre"; then
        falla "$nombre cambió al volver a armarlo con lo mismo compilado"
        if command -v diffoscope >/dev/null; then
            diffoscope "$deb" "$destino/$nombre" | head -n 40 >&2 || true
        else
            diff <(dpkg-deb -c "$deb") <(dpkg-deb -c "$destino/$nombre") | head -n 20 >&2 || true
        fi
    fi
done
terminar_si_fallo
echo "armados dos veces, iguales byte a byte:"
(cd "$destino" && sha256sum ./*.deb)
