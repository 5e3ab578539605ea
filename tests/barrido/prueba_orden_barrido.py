"""La orden "simulador --barrido" por el programa de verdad.

Cada fila del CSV es lo que imprime "simulador --guion" con el guion de esa
variante (la sustitución y la lectura de la salida se rehacen aquí aparte);
la cantidad de hilos no cambia ni un byte; un error de plantilla no corre
nada ni crea archivos; cancelar con una señal no deja archivo; la barra de
avance sale solo en una terminal.
"""
import csv
import io
import itertools
import os
import pty
import signal
import subprocess
import time

import re
import shlex
import shutil

import pytest

SIMULADOR = os.environ["SIMULADOR"]
RAIZ = os.environ["RAIZ"]  # la raíz del repositorio, para los documentos


def correr(*argumentos, entrada=None, cwd=None):
    return subprocess.run([SIMULADOR, *argumentos], input=entrada, capture_output=True,
                          cwd=cwd, timeout=300)


def escribir(ruta, texto):
    with open(ruta, "w", encoding="utf-8", newline="") as f:
        f.write(texto)
    return str(ruta)


def valores_impresos(salida):
    """Las líneas Ventana.Nombre=valor de "--guion", en orden, con la vez
    que se repite cada nombre como "#k" y los textos entre comillas leídos."""
    vistos = {}
    valores = []
    for linea in salida.decode("utf-8").split("\n"):
        nombre, igual, valor = linea.partition("=")
        if not igual or " " in nombre or "." not in nombre:
            continue  # el eco de dibujos y lo que no es un valor
        vistos[nombre] = vistos.get(nombre, 0) + 1
        if vistos[nombre] > 1:
            nombre += "#%d" % vistos[nombre]
        if valor.startswith('"') and valor.endswith('"') and len(valor) >= 2:
            escapes = {'"': '"', "\\": "\\", "n": "\n", "r": "\r", "t": "\t"}
            texto, i, dentro = "", 0, valor[1:-1]
            while i < len(dentro):
                if dentro[i] == "\\" and i + 1 < len(dentro):
                    texto += escapes[dentro[i + 1]]
                    i += 2
                else:
                    texto += dentro[i]
                    i += 1
            valor = texto
        valores.append((nombre, valor))
    return valores


def filas_csv(texto):
    return list(csv.reader(io.StringIO(texto.decode("utf-8"), newline="")))


# Cascada de pH corta: esclavo en automático, luego en cascada, con la
# consigna de pH y la leyenda (con coma y comillas) según los parámetros.
PLANTILLA_PH = """\
ventana ph
escribir Text2 "1"
escribir Ganancia_control_maestro "{K}"
escribir TI_control_maestro "{TI}"
escribir Text1 "K = {K}, \\"TI\\" = {TI}\\r\\n"
clic Command1
clic Opcion_automatico_esclavo
escribir SP_flujo_en_esclavo "0.2"
esperar 300
clic Opcion_cascada_esclavo
esperar 2
escribir SP_pH_efluente "7.00"
esperar 1500
estado
indicadores
dibujos si
esperar 3
dibujos no
mostrar
estado
"""
VALORES_K = ["0.05", "0.1", "0.15"]  # K=0.05:0.15:3
VALORES_TI = ["0.5", "2"]


def test_cada_fila_es_su_guion_corrido_solo(tmp_path):
    plantilla = escribir(tmp_path / "ph.guion", PLANTILLA_PH)
    r = correr("--barrido", plantilla, "K=0.05:0.15:3", "TI=0.5,2")
    assert r.returncode == 0, r.stderr
    assert r.stderr == b""  # sin terminal, ni barra de avance
    filas = filas_csv(r.stdout)
    cabecera, filas = filas[0], filas[1:]
    assert cabecera[:2] == ["K", "TI"] and cabecera[-1] == "codigo"
    combinaciones = list(itertools.product(VALORES_K, VALORES_TI))
    assert len(filas) == len(combinaciones)
    columnas_vistas = []
    for fila, (k, ti) in zip(filas, combinaciones):
        guion = PLANTILLA_PH.replace("{K}", k).replace("{TI}", ti)
        solo = correr("--guion", "-", entrada=guion.encode("utf-8"))
        assert solo.returncode == 0, solo.stderr
        esperados = valores_impresos(solo.stdout)
        for nombre, _ in esperados:
            if nombre not in columnas_vistas:
                columnas_vistas.append(nombre)
        celdas = dict(zip(cabecera, fila))
        assert fila[:2] == [k, ti]
        assert celdas["codigo"] == "0"
        assert {n: celdas[n] for n, _ in esperados} == dict(esperados)
        assert len(fila) == len(cabecera)
    assert cabecera[2:-1] == columnas_vistas
    # La leyenda pasó por el CSV con su coma, sus comillas y su salto.
    assert dict(zip(cabecera, filas[0]))["Ventana_pH.Text1"] == 'K = 0.05, "TI" = 0.5\r\n'
    assert "Ventana_pH.Alfa#2" in cabecera  # el segundo "estado"


