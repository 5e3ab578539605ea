"""Las corridas que mide build/bench/mediciones_python (bench/medir_python.cpp):
una corrida de pH de 30000 s a 1 ms por tic (un tic de proceso por segundo
simulado), manejada de tres maneras:

- bucle_python(i): un bucle de Python que por cada segundo escribe la
  consigna y espera 1000 ms (dos llamadas al módulo por tic de proceso);
- guion_de(i): el mismo bucle como guion, para el ejecutor: el mismo estado
  final que el bucle;
- espera_larga(i): la consigna escrita una vez y una sola espera de 30000 s
  (otra corrida: en manual el controlador lleva la consigna a la medición en
  cada tic, y el bucle la vuelve a escribir cada segundo).

i elige la consigna, para que programas en hilos distintos hagan corridas
distintas."""

import simulador

SEGUNDOS = 30000
ARRANQUE = 'ventana ph\nescribir Text2 "1000"\nclic Command1\n'


def consigna(i):
    return f"{6.5 + 0.125 * i:.3f}"


def guion_de(i):
    paso = f'escribir SP_pH_efluente "{consigna(i)}"\nesperar 1000\n'
    return ARRANQUE + paso * SEGUNDOS + "estado\n"


def bucle_python(i):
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
    p = simulador.Programa()
    v = p.ventana("ph")
    v.escribir("Text2", "1000")
    v.escribir("SP_pH_efluente", consigna(i))
    v.clic("Command1")
    p.esperar(SEGUNDOS * 1000)
    return v.estado()


def estado_del_guion(i):
    r = simulador.correr_guion(guion_de(i))
    if r.codigo != 0:
        raise RuntimeError(r.errores)
    estado = {}
    for linea in r.salida.splitlines():
        nombre, valor = linea.split("=")
        estado[nombre.split(".", 1)[1]] = float(valor)
    return estado


def comprobar():
    """Que el bucle y el guion sean la misma corrida (antes de medirlos)."""
    if bucle_python(0) != estado_del_guion(0):
        raise RuntimeError("el bucle de Python y el guion no dan el mismo estado")
