"""La página en Chromium sin pantalla, frente al programa nativo. Tres
mediciones, cada una varias veces, con la mediana (son mediciones, no
pruebas: nada falla si la máquina está cargada):

  corrida      la corrida de pH entera (el caso dorado ref_ph_cascada, 30000 s
               a 1 ms por tic) con el reloj de guion, mandada orden por orden
               al trabajador como la manda el usuario (cada orden espera su
               vista), y toda de una vez (las órdenes en cola); lo que tardó
               el programa dentro del trabajador; frente a `simulador --guion`
               (el proceso entero, con su arranque) y, si está construido,
               bench/mediciones `Corrida_como_la_pagina` (el mismo camino que
               el trabajador, nativo, sin el arranque).
  tiempo_real  en tiempo real, las dos ventanas a 1 ms por tic (nivel con
               Limite_tiempo 30000 y RESET, Tiempo_simulacion 1 y RUN; pH con
               Text2 1 y RUN), tecleado y pulsado en la página: segundos
               simulados por segundo de pared de cada ventana (sus campos
               "tiempo" y "Tiempo_corrida") y el procesador del proceso de la
               página y de su trabajador (S hasta 25: las corridas de 30000 s
               terminan a los 30 s de pared).
  reposo       las dos ventanas en PAUSA (pulsada en la página): tras un
               segundo para asentarse, el procesador de todos los procesos de
               Chromium (y, para comparar, el de Chromium con about:blank), del de la página y del hilo del trabajador
               (/proc/PID/stat y /proc/PID/task/TID/stat), los cambios de
               contexto de esos dos hilos (/proc/.../status: cuántas veces
               despertaron), los despertares del planificador del trabajador
               y el TaskDuration del hilo principal (Performance.getMetrics
               de las herramientas de desarrollo).

  /usr/bin/python3 bench/web/medir_chromium.py [--veces N] [--segundos S] [--pagina DIR] [corrida] [tiempo_real] [reposo]

(--pagina: otra carpeta con la página construida, para comparar dos
versiones de pagina.js y trabajador.js con el mismo módulo).

(antes: ./probar y web/construir.sh). Sin nombres, las tres. Conviene correrlo
con `taskset -c 0-12` en la máquina compartida.
"""
import argparse
import functools
import http.server
import json
import os
import statistics
import subprocess
import sys
import tempfile
import threading
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

raiz = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
pagina = os.path.join(raiz, "build-web", "programa", "pagina")
guion = os.path.join(raiz, "tests", "guion", "casos", "ref_ph_cascada.guion")
nativo = os.path.join(raiz, "build", "simulador")
mediciones = os.path.join(raiz, "build", "bench", "mediciones")
Hz = os.sysconf("SC_CLK_TCK")

argumentos = argparse.ArgumentParser(description=__doc__.split("\n")[0])
argumentos.add_argument("--veces", type=int, default=5)
argumentos.add_argument("--segundos", type=float, default=10.0)
argumentos.add_argument("--pagina", default=pagina)
argumentos.add_argument("partes", nargs="*", metavar="corrida|tiempo_real|reposo")
opciones = argumentos.parse_args()
Partes = ["corrida", "tiempo_real", "reposo"]
if any(p not in Partes for p in opciones.partes):
    argumentos.error("las partes son " + ", ".join(Partes))
partes = opciones.partes or Partes
# Las dos corridas de 30000 s a 1 ms por tic terminan a los 30 s de pared:
# con el segundo de arranque, a lo sumo 25 s de medición.
if "tiempo_real" in partes and opciones.segundos > 25:
    argumentos.error("con tiempo_real, --segundos hasta 25: las corridas de 30000 s a 1 ms duran 30 s")


def mediana(v):
    return statistics.median(v)


def rango(v, formato="%.0f"):
    return (formato + " (de " + formato + " a " + formato + ")") % (mediana(v), min(v), max(v))


class Callado(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *argumentos):
        pass


servidor = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(Callado, directory=opciones.pagina))
threading.Thread(target=servidor.serve_forever, daemon=True).start()
direccion = "http://127.0.0.1:%d/index.html" % servidor.server_address[1]


def abrir_chromium():
    o = webdriver.ChromeOptions()
    for a in ("--headless", "--disable-gpu", "--disable-background-networking", "--disable-component-update",
              "--disable-sync", "--no-first-run", "--window-size=1280,1000",
              "--user-data-dir=" + tempfile.mkdtemp(prefix="chromium-medir-")):
        o.add_argument(a)
    if os.geteuid() == 0:  # Chromium no arranca como root con su caja de arena
        o.add_argument("--no-sandbox")
    d = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=o)
    d.set_script_timeout(600)
    return d


