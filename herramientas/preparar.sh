#!/usr/bin/env bash
# Deja el árbol listo: instala los paquetes de Debian que falten (con sudo si
# no somos root), configura CMake en build/ la primera vez y construye.
# Lo usan ./ejecutar, ./probar y ./empaquetar; no hace nada caro si todo está.
set -euo pipefail

raiz=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
construccion="$raiz/build"

# Compilar, interfaz, pruebas, mediciones, fuzzing con clang, el paquete y su
# validación. La fuente DejaVu da a Qt una letra legible también sin escritorio
# y es la letra de las figuras, que dibujan Cairo y Pango; las pruebas de las
# figuras leen el texto de sus PDF con pdftotext (poppler-utils). GSL hace los
# ajustes de la sintonía. Para el paquete: gzip comprime las páginas de manual
# y el changelog; lintian, hardening-check (devscripts), man-db y groff-base
# (las páginas de manual) y python3-debian (el copyright) lo revisan. pytest
# corre las pruebas de la línea de órdenes (la de barridos) y las del módulo
# de Python, que se compila con pybind11 y las cabeceras de python3, se usa
# con numpy y tiene un cuaderno de ejemplo que las pruebas ejecutan con
# nbclient, ipykernel y matplotlib.
paquetes=(
    g++ cmake ninja-build pkg-config
    qt6-base-dev qt6-translations-l10n fonts-dejavu-core libgsl-dev
    libcairo2-dev libpango1.0-dev poppler-utils
    libgtest-dev libgmock-dev libbenchmark-dev
    clang libclang-rt-14-dev
    dpkg-dev fakeroot file gzip desktop-file-utils appstream
    lintian devscripts man-db groff-base python3-debian
    python3 python3-pytest locales
    pybind11-dev python3-dev python3-numpy
    python3-nbclient python3-ipykernel python3-matplotlib
)

faltan=()
for p in "${paquetes[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        faltan+=("$p")
    fi
done
# Otro apt-get o dpkg en marcha (las actualizaciones automáticas de una
# máquina recién encendida, otra terminal) tiene el cerrojo de los paquetes:
# se lo espera un tiempo acotado en lugar de fallar al primer intento.
# SIMULADOR_ESPERA_APT cambia la espera (segundos; 600 por omisión).
espera_apt=${SIMULADOR_ESPERA_APT:-600}
case "$espera_apt" in ''|*[!0-9]*) echo "preparar: SIMULADOR_ESPERA_APT debe ser un número de segundos" >&2; exit 2 ;; esac

# apt-get con sudo si no somos root.
apt_get() {
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo=sudo
    DEBIAN_FRONTEND=noninteractive $sudo apt-get "$@"
}

# apt-get update no espera el cerrojo de las listas (DPkg::Lock::Timeout solo
# vale para instalar): se reintenta mientras el motivo del fallo sea ese.
actualizar_listas() {
    local limite=$((SECONDS + espera_apt)) avisado="" mensaje
    while true; do
        if mensaje=$(apt_get update -qq 2>&1); then
            [ -z "$mensaje" ] || printf '%s\n' "$mensaje" >&2
            return 0
        fi
        if ! grep -q 'Could not get lock\|Unable to lock' <<<"$mensaje" || [ "$SECONDS" -ge "$limite" ]; then
            printf '%s\n' "$mensaje" >&2
            echo "preparar: no se pudieron actualizar las listas de paquetes (apt-get update)" >&2
            return 1
        fi
        if [ -z "$avisado" ]; then
            echo "preparar: otro programa está usando los paquetes (apt-get o dpkg); se espera hasta ${espera_apt} s a que termine" >&2
            avisado=1
        fi
        sleep 5
    done
}

if [ ${#faltan[@]} -gt 0 ]; then
    echo "Instalando paquetes que faltan: ${faltan[*]}"
    actualizar_listas || exit 1
    echo "preparar: si otro programa está instalando paquetes, se espera hasta ${espera_apt} s a que termine"
    codigo=0
    apt_get -o DPkg::Lock::Timeout="$espera_apt" install -y -qq --no-install-recommends "${faltan[@]}" || codigo=$?
    if [ "$codigo" -ne 0 ]; then
        echo "preparar: no se pudieron instalar estos paquetes: ${faltan[*]}" >&2
        echo "preparar: apt-get salió con el código $codigo; su mensaje está arriba" >&2
        exit "$codigo"
    fi
fi

# Una configuración regional con coma decimal (es_ES.UTF-8): las pruebas
# comprueban con ella que los números de los campos, los guiones y los CSV no
# cambian con el idioma del usuario, y que el diálogo del CSV propone el
# dialecto de las planillas en español. Sin ella esas pruebas se saltan.
if ! locale -a 2>/dev/null | grep -qi '^es_ES\.utf-\?8$'; then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo=sudo
    if command -v localedef > /dev/null; then
        $sudo localedef -i es_ES -f UTF-8 es_ES.UTF-8 ||
            echo "preparar: no se pudo generar es_ES.UTF-8; las pruebas que la usan se saltan" >&2
    fi
fi

if [ ! -f "$construccion/build.ninja" ]; then
    cmake -S "$raiz" -B "$construccion" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$construccion"
