"""La página del simulador en un Chromium de verdad (sin pantalla), servida
por un servidor de archivos en 127.0.0.1: se teclea en campos de las dos
ventanas (con coma decimal), se hace clic en opciones y en RUN, pasa un
tiempo virtual conocido y lo que muestran los campos tiene que ser, texto por
texto, lo que imprime "mostrar" del programa nativo con el mismo guion.

  SIMULADOR=build/simulador PAGINA=build-web/programa/pagina python3 -m pytest
"""
import functools
import http.server
import os
import re
import subprocess
import tempfile
import threading
import time

import pytest
from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

PAGINA = os.environ["PAGINA"]
SIMULADOR = os.environ["SIMULADOR"]
# Tope de cada espera a que la página llegue a un estado: solo una red para
# que una prueba rota falle en lugar de colgarse. En una máquina cargada la
# página tarda más en llegar, pero llega; ninguna sana se acerca a este tope.
TOPE = 180


@pytest.fixture(scope="module")
def servidor():
    class Callado(http.server.SimpleHTTPRequestHandler):
        def log_message(self, *argumentos):
            pass

    manejador = functools.partial(Callado, directory=PAGINA)
    s = http.server.ThreadingHTTPServer(("127.0.0.1", 0), manejador)
    hilo = threading.Thread(target=s.serve_forever, daemon=True)
    hilo.start()
    yield "http://127.0.0.1:%d/" % s.server_address[1]
    s.shutdown()


@pytest.fixture(scope="module")
def descargas():
    return tempfile.mkdtemp(prefix="descargas-simulador-")


@pytest.fixture(scope="module")
def navegador(descargas):
    opciones = webdriver.ChromeOptions()
    opciones.add_experimental_option("prefs", {"download.default_directory": descargas,
                                               "download.prompt_for_download": False})
    perfil = tempfile.mkdtemp(prefix="chromium-simulador-")
    for a in ("--headless", "--disable-gpu", "--disable-background-networking",
              "--disable-component-update", "--disable-sync", "--no-first-run",
              "--user-data-dir=" + perfil, "--window-size=1280,1000"):
        opciones.add_argument(a)
    if os.geteuid() == 0:  # Chromium no arranca como root con su caja de arena
        opciones.add_argument("--no-sandbox")
    d = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=opciones)
    d.set_script_timeout(120)
    d.execute_cdp_cmd("Page.setDownloadBehavior", {"behavior": "allow", "downloadPath": descargas})
    yield d
    d.quit()


def orden(d, linea):
    """Una orden del guion en la página; vuelve cuando ya se muestra su efecto."""
    r = d.execute_async_script(
        "simulador.orden(arguments[0]).then(arguments[arguments.length - 1]);", linea)
    assert r["bien"], (linea, r.get("error"))


def teclear(d, ventana, control, texto):
    campo = d.find_element(By.CSS_SELECTOR, f'[data-ventana="{ventana}"] [data-control="{control}"]')
    campo.click()
    campo.send_keys(Keys.CONTROL, "a")
    campo.send_keys(texto)
    d.find_element(By.CSS_SELECTOR, f'[data-ventana="{ventana}"] .titulo').click()  # sale del campo


def clic(d, ventana, control):
    e = d.find_element(By.CSS_SELECTOR, f'[data-ventana="{ventana}"] [data-control="{control}"]')
    (e.find_element(By.TAG_NAME, "input") if e.tag_name == "label" else e).click()


def campos_en_pantalla(d, ventana):
    return d.execute_script("""
        const r = {};
        for (const e of document.querySelectorAll(`section[data-ventana="${arguments[0]}"] .campo`))
            r[e.dataset.control] = e.value;
        return r;""", ventana)


def como_se_ve(campos):
    """Un campo multilínea del navegador muestra cada fin de línea "\r\n" como "\n"."""
    return {k: v.replace("\r\n", "\n") for k, v in campos.items()}


def mostrados(salida, prefijo):
    """Los campos de un bloque de "mostrar": Prefijo.Nombre="texto"."""
    campos = {}
    for nombre, texto in re.findall(r'^%s\.(\w+)="((?:[^"\\]|\\.)*)"$' % prefijo, salida, re.M):
        campos[nombre] = re.sub(r"\\(.)", lambda m: {"n": "\n", "r": "\r", "t": "\t"}.get(m[1], m[1]), texto)
    return campos


