#!/usr/bin/env bash
# Construye para WebAssembly, con el emscripten de Debian, las bibliotecas de
# Debian que usa el núcleo: GSL (los ajustes de la sintonía),
# double-conversion (la conversión decimal) y FreeType (la letra de las
# figuras SVG, sin zlib, PNG, HarfBuzz, Brotli ni bzip2, y solo con los
# módulos de web/freetype_modulos.h: lee TrueType). Salen de los paquetes
# fuente de Debian (apt-get source) y quedan instaladas en
# build-web/dependencias/instalado; si ya están, no hace nada.
set -euo pipefail

raiz=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
base="$raiz/build-web/dependencias"
prefijo="$base/instalado"
hilos="${SIMULADOR_HILOS:-${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}}"
# El pegamento de emscripten 3.1.6 busca sus módulos de node (acorn) aquí.
export NODE_PATH=/usr/share/nodejs
# y sus programas de prueba (los de configure) no corren con el fetch de node.
export NODE_OPTIONS=--no-experimental-fetch
# Igual que el resto del programa: cada operación redondea como está escrita.
banderas="-O2 -ffp-contract=off"

# FreeType se rehace si cambió su lista de módulos (la instalada va con él).
modulos_freetype="$raiz/web/freetype_modulos.h"
freetype_al_dia() {
    [ -f "$prefijo/lib/libfreetype.a" ] &&
        cmp -s "$modulos_freetype" "$prefijo/include/freetype2/freetype/config/ftmodule.h"
}
if [ -f "$prefijo/lib/libgsl.a" ] && [ -f "$prefijo/lib/libdouble-conversion.a" ] && freetype_al_dia; then
    exit 0
fi
"$raiz/web/fuentes_debian.sh"
mkdir -p "$base/fuentes"
cd "$base/fuentes"

if [ ! -f "$prefijo/lib/libdouble-conversion.a" ]; then
    rm -rf double-conversion-*/
    apt-get source -qq double-conversion
    fuente=$(find . -maxdepth 1 -type d -name 'double-conversion-*' | head -1)
    emcmake cmake -S "$fuente" -B "$base/double-conversion" -G Ninja \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS="$banderas" \
        -DCMAKE_INSTALL_PREFIX="$prefijo" -DBUILD_SHARED_LIBS=OFF -DBUILD_TESTING=OFF > /dev/null
    cmake --build "$base/double-conversion" -j "$hilos" > /dev/null
    cmake --install "$base/double-conversion" > /dev/null
fi

if [ ! -f "$prefijo/lib/libgsl.a" ]; then
    rm -rf gsl-*/
    apt-get source -qq gsl
    fuente=$(find . -maxdepth 1 -type d -name 'gsl-*' | head -1)
    cd "$fuente"
    emconfigure ./configure -q --prefix="$prefijo" \
        --disable-shared --enable-static \
        CFLAGS="$banderas" > /dev/null
    # Sin doc/: su manual no hace falta y no se arma con estas herramientas.
    carpetas=$(sed -n 's/^SUBDIRS = //p' Makefile | sed 's/ doc\b//')
    emmake make -s -j "$hilos" SUBDIRS="$carpetas" > /dev/null
    emmake make -s install SUBDIRS="$carpetas" > /dev/null
fi
if ! freetype_al_dia; then
    cd "$base/fuentes"
    rm -rf freetype-*/ "$base/freetype"
    apt-get source -qq freetype
    fuente=$(find . -maxdepth 1 -type d -name 'freetype-*' | head -1)
    cp "$modulos_freetype" "$fuente/include/freetype/config/ftmodule.h"
    emcmake cmake -S "$fuente" -B "$base/freetype" -G Ninja \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_C_FLAGS="$banderas" \
        -DCMAKE_INSTALL_PREFIX="$prefijo" -DBUILD_SHARED_LIBS=OFF \
        -DFT_DISABLE_ZLIB=TRUE -DFT_DISABLE_BZIP2=TRUE -DFT_DISABLE_PNG=TRUE \
        -DFT_DISABLE_HARFBUZZ=TRUE -DFT_DISABLE_BROTLI=TRUE > /dev/null
    cmake --build "$base/freetype" -j "$hilos" > /dev/null
    cmake --install "$base/freetype" > /dev/null
fi
echo "dependencias para WebAssembly en $prefijo"
