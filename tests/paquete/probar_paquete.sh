#!/usr/bin/env bash
# Revisa los paquetes que armó paquete_armar (armar.sh) en CARPETA: lo que un
# usuario recibiría al instalarlos. Los campos de control, la lista de
# archivos, que la entrada de menú, el icono y el metainfo se correspondan,
# la licencia, el changelog, la versión y su fecha, el endurecimiento de los
# binarios, que el programa despojado de símbolos arranque, que sus símbolos
# estén en simulador-dbgsym, que las prácticas de ejemplo instaladas corran,
# que la tabla de archivos instalados del README esté completa y que lintian
# no tenga nada que objetar al paquete fuente ni a ningún binario. Con el
# módulo de Python, también python3-simulador: sus dependencias (las de
# dh_python3), sus archivos, que el python3 de Debian lo importe desde el
# paquete y dé la salida del programa del paquete.
#   probar_paquete.sh CARPETA VERSION [CON_PYTHON]
# Código 77: no es un sistema Debian (falta dpkg-deb) y la prueba no aplica.
set -euo pipefail

armados=$1
version=$2
con_python=${3:-0}

if ! command -v dpkg-deb >/dev/null; then
    echo "dpkg-deb no está: no es un sistema Debian, se salta la prueba del paquete"
    exit 77
fi
for herramienta in dpkg-parsechangelog file lintian hardening-check readelf; do
    if ! command -v "$herramienta" >/dev/null; then
        echo "FALLO: falta $herramienta (dpkg-parsechangelog viene en dpkg-dev, file en file," \
            "hardening-check en devscripts, readelf en binutils; herramientas/preparar.sh los instala)" >&2
        exit 1
    fi
done
# El copyright se lee con el lector de Debian, del Python de Debian.
python_debian=/usr/bin/python3
if ! "$python_debian" -c 'import debian.copyright' 2>/dev/null; then
    echo "FALLO: falta el módulo debian de $python_debian (paquete python3-debian)" >&2
    exit 1
fi

source "$(dirname "${BASH_SOURCE[0]}")/../apoyo/comprobaciones.sh"

# --- Los paquetes armados -------------------------------------------------------
arquitectura=$(dpkg --print-architecture)
deb="$armados/simulador_${version}_${arquitectura}.deb"
if [ ! -f "$deb" ]; then
    ls -l "$armados" >&2
    echo "FALLO: no está $(basename "$deb") (lo arma la prueba paquete_armar)" >&2
    exit 1
fi
# La versión del paquete es la de debian/changelog; la del programa, la de
# project(): son la misma (debian/rules se la pasa a CMake, que la compara).
fuentes="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
changelog_fuente="$fuentes/debian/changelog"
[ "$(dpkg-parsechangelog -l "$changelog_fuente" -S Version)" = "$version" ] ||
    falla "debian/changelog no está en la versión $version del proyecto"
# La fecha de la versión: la de la última entrada de debian/changelog.
fecha_version=$(date -u -d "@$(dpkg-parsechangelog -l "$changelog_fuente" -S Timestamp)" +%F)

# --- Campos de control ----------------------------------------------------------
campo() { dpkg-deb --field "$deb" "$1"; }

[ "$(campo Package)" = simulador ] || falla "Package es '$(campo Package)'"
[ "$(campo Version)" = "$version" ] || falla "Version es '$(campo Version)', el proyecto es $version"
[ "$(campo Architecture)" = "$arquitectura" ] || falla "Architecture es '$(campo Architecture)'"
forma_mantenedor='^[^<>]+ <[^<>@]+@[^<>@]+>$'
[[ "$(campo Maintainer)" =~ $forma_mantenedor ]] ||
    falla "Maintainer no tiene la forma 'Nombre <correo>': '$(campo Maintainer)'"
[ -n "$(campo Section)" ] || falla "falta Section"

