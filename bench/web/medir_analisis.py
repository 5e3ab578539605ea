"""Rapidez del análisis de corridas y del mapa de sintonía en la página
(Chromium sin pantalla, reloj de guion) frente al programa nativo:

- dos corridas de nivel de 600 s superpuestas: cuánto tarda la figura entera
  (archivo, tabla y SVG en el trabajador, y hasta verse) y cada movimiento
  del cursor (la figura con el cursor y su lectura, y hasta verse);
- el mapa de 6 × 6 del nivel (Ganancia 0.1:1, Tiempo_integral 0.1:1, 60 s de
  asentamiento y 240 s de prueba) en su trabajador, frente a
  "simulador --barrido" de su plantilla con un hilo y con todos.

Es una medición, no una prueba: nada falla si la máquina está cargada.

  /usr/bin/python3 bench/web/medir_analisis.py     (antes: ./probar y web/construir.sh)
"""
import functools
import http.server
import os
import subprocess
import tempfile
import threading
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import WebDriverWait

raiz = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
pagina = os.path.join(raiz, "build-web", "programa", "pagina")
simulador = os.path.join(raiz, "build", "simulador")
descargas = tempfile.mkdtemp()


class Callado(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *argumentos):
        pass


def mediana(v):
    return sorted(v)[len(v) // 2] if v else float("nan")


servidor = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(Callado, directory=pagina))
threading.Thread(target=servidor.serve_forever, daemon=True).start()
opciones = webdriver.ChromeOptions()
for a in ("--headless", "--disable-gpu", "--disable-background-networking", "--disable-component-update",
          "--disable-sync", "--no-first-run", "--user-data-dir=" + tempfile.mkdtemp(), "--window-size=1280,1000"):
    opciones.add_argument(a)
if os.geteuid() == 0:
    opciones.add_argument("--no-sandbox")
d = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=opciones)
d.set_script_timeout(600)
d.execute_cdp_cmd("Page.setDownloadBehavior", {"behavior": "allow", "downloadPath": descargas})
d.get("http://127.0.0.1:%d/index.html?reloj=guion" % servidor.server_address[1])
WebDriverWait(d, 60).until(lambda d: d.execute_script("return simulador.listo()"))


def orden(linea):
    d.execute_async_script("simulador.orden(arguments[0]).then(arguments[arguments.length - 1]);", linea)


def del_menu_ver(id):
    d.find_element(By.ID, "boton_ver").click()
    d.find_element(By.ID, id).click()


# Dos corridas de 600 s (72000 ms de tiempo virtual cada una) superpuestas;
# el límite de tiempo de la corrida rige desde el RESET.
for linea in ('escribir Limite_tiempo "1000"', "clic RESET", 'escribir Ganancia "0.5"', "clic Opcion_auto",
              "esperar 72000", "clic RESET", 'escribir Ganancia "2"', "esperar 72000", "clic RESET"):
    orden(linea)
del_menu_ver("ver_analisis")
WebDriverWait(d, 60).until(lambda d: d.execute_script("return analisis.listo()"))
for numero in ("1", "2"):  # la lista se rehace con cada cambio: se busca de nuevo
    li = [x for x in d.find_elements(By.CSS_SELECTOR, "#lista_corridas li") if x.get_attribute("data-numero") == numero]
    li[0].find_element(By.TAG_NAME, "input").click()
    WebDriverWait(d, 60).until(lambda d: d.execute_script("return analisis.listo()"))
for _ in range(5):
    d.execute_async_script("analisis.dibujar().then(arguments[arguments.length - 1]);")
figura = d.find_element(By.ID, "analisis_grafico")
ancho = figura.size["width"]
for k in range(40):
    ActionChains(d).move_to_element_with_offset(figura, int(ancho * (k / 40 - 0.4)), 0).perform()
    WebDriverWait(d, 60).until(lambda d: d.execute_script("return analisis.listo()"))
medido = d.execute_script("return analisis.mediciones")
dibujo = medido["dibujo"][-5:]
cursor = medido["cursor"]
print("figura de dos corridas de 600 s: %.1f ms en el trabajador, %.1f ms hasta verse (mediana de %d)"
      % (mediana([a for a, _ in dibujo]), mediana([b for _, b in dibujo]), len(dibujo)))
print("cursor: %.1f ms en el trabajador, %.1f ms hasta verse (mediana de %d movimientos)"
      % (mediana([a for a, _ in cursor]), mediana([b for _, b in cursor]), len(cursor)))

# El mapa de 6 × 6.
d.get("http://127.0.0.1:%d/index.html?reloj=guion" % servidor.server_address[1])
WebDriverWait(d, 60).until(lambda d: d.execute_script("return simulador.listo()"))
orden("clic Opcion_auto")
del_menu_ver("ver_mapa")
WebDriverWait(d, 60).until(lambda d: d.find_element(By.ID, "panel_mapa").is_displayed())
for id, valor in (("mapa_n_x", "6"), ("mapa_n_y", "6")):
    e = d.find_element(By.ID, id)
    e.clear()
    e.send_keys(valor)
mapa_ms = []
for _ in range(3):
    d.find_element(By.ID, "mapa_correr").click()
    WebDriverWait(d, 600).until(lambda d: d.execute_script("return !mapa.corriendo() && mapa.hecho() !== null"))
    WebDriverWait(d, 600).until(lambda d: d.execute_script("return mapa.mediciones.mapa.length") > len(mapa_ms))
    mapa_ms = d.execute_script("return mapa.mediciones.mapa")
d.find_element(By.CSS_SELECTOR, '.mapa_exportar[data-que="guion"]').click()
plantilla = os.path.join(descargas, "mapa.guion")
limite = time.monotonic() + 60
while not os.path.exists(plantilla) and time.monotonic() < limite:
    time.sleep(0.05)
d.quit()
servidor.shutdown()

nativo = {}
for hilos in ("1", str(os.cpu_count())):
    veces = []
    for _ in range(3):
        inicio = time.perf_counter()
        subprocess.run([simulador, "--barrido", plantilla, "Ganancia=0.1:1:6", "Tiempo_integral=0.1:1:6",
                        "-j", hilos, "-o", os.path.join(descargas, "nativo.csv")], check=True,
                       stdout=subprocess.DEVNULL)
        veces.append((time.perf_counter() - inicio) * 1000)
    nativo[hilos] = mediana(veces)
print("mapa de 6 × 6: trabajador %.0f ms (barrido %.0f ms); nativo %.0f ms con 1 hilo, %.0f ms con %s"
      % (mediana([b for _, b in mapa_ms]), mediana([a for a, _ in mapa_ms]), nativo["1"],
         nativo[str(os.cpu_count())], os.cpu_count()))
