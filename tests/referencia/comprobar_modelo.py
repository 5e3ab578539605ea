"""Comprobaciones del propio modelo de referencia contra valores sacados a mano.

Cada valor de estas tablas se obtiene a mano o de la definición de la planta,
no del modelo: si el modelo se aparta de uno, el modelo está mal y los
archivos esperados que genera no sirven. Se corre con
    python3 comprobar_modelo.py
"""

import math
import os
import sys

sys.dont_write_bytecode = True  # nada de __pycache__ dentro del árbol de fuentes
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from generador import Generador  # noqa: E402
from guion import correr  # noqa: E402
from mt19937 import MT19937  # noqa: E402
from numeros import (cortar_hacia_abajo, leer_campo, milisegundos, redondear, signo,  # noqa: E402
                     texto_numero, truncar)
from programa import Programa  # noqa: E402


class Generador_(unittest.TestCase):
    def test_sucesion_del_mersenne_twister(self):
        g = MT19937()
        numeros = [g.siguiente() for _ in range(10000)]
        self.assertEqual(numeros[0], 3499211612)
        self.assertEqual(numeros[1], 581869302)
        # Valor de control conocido del número 10000 con la semilla 5489.
        self.assertEqual(numeros[9999], 4123659995)

    def test_sorteo_son_los_24_bits_altos(self):
        g = Generador()
        self.assertEqual(g.aleatorio(), (3499211612 >> 8) / 16777216)
        self.assertEqual(g.aleatorio(), (581869302 >> 8) / 16777216)

    def test_ruido_gaussiano_suma_doce_sorteos(self):
        a, b = Generador(), Generador()
        suma = 0.0
        for _ in range(12):
            suma += a.aleatorio()
        self.assertEqual(b.ruido_gaussiano(), suma - 6)


class Numeros(unittest.TestCase):
    def test_leer_campo(self):
        casos = [('', 0), (' ', 0), ('abc', 0), ('12abc', 12), (' 0.165', 0.165),
                 ('1,5', 1), ('0.5.7', 0.5), ('-.5', -0.5), ('+3', 3), ('2e3', 2000),
                 ('1E-05', 0.00001), ('2e', 2), ('2e+', 2), ('\t7', 7), ('.', 0),
                 ('5.', 5), ('1e400', 0), ('-1e400', 0), ('1e-320', 0), ('1e-400', 0),
                 ('  -12.5e1x', -125)]
        for texto, valor in casos:
            with self.subTest(texto=texto):
                self.assertEqual(leer_campo(texto), valor)

    def test_texto_numero(self):
        casos = [(0.165, '0.165'), (50, '50'), (-0.5, '-0.5'), (0.0, '0'), (-0.0, '0'),
                 (1 / 3, '0.333333333333333'), (5 / 0.18, '27.7777777777778'),
                 (0.1 + 0.2, '0.3'), (123456789012345.0, '123456789012345'),
                 (1e-05, '1E-05'), (1.5e15, '1.5E+15'), (0.0001, '0.0001')]
        for x, texto in casos:
            with self.subTest(x=x):
                self.assertEqual(texto_numero(float(x)), texto)
        self.assertIsNone(texto_numero(math.inf))
        self.assertIsNone(texto_numero(math.nan))

    def test_cortes_decimales(self):
        self.assertEqual(redondear(0.0127, 3), 0.013)
        self.assertEqual(redondear(0.1655, 3), 0.166)
        self.assertEqual(redondear(-0.0127, 3), -0.012)
        self.assertEqual(redondear(-0.0004, 3), 0)
        self.assertEqual(redondear(1.005, 2), 1)
        self.assertEqual(truncar(0.0199, 2), 0.01)
        self.assertEqual(truncar(-0.0199, 2), -0.01)
        self.assertEqual(truncar(0.99999, 4), 0.9999)
        # El corte hacia cero conserva el signo del cero.
        self.assertEqual(math.copysign(1, truncar(-0.003, 2)), -1)
        self.assertEqual(cortar_hacia_abajo(-0.00001, 4), -0.0001)

    def test_signo(self):
        self.assertEqual(signo(-3), -1)
        self.assertEqual(signo(0.0), 0)
        self.assertEqual(signo(-0.0), 0)
        self.assertEqual(signo(1e-300), 1)

    def test_milisegundos(self):
        casos = [(500, 500), (100.5, 100), (101.5, 102), (0, 0), (1000.5, 1000),
                 (1001.5, 1002), (250.5, 250), (251.5, 252), (0.4, 0), (-5, 0),
                 (1e12, 2147483647)]
        for x, ms in casos:
            with self.subTest(x=x):
                self.assertEqual(milisegundos(float(x)), ms)


def _tras(guion):
    """Salida del guion como diccionario nombre -> valor (texto)."""
    salida = correr(guion.encode()).decode('latin-1')
    valores = {}
    for linea in salida.splitlines():
        nombre, _, valor = linea.partition('=')
        valores[nombre] = valor
    return valores