descripcion=$(campo Description)
resumen=$(head -n 1 <<<"$descripcion")
[ -n "$resumen" ] || falla "la descripción no tiene resumen"
[[ "${resumen,,}" != simulador* ]] || falla "el resumen empieza con el nombre del paquete: '$resumen'"
[ "${#resumen}" -le 80 ] || falla "el resumen pasa de 80 caracteres: '$resumen'"
[[ "$resumen" != *. ]] || falla "el resumen termina en punto: '$resumen'"
[ "$(wc -l <<<"$descripcion")" -ge 3 ] || falla "falta la descripción larga"

# La dependencia de Qt la calcula dpkg-shlibdeps; sin ella el paquete se
# instalaría sin la biblioteca de widgets.
depende=$(campo Depends)
pide_widgets='(^|, )libqt6widgets6(t64)? \(>= [0-9.]+\)'
pide_libc='(^|, )libc6 \(>= '
[[ "$depende" =~ $pide_widgets ]] ||
    falla "Depends no pide la biblioteca de widgets de Qt 6: '$depende'"
[[ "$depende" =~ $pide_libc ]] || falla "Depends no pide libc6: '$depende'"
# La biblioteca de figuras: Cairo y Pango por dpkg-shlibdeps, la letra aparte.
for paquete in libcairo2 libpango-1.0-0 libpangocairo-1.0-0 fonts-dejavu-core; do
    [[ "$depende" =~ (^|, )$paquete([ ,]|$) ]] || falla "Depends no pide $paquete: '$depende'"
done

# --- Lista de archivos ------------------------------------------------------------
dpkg-deb --contents "$deb" >"$tmp/contenido"
# Columnas de tar: permisos, dueño, tamaño, fecha, hora, ruta.
modo_de() { awk -v r="$1" '$6 == r { print $1 }' "$tmp/contenido"; }

escritorio=$(awk '$6 ~ "^\\./usr/share/applications/[^/]+\\.desktop$" { print $6 }' "$tmp/contenido")
if [ "$(wc -w <<<"$escritorio")" -ne 1 ]; then
    falla "se esperaba una sola entrada .desktop en usr/share/applications: '$escritorio'"
    id=ausente
else
    id=$(basename "$escritorio" .desktop)
fi
# Identificador en dominio invertido: al menos tres segmentos.
forma_id='^[a-z][a-z0-9_]*(\.[A-Za-z][A-Za-z0-9_]*){2,}$'
[[ "$id" =~ $forma_id ]] ||
    falla "el nombre de la entrada de menú no es un identificador en dominio invertido: '$id'"

[ "$(modo_de ./usr/bin/simulador)" = -rwxr-xr-x ] || falla "usr/bin/simulador falta o no es ejecutable"
[ "$(modo_de ./usr/bin/simulador-escritorio)" = -rwxr-xr-x ] || falla "usr/bin/simulador-escritorio (las ventanas) falta o no es ejecutable"
# La biblioteca de figuras, en la carpeta propia del programa dentro de usr/lib.
biblioteca=$(awk '$6 ~ "^\\./usr/lib/([^/]+/)?simulador/libsimulador-figuras\\.so$" { print $6 }' "$tmp/contenido")
if [ "$(wc -w <<<"$biblioteca")" -ne 1 ]; then
    falla "se esperaba una sola libsimulador-figuras.so en usr/lib/[ARQUITECTURA/]simulador: '$biblioteca'"
    biblioteca=./usr/lib/simulador/libsimulador-figuras.so
fi
for ruta in \
    "$biblioteca" \
    "./usr/share/icons/hicolor/scalable/apps/$id.svg" \
    "./usr/share/metainfo/$id.metainfo.xml" \
    ./usr/share/doc/simulador/README.md \
    ./usr/share/doc/simulador/docs/guion.md \
    ./usr/share/doc/simulador/docs/guia.md \
    ./usr/share/doc/simulador/docs/archivos.md \
    ./usr/share/doc/simulador/docs/barridos.md \
    ./usr/share/doc/simulador/docs/python.md \
    ./usr/share/doc/simulador/docs/nivel_automatico.png \
    ./usr/share/doc/simulador/docs/cuadernos/prueba_escalon_nivel.ipynb \
    ./usr/share/doc/simulador/copyright \
    ./usr/share/doc/simulador/changelog.gz \
    ./usr/share/man/man1/simulador.1.gz \
    ./usr/share/man/man1/simulador-escritorio.1.gz; do
    [ "$(modo_de "$ruta")" = -rw-r--r-- ] || falla "falta $ruta (o no es un archivo -rw-r--r--)"
