"""Convenciones numéricas de las dos ventanas, en doble precisión IEEE.

Python ya calcula + - * / en doble precisión sin fundir operaciones; lo único
que hay que cuidar es que no lance excepciones donde el hardware da un
infinito o un NaN (división por cero, raíz de un negativo, desbordes), porque
el modelo necesita esos valores para decidir que una asignación no hace nada.
"""

import math
import re
import struct

# Mayor número finito de precisión simple y menor doble normal.
FLT_MAX = struct.unpack('<f', b'\xff\xff\x7f\x7f')[0]
DBL_MIN_NORMAL = 2.2250738585072014e-308

# Blancos delante; signo; cifras con punto opcional (al menos una cifra a un
# lado del punto); exponente solo si lleva al menos una cifra.
_NUMERO = re.compile(r'[ \t]*([+-]?(?:[0-9]+\.?[0-9]*|\.[0-9]+)(?:[eE][+-]?[0-9]+)?)')


def leer_campo(texto):
    """Número inicial del texto de un campo; 0 si no hay número o no cabe."""
    m = _NUMERO.match(texto)
    if not m:
        return 0.0
    valor = float(m.group(1))
    if math.isinf(valor):
        return 0.0
    if valor != 0.0 and abs(valor) < DBL_MIN_NORMAL:
        return 0.0
    if valor == 0.0 and _tiene_cifra_no_nula(m.group(1)):
        # Menor que el menor doble: queda fuera del rango y se lee 0.
        return 0.0
    return valor


def _tiene_cifra_no_nula(prefijo):
    mantisa = re.split('[eE]', prefijo)[0]
    return any(c in '123456789' for c in mantisa)


def texto_numero(x):
    """Texto con 15 cifras significativas; None si x no es finito."""
    if not math.isfinite(x):
        return None
    if x == 0.0:
        return '0'
    return '%.15G' % x


def texto_g9(x):
    """Como printf("%.9g"): coordenadas y alturas de dibujo."""
    return '%.9g' % x


def texto_g17(x):
    """Como printf("%.17g"): valores del registro de estado."""
    return '%.17g' % x


def fix(y):
    """Parte entera hacia cero, conservando el signo de un cero."""
    if not math.isfinite(y):
        return y
    r = float(math.trunc(y))
    if r == 0.0:
        return math.copysign(0.0, y)
    return r


def piso(y):
    """Parte entera hacia menos infinito, conservando el signo de un cero."""
    if not math.isfinite(y):
        return y
    r = float(math.floor(y))
    if r == 0.0:
        return math.copysign(0.0, y)
    return r


_POTENCIAS = {2: 100.0, 3: 1000.0, 4: 10000.0}


def redondear(x, lugares):
    """Fix(x · 10^n + 0,5) / 10^n, paso a paso."""
    escala = _POTENCIAS[lugares]
    return fix(x * escala + 0.5) / escala


def truncar(x, lugares):
    """Fix(x · 10^n) / 10^n."""
    escala = _POTENCIAS[lugares]
    return fix(x * escala) / escala


def cortar_hacia_abajo(x, lugares):
    """floor(x · 10^n) / 10^n."""
    escala = _POTENCIAS[lugares]
    return piso(x * escala) / escala


def signo(x):
    """-1, 0 o 1 (0 también para -0 y para NaN)."""
    if x < 0:
        return -1.0
    if x > 0:
        return 1.0
    return 0.0


def milisegundos(x):
    """Intervalo entero de temporizador: el más cercano, empates al par."""
    if not math.isfinite(x) or x <= 0:
        return 0
    n = round(x)  # en Python, round de un float lleva los empates al par
    if n < 0:
        return 0
    return min(n, 2147483647)


def a_simple(x):
    """Valor en precisión simple, o None si no es finito o no cabe."""
    if not math.isfinite(x) or abs(x) > FLT_MAX:
        return None
    try:
        return struct.unpack('<f', struct.pack('<f', x))[0]
    except OverflowError:
        return None


def simple_intermedio(x):
    """Un número leído, pasado a precisión simple para entrar en una cuenta.

    Un valor que no cabe en un float no tiene valor en precisión simple (igual
    que para el registro y para el dibujo): da NaN, y la asignación que lo
    use no hará nada."""
    r = a_simple(x)
    return math.nan if r is None else r


# --- Operaciones IEEE que en Python lanzarían excepciones -------------------

def div(a, b):
    """a / b con el resultado IEEE también cuando b es cero."""
    if b == 0.0:
        if a == 0.0 or math.isnan(a):
            return math.nan
        negativo = (math.copysign(1.0, a) < 0) != (math.copysign(1.0, b) < 0)
        return -math.inf if negativo else math.inf
    return a / b


def raiz(x):
    if math.isnan(x):
        return x
    if x < 0:
        return math.nan
    return math.sqrt(x)


def potencia(base, exponente):
    """base^exponente de la biblioteca de C (0^0 = 1)."""
    try:
        return math.pow(base, exponente)
    except OverflowError:
        return math.inf
    except ValueError:
        if base == 0.0 and exponente < 0:
            return math.inf
        return math.nan


def exponencial(x):
    try:
        return math.exp(x)
    except OverflowError:
        return math.inf


def log10(x):
    if math.isnan(x):
        return x
    if x == 0.0:
        return -math.inf
    if x < 0:
        return math.nan
    return math.log10(x)
