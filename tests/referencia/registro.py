"""Registro de estado de una ventana: números con nombre que empiezan en 0.

Una asignación cuyo resultado no es finito no hace nada; un miembro de
precisión simple se guarda redondeado a float (y no cambia si no cabe)."""

import math

from numeros import a_simple


class Registro:
    def __init__(self, nombres, simples=()):
        object.__setattr__(self, '_nombres', tuple(sorted(nombres)))
        object.__setattr__(self, '_validos', frozenset(nombres))
        object.__setattr__(self, '_simples', frozenset(simples))
        for nombre in nombres:
            object.__setattr__(self, nombre, 0.0)

    def __setattr__(self, nombre, valor):
        if nombre not in self._validos:
            raise AttributeError('el registro no tiene ' + nombre)
        valor = float(valor)
        if not math.isfinite(valor):
            return
        if nombre in self._simples:
            valor = a_simple(valor)
            if valor is None:
                return
        object.__setattr__(self, nombre, valor)

    def nombres(self):
        """Nombres en orden de bytes."""
        return self._nombres
