#!/usr/bin/env bash
# Construye la edición para el navegador en build-web/: las bibliotecas de
# Debian para WebAssembly (una vez), y el programa con la cadena de
# herramientas de web/toolchain.cmake. Lo que no cambió no se vuelve a hacer.
set -euo pipefail

raiz=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
destino="$raiz/build-web"
hilos="${SIMULADOR_HILOS:-${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}}"
# El pegamento de emscripten 3.1.6 busca sus módulos de node (acorn) aquí.
export NODE_PATH=/usr/share/nodejs

# Los paquetes de Debian que hagan falta (emscripten, node, python3-markdown
# y los demás de debian/control), como ./ejecutar y ./probar: en un clon
# recién hecho, esta orden sola basta.
"$raiz/herramientas/preparar.sh" --sin-construir >&2
SIMULADOR_HILOS="$hilos" "$raiz/web/dependencias.sh"
if [ ! -f "$destino/programa/build.ninja" ]; then
    cmake -S "$raiz" -B "$destino/programa" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$raiz/web/toolchain.cmake" \
        ${CMAKE_CXX_COMPILER_LAUNCHER:+-DCMAKE_CXX_COMPILER_LAUNCHER="$CMAKE_CXX_COMPILER_LAUNCHER"} \
        > /dev/null
fi
cmake --build "$destino/programa" -j "$hilos"