done
# El README enlaza LICENSE: es el texto de la GPL 3 que trae Debian.
grep -qF './usr/share/doc/simulador/LICENSE -> ../../common-licenses/GPL-3' "$tmp/contenido" ||
    falla "usr/share/doc/simulador/LICENSE no es un enlace a ../../common-licenses/GPL-3"
# Los documentos van sin comprimir: se enlazan entre sí.
if grep -E '\.(md|ipynb)\.gz$' "$tmp/contenido" >&2; then
    falla "hay documentos comprimidos (arriba): sus enlaces no llevarían a ningún archivo"
fi
# Las prácticas de ejemplo del menú Archivo: al menos tres, legibles por todos.
practicas_instaladas=$(awk '$6 ~ "^\\./usr/share/simulador/practicas/[^/]+\\.guion$" { print $6 }' "$tmp/contenido")
[ "$(wc -w <<<"$practicas_instaladas")" -ge 3 ] ||
    falla "se esperaban al menos tres prácticas de ejemplo en usr/share/simulador/practicas: '$practicas_instaladas'"
for ruta in $practicas_instaladas; do
    [ "$(modo_de "$ruta")" = -rw-r--r-- ] || falla "$ruta no es un archivo -rw-r--r--"
done
# La tabla "Lo que instala el paquete" del README nombra cada archivo del
# paquete: por su ruta; la carpeta de la arquitectura como <arquitectura>;
# varios de una carpeta como CARPETA/*.EXT o, en una fila que empieza por uno
# de ellos, por su nombre entre acentos graves.
readme="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/README.md"
filas_tabla=$(grep -E '^\| `/usr/' "$readme" || true)
while read -r ruta; do
    ruta=${ruta#.}
    general=$(sed -E 's|^/usr/lib/[^/]+/simulador/|/usr/lib/<arquitectura>/simulador/|' <<<"$ruta")
    carpeta=${general%/*}
    nombre=${general##*/}
    [ "$(modo_de ".$ruta" | cut -c1)" != l ] || continue  # un enlace: LICENSE
    if ! grep -qF "\`$general\`" <<<"$filas_tabla" &&
        ! grep -qF "\`$carpeta/*.${nombre##*.}\`" <<<"$filas_tabla" &&
        ! grep -F "\`$carpeta/" <<<"$filas_tabla" | grep -F "\`$nombre\`" >/dev/null; then
        falla "la tabla de archivos instalados del README no nombra $ruta"
    fi
done < <(awk '$1 !~ "^d" { print $6 }' "$tmp/contenido")
# Nada fuera de usr/bin, usr/share y la biblioteca de figuras en su carpeta
# propia: ni bibliotecas estáticas, ni cabeceras, ni rutas de /usr/local; y
# todo de root.
awk -v b="$biblioteca" \
    '$6 !~ "^\\./usr/((bin|share)(/.*)?)?$" && !($6 ~ "/$" && index(b, $6) == 1) && $6 != b {
         print "FALLO: ruta inesperada en el paquete: " $6; m = 1 }
     $2 != "root/root" { print "FALLO: " $6 " no es de root/root: " $2; m = 1 }
     END { exit m }' "$tmp/contenido" >&2 || fallos=$((fallos + 1))

# --- Archivos instalados ----------------------------------------------------------
raiz="$tmp/raiz"
dpkg-deb -x "$deb" "$raiz"
share="$raiz/usr/share"

for binario in simulador simulador-escritorio; do
    file -b "$raiz/usr/bin/$binario" >"$tmp/file"
    grep -q '^ELF ' "$tmp/file" || falla "usr/bin/$binario no es un ELF: $(cat "$tmp/file")"
    grep -q ', stripped' "$tmp/file" || falla "usr/bin/$binario conserva los símbolos: $(cat "$tmp/file")"
    # PIE, protector de pila, fortify, relro y now. La protección del flujo
    # de control no se pide: Debian 12 no la da. El sondeo de pila,
    # hardening-check no lo reconoce en la forma que le da GCC 12 y lo deja
    # en "unknown", que no es un fallo.
    if ! hardening-check --nocfprotection "$raiz/usr/bin/$binario" >"$tmp/endurecido"; then
        cat "$tmp/endurecido" >&2
        falla "usr/bin/$binario no tiene todas las protecciones (arriba)"
    fi