def cargar(d, consulta=""):
    d.get(direccion + consulta)
    WebDriverWait(d, 60).until(lambda d: d.execute_script("return simulador.listo()"))


def orden(d, linea):
    r = d.execute_async_script("simulador.orden(arguments[0]).then(arguments[arguments.length - 1]);", linea)
    assert r["bien"], (linea, r.get("error"))


# --- Procesos e hilos de Chromium, por /proc --------------------------------

def procesos_de(raiz_pid):
    padres = {}
    for p in os.listdir("/proc"):
        if p.isdigit():
            try:
                with open(f"/proc/{p}/stat") as f:
                    padres[int(p)] = int(f.read().rsplit(")", 1)[1].split()[1])
            except OSError:
                pass
    todos, pendientes = [], [raiz_pid]
    while pendientes:
        x = pendientes.pop()
        for q, pp in padres.items():
            if pp == x:
                todos.append(q)
                pendientes.append(q)
    return todos


def cpu_s(ruta_stat):
    """Procesador (usuario más sistema) de un proceso o hilo, en segundos."""
    with open(ruta_stat) as f:
        campos = f.read().rsplit(")", 1)[1].split()
    return (int(campos[11]) + int(campos[12])) / Hz


def cambios_de_contexto(ruta_status):
    n = 0
    with open(ruta_status) as f:
        for linea in f:
            if linea.startswith(("voluntary_ctxt_switches", "nonvoluntary_ctxt_switches")):
                n += int(linea.split()[1])
    return n


def hilo_llamado(pid, nombre):
    """El primero creado con ese nombre: el trabajador del programa se crea al
    cargar la página; los demás (el del mapa) solo al usarlos."""
    for t in sorted(os.listdir(f"/proc/{pid}/task"), key=int):
        with open(f"/proc/{pid}/task/{t}/comm") as f:
            if f.read().strip() == nombre:
                return int(t)
    return None


class Chromium_en_proc:
    """Los procesos del navegador que abrió chromedriver y, entre ellos, el
    de la página: el que tiene el hilo del trabajador ("DedicatedWorker")."""

    def __init__(self, d):
        self.procesos = procesos_de(d.service.process.pid)
        self.pagina = next(p for p in self.procesos if hilo_llamado(p, "DedicatedWorker"))
        self.trabajador = hilo_llamado(self.pagina, "DedicatedWorker")

    def foto(self):
        total = 0.0
        por_proceso = {}
        for p in self.procesos:
            try:
                por_proceso[p] = cpu_s(f"/proc/{p}/stat")
            except OSError:
                pass
        total = sum(por_proceso.values())
        base = f"/proc/{self.pagina}/task/"
        return {
            "todos": total,
            "por_proceso": por_proceso,
            "pagina": cpu_s(f"/proc/{self.pagina}/stat"),
            "trabajador": cpu_s(base + f"{self.trabajador}/stat"),
            "principal": cpu_s(base + f"{self.pagina}/stat"),
            "cc_trabajador": cambios_de_contexto(base + f"{self.trabajador}/status"),
            "cc_principal": cambios_de_contexto(base + f"{self.pagina}/status"),
        }


def carga():
    with open("/proc/loadavg") as f:
        return " ".join(f.read().split()[:3])


print("Medido el %s en %d procesadores (%d permitidos a este proceso); carga al empezar: %s"
      % (time.strftime("%Y-%m-%d %H:%M"), os.cpu_count(), len(os.sched_getaffinity(0)), carga()))

# --- La corrida de pH entera ------------------------------------------------