def bajado(carpeta, nombre):
    """El archivo que bajó el navegador, cuando terminó de bajar."""
    ruta = os.path.join(carpeta, nombre)
    limite = time.monotonic() + TOPE
    while time.monotonic() < limite:
        if os.path.exists(ruta) and not os.path.exists(ruta + ".crdownload"):
            with open(ruta, "rb") as f:
                return f.read()
        time.sleep(0.05)
    raise AssertionError("no se bajó " + nombre)


GUION = """\
teclear Ganancia "0,5"
clic Opcion_auto
clic RUN
esperar 20000
mostrar
exportar "{csv}" punto_y_coma
ventana ph
teclear SP_flujo_en_esclavo "0,2"
clic Opcion_automatico_esclavo
clic Command1
esperar 3000
mostrar
"""


def test_las_dos_ventanas_muestran_lo_mismo_que_el_programa_nativo(servidor, navegador, descargas,
                                                                   tmp_path):
    d = navegador
    d.get(servidor + "index.html?reloj=guion")
    WebDriverWait(d, TOPE).until(lambda d: d.execute_script("return simulador.listo()"))

    teclear(d, "nivel", "Ganancia", "0,5")
    clic(d, "nivel", "Opcion_auto")
    clic(d, "nivel", "RUN")
    orden(d, "esperar 20000")
    nivel = campos_en_pantalla(d, "nivel")
    # Archivo > Exportar tendencia (CSV)…, el dialecto de la planilla en español.
    d.find_element(By.ID, "boton_archivo").click()
    d.find_element(By.ID, "exportar_tendencia").click()
    d.find_element(By.CSS_SELECTOR, '#dialogo_csv button[value="punto_y_coma"]').click()
    csv_pagina = bajado(descargas, "tendencia_nivel.csv")

    d.find_element(By.ID, "boton_ventana").click()
    d.find_element(By.CSS_SELECTOR, '#lista_ventanas li[data-ventana="ph"]').click()
    WebDriverWait(d, TOPE).until(
        lambda d: d.find_elements(By.CSS_SELECTOR, '[data-ventana="ph"].activa'))
    teclear(d, "ph", "SP_flujo_en_esclavo", "0,2")
    clic(d, "ph", "Opcion_automatico_esclavo")
    clic(d, "ph", "Command1")
    orden(d, "esperar 3000")
    ph = campos_en_pantalla(d, "ph")

    guion = tmp_path / "mismo.guion"
    csv_nativo = tmp_path / "nativo.csv"
    guion.write_text(GUION.format(csv=csv_nativo))
    salida = subprocess.run([SIMULADOR, "--guion", str(guion)], capture_output=True, text=True,
                            check=True).stdout
    esperado_nivel = mostrados(salida.split("Ventana_pH")[0], "Ventana_nivel")
    esperado_ph = mostrados(salida, "Ventana_pH")
    assert len(esperado_nivel) > 10 and len(esperado_ph) > 10
    # El tecleo con coma decimal llegó como punto, y pasó el tiempo pedido.
    assert nivel["Ganancia"] == "0.5"
    assert {k: nivel[k] for k in esperado_nivel} == como_se_ve(esperado_nivel)
    assert {k: ph[k] for k in esperado_ph} == como_se_ve(esperado_ph)
    # El CSV bajado de la página es, byte a byte, el que escribe el nativo.
    assert csv_pagina.count(b"\n") > 20 and csv_pagina == csv_nativo.read_bytes()


def test_una_orden_mal_escrita_da_su_motivo_y_no_cambia_nada(servidor, navegador):
    d = navegador
    d.get(servidor + "index.html?reloj=guion")
    WebDriverWait(d, TOPE).until(lambda d: d.execute_script("return simulador.listo()"))
    antes = campos_en_pantalla(d, "nivel")
    r = d.execute_async_script(
        "simulador.orden('escribir No_existe \"1\"').then(arguments[arguments.length - 1]);")
    assert not r["bien"] and "No_existe" in r["error"]
    assert campos_en_pantalla(d, "nivel") == antes


