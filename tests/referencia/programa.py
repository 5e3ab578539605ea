"""El programa sin pantalla: generador único, reloj virtual y ventanas.

Al arrancar, Ventana_nivel queda cargada en el instante 0 con sus
temporizadores contando y se activa antes de cualquier otra cosa."""

from generador import Generador
from nivel import VentanaNivel
from ph import VentanaPH

CLASES = {'nivel': VentanaNivel, 'ph': VentanaPH}


class Programa:
    def __init__(self):
        self.generador = Generador()
        self.ahora = 0              # ms virtuales
        self.dibujos = False
        self.salida = []            # líneas de la salida estándar
        self.ventanas = {}          # 'nivel' / 'ph' -> ventana, en orden de carga
        self.activa = None
        self.mostrar_ventana('nivel')

    def eco(self, linea):
        if self.dibujos:
            self.salida.append(linea)

    def mostrar_ventana(self, clave):
        """Carga la ventana si hace falta y la activa si no era la activa."""
        if clave not in self.ventanas:
            self.ventanas[clave] = CLASES[clave](self, len(self.ventanas))
        ventana = self.ventanas[clave]
        if self.activa is not ventana:
            self.activa = ventana
            ventana.activar()

    def _temporizadores(self):
        for ventana in self.ventanas.values():
            yield from ventana.temporizadores.values()

    def esperar(self, ms):
        """Avanza el reloj entregando, por orden, cada tic que vence."""
        objetivo = self.ahora + ms
        while True:
            siguiente = None
            for t in self._temporizadores():
                if t.proximo is None or t.proximo > objetivo:
                    continue
                if siguiente is None or (t.proximo, t.orden) < (siguiente.proximo, siguiente.orden):
                    siguiente = t
            if siguiente is None:
                break
            self.ahora = siguiente.proximo
            # El próximo vencimiento se fija antes de correr el manejador.
            siguiente.proximo = self.ahora + siguiente.intervalo
            siguiente.ventana.tic(siguiente.nombre)
        self.ahora = objetivo
