"""Rapidez de la página en Chromium sin pantalla frente al programa nativo: la
corrida de pH entera (el caso dorado ref_ph_cascada, 30000 s a 1 ms por tic)
mandada orden por orden al trabajador con el reloj de guion; se mide dentro
de la página, sin la carga. Es una medición, no una prueba.

  /usr/bin/python3 bench/web/medir_chromium.py     (antes: ./probar y web/construir.sh)
"""
import functools
import http.server
import os
import subprocess
import sys
import tempfile
import threading
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.support.ui import WebDriverWait

raiz = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
pagina = os.path.join(raiz, "build-web", "programa", "pagina")
guion = os.path.join(raiz, "tests", "guion", "casos", "ref_ph_cascada.guion")
veces = int(sys.argv[1]) if len(sys.argv) > 1 else 5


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
lineas = [l.split("#")[0].strip() for l in open(guion, encoding="utf-8")]
lineas = [l for l in lineas if l]

pagina_ms = []
for _ in range(veces):
    d.get("http://127.0.0.1:%d/index.html?reloj=guion" % servidor.server_address[1])
    WebDriverWait(d, 60).until(lambda d: d.execute_script("return simulador.listo()"))
    pagina_ms.append(d.execute_async_script("""
        const listo = arguments[arguments.length - 1];
        (async () => {
            const inicio = performance.now();
            for (const l of arguments[0]) await simulador.orden(l);
            listo(performance.now() - inicio);
        })();""", lineas))
d.quit()
servidor.shutdown()

nativo_ms = []
for _ in range(veces):
    inicio = time.perf_counter()
    subprocess.run([os.path.join(raiz, "build", "simulador"), "--guion", guion], check=True,
                   stdout=subprocess.DEVNULL)
    nativo_ms.append((time.perf_counter() - inicio) * 1000)
mediana = lambda v: sorted(v)[len(v) // 2]
print("ref_ph_cascada: nativo %.0f ms (con el arranque), Chromium %.0f ms (sin la carga)"
      % (mediana(nativo_ms), mediana(pagina_ms)))