done

file -b "$raiz/${biblioteca#./}" >"$tmp/file"
grep -q '^ELF .*shared object' "$tmp/file" || falla "$biblioteca no es una biblioteca compartida: $(cat "$tmp/file")"
grep -q ', stripped' "$tmp/file" || falla "$biblioteca conserva los símbolos: $(cat "$tmp/file")"

# Las bibliotecas del sistema se buscan donde el sistema las tiene: ninguna
# ruta de búsqueda propia (la de figuras la abre el programa por su ruta).
if command -v readelf >/dev/null; then
    for binario in usr/bin/simulador "${biblioteca#./}"; do
        if readelf -d "$raiz/$binario" | grep -E '\((RPATH|RUNPATH)\)' >&2; then
            falla "$binario lleva una ruta de búsqueda de bibliotecas (arriba)"
        fi
    done
    if readelf -d "$raiz/usr/bin/simulador" | grep -E 'NEEDED.*(cairo|pango)' >&2; then
        falla "usr/bin/simulador carga Cairo o Pango al arrancar (arriba)"
    fi
else
    echo "readelf no está (paquete binutils): no se revisa la ruta de búsqueda del binario"
fi

# El binario despojado arranca y contesta al ejecutor de guiones: basta con
# que el cargador resuelva las bibliotecas y el programa termine por sí solo
# (126 o más sería no ejecutable, biblioteca ausente o una señal).
set +e
echo mostrar | timeout 20 "$raiz/usr/bin/simulador" --guion - >"$tmp/salida" 2>&1
rc=$?
set -e
if [ "$rc" -ge 126 ] || [ ! -s "$tmp/salida" ]; then
    head -n 20 "$tmp/salida" >&2
    falla "usr/bin/simulador --guion - no contestó (código $rc)"
fi

# El primer gráfico abre la biblioteca instalada, junto al programa.
printf 'esperar 10\ngrafico "%s"\n' "$tmp/grafico.png" >"$tmp/grafico.guion"
set +e
timeout 20 "$raiz/usr/bin/simulador" --guion "$tmp/grafico.guion" >"$tmp/salida" 2>&1
rc=$?
set -e
if [ "$rc" -ne 0 ] || [ "$(head -c 4 "$tmp/grafico.png" 2>/dev/null | tail -c 3)" != PNG ]; then
    head -n 20 "$tmp/salida" >&2
    falla "usr/bin/simulador no guardó el gráfico con la biblioteca instalada (código $rc)"
fi

# Cada práctica de ejemplo instalada corre sin pantalla con el programa
# instalado.
for ruta in $practicas_instaladas; do
    if ! DISPLAY= WAYLAND_DISPLAY= timeout 60 "$raiz/usr/bin/simulador" --guion "$raiz/${ruta#./}" \
            >"$tmp/practica" 2>&1; then
        head -n 5 "$tmp/practica" >&2
        falla "la práctica instalada $ruta no corre sin pantalla"
    fi
done

entrada="$share/applications/$id.desktop"
if [ -f "$entrada" ]; then
    clave() { sed -n "s/^$1=//p" "$entrada"; }
    [ "$(clave Type)" = Application ] || falla "Type no es Application"
    [ "$(clave Name)" = "Simulador de lazos de control" ] || falla "Name es '$(clave Name)'"
    [ -n "$(clave Comment)" ] || falla "falta Comment"
    # Una sola categoría principal (si no, el menú la muestra dos veces).
    [ "$(clave Categories)" = "Education;Engineering;" ] || falla "Categories es '$(clave Categories)'"
    # Exec apunta al binario del paquete, por su nombre en el PATH.
    [ "$(clave Exec | cut -d' ' -f1)" = simulador ] || falla "Exec es '$(clave Exec)'"
    # El icono se busca por nombre en el tema: debe ser el que instala el paquete.
    [ "$(clave Icon)" = "$id" ] || falla "Icon es '$(clave Icon)', el icono instalado es $id.svg"