def test_la_cantidad_de_hilos_no_cambia_un_byte(tmp_path):
    plantilla = escribir(tmp_path / "nivel.guion", """\
escribir Ganancia "{K}"
escribir Tiempo_integral "{TI}"
clic Opcion_auto
escribir Setpoint "60"
esperar 12000
indicadores
mostrar
""")
    archivos = []
    for hilos in ("1", "8"):
        salida = tmp_path / ("j%s.csv" % hilos)
        r = correr("--barrido", plantilla, "K=0.2:3:6", "-j", hilos, "TI=0.5,1,5", "-o", str(salida))
        assert r.returncode == 0, r.stderr
        assert r.stdout == b"" and r.stderr == b""
        archivos.append(salida.read_bytes())
    assert archivos[0] == archivos[1]
    assert len(filas_csv(archivos[0])) == 1 + 6 * 3


@pytest.mark.parametrize("plantilla, argumentos, error", [
    # Una línea mal formada, después de una que escribiría un archivo.
    ('escribir Ganancia "{K}"\nexportar "{dir}/t_{K}.csv"\nmostrar\nesperar 1200\nescribir Nada "1"\n',
     ["K=1,2"], b"guion:5: Ventana_nivel no tiene el control Nada\n"),
    ('exportar "{dir}/t_{K}.csv"\nescribir Ganancia "{Q}"\n', ["K=1,2"],
     b"guion:2: {Q} no es un par"),
    ('exportar "{dir}/t_{K}.csv"\n', ["K=1,2", "TI=1,2"], b"simulador --barrido: el par"),
    ('exportar "{dir}/t_{K}.csv"\n', ["K=1:2:1"], b"simulador --barrido: rango mal escrito"),
    ('exportar "{dir}/t_{K}.csv"\n', ["K=1:2:3", "-j", "0"], b"simulador --barrido: HILOS"),
    ('exportar "{dir}/t.csv"\nescribir Ganancia "{K}"\n', ["K=1,2"], b"guion:1: las variantes 1 y 2"),
    # El mismo archivo con otro nombre: la carpeta se compara resuelta, en
    # todas las líneas y todas las variantes.
    ('esperar 1200\nexportar "{dir}/{D}/t.csv"\n', ["D=.,./."],
     b'guion:2: las variantes 1 y 2 escribir\xc3\xadan el mismo archivo "'),
    ('esperar 1200\nexportar "{dir}/{K}.csv"\nexportar "{dir}/{K}0.csv"\n', ["K=1,10"],
     b"guion:2: las variantes 1 y 2"),
    ('esperar 1200\nexportar "{dir}/a{K}{Q}.csv"\n', ["K=1,11", "Q=1,11,2"], b"guion:2: las variantes 2 y 4"),
    # Una línea que solo una variante posterior rompe: no corre ni la primera.
    ('esperar 1200\ninforme "{dir}/f.{E}"\n', ["E=png,txt"],
     b"guion:2: en la variante 2 (E=txt): la figura se guarda como .png, .svg o .pdf"),
    ('esperar 1200\nventana ph\nescribir Text1 "{N}"\nexportar "{dir}/n{N}.csv"\n', ["N=a,b\u0085"],
     b"guion:4: en la variante 2 (N=b\\xC2\\x85): el nombre de archivo"),
    ('exportar "{dir}/t_{K}.csv"\n', ["K=1,2", "-d", "tabulador"],
     b'simulador --barrido: DIALECTO es coma o punto_y_coma: "tabulador"'),
])
def test_un_error_de_plantilla_no_corre_nada(tmp_path, plantilla, argumentos, error):
    carpeta = tmp_path / "salidas"
    carpeta.mkdir()
    ruta = escribir(tmp_path / "plantilla.guion", plantilla.replace("{dir}", str(carpeta)))
    r = correr("--barrido", ruta, *argumentos, "-o", str(carpeta / "r.csv"))
    assert r.returncode == 2
    assert r.stdout == b""
    assert r.stderr.startswith(error), r.stderr
    assert os.listdir(carpeta) == []


