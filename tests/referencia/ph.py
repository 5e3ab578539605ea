"""Modelo de referencia de Ventana_pH: pileta de neutralización en cascada.

Unidades: litros, l/s, mol/l; pH; señales, consignas y salidas en %; tiempos
integral y derivativo en minutos, el resto en segundos. Timer1 es el tic de
proceso (pileta, analizador, maestro, esclavo, gráfico); Timer2 el de la
válvula y los caudales."""

from numeros import (cortar_hacia_abajo, div, exponencial, fix, log10, milisegundos,
                     potencia, raiz, redondear, signo, simple_intermedio, truncar)
from ventana import Ventana
import valvula

LEYENDA = ('Rojo = pH     Azul = PV FIC  Division = 15 minutos \r\n'
           'Negro = SP control pH  Violeta = SP control flujo\r\n')

CAMPOS_PH = {
    'PV_flujo_afluente': '0.165',
    'Concentracion_afluente': '0.10',
    'KA_afluente': '1000',
    'Relacion_molasr_afluente': '1.00',
    'PV_flujo_neutralizante': '0.015',
    'Concentracion_neutralizante': '0.10',
    'Kb_neutralizante': '1000',
    'Relacion_molar_neutralizante': '1.00',
    'OP_FCV': ' ',
    'Disociacion_afluente': ' ',
    'Disociacion_neutralizante': ' ',
    'Residence_time': ' ',
    'Volumen_piscina': '5.00',
    'ph_proceso': ' ',
    'Tiempo_corrida': '0.00',
    'ph_analisis': ' ',
    'PV_salida_analizador': '50',
    'Minimo_pH_analizador': '0.00',
    'Maximo_pH_analizador': '14.0',
    'Tiempo_muestreo_analizador': '10',
    'Tiempo_analisis_analizador': '10',
    'Nivel_ruido_analizador': '1.00',
    'Deriva_analizador': '1.00',
    'Ganancia_control_maestro': '0.10',
    'TI_control_maestro': '1.00',
    'TD_control_maestro': '0.00',
    'SP_pH_efluente': '7.00',
    'PV_al_controlador_maestro': ' ',
    'OP_del_controlador_maestro': ' ',
    'Ganancia_control_esclavo': '0.1',
    'TI_control_esclavo': '0.1',
    'TD_control_esclavo': '0.00',
    'SP_flujo_en_esclavo': '0.015',
    'OP_controlador_esclavo': '0',
    'Minimo_flujo_neutralizante': '0.00',
    'Maximo_flujo_neutralizante': '0.5',
    'Nivel_ruido_flujo_neutralizante': '1.00',
    'Deriva_flujo_neutralizante': '1.00',
    'Banda_muerta_valvula': '1.00',
    'Sticking_valvula': '0.00',
    'Tiempo_reaccion_valvula': '30.00',
    'Posicion_real_valvula': '50.00',
    'Flujo_medio_afluente': '0.200',
    'Deriva_en_flujo_afluente': '10.00',
    'Ruido_senal_flujo_afluente': '10.00',
    'Text2': '500',
    'Text1': LEYENDA,
}

ESTADO_PH = (
    'Tiempo_simulado', 'Paso_integracion', 'Tiempo_limite', 'Tiempo_residencia',
    'pH_efluente', 'Carga_piscina', 'Delta_carga', 'Carga_afluente',
    'Carga_neutralizante', 'Alfa', 'Beta', 'Volumen_mezcla', 'Conc_afluente',
    'Conc_neutralizante', 'Relacion_afluente', 'Relacion_neutralizante',
    'Constante_Ka', 'Constante_Kb', 'Flujo_afluente', 'Flujo_neutralizante',
    'Comando_valvula', 'Comando_valvula_anterior', 'Posicion_valvula',
    'Apertura_valvula', 'Velocidad_valvula', 'Tiempo_reaccion',
    'Sticking_actual', 'Flujo_neutralizante_medido',
    'OP_maestro', 'Error_maestro', 'Bias_maestro', 'Error_anterior_maestro',
    'Integral_maestro', 'Tiempo_anterior_maestro',
    'OP_esclavo', 'Error_esclavo', 'Bias_esclavo', 'Error_anterior_esclavo',
    'Integral_esclavo', 'Tiempo_anterior_esclavo',
)

GRAFICO = 'Grafico_senal_tiempo'
NEGRO, ROJO, AZUL, VIOLETA = 0, 0x0000FF, 0xFF0000, 0xFF00FF
ANCHO, ALTO = 8775.0, 1215.0   # twips del gráfico
CONC_MINIMA_ACIDO = 0.00091     # mol/l


