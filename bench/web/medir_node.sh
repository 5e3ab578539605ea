#!/usr/bin/env bash
# Rapidez de la edición para el navegador bajo node frente al programa
# nativo: la corrida de pH entera (30000 s a 1 ms por tic, el caso dorado
# ref_ph_cascada) y una de nivel, varias veces cada una; se informa la mediana
# en milisegundos de reloj, con el arranque incluido. Es una medición, no una
# prueba: nada falla si la máquina está cargada.
#   bench/web/medir_node.sh [VECES]     (antes: ./probar y web/construir.sh)
set -euo pipefail
raiz=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
veces="${1:-7}"
nativo="$raiz/build/simulador"
web=(node --no-experimental-fetch "$raiz/build-web/programa/simulador.js")
casos="$raiz/tests/guion/casos"

mediana() {  # milisegundos de cada vez, uno por línea
    sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}
medir() {  # programa... -- guion
    local guion="${*: -1}"
    local programa=("${@:1:$#-1}")
    for _ in $(seq "$veces"); do
        local inicio fin
        inicio=$(date +%s%N)
        "${programa[@]}" --guion "$guion" > /dev/null
        fin=$(date +%s%N)
        echo $(( (fin - inicio) / 1000000 ))
    done | mediana
}

printf '%-18s %10s %10s\n' caso "nativo ms" "node ms"
for caso in ref_ph_cascada ref_nivel_cambios; do
    printf '%-18s %10s %10s\n' "$caso" "$(medir "$nativo" "$casos/$caso.guion")" \
        "$(medir "${web[@]}" "$casos/$caso.guion")"
done
# Solo el arranque: un guion vacío.
vacio=$(mktemp)
trap 'rm -f "$vacio"' EXIT
printf '%-18s %10s %10s\n' "(arranque)" "$(medir "$nativo" "$vacio")" "$(medir "${web[@]}" "$vacio")"
# Las figuras: el SVG de un gráfico de dos corridas de 30 000 filas, compuesto
# y escrito en el proceso (sin el arranque), con el dibujante de SVG
# (FreeType) en los dos y, aparte, con el de Cairo en el nativo.
figuras_nativo="$raiz/build/tests/web/figuras_de_prueba"
figuras_web=(node --no-experimental-fetch "$raiz/build-web/programa/figuras_de_prueba.js")
printf '%-18s %10s %10s\n' "(figura SVG)" "$("$figuras_nativo" --medir 20 svg | cut -d' ' -f1)" \
    "$("${figuras_web[@]}" --medir 20 | cut -d' ' -f1)"
printf '%-18s %10s\n' "(ídem, con Cairo)" "$("$figuras_nativo" --medir 20 | cut -d' ' -f1)"
