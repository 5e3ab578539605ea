"""El asistente de sintonía de la página en Chromium sin pantalla, en tiempo
real: el tanque a 1 ms por tic corre SEGUNDOS segundos de pared (30 por
omisión: unos 30000 tics, segundos del tanque); entonces se abre el asistente, cuya réplica
repite la bitácora entera (se mide cuánto tarda y cuántas entradas tiene), y
se mide una puesta al día de a tramos después de otros 2 s. Luego la prueba
escalón, el ajuste y la verificación desde el panel, midiendo cuánto avanzó
la ventana viva mientras tanto. Es una medición, no una prueba.

  /usr/bin/python3 bench/web/medir_asistente.py [SEGUNDOS]   (antes: web/construir.sh)
"""
import functools
import http.server
import os
import sys
import tempfile
import threading
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import WebDriverWait

raiz = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
pagina = os.path.join(raiz, "build-web", "programa", "pagina")
segundos = float(sys.argv[1]) if len(sys.argv) > 1 else 30.0


class Callado(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *argumentos):
        pass


servidor = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(Callado, directory=pagina))
threading.Thread(target=servidor.serve_forever, daemon=True).start()
opciones = webdriver.ChromeOptions()
for a in ("--headless", "--disable-gpu", "--disable-background-networking", "--disable-component-update",
          "--disable-sync", "--no-first-run", "--user-data-dir=" + tempfile.mkdtemp()):
    opciones.add_argument(a)
if os.geteuid() == 0:
    opciones.add_argument("--no-sandbox")
d = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=opciones)
d.set_script_timeout(600)
try:
    d.get("http://127.0.0.1:%d/index.html" % servidor.server_address[1])
    WebDriverWait(d, 60).until(lambda d: d.execute_script("return typeof simulador !== \"undefined\" && simulador.listo()"))


    def orden(linea):
        r = d.execute_async_script("simulador.orden(arguments[0]).then(arguments[arguments.length - 1]);", linea)
        assert r["bien"], (linea, r.get("error"))


    def tiempo_vivo():
        return d.execute_script("return simulador.tiempo()")


    for linea in ('escribir Limite_tiempo "1000000"', 'escribir Tiempo_simulacion "1"', 'escribir OP_controlador "30"',
                  "clic RESET", "clic RUN"):
        orden(linea)
    time.sleep(segundos)
    vivo_antes = tiempo_vivo()
    d.find_element(By.ID, "boton_ver").click()
    d.find_element(By.ID, "ver_asistente").click()
    WebDriverWait(d, 600).until(lambda d: d.execute_script("return asistente.mediciones.sincronizar.length > 0"))
    entera = d.execute_script("return asistente.mediciones.sincronizar[0]")
    time.sleep(2)
    antes = d.execute_script("return asistente.mediciones.sincronizar.length")
    d.find_element(By.ID, "asis_identificar").click()  # otro pedido: pone al día la réplica
    WebDriverWait(d, 60).until(lambda d: d.execute_script(
        "return asistente.mediciones.sincronizar.length > arguments[0]", antes))
    tramo = d.execute_script("return asistente.mediciones.sincronizar[arguments[0]]", antes)
    # A 1 ms por tic, cada ms del reloj virtual es un tic: un segundo del tanque.
    print(f"corrida viva de {vivo_antes:.0f} tics (s del tanque) en {segundos:.0f} s de pared")
    print(f"réplica: la bitácora entera en {entera:.1f} ms; un tramo de 2 s de pared en {tramo:.1f} ms")

    d.find_element(By.ID, "asis_tamano").clear()
    d.find_element(By.ID, "asis_tamano").send_keys("20")
    d.find_element(By.ID, "asis_dar_escalon").click()
    WebDriverWait(d, 600, 0.05).until(lambda d: d.find_element(By.ID, "asis_hasta").get_attribute("value") != "0")
    antes = d.find_element(By.ID, "asis_modelo").text  # lo del pedido de arriba, sin escalón
    d.find_element(By.ID, "asis_identificar").click()
    WebDriverWait(d, 60, 0.05).until(lambda d: d.find_element(By.ID, "asis_modelo").text != antes)
    if "K = " not in d.find_element(By.ID, "asis_modelo").text:
        tramo = (d.find_element(By.ID, "asis_desde").get_attribute("value") + " " +
                 d.find_element(By.ID, "asis_hasta").get_attribute("value"))
        for linea in ("estado", "identificar nivel " + tramo):
            vivo = d.execute_async_script(
                "simulador.orden(arguments[0]).then(arguments[arguments.length - 1]);", linea)
            replica = d.execute_async_script(
                "asistente.llamar('leer', arguments[0]).then(arguments[arguments.length - 1]);", linea)
            print(linea, "| viva:", vivo, "| réplica:", replica)
        raise SystemExit("sin modelo: " + d.find_element(By.ID, "asis_modelo").text + " (tramo " +
                         d.find_element(By.ID, "asis_desde").get_attribute("value") + " a " +
                         d.find_element(By.ID, "asis_hasta").get_attribute("value") + ")")
    inicio, vivo_inicio = time.monotonic(), tiempo_vivo()
    d.find_element(By.ID, "asis_verificar").click()
    WebDriverWait(d, 600, 0.02).until(lambda d: not d.execute_script("return asistente.verificando()"))
    pared, vivo = time.monotonic() - inicio, tiempo_vivo() - vivo_inicio
    print(f"verificación: {pared:.2f} s de pared; mientras, la ventana viva avanzó {vivo:.0f} tics")
    print("bitácora:", d.execute_script("return asistente.mediciones.sincronizar.length"), "puestas al día")
finally:
    # También si algo falla: que no quede un navegador corriendo la página.
    d.quit()
    servidor.shutdown()
