"""Generador único del programa: sorteos uniformes y ruido gaussiano."""

from mt19937 import MT19937

_ESCALA = 2.0 ** -24


class Generador:
    """Un solo MT19937 para las dos ventanas, en su estado de arranque fijo."""

    def __init__(self):
        self._mt = MT19937(5489)

    def aleatorio(self):
        """Un sorteo en [0, 1): los 24 bits altos de un número de 32 bits.

        k / 2^24 cabe exacto en precisión simple, así que el valor en doble
        es el mismo número de precisión simple."""
        return (self._mt.siguiente() >> 8) * _ESCALA

    def ruido_gaussiano(self):
        """Suma de 12 sorteos, en el orden sorteado, menos 6."""
        suma = 0.0
        for _ in range(12):
            suma = suma + self.aleatorio()
        return suma - 6.0
