#!/usr/bin/env python3
"""Genera los archivos esperados de los guiones ref_* con el modelo de referencia.

    generar.py                      escribe tests/guion/casos/ref_*.esperado
    generar.py --comprobar          falla si algún .esperado no es lo que da el modelo
    generar.py --contrastar PROG    corre PROG --guion con cada caso y lo compara
                                    con el modelo (no escribe nada)
    generar.py ... CASO...          solo esos casos (nombre sin extensión)

El modelo se construye a partir de las ventanas mismas (la planta, sus
controles y sus manejadores), sin mirar el programa: lo que escribe es lo que
el programa debe dar."""

import argparse
import difflib
import os
import subprocess
import sys

sys.dont_write_bytecode = True  # nada de __pycache__ dentro del árbol de fuentes

AQUI = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, AQUI)

from guion import correr  # noqa: E402

CASOS = os.path.normpath(os.path.join(AQUI, '..', 'guion', 'casos'))


def casos(elegidos):
    nombres = sorted(n[:-len('.guion')] for n in os.listdir(CASOS)
                     if n.startswith('ref_') and n.endswith('.guion'))
    if elegidos:
        faltan = [c for c in elegidos if c not in nombres]
        if faltan:
            sys.exit('casos desconocidos: ' + ', '.join(faltan))
        nombres = [n for n in nombres if n in elegidos]
    return nombres


def salida_modelo(nombre):
    with open(os.path.join(CASOS, nombre + '.guion'), 'rb') as f:
        return correr(f.read())


def leer(ruta):
    try:
        with open(ruta, 'rb') as f:
            return f.read()
    except FileNotFoundError:
        return None


def diferencias(esperado, obtenido, nombre, limite=40):
    a = esperado.decode('latin-1').splitlines()
    b = obtenido.decode('latin-1').splitlines()
    lineas = list(difflib.unified_diff(a, b, nombre + '.esperado', nombre + ' (obtenido)',
                                       lineterm='', n=1))
    if len(lineas) > limite:
        lineas = lineas[:limite] + ['... (%d líneas más)' % (len(lineas) - limite)]
    return '\n'.join(lineas)


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument('--comprobar', action='store_true')
    p.add_argument('--contrastar', metavar='PROGRAMA')
    p.add_argument('casos', nargs='*')
    args = p.parse_args()

    fallos = 0
    for nombre in casos(args.casos):
        modelo = salida_modelo(nombre)
        ruta = os.path.join(CASOS, nombre + '.esperado')
        if args.contrastar:
            r = subprocess.run([args.contrastar, '--guion', os.path.join(CASOS, nombre + '.guion')],
                               capture_output=True)
            bien = r.returncode == 0 and r.stdout == modelo and not r.stderr
            print('%-40s %s' % (nombre, 'igual' if bien else 'DISTINTO'))
            if not bien:
                fallos += 1
                if r.returncode != 0 or r.stderr:
                    print('  código %d, errores: %s' % (r.returncode, r.stderr.decode(errors='replace')[:500]))
                print(diferencias(modelo, r.stdout, nombre))
        elif args.comprobar:
            actual = leer(ruta)
            if actual != modelo:
                fallos += 1
                print('%s: el .esperado no coincide con el modelo' % nombre)
                if actual is not None:
                    print(diferencias(actual, modelo, nombre))
        else:
            if leer(ruta) != modelo:
                with open(ruta, 'wb') as f:
                    f.write(modelo)
                print('escrito %s.esperado (%d bytes)' % (nombre, len(modelo)))
    if fallos:
        print('%d caso(s) con diferencias' % fallos)
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())