fi

icono="$share/icons/hicolor/scalable/apps/$id.svg"
if [ -f "$icono" ]; then
    grep -q '<svg[^>]*viewBox="0 0 48 48"' "$icono" || falla "el icono no es un SVG con viewBox 0 0 48 48"
    if command -v xmllint >/dev/null; then
        xmllint --noout "$icono" || falla "el icono no es XML bien formado"
    elif command -v python3 >/dev/null; then
        python3 -c 'import sys, xml.dom.minidom; xml.dom.minidom.parse(sys.argv[1])' "$icono" ||
            falla "el icono no es XML bien formado"
    else
        echo "sin xmllint ni python3: no se revisa que el icono sea XML bien formado"
    fi
fi

metainfo="$share/metainfo/$id.metainfo.xml"
if [ -f "$metainfo" ]; then
    grep -q "<id>$id</id>" "$metainfo" || falla "el <id> del metainfo no es $id"
    grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
        falla "el metainfo no lanza $id.desktop"
    grep -q '<metadata_license>' "$metainfo" || falla "el metainfo no declara la licencia del metadato"
    grep -q '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" ||
        falla "el metainfo no declara la licencia GPL-3.0-or-later del programa"
    grep -q "<release version=\"$version\" date=\"$fecha_version\"" "$metainfo" ||
        falla "el metainfo no tiene la versión $version con la fecha de debian/changelog ($fecha_version) en <releases>"
    grep -q '<screenshot' "$metainfo" || falla "el metainfo no tiene captura"
fi

# Las páginas de manual llevan la versión y la misma fecha.
for pagina in simulador simulador-escritorio; do
    cabecera=$(gzip -dc "$share/man/man1/$pagina.1.gz" | grep -m1 '^\.TH ')
    [[ "$cabecera" == *"\"$fecha_version\" \"simulador $version\""* ]] ||
        falla "la página de manual de $pagina no lleva la fecha $fecha_version y la versión $version: $cabecera"
done
# El programa dice la versión del paquete.
"$raiz/usr/bin/simulador" --version | grep -qF "$version" ||
    falla "simulador --version no dice $version: $("$raiz/usr/bin/simulador" --version 2>&1 | head -n 1)"

# --- Símbolos de depuración -----------------------------------------------------------
# dh_strip los deja en simulador-dbgsym (y python3-simulador-dbgsym), bajo
# el identificador de construcción de cada binario, que es donde gdb los busca.
revisar_dbgsym() {  # PAQUETE_DESARMADO PAQUETE_DBGSYM BINARIO...
    local raiz_paquete=$1 dbgsym=$2 binario id
    shift 2
    if [ ! -f "$dbgsym" ]; then
        falla "no está $(basename "$dbgsym")"
        return
    fi
    dpkg-deb -c "$dbgsym" >"$tmp/contenido_dbgsym"
    for binario in "$@"; do
        id=$(readelf -n "$raiz_paquete/$binario" | sed -n 's/^ *Build ID: //p')
        if [ -z "$id" ]; then
            falla "$binario no tiene identificador de construcción"
        elif ! grep -qF "./usr/lib/debug/.build-id/${id:0:2}/${id:2}.debug" "$tmp/contenido_dbgsym"; then
            falla "$(basename "$dbgsym") no trae los símbolos de $binario (build-id $id)"
        fi
    done
}
revisar_dbgsym "$raiz" "$armados/simulador-dbgsym_${version}_${arquitectura}.deb" \
    usr/bin/simulador usr/bin/simulador-escritorio "${biblioteca#./}"

# --- Licencia y changelog -----------------------------------------------------------
# copyright en el formato legible por máquina de Debian: el lector estricto
# rechaza un campo o un párrafo mal formado, y todo el paquete es GPL-3+.
copyright="$share/doc/simulador/copyright"
if [ -f "$copyright" ]; then
    "$python_debian" - "$copyright" <<'FIN' || falla "el copyright no es el formato de Debian con todo en GPL-3+"
