#!/usr/bin/python3
"""Mediciones del módulo de Python (no son pruebas: no afirman nada).

1. Costo por llamada: un bucle de Python con escribir + esperar(1000) sobre
   una corrida de pH de 30000 s (un tic de proceso por segundo) contra el
   ejecutor con el mismo guion, dentro del proceso (correr_guion, que es
   app::Ejecutar_guion) y como programa (simulador --guion).
2. Hilos: ocho programas, cada uno con esa misma corrida y otra consigna,
   uno tras otro y en ocho hilos; en las dos formas de manejarlos: el bucle de
   Python de arriba (dos llamadas por tic) y una sola espera de 30000 s.

Uso, tras ./probar:
    PYTHONPATH=build/python /usr/bin/python3 bench/python/medir_python.py [REPETICIONES]
Cada cifra es la mediana de REPETICIONES (5) tandas; se informan también la
menor y la mayor, y la carga de la máquina antes y después.
"""

import os
import statistics
import subprocess
import sys
import tempfile
import time
from concurrent.futures import ThreadPoolExecutor

import simulador

SEGUNDOS = 30000
HILOS = 8
PROGRAMA = os.environ.get("SIMULADOR_PROGRAMA",
                          os.path.join(os.path.dirname(__file__), "..", "..", "build", "simulador"))

ARRANQUE = 'ventana ph\nescribir Text2 "1000"\nclic Command1\n'


def consigna(i):
    return f"{6.5 + 0.125 * i:.3f}"


def guion_de(i):
    paso = f'escribir SP_pH_efluente "{consigna(i)}"\nesperar 1000\n'
    return ARRANQUE + paso * SEGUNDOS + "estado\n"


def bucle_python(i):
    """La corrida llamada a llamada: por cada segundo, escribir y esperar."""
    p = simulador.Programa()
    v = p.ventana("ph")
    v.escribir("Text2", "1000")
    v.clic("Command1")
    sp = consigna(i)
    escribir, esperar = v.escribir, p.esperar
    for _ in range(SEGUNDOS):
        escribir("SP_pH_efluente", sp)
        esperar(1000)
    return v.estado()


def espera_larga(i):
    """La misma corrida con la consigna fija y una sola espera."""
    p = simulador.Programa()
    v = p.ventana("ph")
    v.escribir("Text2", "1000")
    v.escribir("SP_pH_efluente", consigna(i))
    v.clic("Command1")
    p.esperar(SEGUNDOS * 1000)
    return v.estado()


def cronometrar(funcion, repeticiones):
    tiempos = []
    for _ in range(repeticiones):
        inicio = time.perf_counter()
        funcion()
        tiempos.append(time.perf_counter() - inicio)
    return statistics.median(tiempos), min(tiempos), max(tiempos)


def texto(cifras, unidad="ms", escala=1000.0):
    mediana, menor, mayor = (x * escala for x in cifras)
    return f"{mediana:8.1f} {unidad} (de {menor:.1f} a {mayor:.1f})"


def carga():
    with open("/proc/loadavg") as archivo:
        return " ".join(archivo.read().split()[:3])


def main():
    repeticiones = int(sys.argv[1]) if len(sys.argv) > 1 else 5
    print(f"simulador {simulador.__version__}, Python {sys.version.split()[0]}, "
          f"{os.cpu_count()} procesadores; carga al empezar: {carga()}")

    # Que el bucle y el guion hagan la misma corrida.
    estado_guion = simulador.correr_guion(guion_de(0))
    assert estado_guion.codigo == 0
    assert bucle_python(0) == {
        l.split("=")[0].split(".")[1]: float(l.split("=")[1])
        for l in estado_guion.salida.splitlines()}

    print(f"\n1. Corrida de pH de {SEGUNDOS} s, escribir + esperar(1000) por segundo")
    guion = guion_de(0)
    bucle = cronometrar(lambda: bucle_python(0), repeticiones)
    en_proceso = cronometrar(lambda: simulador.correr_guion(guion), repeticiones)
    with tempfile.NamedTemporaryFile("w", suffix=".guion", delete=False) as archivo:
        archivo.write(guion)
    try:
        programa = cronometrar(lambda: subprocess.run([PROGRAMA, "--guion", archivo.name],
                                                      stdout=subprocess.DEVNULL, check=True),
                               repeticiones)
    finally:
        os.unlink(archivo.name)
    print(f"   bucle de Python                  {texto(bucle)}")
    print(f"   ejecutor en el proceso           {texto(en_proceso)}")
    print(f"   simulador --guion (con arranque) {texto(programa)}")
    print(f"   bucle / ejecutor: {bucle[0] / en_proceso[0]:.2f} (en el proceso), "
          f"{bucle[0] / programa[0]:.2f} (el programa)")
    por_llamada = (bucle[0] - en_proceso[0]) / (2 * SEGUNDOS) * 1e9
    print(f"   lo que agrega cada llamada de Python: {por_llamada:.0f} ns")

    print(f"\n2. {HILOS} programas, uno tras otro y en {HILOS} hilos")
    for nombre, corrida in (("bucle de Python", bucle_python), ("una espera", espera_larga)):
        secuencia = cronometrar(lambda: [corrida(i) for i in range(HILOS)], repeticiones)
        with ThreadPoolExecutor(HILOS) as hilos:
            en_hilos = cronometrar(lambda: list(hilos.map(corrida, range(HILOS))), repeticiones)
            # Mismos resultados en las dos formas.
            assert list(hilos.map(corrida, range(HILOS))) == [corrida(i) for i in range(HILOS)]
        print(f"   {nombre:16} en secuencia {texto(secuencia)}, en hilos {texto(en_hilos)}: "
              f"{secuencia[0] / en_hilos[0]:.1f} veces más rápido")
    print(f"\ncarga al terminar: {carga()}")


if __name__ == "__main__":
    main()