def test_cada_titulo_cabe_entero_en_una_linea_como_en_el_escritorio(servidor, navegador):
    """La regla del escritorio (comun/ajuste_titulos.h) con las medidas de la
    letra de la página: ninguna etiqueta ni opción de las dos ventanas se
    corta ni se parte, y "Velocidad simulación", que no cabe en su ancho de
    diseño, creció hasta el campo de al lado en lugar de partirse."""
    d = navegador
    d.get(servidor + "index.html?reloj=guion")
    WebDriverWait(d, TOPE).until(lambda d: d.execute_script("return simulador.listo()"))
    orden(d, "ventana ph")
    WebDriverWait(d, TOPE).until(lambda d: d.execute_script(
        "return document.querySelectorAll('.cliente[data-titulos-ajustados]').length === 2"))
    cortados = d.execute_script("""
        const r = [];
        for (const e of document.querySelectorAll('.cliente .etiqueta, .cliente .opcion'))
            if (e.scrollWidth > e.clientWidth || e.scrollHeight > e.clientHeight)
                r.push(e.closest('section').dataset.ventana + ': ' + e.textContent);
        return r;""")
    assert cortados == []
    velocidad = d.execute_script("""
        const e = [...document.querySelectorAll('[data-ventana="nivel"] .etiqueta')]
            .find((x) => x.textContent === 'Velocidad simulación');
        const campo = document.querySelector('[data-ventana="nivel"] [data-control="Tiempo_simulacion"]');
        return [e.offsetLeft + e.offsetWidth, campo.offsetLeft, e.offsetHeight, parseFloat(e.style.width)];""")
    derecha, campo, alto, ancho = velocidad
    assert derecha <= campo and alto < 2 * 11 and ancho >= 1530 / 15


def abrir_archivo(d, ruta):
    d.find_element(By.ID, "archivo_practica").send_keys(str(ruta))


def aviso(d):
    return d.execute_script(
        "const a = document.getElementById('aviso');"
        "return a.open ? [document.getElementById('aviso_titulo').textContent,"
        " document.getElementById('aviso_texto').textContent] : null;")


def test_abrir_una_practica_y_una_mala_que_no_cambia_nada(servidor, navegador, tmp_path):
    d = navegador
    d.get(servidor + "index.html?reloj=guion")
    WebDriverWait(d, TOPE).until(lambda d: d.execute_script("return simulador.listo()"))

    buena = tmp_path / "buena.guion"
    buena.write_text('ventana nivel\nescribir Ganancia "2.5"\nclic Opcion_auto\n')
    abrir_archivo(d, buena)
    WebDriverWait(d, TOPE).until(lambda d: campos_en_pantalla(d, "nivel")["Ganancia"] == "2.5")
    assert aviso(d) is None
    antes = campos_en_pantalla(d, "nivel")

    # La segunda línea está bien, la tercera no: no se aplica ninguna.
    mala = tmp_path / "mala.guion"
    mala.write_text('ventana nivel\nescribir Ganancia "9"\nescribir No_existe "1"\n')
    abrir_archivo(d, mala)
    WebDriverWait(d, TOPE).until(lambda d: aviso(d) is not None)
    titulo, texto = aviso(d)
    assert titulo == "No se pudo abrir la práctica"
    assert texto.startswith("mala.guion\n\nlínea 3: ") and texto.endswith("\n\nNo se cambió nada.")
    assert campos_en_pantalla(d, "nivel") == antes


def test_las_practicas_de_ejemplo_estan_en_el_menu_y_se_abren(servidor, navegador):
    d = navegador
    d.get(servidor + "index.html?reloj=guion")
    WebDriverWait(d, TOPE).until(lambda d: d.execute_script("return simulador.listo()"))
    d.find_element(By.ID, "boton_archivo").click()
    ejemplos = d.find_elements(By.CSS_SELECTOR, "#lista_archivo li.ejemplo")
    assert len(ejemplos) == 3
    cascada = [e for e in ejemplos if e.text == "La cascada de pH"]
    assert len(cascada) == 1
    cascada[0].click()
    # Abre la ventana de pH con los parámetros de la práctica (TI del maestro: 2).
    WebDriverWait(d, TOPE).until(lambda d: d.find_elements(By.CSS_SELECTOR, 'section[data-ventana="ph"]'))
    WebDriverWait(d, TOPE).until(lambda d: campos_en_pantalla(d, "ph")["TI_control_maestro"] == "2.00")
    assert aviso(d) is None


def texto_indicador(v):
    """Seis cifras significativas como el panel, calculadas aparte: Redondear
    es Fix(x · 10^n + 0,5) / 10^n y el número se escribe como "%.15G"."""
    import math
    if math.isnan(v):
        return "\u2014"
    n = 0 if v == 0 else min(max(5 - math.floor(math.log10(abs(v))), 0), 12)
    x = math.trunc(v * 10.0 ** n + 0.5) / 10.0 ** n
    return "0" if x == 0 else "%.15G" % x