import sys
from debian import copyright

with open(sys.argv[1], encoding="utf-8") as archivo:
    documento = copyright.Copyright(archivo, strict=True)
parrafos = list(documento.all_files_paragraphs())
licencias = {p.license.synopsis for p in parrafos}
if not any(p.files == ("*",) for p in parrafos) or licencias != {"GPL-3+"}:
    sys.exit(f"archivos y licencias: {[(p.files, p.license.synopsis) for p in parrafos]}")
textos = [p for p in documento.all_license_paragraphs() if p.license.synopsis == "GPL-3+"]
if not textos or "/usr/share/common-licenses/GPL-3" not in textos[0].license.text:
    sys.exit("falta el párrafo License: GPL-3+ que remite a /usr/share/common-licenses/GPL-3")
FIN
fi
changelog="$share/doc/simulador/changelog.gz"
if [ -f "$changelog" ]; then
    # gzip -n: la cabecera no lleva fecha (bytes 4 a 7) ni nombre (bit 3 de
    # los indicadores), así que el archivo sale igual en cada construcción.
    cabecera_gzip=$(od -An -tx1 -N8 "$changelog" | tr -d ' \n')
    [[ "$cabecera_gzip" =~ ^1f8b08(00|02|04|06|10|12|14|16)00000000$ ]] ||
        falla "changelog.gz lleva fecha o nombre en la cabecera de gzip: $cabecera_gzip"
    primera=$(gzip -dc "$changelog" | sed -n 1p)
    [[ "$primera" == "simulador ($version) "* ]] ||
        falla "la última entrada del changelog no es la versión $version: '$primera'"
fi

# --- Validadores del escritorio, si están -----------------------------------------
if command -v desktop-file-validate >/dev/null; then
    # Los avisos "hint" no son errores; un error da código distinto de 0.
    desktop-file-validate "$entrada" || falla "desktop-file-validate rechazó la entrada de menú"
else
    echo "desktop-file-validate no está (paquete desktop-file-utils): se salta"
fi
if command -v appstreamcli >/dev/null; then
    # Con --pedantic; sale bien aunque tenga observaciones, así que se falla
    # con cualquiera (E, W, I o P).
    appstreamcli validate --pedantic --no-net "$metainfo" >"$tmp/appstream" 2>&1 ||
        falla "appstreamcli validate rechazó el metainfo"
    if grep -E '^[EWIP]: ' "$tmp/appstream" >&2; then
        falla "appstreamcli validate --pedantic tiene observaciones sobre el metainfo (arriba)"
    fi
    # Sobre el árbol instalado comprueba además que exista la entrada que lanza.
    appstreamcli validate-tree --no-net "$raiz" || falla "appstreamcli validate-tree rechazó el árbol"
else
    echo "appstreamcli no está (paquete appstream): se salta"
fi

