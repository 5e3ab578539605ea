"""Modelo de referencia de Ventana_nivel: tanque vertical con lazo de nivel.

Unidades: m, m3, m3/s, kg/m3, kgf/cm2; niveles, señales, consigna y salida
del controlador en %; tiempos integral y derivativo en minutos, el resto en
segundos. Cada manejador sigue el orden de lecturas, escrituras y sorteos de
la ventana real."""

import math

from numeros import div, milisegundos, potencia, raiz, redondear
from ventana import Ventana
import valvula

CAMPOS_NIVEL = {
    'Diametro_tanque': '3.00',
    'Altura_tanque': '10.00',
    'Capacitancia': ' ',
    'Volumen': ' ',
    'Flujo_entrada_promedio': '10.00',
    'Sigma_flujo': '2.50',
    'CV_valvula': '1200',
    'Banda_muerta': '1.00',
    'Stiction': '0.00',
    'Tiempo_de_reaccion': '30.00',
    'Posicion_real_valvula': ' ',
    'Ganancia': '0.100',
    'Tiempo_integral': '0.100',
    'Tiempo_derivativo': '0.00',
    'Setpoint': '50',
    'PV_controlador': ' ',
    'OP_controlador': '50.0',
    'Densidad': '1000',
    'Flujo_entrada': ' ',
    'Ruido_nivel': ' 1.00',
    'Deriva_nivel': ' 1.00',
    'Presion_fondo': ' ',
    'Flujo_salida': ' ',
    'Elevacion_liquido': ' ',
    'tiempo': ' ',
    'Tiempo_simulacion': '1000',
    'Limite_tiempo': '300',
}

ESTADO_NIVEL = (
    'Nivel_real', 'Caudal_entrada', 'Caudal_salida', 'Diametro', 'Altura',
    'Volumen_tanque', 'Capacitancia_tanque', 'Tiempo_simulado',
    'Paso_integracion', 'Tiempo_limite', 'Contador_grafico',
    'SP_nivel', 'PV_nivel', 'Error_nivel', 'Ganancia_nivel', 'TI_nivel',
    'TD_nivel', 'Error_anterior_nivel', 'Integral_nivel', 'Bias_nivel',
    'OP_nivel', 'Comando_valvula', 'Comando_valvula_anterior',
    'Posicion_valvula', 'Tiempo_reaccion', 'Velocidad_valvula',
    'Stiction_actual',
)

GRAFICO = 'Grafico'
NEGRO, ROJO, AZUL = 0, 0x0000FF, 0xFF0000
ALTO_COLUMNA = 2445.0   # twips de Columna_de_nivel