def test_indicadores_del_lazo_como_los_del_programa_nativo(servidor, navegador, tmp_path):
    d = navegador
    d.get(servidor + "index.html?reloj=guion")
    WebDriverWait(d, TOPE).until(lambda d: d.execute_script("return simulador.listo()"))
    if not d.find_element(By.ID, "panel_indicadores").is_displayed():  # quizá recordado
        d.find_element(By.ID, "boton_ver").click()
        d.find_element(By.ID, "ver_indicadores").click()
    clic(d, "nivel", "Opcion_auto")
    teclear(d, "nivel", "Setpoint", "60")
    orden(d, "esperar 30000")
    filas = d.execute_script("""
        return [...document.querySelectorAll('#tabla_indicadores tr')].map(
            (r) => [r.dataset.indicador, r.cells[1].textContent]);""")

    guion = tmp_path / "indicadores.guion"
    guion.write_text('clic Opcion_auto\nteclear Setpoint "60"\nesperar 30000\nindicadores\n')
    salida = subprocess.run([SIMULADOR, "--guion", str(guion)], capture_output=True, text=True,
                            check=True).stdout
    nativos = dict(re.findall(r"^Ventana_nivel\.(\w+)=(\S+)$", salida, re.M))
    assert len(filas) == len(nativos) >= 6
    assert {n: v for n, v in filas} == {n: texto_indicador(float(v)) for n, v in nativos.items()}


def test_f1_abre_la_guia_del_escritorio(servidor, navegador):
    d = navegador
    d.get(servidor + "index.html?reloj=guion")
    WebDriverWait(d, TOPE).until(lambda d: d.execute_script("return simulador.listo()"))
    principal = d.current_window_handle
    d.find_element(By.TAG_NAME, "body").send_keys(Keys.F1)
    WebDriverWait(d, TOPE).until(lambda d: len(d.window_handles) == 2)
    d.switch_to.window([h for h in d.window_handles if h != principal][0])
    WebDriverWait(d, TOPE).until(lambda d: d.title == "Guía del simulador")
    with open(os.path.join(os.path.dirname(__file__), "..", "..", "docs", "guia.md"), encoding="utf-8") as f:
        primer_titulo = f.readline().lstrip("# ").strip()
    assert d.find_element(By.TAG_NAME, "h1").text == primer_titulo
    assert len(d.find_elements(By.TAG_NAME, "table")) > 0  # las tablas de controles
    d.close()
    d.switch_to.window(principal)


def test_en_tiempo_real_corre_y_en_pausa_nada_despierta(servidor, navegador):
    """Con RUN el tiempo virtual avanza con el de pared; con las ventanas en
    pausa el trabajador no arma ningún despertar y el tiempo no se mueve."""
    d = navegador
    d.get(servidor + "index.html")
    WebDriverWait(d, TOPE).until(lambda d: d.execute_script("return simulador.tiempo() > 0"))
    clic(d, "nivel", "PAUSA")
    WebDriverWait(d, TOPE).until(lambda d: d.execute_script("return simulador.espera()") == -1)
    quieto = d.execute_script("return simulador.tiempo()")
    time.sleep(1.0)
    assert d.execute_script("return simulador.espera()") == -1
    assert d.execute_script("return simulador.tiempo()") == quieto
    clic(d, "nivel", "RUN")
    WebDriverWait(d, TOPE).until(lambda d: d.execute_script("return simulador.tiempo()") > quieto + 1000)


def test_el_panel_de_indicadores_se_recuerda(servidor, navegador):
    d = navegador
    d.get(servidor + "index.html?reloj=guion")
    WebDriverWait(d, TOPE).until(lambda d: d.execute_script("return simulador.listo()"))
    d.execute_script("localStorage.clear()")
    d.refresh()
    WebDriverWait(d, TOPE).until(lambda d: d.execute_script("return simulador.listo()"))
    assert not d.find_element(By.ID, "panel_indicadores").is_displayed()
    d.find_element(By.ID, "boton_ver").click()
    d.find_element(By.ID, "ver_indicadores").click()
    d.refresh()
    WebDriverWait(d, TOPE).until(lambda d: d.execute_script("return simulador.listo()"))
    assert d.find_element(By.ID, "panel_indicadores").is_displayed()
    WebDriverWait(d, TOPE).until(lambda d: d.find_elements(By.CSS_SELECTOR, "#tabla_indicadores tr"))
    d.execute_script("localStorage.clear()")
