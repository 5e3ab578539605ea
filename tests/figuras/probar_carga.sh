#!/usr/bin/env bash
# El ejecutor de guiones y la biblioteca de figuras:
#   probar_carga.sh SIMULADOR
# - el programa no pide Cairo, Pango ni la biblioteca de figuras al cargador;
# - un guion sin figuras no la abre; el primer "grafico" sí, la de su carpeta;
# - sin la biblioteca junto al programa, "grafico" falla con guion:N y código 2.
set -euo pipefail

simulador=$1
source "$(dirname "${BASH_SOURCE[0]}")/../apoyo/comprobaciones.sh"

if readelf -d "$simulador" | grep -E 'NEEDED.*(cairo|pango|fontconfig|freetype|glib|simulador-figuras)' >&2; then
    falla "$simulador pide al cargador bibliotecas de dibujo (arriba)"
fi

# LD_DEBUG=files (glibc) anota cada biblioteca que el proceso carga.
printf 'esperar 10\nmostrar\n' >"$tmp/sin_figuras.guion"
LD_DEBUG=files "$simulador" --guion "$tmp/sin_figuras.guion" >/dev/null 2>"$tmp/sin_figuras.log"
if grep -E 'file=lib(simulador-figuras|cairo|pango)' "$tmp/sin_figuras.log" >&2; then
    falla "un guion sin figuras cargó la biblioteca de figuras (arriba)"
fi

printf 'esperar 10\ngrafico "%s"\n' "$tmp/g.png" >"$tmp/con_figura.guion"
LD_DEBUG=files "$simulador" --guion "$tmp/con_figura.guion" >/dev/null 2>"$tmp/con_figura.log"
carpeta=$(dirname "$(readlink -f "$simulador")")
grep -q "file=$carpeta/libsimulador-figuras.so" "$tmp/con_figura.log" ||
    falla "el primer gráfico no abrió $carpeta/libsimulador-figuras.so"
[ "$(head -c 4 "$tmp/g.png" | tail -c 3)" = PNG ] || falla "el gráfico no es un PNG"

# Un programa copiado solo, sin su biblioteca al lado.
mkdir "$tmp/solo"
cp "$simulador" "$tmp/solo/simulador"
set +e
"$tmp/solo/simulador" --guion "$tmp/con_figura.guion" >/dev/null 2>"$tmp/solo.err"
rc=$?
set -e
[ "$rc" -eq 2 ] || falla "sin la biblioteca, el código fue $rc y no 2"
grep -q '^guion:2: no se encuentra la biblioteca de figuras libsimulador-figuras.so' "$tmp/solo.err" ||
    falla "sin la biblioteca, el error no lo dice: $(cat "$tmp/solo.err")"

terminar_si_fallo
echo "carga de la biblioteca de figuras correcta"