if "corrida" in partes:
    lineas = [l.split("#")[0].strip() for l in open(guion, encoding="utf-8")]
    lineas = [l for l in lineas if l]
    d = abrir_chromium()
    una_a_una, en_cola, en_trabajador = [], [], []
    for _ in range(opciones.veces):
        for todas_juntas, destino in ((False, una_a_una), (True, en_cola)):
            cargar(d, "?reloj=guion")
            ms, trabajo = d.execute_async_script("""
                const listo = arguments[arguments.length - 1];
                (async () => {
                    const inicio = performance.now();
                    const r = arguments[1] ? await Promise.all(arguments[0].map(simulador.orden))
                                           : [];
                    if (!arguments[1]) for (const l of arguments[0]) r.push(await simulador.orden(l));
                    listo([performance.now() - inicio, r.reduce((s, x) => s + x.ms, 0)]);
                })();""", lineas, todas_juntas)
            destino.append(ms)
            if not todas_juntas:
                en_trabajador.append(trabajo)
    d.quit()
    proceso = []
    for _ in range(opciones.veces):
        inicio = time.perf_counter()
        subprocess.run([nativo, "--guion", guion], check=True, stdout=subprocess.DEVNULL)
        proceso.append((time.perf_counter() - inicio) * 1000)
    print("\n== La corrida de pH entera (ref_ph_cascada), ms de pared, mediana de %d" % opciones.veces)
    print("nativo, simulador --guion (el proceso con su arranque): %s" % rango(proceso))
    if os.access(mediciones, os.X_OK):
        salida = subprocess.run([mediciones, "--benchmark_filter=Corrida_como_la_pagina",
                                 "--benchmark_repetitions=%d" % opciones.veces, "--benchmark_format=json"],
                                check=True, capture_output=True, text=True).stdout
        por_nombre = {}
        for b in json.loads(salida)["benchmarks"]:
            if b.get("run_type") == "iteration":
                por_nombre.setdefault(b["run_name"], []).append(b["real_time"])
        for nombre, v in por_nombre.items():
            print("nativo, el camino del trabajador sin arranque (%s): %s" % (nombre, rango(v, "%.1f")))
    print("página, orden por orden (cada una espera su vista): %s" % rango(una_a_una))
    print("página, todas las órdenes en cola: %s" % rango(en_cola))
    print("  de eso, el programa dentro del trabajador: %s" % rango(en_trabajador))
    print("cociente página / simulador --guion: orden por orden %.2f, en cola %.2f"
          % (mediana(una_a_una) / mediana(proceso), mediana(en_cola) / mediana(proceso)))

# --- Tiempo real y reposo ---------------------------------------------------


def campo(d, ventana, control):
    return d.find_element(By.CSS_SELECTOR, f'[data-ventana="{ventana}"] [data-control="{control}"]')


def teclear(d, ventana, control, texto):
    c = campo(d, ventana, control)
    c.click()
    c.send_keys(Keys.CONTROL, "a")
    c.send_keys(texto)
    d.find_element(By.CSS_SELECTOR, f'[data-ventana="{ventana}"] .titulo').click()  # sale del campo


def esperar_vista(d):
    """Hasta que la página muestre lo último que hizo el trabajador."""
    d.execute_async_script("simulador.orden('estado').then(arguments[arguments.length - 1]);")


def tiempos_al_cambiar(d):
    """El instante (performance.now de la página) en que cambian los campos de
    tiempo de las dos ventanas, y sus valores: la vista llega cada 40 ms, así
    que se toma el instante en que llega una nueva."""
    return d.execute_async_script("""
        const listo = arguments[arguments.length - 1];
        const leer = () => [document.querySelector('[data-ventana="nivel"] [data-control="tiempo"]').value,
                            document.querySelector('[data-ventana="ph"] [data-control="Tiempo_corrida"]').value];
        const antes = leer(), desde = performance.now();
        const mirar = () => {
            const ahora = leer();
            if (ahora[0] !== antes[0] && ahora[1] !== antes[1]) listo([performance.now(), ...ahora.map(Number)]);
            else if (performance.now() - desde > 10000) listo(null);  // una corrida se detuvo
            else setTimeout(mirar, 0);
        };
        mirar();""")


