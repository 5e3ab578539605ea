#!/usr/bin/env bash
# Casos dorados por el programa real, con el archivo de corridas a la vista:
#   probar_dorados_con_corridas.sh SIMULADOR CARPETA_DE_CASOS CASO...
# Tras cada línea del caso va "corridas" y, cada cinco, "exportar" en los dos
# dialectos e "informe" en PNG, SVG y PDF. Sin las líneas "corrida ...", la
# salida debe ser la del caso, byte a byte, y cada archivo debe existir con
# su formato (el PNG de 1600 × 900).
set -euo pipefail

simulador=$1
casos=$2
shift 2
# Con los sanitizadores, LeakSanitizer escribe al salir qué fugas ajenas
# suprimió (las de fontconfig, al cargar la letra de las figuras): no es una
# salida del programa.
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}print_suppressions=0"
source "$(dirname "${BASH_SOURCE[0]}")/../apoyo/comprobaciones.sh"

for caso in "$@"; do
    awk -v d="$tmp" '{
        print
        print "corridas"
        if (NR % 5 == 0) {
            printf "exportar \"%s/t.csv\"\nexportar \"%s/p.csv\" punto_y_coma\n", d, d
            printf "informe \"%s/f.png\"\ninforme \"%s/f.svg\"\ninforme \"%s/f.pdf\"\n", d, d, d
        }
    }' "$casos/$caso.guion" >"$tmp/$caso.guion"
    if ! "$simulador" --guion "$tmp/$caso.guion" >"$tmp/$caso.salida" 2>"$tmp/$caso.errores"; then
        falla "$caso: el guion con el archivo a la vista falló: $(cat "$tmp/$caso.errores")"
        continue
    fi
    [ -s "$tmp/$caso.errores" ] && falla "$caso: escribió errores: $(cat "$tmp/$caso.errores")"
    grep -q ' en_curso$' "$tmp/$caso.salida" || falla "$caso: corridas no listó la corrida en curso"
    grep -v '^corrida ' "$tmp/$caso.salida" >"$tmp/$caso.sin_corridas" || true
    cmp -s "$tmp/$caso.sin_corridas" "$casos/$caso.esperado" ||
        falla "$caso: la salida cambió con el archivo de corridas a la vista"
done

# Los archivos de la última vez que se escribieron.
[ "$(head -c 8 "$tmp/f.png" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ] || falla "f.png no es PNG"
[ "$(od -An -j16 -N8 -tu1 "$tmp/f.png" | tr -s ' ')" = " 0 0 6 64 0 0 3 132" ] || falla "f.png no es de 1600 × 900"
grep -q 'width="1600px" height="900px"' "$tmp/f.svg" || falla "f.svg no es un SVG de 1600 × 900"
[ "$(head -c 5 "$tmp/f.pdf")" = "%PDF-" ] || falla "f.pdf no es PDF"
head -1 "$tmp/t.csv" | grep -q '^Tiempo (s),' || falla "t.csv no tiene la cabecera de siempre"
head -1 "$tmp/p.csv" | grep -q $'^\xEF\xBB\xBFTiempo (s);' || falla "p.csv no es del dialecto de planilla"

terminar_si_fallo
