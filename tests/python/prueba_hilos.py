"""Programas en hilos distintos corren a la vez y dan lo mismo que uno tras
otro; un mismo programa compartido entre hilos va por turnos."""

import math
import threading

import numpy as np

import simulador


def corrida_ph(consigna):
    """Una corrida de pH de 30000 s a 1 ms por tic, en cascada, con la consigna dada."""
    p = simulador.Programa()
    v = p.ventana("ph")
    v.escribir("Text2", "1")
    v.clic("Opcion_automatico_maestro")
    v.clic("Opcion_cascada_esclavo")
    v.escribir("SP_pH_efluente", consigna)
    v.clic("Command1")
    for _ in range(30):
        p.esperar(1000)
    return v.estado(), v.indicadores(), v.tendencia()


def prueba_ocho_hilos_dan_lo_mismo_que_en_secuencia():
    consignas = [f"{6 + 0.25 * i:.2f}" for i in range(8)]
    en_secuencia = [corrida_ph(c) for c in consignas]
    en_hilos = [None] * 8

    def correr(i):
        en_hilos[i] = corrida_ph(consignas[i])

    hilos = [threading.Thread(target=correr, args=(i,)) for i in range(8)]
    for h in hilos:
        h.start()
    for h in hilos:
        h.join()
    for (estado, indicadores, tendencia), (estado_h, indicadores_h, tendencia_h) in zip(
            en_secuencia, en_hilos):
        # Un indicador sin valor (NaN: sin cambio de consigna) no es igual a sí
        # mismo: se compara como texto.
        def sin_nan(d):
            return {k: "nan" if math.isnan(x) else x for k, x in d.items()}

        assert estado == estado_h and sin_nan(indicadores) == sin_nan(indicadores_h)
        assert list(tendencia) == list(tendencia_h)
        for columna in tendencia:
            np.testing.assert_array_equal(tendencia[columna], tendencia_h[columna])
    # Las consignas distintas dan corridas distintas: ningún hilo vio el programa de otro.
    assert len({repr(sorted(e.items())) for e, _, _ in en_hilos}) == 8


def prueba_un_programa_compartido_va_por_turnos():
    # Cuatro hilos esperan 50 veces un segundo sobre el mismo programa: por
    # turnos, es una espera de 200 s, sea cual sea el orden.
    p = simulador.Programa()
    v = p.ventana("ph")
    v.escribir("Text2", "1")
    v.clic("Command1")

    def esperar():
        for _ in range(50):
            p.esperar(1000)
            v.estado()

    hilos = [threading.Thread(target=esperar) for _ in range(4)]
    for h in hilos:
        h.start()
    for h in hilos:
        h.join()

    solo = simulador.Programa()
    w = solo.ventana("ph")
    w.escribir("Text2", "1")
    w.clic("Command1")
    solo.esperar(200000)
    assert p.tiempo == solo.tiempo == 200000
    assert v.estado() == w.estado()
    np.testing.assert_array_equal(v.tendencia()["pH del efluente (pH)"],
                                  w.tendencia()["pH del efluente (pH)"])
