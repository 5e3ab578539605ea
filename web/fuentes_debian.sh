#!/usr/bin/env bash
# Deja disponibles los paquetes fuente de Debian (apt-get source necesita
# líneas deb-src). Si no hay ninguna, agrega las del archivo oficial de Debian
# para la versión instalada, y nada más.
set -euo pipefail

if grep -rqs -e '^deb-src ' -e '^Types:.*deb-src' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    exit 0
fi
. /etc/os-release
if [ "${ID:-}" != debian ] || [ -z "${VERSION_CODENAME:-}" ]; then
    echo "fuentes_debian: sin líneas deb-src y no es Debian; agréguelas a mano" >&2
    exit 1
fi
sudo=""
[ "$(id -u)" -eq 0 ] || sudo=sudo
echo "Agregando los paquetes fuente del archivo oficial de Debian ($VERSION_CODENAME)"
$sudo tee /etc/apt/sources.list.d/simulador-fuentes-debian.sources > /dev/null <<FIN
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: $VERSION_CODENAME $VERSION_CODENAME-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
FIN
$sudo apt-get update -qq
