"""Mersenne Twister de 32 bits (MT19937), escrito desde su definición.

Es el generador único del programa: semilla 5489 (la de un generador
construido por omisión), nunca se vuelve a sembrar. El modelo de referencia
no toma nada del generador de Python: cada número sale de esta tabla.
"""

_N = 624
_M = 397
_MATRIZ_A = 0x9908B0DF
_BIT_ALTO = 0x80000000
_BITS_BAJOS = 0x7FFFFFFF
_MASCARA = 0xFFFFFFFF


class MT19937:
    """Sucesión de enteros de 32 bits sin signo."""

    def __init__(self, semilla=5489):
        estado = [0] * _N
        estado[0] = semilla & _MASCARA
        for i in range(1, _N):
            anterior = estado[i - 1]
            estado[i] = (1812433253 * (anterior ^ (anterior >> 30)) + i) & _MASCARA
        self._estado = estado
        self._indice = _N

    def _regenerar(self):
        mt = self._estado
        for i in range(_N):
            y = (mt[i] & _BIT_ALTO) | (mt[(i + 1) % _N] & _BITS_BAJOS)
            valor = mt[(i + _M) % _N] ^ (y >> 1)
            if y & 1:
                valor ^= _MATRIZ_A
            mt[i] = valor
        self._indice = 0

    def siguiente(self):
        """El próximo entero de 32 bits de la sucesión."""
        if self._indice >= _N:
            self._regenerar()
        y = self._estado[self._indice]
        self._indice += 1
        y ^= y >> 11
        y ^= (y << 7) & 0x9D2C5680
        y ^= (y << 15) & 0xEFC60000
        y ^= y >> 18
        return y & _MASCARA
