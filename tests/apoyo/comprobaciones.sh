# Lo que comparten las pruebas escritas en bash (se lee con source): una
# carpeta temporal que se borra al salir y un contador de comprobaciones que
# fallan, para informar todas antes de salir con 1 en lugar de parar en la
# primera.
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fallos=0
falla() {
    echo "FALLO: $*" >&2
    fallos=$((fallos + 1))
}
# Al final de la prueba: sale con 1 si alguna comprobación falló.
terminar_si_fallo() {
    if [ "$fallos" -ne 0 ]; then
        echo "$fallos comprobaciones fallaron" >&2
        exit 1
    fi
}