if "tiempo_real" in partes or "reposo" in partes:
    ritmos_nivel, ritmos_ph, cpu_pagina, cpu_trabajador = [], [], [], []
    reposo = []
    en_blanco = []
    for _ in range(opciones.veces):
        d = abrir_chromium()
        if "reposo" in partes:
            # Lo que gasta Chromium solo, con una página vacía, para comparar.
            d.get("about:blank")
            time.sleep(1.0)
            procesos = procesos_de(d.service.process.pid)
            total = lambda: sum(cpu_s(f"/proc/{p}/stat") for p in procesos if os.path.exists(f"/proc/{p}/stat"))
            a, t_a = total(), time.monotonic()
            time.sleep(opciones.segundos)
            en_blanco.append((total() - a) / (time.monotonic() - t_a))
        cargar(d)
        d.find_element(By.ID, "boton_ventana").click()
        d.find_element(By.CSS_SELECTOR, '#lista_ventanas li[data-ventana="ph"]').click()
        WebDriverWait(d, 60).until(lambda d: d.find_elements(By.CSS_SELECTOR, 'section[data-ventana="ph"]'))
        teclear(d, "nivel", "Limite_tiempo", "30000")
        campo(d, "nivel", "RESET").click()
        teclear(d, "nivel", "Tiempo_simulacion", "1")
        teclear(d, "ph", "Text2", "1")
        campo(d, "nivel", "RUN").click()
        campo(d, "ph", "Command1").click()
        esperar_vista(d)
        chromium = Chromium_en_proc(d)
        if "tiempo_real" in partes:
            time.sleep(1.0)  # que arranquen
            a, foto_a = tiempos_al_cambiar(d), chromium.foto()
            time.sleep(opciones.segundos)
            b, foto_b = tiempos_al_cambiar(d), chromium.foto()
            if a is None or b is None:
                sys.exit("los campos de tiempo no cambiaron en 10 s: ¿se detuvo una corrida?")
            pared = (b[0] - a[0]) / 1000
            ritmos_nivel.append((b[1] - a[1]) / pared)
            ritmos_ph.append((b[2] - a[2]) / pared)
            cpu_pagina.append((foto_b["pagina"] - foto_a["pagina"]) / pared)
            cpu_trabajador.append((foto_b["trabajador"] - foto_a["trabajador"]) / pared)
        if "reposo" in partes:
            campo(d, "nivel", "PAUSA").click()
            campo(d, "ph", "Command2").click()
            esperar_vista(d)
            time.sleep(1.0)  # que se asiente
            d.execute_cdp_cmd("Performance.enable", {})
            metricas = lambda: {m["name"]: m["value"] for m in d.execute_cdp_cmd("Performance.getMetrics", {})["metrics"]}
            esperar_vista(d)
            despertares_a = d.execute_script("return simulador.despertares()")
            m_a, foto_a, t_a = metricas(), chromium.foto(), time.monotonic()
            time.sleep(opciones.segundos)
            foto_b, t_b, m_b = chromium.foto(), time.monotonic(), metricas()
            esperar_vista(d)
            despertares_b = d.execute_script("return simulador.despertares()")
            pared = t_b - t_a
            reposo.append({
                "todos": (foto_b["todos"] - foto_a["todos"]) / pared,
                "pagina": (foto_b["pagina"] - foto_a["pagina"]) / pared,
                "trabajador": (foto_b["trabajador"] - foto_a["trabajador"]) / pared,
                "cc_trabajador": foto_b["cc_trabajador"] - foto_a["cc_trabajador"],
                "cc_principal": foto_b["cc_principal"] - foto_a["cc_principal"],
                "despertares": despertares_b - despertares_a,
                "tareas_ms": (m_b["TaskDuration"] - m_a["TaskDuration"]) * 1000,
            })
        d.quit()
    if ritmos_nivel:
        print("\n== Tiempo real, las dos ventanas a 1 ms por tic, %.0f s de pared, mediana de %d"
              % (opciones.segundos, opciones.veces))
        print("nivel: %s s simulados por segundo de pared" % rango(ritmos_nivel, "%.1f"))
        print("pH:    %s s simulados por segundo de pared" % rango(ritmos_ph, "%.1f"))
        print("procesador del proceso de la página: %s núcleos; del trabajador: %s"
              % (rango(cpu_pagina, "%.3f"), rango(cpu_trabajador, "%.3f")))
    if reposo:
        print("\n== Reposo (las dos en PAUSA), %.0f s de pared, mediana de %d" % (opciones.segundos, opciones.veces))
        columna = lambda k: [r[k] for r in reposo]
        print("procesador de todo Chromium: %s %% de un núcleo (con about:blank: %s %%)"
              % (rango([100 * x for x in columna("todos")], "%.3f"), rango([100 * x for x in en_blanco], "%.3f")))
        print("  del proceso de la página: %s %%; del hilo del trabajador: %s %%"
              % (rango([100 * x for x in columna("pagina")], "%.3f"),
                 rango([100 * x for x in columna("trabajador")], "%.3f")))
        print("cambios de contexto del hilo del trabajador: %s; del hilo principal: %s"
              % (rango(columna("cc_trabajador")), rango(columna("cc_principal"))))
        print("despertares del planificador: %s; TaskDuration del hilo principal: %s ms"
              % (rango(columna("despertares")), rango(columna("tareas_ms"), "%.2f")))
print("\ncarga al terminar: %s" % carga())
servidor.shutdown()