class Nivel(unittest.TestCase):
    def test_valores_al_abrir(self):
        v = _tras('mostrar\n')
        esperado = {'Volumen': '"70.69"', 'Capacitancia': '"7.07"', 'tiempo': '"0"',
                    'PV_controlador': '"50"', 'Elevacion_liquido': '"50"',
                    'Presion_fondo': '"0.5"', 'Flujo_salida': '"13.42"', 'Sombra': '1222.5'}
        for nombre, valor in esperado.items():
            self.assertEqual(v['Ventana_nivel.' + nombre], valor)

    def test_valvula_sube_de_0_a_50(self):
        p = Programa()
        nivel = p.activa
        vistos = []
        for _ in range(16):
            nivel.tic('Timer2')
            vistos.append(nivel.campos['Posicion_real_valvula'])
        self.assertEqual(vistos[0], '2.33333333333333')
        self.assertEqual(vistos[1], '5.66666666666667')
        self.assertEqual(vistos[13], '45.6666666666667')
        self.assertEqual(vistos[14], '50')
        self.assertEqual(vistos[15], '50')

    def test_primer_tic_con_igual_porcentaje(self):
        v = _tras('clic Opcion_igual_porcentaje\ntic Timer2\nmostrar\n')
        # 1200 × √(0,5 ÷ 1000) × 50^(−1) = 0,5366…
        self.assertEqual(v['Ventana_nivel.Flujo_salida'], '"0.54"')

    def test_controlador_en_automatico(self):
        p = Programa()
        nivel = p.activa
        nivel.seleccionar('Opcion_auto')
        e = nivel.e
        e.Bias_nivel = 50.0
        e.OP_nivel = 50.0
        e.Integral_nivel = 0.0
        nivel.campos['Setpoint'] = '50'
        nivel.campos['PV_controlador'] = '60'
        nivel.controlador()
        self.assertAlmostEqual(e.Integral_nivel, -10 / 6, places=14)
        self.assertEqual(nivel.campos['OP_controlador'], '51.17')
        # Con la salida anterior en 0 no integra: 50 − 0,1 × (−10) = 51.
        e.OP_nivel = 0.0
        e.Integral_nivel = 0.0
        e.Error_anterior_nivel = 0.0
        nivel.controlador()
        self.assertEqual(nivel.campos['OP_controlador'], '51')

    def test_fin_de_corrida_en_301(self):
        v = _tras('esperar 36240\nmostrar\nestado\n')
        self.assertEqual(v['Ventana_nivel.tiempo'], '"301"')
        self.assertEqual(v['Ventana_nivel.Timer2'], '0')
        self.assertEqual(v['Ventana_nivel.Timer1'], '0')