# Variantes que tardarían horas: el nivel sin límite de tiempo.
PLANTILLA_LARGA = ('escribir Ganancia "{K}"\nescribir Limite_tiempo "1E15"\nclic RESET\n'
                   'esperar 9223372036854775807\nestado\n')


@pytest.mark.parametrize("senal, codigo", [(signal.SIGINT, 130), (signal.SIGTERM, 143)])
def test_cancelar_no_deja_archivo(tmp_path, senal, codigo):
    plantilla = escribir(tmp_path / "larga.guion", PLANTILLA_LARGA)
    carpeta = tmp_path / "salidas"
    carpeta.mkdir()
    destino = escribir(carpeta / "r.csv", "lo de antes\n")
    proceso = subprocess.Popen([SIMULADOR, "--barrido", plantilla, "K=1:2:4", "-j", "2", "-o", destino],
                               stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    # La señal cuando ya corren las variantes (hay hilos de trabajo): antes,
    # con sus manejadores de siempre, terminaría el proceso sin más.
    tareas = "/proc/%d/task" % proceso.pid
    limite = time.monotonic() + 60
    while len(os.listdir(tareas)) < 2 and time.monotonic() < limite:
        time.sleep(0.01)
    proceso.send_signal(senal)
    salida, errores = proceso.communicate(timeout=60)
    assert proceso.returncode == codigo, errores
    assert salida == b""
    assert b"cancelado" in errores
    assert os.listdir(carpeta) == ["r.csv"]  # ni un temporal
    assert (carpeta / "r.csv").read_text() == "lo de antes\n"


@pytest.mark.skipif(not all(map(shutil.which, ["setfacl", "getfacl"])),
                    reason="faltan setfacl/getfacl (paquete acl)")
def test_la_tabla_reemplaza_un_archivo_con_acl_sin_cambiar_quien_lo_lee(tmp_path):
    plantilla = escribir(tmp_path / "p.guion", 'escribir Ganancia "{K}"\nesperar 600\nestado\n')
    destino = escribir(tmp_path / "r.csv", "lo de antes\n")
    os.chmod(destino, 0o640)
    puesta = subprocess.run(["setfacl", "-m", "u:nobody:rw,g::r,m::rw", destino], capture_output=True)
    if puesta.returncode != 0:
        pytest.skip("el sistema de archivos no tiene ACL: %r" % puesta.stderr)
    os.setxattr(destino, "user.nota", b"hola\x00ACL")
    acl = subprocess.run(["getfacl", "-cn", destino], capture_output=True).stdout
    r = correr("--barrido", plantilla, "K=1,2", "-o", destino)
    assert r.returncode == 0, r.stderr
    assert filas_csv(open(destino, "rb").read())[0][0] == "K"
    assert subprocess.run(["getfacl", "-cn", destino], capture_output=True).stdout == acl
    assert os.getxattr(destino, "user.nota") == b"hola\x00ACL"
    assert os.stat(destino).st_mode & 0o7777 == 0o660  # los bits del grupo son la máscara


def test_el_dialecto_de_planilla_tiene_los_mismos_numeros(tmp_path):
    """-d punto_y_coma: la marca UTF-8, ';', coma decimal y celdas vacías
    donde el de siempre dice nan; cada número, el mismo que con comas."""
    plantilla = escribir(tmp_path / "ph.guion", PLANTILLA_PH)
    argumentos = ["--barrido", plantilla, "K=0.05:0.15:3", "TI=0.5,2"]
    coma = correr(*argumentos)
    planilla = correr(*argumentos, "--dialecto=punto_y_coma")
    assert coma.returncode == 0 and planilla.returncode == 0, planilla.stderr
    assert planilla.stdout.startswith(b"\xef\xbb\xbf") and not coma.stdout.startswith(b"\xef")
    filas_coma = filas_csv(coma.stdout)
    filas_planilla = list(csv.reader(io.StringIO(planilla.stdout.decode("utf-8-sig"), newline=""),
                                     delimiter=";"))
    assert filas_planilla[0] == filas_coma[0]
    assert len(filas_planilla) == len(filas_coma)
    vacias = numeros = 0
    numero = re.compile(r"[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?")
    for fila_c, fila_p in zip(filas_coma[1:], filas_planilla[1:]):
        assert len(fila_c) == len(fila_p)
        for c, p in zip(fila_c, fila_p):
            if c in ("nan", "inf", "-inf"):
                assert p == ""
                vacias += 1
            elif numero.fullmatch(c):
                assert "." not in p and float(p.replace(",", ".")) == float(c)
                numeros += 1
            else:
                assert p == c  # True, False, la leyenda con su coma y sus comillas
    assert vacias > 0 and numeros > 100
    assert not {"nan", "inf", "-inf"} & {c for fila in filas_planilla[1:] for c in fila}


def test_una_variante_que_falla_queda_en_su_fila(tmp_path):
    carpeta = tmp_path / "salidas"
    carpeta.mkdir()
    plantilla = escribir(tmp_path / "p.guion", 'esperar 1200\nindicadores\nexportar "{D}/t.csv"\nmostrar\n')
    r = correr("--barrido", plantilla, "D=%s,%s/no_existe" % (carpeta, carpeta))
    assert r.returncode == 1
    filas = filas_csv(r.stdout)
    cabecera = filas[0]
    assert [f[-1] for f in filas[1:]] == ["0", "2"]
    # La que falló imprimió los indicadores, no el "mostrar" de después.
    fallida = dict(zip(cabecera, filas[2]))
    assert fallida["Ventana_nivel.IAE"] != "" and fallida["Ventana_nivel.Setpoint"] == ""
    assert r.stderr.decode().startswith("variante 2 (D=%s/no_existe): código 2: guion:3: no se puede escribir"
                                        % carpeta)
    assert os.listdir(carpeta) == ["t.csv"]
    # La tendencia exportada en el barrido es la de la corrida sola.
    exportada = (carpeta / "t.csv").read_bytes()
    sola = tmp_path / "sola"
    sola.mkdir()
    guion = 'esperar 1200\nindicadores\nexportar "%s/t.csv"\nmostrar\n' % sola
    assert correr("--guion", "-", entrada=guion.encode()).returncode == 0
    assert exportada == (sola / "t.csv").read_bytes() and exportada.count(b"\n") == 11


def test_la_barra_de_avance_sale_solo_en_una_terminal(tmp_path):
    plantilla = escribir(tmp_path / "p.guion", 'escribir Ganancia "{K}"\nesperar 1200\nestado\n')
    maestro, esclavo = pty.openpty()
    try:
        r = subprocess.run([SIMULADOR, "--barrido", plantilla, "K=1:2:5"], stdout=subprocess.PIPE,
                           stderr=esclavo, timeout=60)
        os.close(esclavo)
        esclavo = -1
        en_terminal = b""
        while True:
            try:
                trozo = os.read(maestro, 4096)
            except OSError:  # la terminal se cerró del otro lado
                break
            if not trozo:
                break
            en_terminal += trozo
    finally:
        os.close(maestro)
        if esclavo >= 0:
            os.close(esclavo)
    assert r.returncode == 0
    assert b"barrido [" in en_terminal and b"5/5 variantes" in en_terminal
    assert len(filas_csv(r.stdout)) == 6


def test_el_ejemplo_de_la_documentacion_da_lo_que_muestra(tmp_path):
    """La orden de docs/barridos.md, corrida tal cual desde la raíz, da las
    filas que el documento muestra."""
    with open(os.path.join(RAIZ, "docs", "barridos.md"), encoding="utf-8") as f:
        documento = f.read()
    ejemplo = documento[documento.index("## Un ejemplo"):]
    orden = re.search(r"^    (simulador --barrido .*)$", ejemplo, re.M).group(1)
    argumentos = shlex.split(orden)[1:]
    argumentos[argumentos.index("-o") + 1] = str(tmp_path / "mapa.csv")
    r = correr(*argumentos, cwd=RAIZ)
    assert r.returncode == 0, r.stderr
    filas = (tmp_path / "mapa.csv").read_text(encoding="utf-8").split("\n")
    mostradas = re.findall(r"^    (K,TI,.*,codigo|\d.*,0)$", ejemplo, re.M)
    assert len(mostradas) == 8  # dos cabeceras y seis filas
    for fila in mostradas:
        assert fila in filas
    assert len(filas) == 1 + 80 + 1  # la cabecera, 80 variantes y el salto final
