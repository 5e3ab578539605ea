#!/usr/bin/env bash
# Robustez: "nunca parar, nunca mostrar basura".
#
# 1. build-san/: todo el árbol sin interfaz con AddressSanitizer y
#    UndefinedBehaviorSanitizer; corre todas sus pruebas de ctest, entre ellas
#    la tormenta de estrés (con menos pasos que en la compilación normal; ver
#    ESTRES_PASOS abajo).
# 2. build-fuzz/: los objetivos de libFuzzer con clang, cada uno con un
#    presupuesto corto de tiempo sobre el corpus semilla de fuzz/corpus/.
#
# Sale con error si algo falla. Variables que cambian el presupuesto:
#   ESTRES_PASOS           pasos de la tormenta (por omisión los de la compilación)
#   ESTRES_SEMILLA         semilla de la tormenta
#   ROBUSTEZ_TIEMPO_FUZZ   segundos de fuzzing en total (60 por omisión)
# Las tandas largas de fuzzing se describen en fuzz/LEEME.md.
set -euo pipefail

raiz=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
san="$raiz/build-san"
fuzz="$raiz/build-fuzz"
tiempo_fuzz=${ROBUSTEZ_TIEMPO_FUZZ:-60}
objetivos=(fuzz_numeros fuzz_guion)

# Un error de los sanitizadores termina el proceso con fallo, con su pila.
export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1:strict_string_checks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
# Las fugas que no lo son (explicadas en el archivo), además de las opciones
# que traiga quien corre el script.
export LSAN_OPTIONS="suppressions=$raiz/herramientas/supresiones_lsan.txt${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

seccion() { printf '\n=== %s\n' "$*"; }

seccion "Pruebas con sanitizadores (build-san)"
cmake -S "$raiz" -B "$san" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DSIMULADOR_SANITIZADORES=ON -DSIMULADOR_GUI=OFF -DSIMULADOR_BENCH=OFF
cmake --build "$san"
if ! ctest --test-dir "$san" -N -L estres | grep -q 'Total Tests: [1-9]'; then
    echo "robustez: build-san no tiene las pruebas de estrés (falta add_subdirectory(estres) en tests/CMakeLists.txt)" >&2
    exit 1
fi
ctest --test-dir "$san" --output-on-failure -j "$(nproc)"

seccion "Fuzzing corto (build-fuzz)"
cmake -S "$raiz" -B "$fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DSIMULADOR_FUZZ=ON -DSIMULADOR_SANITIZADORES=ON \
    -DSIMULADOR_GUI=OFF -DSIMULADOR_BENCH=OFF -DBUILD_TESTING=OFF
cmake --build "$fuzz" --target "${objetivos[@]}"

# Los objetivos no escriben archivos; por si acaso, corren en una carpeta de
# trabajo dentro de build-fuzz/.
mkdir -p "$fuzz/carpeta_de_corrida"
cd "$fuzz/carpeta_de_corrida"
por_objetivo=$(( tiempo_fuzz / ${#objetivos[@]} ))
(( por_objetivo >= 1 )) || por_objetivo=1
for objetivo in "${objetivos[@]}"; do
    seccion "$objetivo: $por_objetivo s"
    # El corpus versionado solo se lee: lo que el fuzzer descubre va al
    # primer directorio, que es de trabajo; los hallazgos, a hallazgos/.
    trabajo="$fuzz/corpus_trabajo/$objetivo"
    hallazgos="$fuzz/hallazgos/$objetivo"
    mkdir -p "$trabajo" "$hallazgos"
    if ! "$fuzz/fuzz/$objetivo" -max_total_time="$por_objetivo" -timeout=10 -rss_limit_mb=2048 \
            -print_final_stats=1 -artifact_prefix="$hallazgos/" \
            "$trabajo" "$raiz/fuzz/corpus/$objetivo"; then
        echo "robustez: $objetivo encontró un fallo; la entrada quedó en $hallazgos/" >&2
        exit 1
    fi
done

seccion "Robustez: todo en orden"