class PH(unittest.TestCase):
    def test_primera_activacion(self):
        v = _tras('ventana ph\nmostrar\nestado\n')
        self.assertEqual(v['Ventana_pH.Residence_time'], '"27.7777777777778"')
        self.assertEqual(v['Ventana_pH.Disociacion_afluente'], '"0.9999"')
        self.assertEqual(v['Ventana_pH.Disociacion_neutralizante'], '"0.9999"')
        self.assertEqual(v['Ventana_pH.Posicion_real_valvula'], '"0"')
        self.assertEqual(v['Ventana_pH.OP_FCV'], '"0"')
        self.assertEqual(v['Ventana_pH.Velocidad_valvula'], '3.3300000000000001')
        self.assertEqual(float(v['Ventana_pH.Carga_afluente']), 0.9999 * (0.1 * 1.0))
        self.assertNotEqual(v['Ventana_pH.PV_flujo_afluente'], '"0.165"')

    def test_grado_sin_cortar_tras_un_tic_de_valvula(self):
        p = Programa()
        p.mostrar_ventana('ph')
        ph = p.activa
        ph.tic('Timer2')
        self.assertEqual(ph.e.Alfa, 0.9999000199951524)
        self.assertEqual(ph.campos['Disociacion_afluente'], '0.999900019995152')

    def test_ph_de_la_carga_inicial(self):
        p = Programa()
        p.mostrar_ventana('ph')
        ph = p.activa
        ph.e.Flujo_afluente = 0.0
        ph.e.Flujo_neutralizante = 0.0
        ph._paso_pileta()
        self.assertEqual(texto_numero(ph.e.pH_efluente), '1.00004343161937')
        ph.e.Carga_piscina = 0.0
        ph.e.Carga_afluente = 0.0
        ph.e.Carga_neutralizante = 0.0
        ph._paso_pileta()
        self.assertEqual(ph.e.pH_efluente, 7.0)

    def test_reset_empieza_en_un_tiempo_de_residencia(self):
        v = _tras('ventana ph\nescribir PV_flujo_afluente "0.165"\n'
                  'escribir PV_flujo_neutralizante "0.015"\nclic Command4\n'
                  'tic Timer1\nmostrar\n')
        self.assertEqual(v['Ventana_pH.Tiempo_corrida'], '"28.7777777777778"')

    def _ph_en_reposo(self):
        p = Programa()
        p.mostrar_ventana('ph')
        return p.activa

    def test_valvula_de_ph_sube_de_0_a_50(self):
        ph = self._ph_en_reposo()
        ph.campos['OP_controlador_esclavo'] = '50'
        vistos = []
        for _ in range(15):
            ph.tic_valvula()
            vistos.append(ph.campos['Posicion_real_valvula'])
        self.assertEqual(vistos[:3], ['2.33333333333333', '5.66666666666667', '9'])
        self.assertEqual(vistos[13], '45.6666666666667')
        self.assertEqual(vistos[14], '50')

    def test_valvula_de_ph_con_comando_que_baja(self):
        ph = self._ph_en_reposo()
        e = ph.e
        e.Posicion_valvula = 1.0
        e.Comando_valvula_anterior = 0.5
        ph.campos['OP_controlador_esclavo'] = '-0.4'
        ph.tic_valvula()
        self.assertEqual(ph.campos['Posicion_real_valvula'], '1')

    def test_caracteristica_igual_porcentaje(self):
        ph = self._ph_en_reposo()
        ph.seleccionar('Opcion_valvula_igual_porcentaje')
        for a, base_e, texto in [(100.0, False, '0.5'), (0.0, False, '0.01'),
                                 (50.0, False, '0.0707106781186548'),
                                 (50.0, True, '0.303265329856317')]:
            ph.e.Apertura_valvula = a
            ph._caracteristica(base_e)
            self.assertEqual(ph.campos['PV_flujo_neutralizante'], texto)

    def test_analizador_con_tope_en_simple(self):
        ph = self._ph_en_reposo()
        ph.campos['Maximo_pH_analizador'] = '13.7'
        ph.campos['Nivel_ruido_analizador'] = '0'
        ph.campos['Deriva_analizador'] = '0'
        ph.e.pH_efluente = 13.7
        ph.e.Tiempo_simulado = 20.0
        ph.analizador()
        self.assertEqual(ph.campos['PV_salida_analizador'], '100.000001392225')
        self.assertEqual(float(ph.campos['PV_salida_analizador']), 100.000001392225)

    def test_bias_del_esclavo_en_simple(self):
        ph = self._ph_en_reposo()
        ph.campos['OP_controlador_esclavo'] = '0.29'
        ph.control_flujo()
        self.assertEqual(ph.e.Bias_esclavo, 0.28999999165534973)
        ph.seleccionar('Opcion_automatico_esclavo')
        ph.campos['SP_flujo_en_esclavo'] = '0.015'
        ph.campos['PV_flujo_neutralizante'] = '0.015'
        ph.e.Tiempo_simulado = 1.0
        ph.control_flujo()
        self.assertEqual(ph.campos['OP_controlador_esclavo'], '0.28')

    def test_puntos_del_grafico(self):
        salida = correr(b'ventana ph\nescribir SP_pH_efluente "7"\ndibujos si\n'
                        b'clic Command4\n').decode()
        self.assertEqual(salida, 'Grafico_senal_tiempo Cls\n')
        p = Programa()
        p.mostrar_ventana('ph')
        ph = p.activa
        p.dibujos = True
        ph.e.pH_efluente = 7.0
        ph.e.Flujo_neutralizante = 0.015
        ph.e.Tiempo_simulado = 15000.0
        ph.campos['SP_pH_efluente'] = '7'
        ph.campos['SP_flujo_en_esclavo'] = '0.015'
        ph.grafico()
        puntos = [l for l in p.salida if ' PSet ' in l]
        # 1178,55 no cabe exacto en precisión simple: el float más cercano es
        # 1178,550048828125, que con nueve cifras se escribe 1178.55005.
        self.assertEqual(puntos, ['Grafico_senal_tiempo PSet 4387.5 607.5 255',
                                  'Grafico_senal_tiempo PSet 4387.5 1178.55005 16711680',
                                  'Grafico_senal_tiempo PSet 4387.5 607.5 0',
                                  'Grafico_senal_tiempo PSet 4387.5 1178.55005 16711935'])
        self.assertEqual(len([l for l in p.salida if ' Line ' in l]), 34)


class Reloj(unittest.TestCase):
    def test_empates_nivel_antes_que_ph_y_timer1_antes_que_timer2(self):
        p = Programa()
        p.mostrar_ventana('ph')
        orden = []
        for v in p.ventanas.values():
            v.tic = (lambda v: lambda nombre: orden.append((v.NOMBRE, nombre, p.ahora)))(v)
        p.esperar(720)
        en_720 = [o[:2] for o in orden if o[2] == 720]
        self.assertEqual(en_720, [('Ventana_nivel', 'Timer2'), ('Ventana_pH', 'Timer1'),
                                  ('Ventana_pH', 'Timer2')])
        en_840 = [o for o in orden if o[2] == 840]
        self.assertEqual(en_840, [])  # 840 está más allá de 720
        p.esperar(120)
        en_840 = [o[:2] for o in orden if o[2] == 840]
        self.assertEqual(en_840, [('Ventana_nivel', 'Timer1'), ('Ventana_nivel', 'Timer2')])


if __name__ == '__main__':
    unittest.main()