class VentanaNivel(Ventana):
    NOMBRE = 'Ventana_nivel'
    CAMPOS = CAMPOS_NIVEL
    GRUPOS_OPCIONES = (
        (('Opcion_lineal', True), ('Opcion_igual_porcentaje', False)),
        (('Opcion_manual', True), ('Opcion_auto', False)),
    )
    INTERVALOS = {'Timer1': 105, 'Timer2': 120}
    FIGURAS = {'Sombra': ALTO_COLUMNA}
    ESTADO = ESTADO_NIVEL
    BOTONES = ('RUN', 'RESET', 'PAUSA')

    # --- eventos --------------------------------------------------------
    def activar(self):
        self.inicializar()

    def clic(self, boton):
        {'RUN': self.run, 'RESET': self.inicializar, 'PAUSA': self.pausa}[boton]()

    def tic(self, temporizador):
        if temporizador == 'Timer1':
            self.refrescar_geometria()
        else:
            self.paso_tanque()

    # --- geometría ------------------------------------------------------
    def _geometria(self):
        e = self.e
        # π tomado como 3.1416; la capacitancia sale del volumen sin redondear.
        e.Volumen_tanque = e.Altura * ((e.Diametro * e.Diametro * 3.1416) / 4.0)
        e.Capacitancia_tanque = div(e.Volumen_tanque, e.Altura)
        e.Volumen_tanque = redondear(e.Volumen_tanque, 2)
        e.Capacitancia_tanque = redondear(e.Capacitancia_tanque, 2)
        self.escribir('Volumen', e.Volumen_tanque)
        self.escribir('Capacitancia', e.Capacitancia_tanque)

    def refrescar_geometria(self):
        e = self.e
        e.Diametro = self.leer('Diametro_tanque')
        e.Altura = self.leer('Altura_tanque')
        self._geometria()

    # --- inicialización (activación y RESET) ------------------------------
    def inicializar(self):
        e = self.e
        self.cls(GRAFICO)
        e.Nivel_real = self.leer('Altura_tanque') * (50.0 / 100.0)
        self.fijar_alto('Sombra', (1.0 - div(e.Nivel_real, self.leer('Altura_tanque'))) * ALTO_COLUMNA)
        e.Diametro = self.leer('Diametro_tanque')
        e.Altura = self.leer('Altura_tanque')
        self._geometria()
        e.Tiempo_simulado = 0.0
        self.escribir('tiempo', 0.0)
        e.Paso_integracion = 1.0
        e.Tiempo_limite = self.leer('Limite_tiempo')
        self.escribir('PV_controlador', div(100.0 * e.Nivel_real, self.leer('Altura_tanque')))
        self.copiar('Elevacion_liquido', 'PV_controlador')
        p = self._presion(10000.0)
        self.escribir('Presion_fondo', p)
        e.Caudal_salida = (self.leer('OP_controlador') / 100.0 * self.leer('CV_valvula')
                           * self._raiz_presion(p, self.leer('Densidad')))
        e.Caudal_salida = redondear(e.Caudal_salida, 2)
        self.escribir('Flujo_salida', e.Caudal_salida)
        e.Error_anterior_nivel = 0.0
        e.Integral_nivel = 0.0
        self._rejilla()

    def _rejilla(self):
        """Línea del 50 % y las de los cuartos, punto a punto."""
        e = self.e
        if self.programa.dibujos:
            for x in range(0, 8501):
                self.pset(GRAFICO, float(x), 978.5)
            for y in range(0, 1958):
                self.pset(GRAFICO, 2125.0, float(y))
                self.pset(GRAFICO, 4250.0, float(y))
                self.pset(GRAFICO, 6375.0, float(y))
        # El contador del bucle queda una unidad más allá del último valor.
        e.Contador_grafico = 1958.0

    def _presion(self, cien_al_cuadrado):
        """Presión de fondo en kgf/cm2 a partir del nivel real."""
        return ((self.e.Nivel_real * (self.leer('Densidad') * 9.82)) / 9.82) / cien_al_cuadrado

    @staticmethod
    def _raiz_presion(p, rho):
        """√(P / ρ); un cociente negativo o sin valor (tanque seco, densidad 0)
        cuenta como 0: la válvula no deja pasar caudal."""
        q = div(p, rho)
        if math.isnan(q) or q < 0:
            return 0.0
        return raiz(q)

    # --- marcha ---------------------------------------------------------
    def run(self):
        self.fijar_intervalo('Timer1', milisegundos(self.leer('Tiempo_simulacion')))
        self.fijar_intervalo('Timer2', milisegundos(self.leer('Tiempo_simulacion')))

    def pausa(self):
        self.fijar_intervalo('Timer1', 0)
        self.fijar_intervalo('Timer2', 0)

    # --- paso del tanque (tic de Timer2) ------------------------------------
    def paso_tanque(self):
        e = self.e
        gen = self.programa.generador
        e.Tiempo_simulado = e.Tiempo_simulado + e.Paso_integracion
        if e.Tiempo_simulado > e.Tiempo_limite:
            self.pausa()
        self.escribir('tiempo', e.Tiempo_simulado)

        # Caudal de entrada aleatorio: media más ruido gaussiano por desvío.
        sigma = self.leer('Sigma_flujo')
        g = gen.ruido_gaussiano()
        mu = self.leer('Flujo_entrada_promedio')
        e.Caudal_entrada = mu + g * sigma
        e.Caudal_entrada = redondear(e.Caudal_entrada, 2)
        self.escribir('Flujo_entrada', e.Caudal_entrada)

        p = self._presion(10000.0)
        self.escribir('Presion_fondo', p)

        rho = self.leer('Densidad')
        x = self.leer('Posicion_real_valvula')
        cv = self.leer('CV_valvula')
        r = self._raiz_presion(p, rho)
        if self.opcion('Opcion_lineal'):
            e.Caudal_salida = (x / 100.0) * cv * r
        if self.opcion('Opcion_igual_porcentaje'):
            e.Caudal_salida = cv * r * potencia(50.0, x / 100.0 - 1.0)
        e.Caudal_salida = redondear(e.Caudal_salida, 2)
        self.escribir('Flujo_salida', e.Caudal_salida)

        c = self.leer('Capacitancia')
        e.Nivel_real = e.Nivel_real + div((e.Caudal_entrada - e.Caudal_salida) * e.Paso_integracion, c)

        # Nivel medido: ruido uniforme y deriva como factor, dentro del tanque.
        h = self.leer('Altura_tanque')
        u1 = gen.aleatorio()
        medido = e.Nivel_real + ((self.leer('Ruido_nivel') / 100.0) * h) * (u1 - 0.5)
        u2 = gen.aleatorio()
        h = self.leer('Altura_tanque')
        medido = medido * (((self.leer('Deriva_nivel') / 100.0) * h) * (u2 - 0.5) + 1.0)
        if medido < 0:
            medido = 0.0
        if medido > self.leer('Altura_tanque'):
            medido = self.leer('Altura_tanque')

        self.fijar_alto('Sombra', (1.0 - div(medido, self.leer('Altura_tanque'))) * ALTO_COLUMNA)
        self.escribir('PV_controlador', 100.0 * div(medido, self.leer('Altura_tanque')))
        self.copiar('Elevacion_liquido', 'PV_controlador')

        self.controlador()
        self.dinamica_de_valvula()

        escala_x = div(8500.0, e.Tiempo_limite)
        escala_y = -1957.0 / 100.0
        px = e.Tiempo_simulado * escala_x
        self.pset(GRAFICO, px, (self.leer('PV_controlador') - 100.0) * escala_y)
        self.pset(GRAFICO, px, (self.leer('Posicion_real_valvula') - 100.0) * escala_y, ROJO)
        self.pset(GRAFICO, px, (self.leer('Setpoint') - 100.0) * escala_y, AZUL)

    # --- controlador de nivel -------------------------------------------
    def controlador(self):
        e = self.e
        if self.opcion('Opcion_manual'):
            # La consigna sigue a la medición; el bias a la salida tecleada.
            self.copiar('Setpoint', 'PV_controlador')
            e.Bias_nivel = self.leer('OP_controlador')
            e.Integral_nivel = 0.0
            return
        e.SP_nivel = self.leer('Setpoint')
        e.PV_nivel = self.leer('PV_controlador')
        e.Error_nivel = e.SP_nivel - e.PV_nivel
        e.Ganancia_nivel = self.leer('Ganancia')
        e.TI_nivel = self.leer('Tiempo_integral')
        e.TD_nivel = self.leer('Tiempo_derivativo')
        # Integración condicional, estricta en los dos extremos.
        if 0 < e.OP_nivel < 100:
            e.Integral_nivel = e.Integral_nivel + div(e.Paso_integracion * e.Error_nivel, 60.0 * e.TI_nivel)
        # Acción inversa, forma ideal.
        e.OP_nivel = e.Bias_nivel - e.Ganancia_nivel * (
            (e.Error_nivel + e.Integral_nivel)
            + div((60.0 * e.TD_nivel) * (e.Error_nivel - e.Error_anterior_nivel), e.Paso_integracion))
        e.OP_nivel = redondear(e.OP_nivel, 2)
        gen = self.programa.generador
        valvula.sortear_en_saturacion(e, 'OP_nivel', gen)
        e.Error_anterior_nivel = e.Error_nivel
        self.escribir('OP_controlador', e.OP_nivel)

    # --- válvula de nivel -------------------------------------------------
    def dinamica_de_valvula(self):
        e = self.e
        if not valvula.paso(e, 'Stiction_actual', self.leer('OP_controlador'), self.leer('Stiction'),
                            self.leer('Tiempo_de_reaccion'), self.leer('Banda_muerta'),
                            cero_incluido=True):
            return
        self.escribir('Posicion_real_valvula', e.Posicion_valvula)