# --- El módulo de Python ---------------------------------------------------------------
deb_python="$armados/python3-simulador_${version}_${arquitectura}.deb"
if [ "$con_python" = 1 ]; then
    if [ ! -f "$deb_python" ]; then
        falla "no salió $(basename "$deb_python")"
    else
        campo_python() { dpkg-deb --field "$deb_python" "$1"; }
        [ "$(campo_python Package)" = python3-simulador ] || falla "Package es '$(campo_python Package)'"
        [ "$(campo_python Version)" = "$version" ] || falla "python3-simulador: Version es '$(campo_python Version)'"
        [ "$(campo_python Section)" = python ] || falla "python3-simulador: Section es '$(campo_python Section)'"
        resumen_python=$(campo_python Description | sed -n 1p)
        [[ "$resumen_python" != python3-simulador* && "$resumen_python" != *. && \
            "$resumen_python" != "$resumen" ]] ||
            falla "python3-simulador: el resumen '$resumen_python' no es propio o empieza con el nombre"
        # El intérprete para el que se compiló (el nombre del módulo lleva su
        # versión: dh_python3 lo pide así), numpy y las bibliotecas de
        # dpkg-shlibdeps.
        version_python=$(/usr/bin/python3 -c 'import sys; print("%d.%d" % sys.version_info[:2])')
        depende_python=$(campo_python Depends)
        # Y el paquete simulador de la misma versión: el módulo enlaza su
        # biblioteca de figuras.
        for pedido in "python3 (>= $version_python~)" "python3 (<< " "python3-numpy" "libgsl" \
                "simulador (= $version)"; do
            [[ "$depende_python" == *"$pedido"* ]] ||
                falla "python3-simulador: Depends no pide $pedido: '$depende_python'"
        done

        dpkg-deb --contents "$deb_python" >"$tmp/contenido_python"
        sufijo=$(/usr/bin/python3 -c 'import sysconfig; print(sysconfig.get_config_var("EXT_SUFFIX"))')
        modulo="./usr/lib/python3/dist-packages/simulador$sufijo"
        awk -v m="$modulo" '$6 == m && $1 == "-rw-r--r--" { e = 1 } END { exit !e }' \
            "$tmp/contenido_python" || falla "python3-simulador: falta $modulo (o no es -rw-r--r--)"
        # Sus documentos son los de simulador (docs/python.md, el cuaderno),
        # a los que lleva su carpeta de documentos, un enlace.
        grep -qF './usr/share/doc/python3-simulador -> simulador' "$tmp/contenido_python" ||
            falla "python3-simulador: usr/share/doc/python3-simulador no es un enlace a simulador"
        # Junto al módulo, sus metadatos (importlib.metadata) y sus tipos (PEP 561).
        for ruta in "simulador-$version.dist-info/METADATA" simulador-stubs/__init__.pyi; do
            awk -v r="./usr/lib/python3/dist-packages/$ruta" '$6 == r && $1 == "-rw-r--r--" { e = 1 } END { exit !e }' \
                "$tmp/contenido_python" || falla "python3-simulador: falta usr/lib/python3/dist-packages/$ruta"
        done
        # Fuera del módulo, solo lo suyo en dist-packages (simulador*: sus
        # tipos, sus metadatos).
        awk -v m="$modulo" '$6 != "./" && $6 != m && $6 !~ "^\\./usr/((lib(/python3(/dist-packages(/simulador[^/]*(/.*)?)?)?)?)|(share(/doc(/python3-simulador)?)?))?/?$" {
                print "FALLO: ruta inesperada en python3-simulador: " $6; e = 1 }
             $2 != "root/root" { print "FALLO: " $6 " no es de root/root: " $2; e = 1 }
             END { exit e }' "$tmp/contenido_python" >&2 || fallos=$((fallos + 1))

        # Los dos paquetes en una misma raíz, como quedan instalados: el
        # módulo encuentra la biblioteca de figuras del paquete simulador por
        # su ruta relativa ($ORIGIN), sin nada del árbol de construcción.
        raiz_python="$tmp/raiz_python"
        dpkg-deb -x "$deb" "$raiz_python"
        dpkg-deb -x "$deb_python" "$raiz_python"
        runpath=$(readelf -d "$raiz_python/$modulo" 2>/dev/null | sed -n 's/.*(RUNPATH).*\[\(.*\)\]/\1/p')
        [[ "$runpath" == '$ORIGIN/'* ]] ||
            falla "python3-simulador: la ruta de búsqueda del módulo no es relativa a él: '$runpath'"
        file -b "$raiz_python/$modulo" | grep ', stripped' >/dev/null ||
            falla "python3-simulador: el módulo conserva los símbolos"
        if ! hardening-check --nocfprotection "$raiz_python/$modulo" >"$tmp/endurecido_python"; then
            cat "$tmp/endurecido_python" >&2
            falla "python3-simulador: el módulo no tiene todas las protecciones (arriba)"
        fi
        # El Python de Debian importa el módulo del paquete, despojado, da lo
        # mismo que el programa del paquete con el mismo guion y guarda el
        # gráfico con la biblioteca de figuras del paquete.
        guion=$'ventana ph\nescribir Text2 "1"\nclic Command1\nesperar 3000\nestado\nindicadores\n'
        printf '%s' "$guion" | "$raiz/usr/bin/simulador" --guion - >"$tmp/salida_programa" 2>&1 ||
            falla "usr/bin/simulador no corrió el guion de comparación"
        if ! PYTHONPATH="$raiz_python/usr/lib/python3/dist-packages" /usr/bin/python3 - \
                "$raiz_python" "$tmp/salida_programa" "$guion" <<'FIN'
