# Corre con el modelo aparte la corrida de escenario_test.cpp y escribe
# ../escenario_esperado.h con los textos de los campos, el registro, los modos,
# los intervalos y los sorteos en cada uno de sus seis momentos.
#     python3 generar_escenario.py
import os
import sys

sys.dont_write_bytecode = True  # sin __pycache__ junto a las pruebas
from modelo import MT, Ventana, leer  # noqa: E402


class Simulacion:
    """La ventana con sus dos temporizadores en un reloj virtual (ms)."""

    def __init__(s):
        s.g = MT()
        s.v = Ventana(s.g)
        s.ahora = 0
        s.vence = {1: 240, 2: 720}
        s.v.inicializar(False)

    def intervalo(s, k):
        return s.v.timer1 if k == 1 else s.v.timer2

    def avanzar(s, t):
        # Vence primero el más temprano; a igual vencimiento, Timer1.
        while True:
            listos = [(s.vence[k], k) for k in (1, 2) if s.intervalo(k) > 0 and s.vence[k] <= t]
            if not listos:
                break
            d, k = min(listos)
            s.ahora = d
            s.vence[k] = d + s.intervalo(k)
            antes = (s.v.timer1, s.v.timer2)
            if k == 1:
                s.v.tic_proceso()
            else:
                s.v.tic_valvula()
            if (s.v.timer1, s.v.timer2) != antes:  # el tic cambió los intervalos
                if s.v.timer1 > 0:
                    s.vence[1] = s.ahora + s.v.timer1
                if s.v.timer2 > 0:
                    s.vence[2] = s.ahora + s.v.timer2
        s.ahora = max(s.ahora, t)

    def run(s):
        n = leer(s.v.c['Text2'])
        ms = int(round(n)) if n > 0 else 0  # round de Python: empates al par
        s.v.timer1 = s.v.timer2 = ms
        if ms > 0:
            s.vence[1] = s.vence[2] = s.ahora + ms


def c_texto(t):
    return '"' + t.replace('\\', '\\\\').replace('"', '\\"').replace('\r', '\\r').replace('\n', '\\n') + '"'


s = Simulacion()
fotos = []


def foto(nombre):
    fotos.append((nombre, dict(s.v.c), dict(s.v.e), s.v.maestro, s.v.esclavo,
                  s.v.timer1, s.v.timer2, s.g.cuenta))


s.avanzar(7200); foto('A')
s.v.c['OP_controlador_esclavo'] = '40'; s.avanzar(14400); foto('B')
s.v.esclavo = 'auto'; s.v.c['SP_flujo_en_esclavo'] = '0.25'; s.avanzar(21600); foto('C')
s.v.esclavo = 'cascada'; s.avanzar(36000); foto('D')
s.run(); s.avanzar(46000); foto('E')
s.v.inicializar(True); s.avanzar(50000); foto('F')

lineas = [
    '// Textos de todos los campos y números del registro en seis momentos de la',
    '// corrida de escenario_test.cpp, calculados con el modelo aparte de',
    '// calculo/modelo.py (python3 calculo/generar_escenario.py), no con este',
    '// simulador.',
    '#pragma once',
    '',
    '#include <map>',
    '#include <string>',
    '',
    'namespace ph::pruebas {',
    '',
    'struct Foto {',
    '    std::map<std::string, std::string> campos;',
    '    std::map<std::string, double> estado;  // los que faltan valen 0',
    '    std::string maestro, esclavo;           // modo de cada controlador',
    '    long long timer1, timer2;               // intervalos, ms',
    '    int sorteos;                            // desde el arranque',
    '};',
    '',
]
for nombre, campos, estado, maestro, esclavo, t1, t2, n in fotos:
    lineas.append('const Foto foto_%s = {' % nombre)
    lineas.append('    {')
    lineas += ['        {"%s", %s},' % (k, c_texto(campos[k])) for k in sorted(campos)]
    lineas.append('    },')
    lineas.append('    {')
    lineas += ['        {"%s", %s},' % (k, repr(estado[k])) for k in sorted(estado)]
    lineas.append('    },')
    lineas.append('    "%s", "%s", %d, %d, %d,' % (maestro, esclavo, t1, t2, n))
    lineas.append('};')
lineas += ['', '}  // namespace ph::pruebas', '']
destino = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'escenario_esperado.h')
with open(destino, 'w') as f:
    f.write('\n'.join(lineas))
