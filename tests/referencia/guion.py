"""Lector y ejecutor de guiones para el modelo de referencia.

Los archivos se toman como bytes; cada byte pasa a un carácter latin-1 y la
salida se vuelve a escribir igual, así que un texto atraviesa el modelo sin
cambiar."""

from programa import Programa

_BLANCOS = ' \t'
_MAXIMO = 2 ** 63 - 1


class ErrorGuion(Exception):
    pass


def _palabras(linea):
    """Palabras y textos entre comillas de una línea, sin el comentario."""
    salida = []
    i, n = 0, len(linea)
    while i < n:
        c = linea[i]
        if c in _BLANCOS:
            i += 1
            continue
        if c == '#':
            break
        if c == '"':
            i += 1
            texto = []
            while True:
                if i >= n:
                    raise ErrorGuion('comilla sin cerrar')
                c = linea[i]
                if c == '"':
                    i += 1
                    break
                if c == '\\' and i + 1 < n:
                    s = linea[i + 1]
                    reemplazo = {'"': '"', '\\': '\\', 'n': '\n', 'r': '\r', 't': '\t'}.get(s)
                    if reemplazo is None:
                        texto.append('\\' + s)
                    else:
                        texto.append(reemplazo)
                    i += 2
                    continue
                texto.append(c)
                i += 1
            if i < n and linea[i] not in _BLANCOS and linea[i] != '#':
                raise ErrorGuion('texto seguido de otra cosa')
            salida.append(('texto', ''.join(texto)))
            continue
        inicio = i
        while i < n and linea[i] not in _BLANCOS and linea[i] != '#':
            if linea[i] == '"':
                raise ErrorGuion('comilla dentro de una palabra')
            i += 1
        salida.append(('palabra', linea[inicio:i]))
    return salida


def _numero(pieza):
    tipo, valor = pieza
    if tipo != 'palabra' or not valor.isdigit() or not valor.isascii():
        raise ErrorGuion('número no válido')
    n = int(valor)
    if n > _MAXIMO:
        raise ErrorGuion('número fuera de rango')
    return n


def _palabra(pieza):
    tipo, valor = pieza
    if tipo != 'palabra':
        raise ErrorGuion('se esperaba una palabra')
    return valor


def correr(contenido):
    """Corre un guion (bytes) y devuelve su salida estándar (bytes)."""
    programa = Programa()
    texto = contenido.decode('latin-1')
    lineas = texto.split('\n')
    for numero, linea in enumerate(lineas, start=1):
        if linea.endswith('\r'):
            linea = linea[:-1]
        try:
            piezas = _palabras(linea)
            if piezas:
                _orden(programa, piezas)
        except ErrorGuion as error:
            raise ErrorGuion('guion:%d: %s' % (numero, error)) from None
    if not programa.salida:
        return b''
    return ('\n'.join(programa.salida) + '\n').encode('latin-1')


def _orden(programa, piezas):
    orden = _palabra(piezas[0])
    args = piezas[1:]
    ventana = programa.activa

    def cuantos(*validos):
        if len(args) not in validos:
            raise ErrorGuion('cantidad de argumentos')

    if orden == 'ventana':
        cuantos(1)
        clave = _palabra(args[0])
        if clave not in ('nivel', 'ph'):
            raise ErrorGuion('ventana desconocida')
        programa.mostrar_ventana(clave)
    elif orden == 'escribir':
        cuantos(2)
        control = _palabra(args[0])
        if args[1][0] != 'texto' or control not in ventana.campos:
            raise ErrorGuion('escribir necesita un campo y un texto')
        ventana.campos[control] = args[1][1]
    elif orden == 'clic':
        cuantos(1)
        control = _palabra(args[0])
        if control in ventana.BOTONES:
            ventana.clic(control)
        elif control in ventana.opciones:
            ventana.seleccionar(control)
        else:
            raise ErrorGuion('no se puede hacer clic en ' + control)
    elif orden == 'esperar':
        cuantos(1)
        programa.esperar(_numero(args[0]))
    elif orden == 'tic':
        cuantos(1, 2)
        nombre = _palabra(args[0])
        if nombre not in ventana.temporizadores:
            raise ErrorGuion('temporizador desconocido')
        veces = _numero(args[1]) if len(args) == 2 else 1
        if veces < 1:
            raise ErrorGuion('N debe ser al menos 1')
        for _ in range(veces):
            ventana.tic(nombre)
    elif orden == 'mostrar':
        cuantos(0)
        programa.salida.extend(ventana.lineas_mostrar())
    elif orden == 'estado':
        cuantos(0)
        programa.salida.extend(ventana.lineas_estado())
    elif orden == 'dibujos':
        cuantos(1)
        valor = _palabra(args[0])
        if valor not in ('si', 'no'):
            raise ErrorGuion('dibujos si o dibujos no')
        programa.dibujos = valor == 'si'
    else:
        raise ErrorGuion('orden desconocida: ' + orden)
