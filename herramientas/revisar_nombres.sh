#!/usr/bin/env bash
# Revisa la regla de mayúsculas de docs/estilo.md con clang-tidy (la
# configuración está en .clang-tidy) sobre todo lo que compila build/: sale
# con 1 y lista cada nombre que empieza con minúscula donde debía empezar con
# mayúscula. Necesita build/compile_commands.json (./probar lo deja).
set -euo pipefail
raiz=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
construccion=${1:-$raiz/build}
[ -f "$construccion/compile_commands.json" ] || {
    echo "revisar_nombres: falta $construccion/compile_commands.json; construya primero (./probar)" >&2
    exit 2
}
carpetas='(comun|nivel|ph|app|bench|fuzz|tests|python|herramientas)'
# comun/matematica/ es C con los nombres de la biblioteca matemática de la que
# sale (ver su LEEME.md): la regla de mayúsculas no es la suya.
fuentes="$raiz/(?!comun/matematica/)$carpetas/"
informe=$(run-clang-tidy -p "$construccion" -j "$(nproc)" -quiet \
    -header-filter="$raiz/$carpetas/" "$fuentes" 2>/dev/null |
    sed 's/\x1b\[[0-9;]*m//g' | grep 'warning: invalid case style' | sort -u || true)
if [ -n "$informe" ]; then
    printf '%s\n' "$informe"
    echo "revisar_nombres: $(printf '%s\n' "$informe" | wc -l) nombres fuera de la regla de mayúsculas (docs/estilo.md)" >&2
    exit 1
fi
echo "revisar_nombres: todos los nombres siguen la regla de mayúsculas"
