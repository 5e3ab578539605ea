"""Ctrl+C llega a las llamadas largas del módulo: un proceso hijo corre una
espera que no termina nunca y el padre le manda SIGINT en cuanto sabe que la
llamada está corriendo (el archivo que escribe su primera línea, o la línea
que imprime antes de esperar un programa ocupado). El hijo debe levantar
KeyboardInterrupt y seguir usable; el tope de tiempo solo evita colgar la
tanda si la señal no llegara, no decide nada."""

import os
import signal
import subprocess
import sys
import time

import pytest

import simulador

# Una corrida de nivel de mil millones de segundos: la espera no termina.
ETERNO = ('escribir Limite_tiempo "1000000000"\nclic RESET\nclic RUN\n'
          'exportar "marca.csv"\nesperar 4611686018427387904\n')

# Cada caso: el código del hijo, con INTERRUMPIBLE en el lugar de la llamada
# larga, y cómo se sabe que ya está corriendo ("marca": el archivo marca.csv
# de su primera línea; "linea": el hijo imprimió "esperando").
CASOS = {
    "Programa.correr": ("""
p = simulador.Programa()
try:
    p.correr(ETERNO)
except KeyboardInterrupt:
    antes = p.tiempo
    p.esperar(1000)                       # el programa sigue usable
    print("interrumpido", p.tiempo == antes + 1000)
""", "marca", "interrumpido True"),
    "correr_guion": ("""
try:
    simulador.correr_guion(ETERNO)
except KeyboardInterrupt:
    print("interrumpido", simulador.correr_guion("esperar 10\\n").codigo)
""", "marca", "interrumpido 0"),
    "Programa ocupado por otro hilo": ("""
import threading
p = simulador.Programa()
otro = threading.Thread(target=p.correr, args=(ETERNO,), daemon=True)
otro.start()
while not os.path.exists("marca.csv"):   # el otro hilo ya tiene el programa
    otro.join(0.01)
try:
    # Dentro del try: la señal puede llegar apenas se imprimió.
    print("esperando", flush=True)
    p.tiempo                              # espera a que el otro hilo lo suelte
except KeyboardInterrupt:
    print("interrumpido", otro.is_alive())
""", "linea", "interrumpido True"),
}


def correr_hijo(tmp_path, codigo, como_se_sabe):
    guion = f"import os, simulador\nETERNO = {ETERNO!r}\n{codigo}\nimport sys; sys.stdout.flush(); os._exit(0)\n"
    entorno = {**os.environ, "PYTHONPATH": os.path.dirname(os.path.abspath(simulador.__file__))}
    hijo = subprocess.Popen([sys.executable, "-c", guion], cwd=tmp_path, env=entorno,
                            stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    try:
        tope = time.monotonic() + 120
        if como_se_sabe == "marca":
            while not (tmp_path / "marca.csv").exists():
                assert hijo.poll() is None, hijo.communicate()
                assert time.monotonic() < tope, "el hijo no empezó la llamada"
                time.sleep(0.01)
        else:
            assert hijo.stdout.readline() == "esperando\n", hijo.communicate()
        hijo.send_signal(signal.SIGINT)
        salida, errores = hijo.communicate(timeout=120)
    finally:
        if hijo.poll() is None:
            hijo.kill()
            hijo.wait()
    return hijo.returncode, salida, errores


@pytest.mark.parametrize("caso", CASOS)
def prueba_ctrl_c_corta_la_llamada_larga(tmp_path, caso):
    codigo, como_se_sabe, esperado = CASOS[caso]
    devuelto, salida, errores = correr_hijo(tmp_path, codigo, como_se_sabe)
    assert (devuelto, salida.strip()) == (0, esperado), errores