import os
import re
import sys

import simulador

raiz, salida_programa, guion = sys.argv[1:]
if not simulador.__file__.startswith(raiz):
    sys.exit(f"se importó {simulador.__file__}, no el del paquete")
# La ayuda remite a documentos instalados, por su ruta.
for objeto in (simulador, simulador.identificar, simulador.barrido):
    rutas = re.findall(r"(/usr/\S+?\.md)", objeto.__doc__ or "")
    if not rutas:
        sys.exit(f"la ayuda de {objeto.__name__} no nombra su documento instalado")
    for ruta in rutas:
        if not os.path.isfile(raiz + ruta):
            sys.exit(f"la ayuda de {objeto.__name__} remite a {ruta}, que el paquete no instala")
import importlib.metadata
if importlib.metadata.version("simulador") != simulador.__version__:
    sys.exit("importlib.metadata no da la versión del módulo")
r = simulador.correr_guion(guion)
with open(salida_programa, "rb") as archivo:
    if (r.codigo, r.salida_bytes) != (0, archivo.read()):
        sys.exit("correr_guion no da la salida del programa del paquete")
p = simulador.Programa()
p.esperar(10)
grafico = os.path.join(raiz, "grafico.png")
p.activa.grafico(grafico)
with open(grafico, "rb") as archivo:
    if archivo.read(8) != b"\x89PNG\r\n\x1a\n":
        sys.exit("Ventana.grafico no escribió un PNG")
with open("/proc/self/maps") as mapas:
    figuras = {l.split()[-1] for l in mapas if "libsimulador-figuras" in l}
if not figuras or not all(f.startswith(raiz) for f in figuras):
    sys.exit(f"la biblioteca de figuras no es la del paquete: {figuras}")
FIN
        then
            falla "python3-simulador: el python3 de Debian no lo importa o no da la salida del programa"
        fi
    fi
elif [ -f "$deb_python" ]; then
    falla "salió $(basename "$deb_python") sin el módulo de Python construido"
fi

# --- lintian --------------------------------------------------------------------------
# El paquete fuente y cada binario (los -dbgsym incluidos), por el .changes
# de la construcción. Cualquier etiqueta es un fallo, también las
# informativas y las pedantes; solo valen las que explica
# debian/*.lintian-overrides por no tener arreglo (se muestran), y un
# override que ya no calla nada también es un fallo (unused-override).
cambios="$armados/simulador_${version}_${arquitectura}.changes"
if [ ! -f "$cambios" ]; then
    falla "no está $(basename "$cambios")"
elif ! grep -q '\.dsc$' "$cambios"; then
    falla "$(basename "$cambios") no trae el paquete fuente"
else
    # Con --show-overrides, --fail-on contaría también las calladas: se
    # mira la salida (E, W, I y P son las que no calla nada).
    if ! lintian --pedantic --display-info --show-overrides --fail-on none "$cambios" \
            >"$tmp/lintian" 2>"$tmp/lintian.err"; then
        cat "$tmp/lintian" "$tmp/lintian.err" >&2
        falla "lintian no pudo revisar $(basename "$cambios") (arriba)"
    elif grep -E '^[EWIP]: ' "$tmp/lintian" >&2; then
        falla "lintian tiene observaciones sobre los paquetes (arriba)"
    elif [ -s "$tmp/lintian" ]; then
        echo "lintian: lo que callan debian/*.lintian-overrides, con su motivo allí:"
        cat "$tmp/lintian"
    fi
fi

terminar_si_fallo
echo "paquete correcto: $(basename "$deb") ($(campo Installed-Size) KiB instalado)"
if [ -f "$deb_python" ]; then
    echo "paquete correcto: $(basename "$deb_python") ($(dpkg-deb --field "$deb_python" Installed-Size) KiB instalado)"
fi
