"""Lo común a las dos ventanas: campos, opciones, temporizadores, dibujo.

Una ventana concreta declara sus campos (nombre y texto por omisión), sus
grupos de opciones, sus temporizadores, sus botones y su registro de estado,
y escribe sus manejadores contra estas operaciones."""

from numeros import a_simple, leer_campo, texto_g9, texto_g17, texto_numero


class Temporizador:
    def __init__(self, ventana, nombre, orden, intervalo):
        self.ventana = ventana
        self.nombre = nombre
        self.orden = orden          # (orden de carga de la ventana, 1 o 2)
        self.intervalo = 0          # ms; 0 = detenido
        self.proximo = None         # instante virtual del próximo tic, ms
        self.fijar(intervalo)

    def fijar(self, intervalo):
        """Cambia el intervalo desde el instante virtual actual."""
        self.intervalo = intervalo
        if intervalo > 0:
            self.proximo = self.ventana.programa.ahora + intervalo
        else:
            self.proximo = None


class Ventana:
    NOMBRE = ''
    CAMPOS = {}            # nombre -> texto por omisión
    GRUPOS_OPCIONES = ()   # tuplas de (nombre, activa al cargar)
    INTERVALOS = {}        # Timer1/Timer2 -> ms al cargar
    FIGURAS = {}           # figura de altura variable -> altura al cargar
    ESTADO = ()            # nombres del registro de estado
    ESTADO_SIMPLE = ()     # miembros en precisión simple

    def __init__(self, programa, orden_carga):
        from registro import Registro
        self.programa = programa
        self.campos = dict(self.CAMPOS)
        self.opciones = {}
        self.grupo_de = {}
        for grupo in self.GRUPOS_OPCIONES:
            for nombre, activa in grupo:
                self.opciones[nombre] = activa
                self.grupo_de[nombre] = grupo
        self.figuras = dict(self.FIGURAS)
        self.e = Registro(self.ESTADO, self.ESTADO_SIMPLE)
        self.temporizadores = {}
        for i, nombre in enumerate(('Timer1', 'Timer2'), start=1):
            self.temporizadores[nombre] = Temporizador(
                self, nombre, (orden_carga, i), self.INTERVALOS[nombre])

    # --- campos ---------------------------------------------------------
    def leer(self, campo):
        return leer_campo(self.campos[campo])

    def escribir(self, campo, x):
        """Texto_numero(x) en el campo; un valor no finito no cambia nada."""
        texto = texto_numero(x)
        if texto is not None:
            self.campos[campo] = texto

    def copiar(self, destino, origen):
        self.campos[destino] = self.campos[origen]

    # --- opciones -------------------------------------------------------
    def opcion(self, nombre):
        return self.opciones[nombre]

    def seleccionar(self, nombre):
        for otra, _ in self.grupo_de[nombre]:
            self.opciones[otra] = False
        self.opciones[nombre] = True

    # --- temporizadores -------------------------------------------------
    def fijar_intervalo(self, temporizador, ms):
        self.temporizadores[temporizador].fijar(ms)

    # --- dibujo ---------------------------------------------------------
    def cls(self, superficie):
        self.programa.eco(superficie + ' Cls')

    def pset(self, superficie, x, y, color=0):
        if not self.programa.dibujos:
            return
        xs, ys = a_simple(x), a_simple(y)
        if xs is None or ys is None:
            return
        self.programa.eco('%s PSet %s %s %d' % (superficie, texto_g9(xs), texto_g9(ys), color))

    def linea(self, superficie, x1, y1, x2, y2, color=0):
        if not self.programa.dibujos:
            return
        c = [a_simple(v) for v in (x1, y1, x2, y2)]
        if any(v is None for v in c):
            return
        self.programa.eco('%s Line %s %d' % (superficie, ' '.join(texto_g9(v) for v in c), color))

    def fijar_alto(self, figura, alto):
        h = a_simple(alto)
        if h is None:
            return
        self.figuras[figura] = h
        self.programa.eco('%s Height %s' % (figura, texto_g9(h)))

    # --- salida del guion -----------------------------------------------
    def lineas_mostrar(self):
        filas = []
        for nombre, texto in self.campos.items():
            filas.append((nombre, '"' + escapar(texto) + '"'))
        for nombre, valor in self.opciones.items():
            filas.append((nombre, 'True' if valor else 'False'))
        for nombre, t in self.temporizadores.items():
            filas.append((nombre, str(t.intervalo)))
        for nombre, alto in self.figuras.items():
            filas.append((nombre, texto_g9(alto)))
        filas.sort(key=lambda f: f[0].encode('latin-1'))
        return ['%s.%s=%s' % (self.NOMBRE, n, v) for n, v in filas]

    def lineas_estado(self):
        return ['%s.%s=%s' % (self.NOMBRE, n, texto_g17(getattr(self.e, n)))
                for n in self.e.nombres()]


def escapar(texto):
    salida = []
    for c in texto:
        if c == '"':
            salida.append('\\"')
        elif c == '\\':
            salida.append('\\\\')
        elif c == '\n':
            salida.append('\\n')
        elif c == '\r':
            salida.append('\\r')
        elif c == '\t':
            salida.append('\\t')
        else:
            salida.append(c)
    return ''.join(salida)