class VentanaPH(Ventana):
    NOMBRE = 'Ventana_pH'
    CAMPOS = CAMPOS_PH
    GRUPOS_OPCIONES = (
        (('Opcion_manual_maestro', True), ('Opcion_automatico_maestro', False)),
        (('Opcion_manual_esclavo', True), ('Opcion_automatico_esclavo', False),
         ('Opcion_cascada_esclavo', False)),
        (('Opcion_valvula_igual_porcentaje', False), ('Opcion_valvula_lineal', True)),
    )
    INTERVALOS = {'Timer1': 240, 'Timer2': 720}
    FIGURAS = {}
    ESTADO = ESTADO_PH
    ESTADO_SIMPLE = ('Bias_esclavo',)
    BOTONES = ('Command1', 'Command2', 'Command3', 'Command4')

    # --- eventos --------------------------------------------------------
    def activar(self):
        self.inicializar(en_reset=False)

    def clic(self, boton):
        if boton == 'Command1':
            self.fijar_intervalo('Timer1', milisegundos(self.leer('Text2')))
            self.fijar_intervalo('Timer2', milisegundos(self.leer('Text2')))
        elif boton == 'Command2':
            self.pausa()
        elif boton == 'Command3':
            self.cls(GRAFICO)
        else:
            self.inicializar(en_reset=True)

    def pausa(self):
        self.fijar_intervalo('Timer1', 0)
        self.fijar_intervalo('Timer2', 0)

    def tic(self, temporizador):
        if temporizador == 'Timer1':
            self.tic_proceso()
        else:
            self.tic_valvula()

    # --- tiempo de residencia y preparación de la pileta -----------------
    def _tiempo_residencia(self):
        fa = self.leer('PV_flujo_afluente')
        fb = self.leer('PV_flujo_neutralizante')
        v = self.leer('Volumen_piscina')
        self.e.Tiempo_residencia = div(v, fb + fa)

    def _preparar_pileta(self, corte):
        """Química y cargas de las dos entradas; corte None, 'piso' o 'truncar'."""
        e = self.e
        e.Volumen_mezcla = self.leer('Volumen_piscina')
        e.Flujo_neutralizante = self.leer('PV_flujo_neutralizante')
        e.Conc_afluente = self.leer('Concentracion_afluente')
        if e.Conc_afluente < CONC_MINIMA_ACIDO:
            e.Conc_afluente = CONC_MINIMA_ACIDO
        e.Conc_neutralizante = self.leer('Concentracion_neutralizante')
        e.Relacion_afluente = self.leer('Relacion_molasr_afluente')
        e.Relacion_neutralizante = self.leer('Relacion_molar_neutralizante')
        e.Constante_Ka = self.leer('KA_afluente')
        e.Constante_Kb = self.leer('Kb_neutralizante')
        ka, ca, na = e.Constante_Ka, e.Conc_afluente, e.Relacion_afluente
        e.Alfa = div(-ka + raiz(ka * ka + 4.0 * ka * ca * na), 2.0 * ca * na)
        kb, cb, nb = e.Constante_Kb, e.Conc_neutralizante, e.Relacion_neutralizante
        e.Beta = div(-kb + raiz(kb * kb + 4.0 * kb * cb * nb), 2.0 * cb * nb)
        if corte == 'truncar':
            e.Alfa = truncar(e.Alfa, 4)
            e.Beta = truncar(e.Beta, 4)
        elif corte == 'piso':
            e.Alfa = cortar_hacia_abajo(e.Alfa, 4)
            e.Beta = cortar_hacia_abajo(e.Beta, 4)
        e.Carga_neutralizante = 1e-07 - e.Beta * (e.Relacion_neutralizante * e.Conc_neutralizante)
        e.Carga_afluente = e.Alfa * (e.Conc_afluente * e.Relacion_afluente)

    def _mostrar_pileta(self):
        e = self.e
        self.escribir('Disociacion_afluente', e.Alfa)
        self.escribir('Disociacion_neutralizante', e.Beta)
        self.escribir('Residence_time', e.Tiempo_residencia)

    # --- inicialización de la corrida -------------------------------------
    def inicializar(self, en_reset):
        e = self.e
        e.Comando_valvula_anterior = self.leer('OP_controlador_esclavo')
        self.cls(GRAFICO)
        self._tiempo_residencia()
        e.Tiempo_limite = 30000.0
        e.Paso_integracion = 1.0
        self._valvula_al_iniciar(en_reset)
        self._preparar_pileta('truncar' if en_reset else 'piso')
        e.Carga_piscina = e.Carga_afluente
        self._mostrar_pileta()
        if en_reset:
            e.Tiempo_simulado = e.Tiempo_residencia
        else:
            e.Tiempo_simulado = 0.0
        e.Tiempo_anterior_maestro = 0.0
        e.Tiempo_anterior_esclavo = 0.0
        e.Error_anterior_maestro = 0.0
        e.Error_anterior_esclavo = 0.0
        e.Integral_maestro = 0.0
        e.Integral_esclavo = 0.0
        e.Delta_carga = 0.0

    def _valvula_al_iniciar(self, en_reset):
        """Un paso de válvula sin stiction ni tope, y las dos mediciones."""
        e = self.e
        gen = self.programa.generador
        self.copiar('PV_flujo_afluente', 'Flujo_medio_afluente')
        e.Comando_valvula = self.leer('OP_controlador_esclavo')
        valvula.fijar_tiempo_reaccion(e, self.leer('Tiempo_reaccion_valvula'))
        e.Velocidad_valvula = fix(div(10000.0, e.Tiempo_reaccion) + 0.5) / 100.0
        if abs(e.Comando_valvula - e.Posicion_valvula) > e.Velocidad_valvula:
            e.Posicion_valvula = (e.Posicion_valvula
                                  + signo(e.Comando_valvula - e.Posicion_valvula) * e.Velocidad_valvula)
        gen.aleatorio()  # sorteo que no se usa
        valvula.aplicar_banda_muerta(e, self.leer('Banda_muerta_valvula'))
        self._abertura()
        self._caracteristica(base_e=en_reset)
        self._medir_neutralizante(redondeo=not en_reset)
        self._medir_afluente(redondeo=not en_reset)

    def _abertura(self):
        e = self.e
        self.escribir('Posicion_real_valvula', e.Posicion_valvula)
        self.copiar('OP_FCV', 'Posicion_real_valvula')
        e.Apertura_valvula = self.leer('OP_FCV')

    def _caracteristica(self, base_e):
        a = self.e.Apertura_valvula
        if self.opcion('Opcion_valvula_lineal'):
            fmin = self.leer('Minimo_flujo_neutralizante')
            fmax = self.leer('Maximo_flujo_neutralizante')
            self.escribir('PV_flujo_neutralizante', (a / 100.0) * (fmax - fmin) + fmin)
        if self.opcion('Opcion_valvula_igual_porcentaje'):
            fmax = self.leer('Maximo_flujo_neutralizante')
            if base_e:
                self.escribir('PV_flujo_neutralizante', fmax * exponencial(a / 100.0 - 1.0))
            else:
                self.escribir('PV_flujo_neutralizante', fmax * potencia(50.0, a / 100.0 - 1.0))

    def _con_ruido_y_deriva(self, caudal, ruido, deriva):
        """Dos sorteos nuevos: ruido de hasta ±ruido/2 % y deriva de 1 ± deriva/200."""
        gen = self.programa.generador
        n = self.leer(ruido) / 100.0
        u = gen.aleatorio()
        caudal = caudal + (caudal * n) * (u - 0.5)
        d = self.leer(deriva)
        u = gen.aleatorio()
        return caudal * ((u - 0.5) * (d / 100.0) + 1.0)

    def _medir_neutralizante(self, redondeo):
        e = self.e
        e.Flujo_neutralizante = self.leer('PV_flujo_neutralizante')
        m = self._con_ruido_y_deriva(self.leer('PV_flujo_neutralizante'),
                                     'Nivel_ruido_flujo_neutralizante', 'Deriva_flujo_neutralizante')
        if redondeo:
            m = redondear(m, 3)
        e.Flujo_neutralizante_medido = m
        self.escribir('PV_flujo_neutralizante', m)

    def _medir_afluente(self, redondeo):
        e = self.e
        f = self._con_ruido_y_deriva(self.leer('PV_flujo_afluente'),
                                     'Ruido_senal_flujo_afluente', 'Deriva_en_flujo_afluente')
        if redondeo:
            f = redondear(f, 3)
        e.Flujo_afluente = f
        self.escribir('PV_flujo_afluente', f)

    # --- tic de válvula y caudales (Timer2) --------------------------------
    def tic_valvula(self):
        e = self.e
        self._tiempo_residencia()
        self.copiar('PV_flujo_afluente', 'Flujo_medio_afluente')
        valvula.paso(e, 'Sticking_actual', self.leer('OP_controlador_esclavo'),
                     self.leer('Sticking_valvula'), self.leer('Tiempo_reaccion_valvula'),
                     self.leer('Banda_muerta_valvula'), cero_incluido=False)
        self._abertura()
        self._medir_afluente(redondeo=True)
        self._caracteristica(base_e=False)
        self._medir_neutralizante(redondeo=True)
        self._preparar_pileta(None)
        self._mostrar_pileta()

    # --- tic de proceso (Timer1) ----------------------------------------
    def tic_proceso(self):
        e = self.e
        if e.Tiempo_simulado > e.Tiempo_limite:
            self.pausa()
        e.Tiempo_simulado = e.Tiempo_simulado + e.Paso_integracion
        self._paso_pileta()
        self.escribir('Tiempo_corrida', e.Tiempo_simulado)
        self.escribir('ph_proceso', e.pH_efluente)
        self.analizador()
        self.control_ph()
        self.control_flujo()
        self.grafico()

    def _paso_pileta(self):
        e = self.e
        v = e.Volumen_mezcla
        fa, fb = e.Flujo_afluente, e.Flujo_neutralizante
        zin, zb, z = e.Carga_afluente, e.Carga_neutralizante, e.Carga_piscina
        dt = e.Paso_integracion
        f = div(dt * (fa + fb), v)
        if f > 1:
            # Paso explícito que se pasaría de la mezcla de entrada: la pileta
            # toma directamente esa mezcla.
            # Delta_carga es el cambio que hace esa asignación (0 si no tiene
            # valor y la carga se queda como estaba).
            e.Carga_piscina = div(fa * zin + fb * zb, fa + fb)
            e.Delta_carga = e.Carga_piscina - z
        else:
            e.Delta_carga = dt * ((zin - z) * div(fa, v) + (zb - z) * div(fb, v))
            e.Carga_piscina = z + e.Delta_carga
        z = e.Carga_piscina
        s = raiz(z * z * 0.25 + 1e-14)
        h = s + z * 0.5
        if not (h > 0):
            # Pileta muy alcalina: el mismo valor sin la cancelación.
            h = div(1e-14, s - z * 0.5)
        e.pH_efluente = -log10(h)

    # --- analizador de pH -------------------------------------------------
    def analizador(self):
        e = self.e
        gen = self.programa.generador
        ts = self.leer('Tiempo_muestreo_analizador')
        ta = self.leer('Tiempo_analisis_analizador')
        ciclo = ts + ta
        pmin = self.leer('Minimo_pH_analizador')
        pmax = simple_intermedio(self.leer('Maximo_pH_analizador'))
        deriva = self.leer('Deriva_analizador')
        ruido = self.leer('Nivel_ruido_analizador')
        r1 = gen.aleatorio()
        pha = e.pH_efluente * (1.0 + (r1 - 0.5) * ruido / 100.0)
        r2 = gen.aleatorio()
        pha = pha * (1.0 + (r2 - 0.5) * deriva / 100.0)
        pha = redondear(pha, 2)
        if ciclo != 0:
            razon = div(e.Tiempo_simulado, ciclo)
            fase = abs(razon - fix(razon))
            if fase > 0.5:
                return
        self.escribir('ph_analisis', pha)
        self.escribir('PV_salida_analizador', div(100.0 * (pha - pmin), pmax - pmin))

    # --- controlador de pH (maestro) ----------------------------------------
    def control_ph(self):
        e = self.e
        gen = self.programa.generador
        t = e.Tiempo_simulado
        if self.opcion('Opcion_manual_maestro'):
            e.Integral_maestro = 0.0
        self.copiar('PV_al_controlador_maestro', 'PV_salida_analizador')
        pmin = self.leer('Minimo_pH_analizador')
        pmax = self.leer('Maximo_pH_analizador')
        sp = div((self.leer('SP_pH_efluente') - pmin) * 100.0, pmax - pmin)
        kc = self.leer('Ganancia_control_maestro')
        ti = self.leer('TI_control_maestro')
        td = self.leer('TD_control_maestro')
        if self.opcion('Opcion_manual_maestro'):
            self.copiar('SP_pH_efluente', 'ph_analisis')
        e.Error_maestro = sp - self.leer('PV_al_controlador_maestro')
        dt = t - e.Tiempo_anterior_maestro
        if 0 < e.OP_maestro < 100:
            e.Integral_maestro = e.Integral_maestro + div(dt * e.Error_maestro, ti * 60.0)
        e.OP_maestro = e.Bias_maestro + kc * (
            (e.Error_maestro + e.Integral_maestro)
            + div((e.Error_maestro - e.Error_anterior_maestro) * td * 60.0, t - e.Tiempo_anterior_maestro))
        e.OP_maestro = truncar(e.OP_maestro, 2)
        valvula.sortear_en_saturacion(e, 'OP_maestro', gen)
        e.Tiempo_anterior_maestro = t
        e.Error_anterior_maestro = e.Error_maestro
        if self.opcion('Opcion_manual_maestro'):
            fmin = self.leer('Minimo_flujo_neutralizante')
            fmax = self.leer('Maximo_flujo_neutralizante')
            x = div((self.leer('SP_flujo_en_esclavo') - fmin) * 100.0, fmax - fmin)
            self.escribir('OP_del_controlador_maestro', x)
            e.Bias_maestro = x
        if self.opcion('Opcion_automatico_maestro'):
            self.escribir('OP_del_controlador_maestro', e.OP_maestro)
        if self.opcion('Opcion_manual_maestro'):
            return
        fmin = self.leer('Minimo_flujo_neutralizante')
        fmax = self.leer('Maximo_flujo_neutralizante')
        y = self.leer('OP_del_controlador_maestro')
        self.escribir('SP_flujo_en_esclavo', y / 100.0 * (fmax - fmin) + fmin)

    # --- controlador de caudal (esclavo) -----------------------------------
    def control_flujo(self):
        e = self.e
        gen = self.programa.generador
        t = e.Tiempo_simulado
        if self.opcion('Opcion_manual_esclavo'):
            self.seleccionar('Opcion_manual_maestro')
            self.copiar('SP_flujo_en_esclavo', 'PV_flujo_neutralizante')
            e.Bias_esclavo = self.leer('OP_controlador_esclavo')
            e.Integral_esclavo = 0.0
            return
        if self.opcion('Opcion_automatico_esclavo'):
            self.seleccionar('Opcion_manual_maestro')
        elif self.opcion('Opcion_cascada_esclavo'):
            self.seleccionar('Opcion_automatico_maestro')
        fmin = self.leer('Minimo_flujo_neutralizante')
        fmax = self.leer('Maximo_flujo_neutralizante')
        sp = div((self.leer('SP_flujo_en_esclavo') - fmin) * 100.0, fmax - fmin)
        kc = self.leer('Ganancia_control_esclavo')
        ti = self.leer('TI_control_esclavo')
        td = self.leer('TD_control_esclavo')
        fmin = self.leer('Minimo_flujo_neutralizante')
        fmax = self.leer('Maximo_flujo_neutralizante')
        pv = div((self.leer('PV_flujo_neutralizante') - fmin) * 100.0, fmax - fmin)
        e.Error_esclavo = sp - pv
        if 0 < e.OP_esclavo < 100:
            e.Integral_esclavo = e.Integral_esclavo + div((t - e.Tiempo_anterior_esclavo) * e.Error_esclavo,
                                                          ti * 60.0)
        e.OP_esclavo = e.Bias_esclavo + kc * (
            (e.Error_esclavo + e.Integral_esclavo)
            + div((e.Error_esclavo - e.Error_anterior_esclavo) * td * 60.0, t - e.Tiempo_anterior_esclavo))
        e.OP_esclavo = truncar(e.OP_esclavo, 2)
        valvula.sortear_en_saturacion(e, 'OP_esclavo', gen)
        e.Tiempo_anterior_esclavo = t
        e.Error_anterior_esclavo = e.Error_esclavo
        self.escribir('OP_controlador_esclavo', e.OP_esclavo)

    # --- gráfico de tendencia ---------------------------------------------
    def grafico(self):
        e = self.e
        x = 263.0
        while x <= ANCHO:
            self.linea(GRAFICO, x, 0.0, x, ALTO)
            x += 263.0
        self.linea(GRAFICO, 0.0, 606.0, ANCHO, 606.0)
        px = div(ANCHO * e.Tiempo_simulado, e.Tiempo_limite)
        ymax = self.leer('Maximo_pH_analizador')
        ymin = self.leer('Minimo_pH_analizador')
        self.pset(GRAFICO, px, (ymax - e.pH_efluente) * div(ALTO, ymax - ymin), ROJO)
        fmax = self.leer('Maximo_flujo_neutralizante')
        self.pset(GRAFICO, px, (fmax - e.Flujo_neutralizante) * div(ALTO, fmax), AZUL)
        ymax = self.leer('Maximo_pH_analizador')
        ymin = self.leer('Minimo_pH_analizador')
        self.pset(GRAFICO, px, div(ALTO, ymax - ymin) * (ymax - self.leer('SP_pH_efluente')), NEGRO)
        fmax = self.leer('Maximo_flujo_neutralizante')
        self.pset(GRAFICO, px, (fmax - self.leer('SP_flujo_en_esclavo')) * div(ALTO, fmax), VIOLETA)

