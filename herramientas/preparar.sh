#!/usr/bin/env bash
# Deja el árbol listo: instala los paquetes de Debian que falten (con sudo si
# no somos root), configura CMake en build/ la primera vez y construye.
# Lo usan ./ejecutar, ./probar y ./empaquetar; no hace nada caro si todo está.
# Con --sin-construir solo instala (./empaquetar construye en otra parte).
set -euo pipefail
construir=1
case "${1:-}" in
    "") ;;
    --sin-construir) construir=0 ;;
    *) echo "uso: preparar.sh [--sin-construir]" >&2; exit 2 ;;
esac

raiz=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
construccion="$raiz/build"

# Lo que hace falta está en un solo lugar: Build-Depends de debian/control.
# Ahí está lo que pide la construcción del programa y del módulo de Python,
# lo que usan solo las pruebas (marcado <!nocheck>) y lo que usan solo
# quienes trabajan en el árbol: mediciones, fuzzing, la prueba del paquete y
# la revisión de nombres (marcado <pkg.simulador.desarrollo>). Se instala
# todo: se pide con ese perfil. dpkg-checkbuilddeps (de dpkg-dev) dice qué
# falta; sin dpkg-dev, en un sistema recién instalado, falta al menos él, y
# apt-get build-dep lo instala junto con lo demás (build-essential).
perfil=pkg.simulador.desarrollo
faltan=()
if command -v dpkg-checkbuilddeps >/dev/null; then
    if ! informe=$(cd "$raiz" && LC_ALL=C dpkg-checkbuilddeps -P "$perfil" 2>&1); then
        lista=$(sed -n 's/^dpkg-checkbuilddeps: error: Unmet build dependencies: //p' <<<"$informe")
        if [ -z "$lista" ]; then
            printf '%s\n' "$informe" >&2
            echo "preparar: dpkg-checkbuilddeps no pudo leer debian/control" >&2
            exit 1
        fi
        # Un paquete por palabra, sin las versiones pedidas (entre paréntesis).
        read -r -a faltan <<<"$(sed 's/([^)]*)//g; s/|/ /g' <<<"$lista")"
    fi
else
    faltan=(dpkg-dev build-essential)
fi
# Quien llama puede pedir más paquetes (la integración continua, ccache):
# se instalan aparte, con apt-get install.
read -r -a extra <<<"${SIMULADOR_PAQUETES_EXTRA:-}"
extra_faltan=()
for p in "${extra[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep 'install ok installed' >/dev/null; then
        extra_faltan+=("$p")
    fi
done
faltan+=("${extra_faltan[@]}")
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
    apt_get -o DPkg::Lock::Timeout="$espera_apt" build-dep -y -qq --no-install-recommends \
        -P "$perfil" "$raiz" || codigo=$?
    if [ "$codigo" -eq 0 ] && [ ${#extra_faltan[@]} -gt 0 ]; then
        apt_get -o DPkg::Lock::Timeout="$espera_apt" install -y -qq --no-install-recommends \
            "${extra_faltan[@]}" || codigo=$?
    fi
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
if ! locale -a 2>/dev/null | grep -i '^es_ES\.utf-\?8$' >/dev/null; then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo=sudo
    if command -v localedef > /dev/null; then
        $sudo localedef -i es_ES -f UTF-8 es_ES.UTF-8 ||
            echo "preparar: no se pudo generar es_ES.UTF-8; las pruebas que la usan se saltan" >&2
    fi
fi

[ "$construir" = 1 ] || exit 0
# SIMULADOR_CMAKE_EXTRA: opciones de CMake de más para la primera
# configuración de build/ (la integración continua pide -Werror y ccache).
if [ ! -f "$construccion/build.ninja" ]; then
    read -r -a opciones_extra <<<"${SIMULADOR_CMAKE_EXTRA:-}"
    cmake -S "$raiz" -B "$construccion" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${opciones_extra[@]}"
fi
cmake --build "$construccion"
