#!/usr/bin/env python3
"""Contraste al azar entre el modelo de referencia y el programa.

    contraste_al_azar.py PROGRAMA [--desde N] [--cuantos M] [--largo L] [--guardar DIR]

Arma M guiones al azar (semillas N .. N+M-1, L órdenes cada uno) con textos
comunes y extremos en los campos, clics en opciones y botones, esperas,
tics, idas y vueltas entre ventanas, `mostrar` y `estado`, y compara la
salida de `PROGRAMA --guion -` con la del modelo. Cada guion que da distinto
se guarda en DIR (por omisión el directorio actual) como azar_SEMILLA.guion,
junto con la primera orden tras la cual las dos salidas se separan.

No escribe ningún archivo esperado: sirve para encontrar diferencias, que
luego se deciden con la planta y las reglas de cada ventana."""

import argparse
import os
import random
import subprocess
import sys

sys.dont_write_bytecode = True  # nada de __pycache__ dentro del árbol de fuentes
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from guion import correr  # noqa: E402
from nivel import CAMPOS_NIVEL, VentanaNivel  # noqa: E402
from ph import CAMPOS_PH, VentanaPH  # noqa: E402

TEXTOS = ['0', '-0', '1', '0.5', '-3', '100', '1e-5', 'abc', ' ', '', '12abc', '50', '1e6',
          '-.5', '2e', '0.00091', '10', '30', '0.1', '0.2', '5', '99.9', '150', '-1', '0.015',
          '7', '14', '3', '1000', '2.5', '0.01', '250.5', '2', '60', '0.05', '1e300', '-1e300',
          '1e-320', '5.', '+2', '1e-300', '1e38', '3.5e38', '4e38', '0.0001', '1e-7', '1e16',
          '0.29', '13.7', '0.4', '1.5', '-0.5', '100.5']
ESPERAS = [0, 1, 5, 50, 105, 120, 240, 720, 1000, 5000, 20000, 40000]


def _opciones(clase):
    return [nombre for grupo in clase.GRUPOS_OPCIONES for nombre, _ in grupo]


def guion_al_azar(azar, largo):
    lineas = []
    activa = 'nivel'
    if azar.random() < 0.6:
        lineas.append('ventana ph')
        activa = 'ph'
    for _ in range(largo):
        clase, campos = (VentanaNivel, CAMPOS_NIVEL) if activa == 'nivel' else (VentanaPH, CAMPOS_PH)
        k = azar.random()
        if k < 0.3:
            campo = azar.choice([c for c in campos if c != 'Text1'])
            lineas.append('escribir %s "%s"' % (campo, azar.choice(TEXTOS)))
        elif k < 0.4:
            lineas.append('clic ' + azar.choice(_opciones(clase)))
        elif k < 0.47:
            lineas.append('clic ' + azar.choice(clase.BOTONES))
        elif k < 0.6:
            lineas.append('esperar %d' % azar.choice(ESPERAS))
        elif k < 0.72:
            lineas.append('tic %s %d' % (azar.choice(['Timer1', 'Timer2']), azar.randint(1, 20)))
        elif k < 0.77:
            activa = azar.choice(['nivel', 'ph'])
            lineas.append('ventana ' + activa)
        elif k < 0.9:
            lineas.append('mostrar')
        else:
            lineas.append('estado')
    lineas += ['mostrar', 'estado']
    return lineas


def _programa(programa, lineas):
    texto = ('\n'.join(lineas) + '\n').encode()
    return subprocess.run([programa, '--guion', '-'], input=texto, capture_output=True)


def _iguales(programa, lineas):
    r = _programa(programa, lineas)
    return r.returncode == 0 and not r.stderr and r.stdout == correr(('\n'.join(lineas) + '\n').encode())


def primera_separacion(programa, lineas):
    """Menor k tal que las primeras k órdenes, seguidas de mostrar y estado, ya difieren."""
    bajo, alto = 0, len(lineas)
    while bajo < alto:
        medio = (bajo + alto) // 2
        if _iguales(programa, lineas[:medio] + ['mostrar', 'estado']):
            bajo = medio + 1
        else:
            alto = medio
    return bajo


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument('programa')
    p.add_argument('--desde', type=int, default=1)
    p.add_argument('--cuantos', type=int, default=200)
    p.add_argument('--largo', type=int, default=150)
    p.add_argument('--guardar', default='.')
    args = p.parse_args()
    distintos = 0
    for semilla in range(args.desde, args.desde + args.cuantos):
        lineas = guion_al_azar(random.Random(semilla), args.largo)
        if _iguales(args.programa, lineas):
            continue
        distintos += 1
        k = primera_separacion(args.programa, lineas)
        ruta = os.path.join(args.guardar, 'azar_%d.guion' % semilla)
        with open(ruta, 'w') as f:
            f.write('\n'.join(lineas) + '\n')
        print('semilla %d: distinto desde la línea %d (%s), guardado en %s'
              % (semilla, k, lineas[k - 1] if k else '(arranque)', ruta))
    print('%d guiones, %d distintos' % (args.cuantos, distintos))
    return 1 if distintos else 0


if __name__ == '__main__':
    sys.exit(main())
