"""Válvula de control, la misma en las dos ventanas: rozamiento estático,
recorrido limitado por el tiempo de reacción y banda muerta. Los números
viven en el registro de estado de cada ventana con los mismos nombres, salvo
el rozamiento del paso, que cada ventana nombra a su manera.

También la salida de controlador fuera de escala, que las tres leyes de
control tratan igual: tiembla alrededor del límite con un sorteo."""

from numeros import div, signo


def fijar_tiempo_reaccion(e, tiempo_reaccion):
    """La carrera completa en s; una no positiva cuenta como 1 s."""
    e.Tiempo_reaccion = tiempo_reaccion
    if e.Tiempo_reaccion <= 0:
        e.Tiempo_reaccion = 1.0


def aplicar_banda_muerta(e, banda_muerta):
    """Una banda por detrás del mando mientras este se mueve; después del
    tope en 0, así que puede dejar la posición bajo 0."""
    e.Posicion_valvula = (e.Posicion_valvula
                          - banda_muerta * signo(e.Comando_valvula - e.Comando_valvula_anterior))
    e.Comando_valvula_anterior = e.Comando_valvula


def paso(e, rozamiento, mando, roce, tiempo_reaccion, banda_muerta, cero_incluido):
    """Un paso hacia el mando. `rozamiento` es el nombre del miembro del
    registro que guarda `roce`. Devuelve False si la válvula quedó pegada
    (no cambia nada más). El tope en 0 lleva a +0 lo que no pasa de 0 si
    `cero_incluido`, y si no solo lo negativo (un -0 sigue siendo -0)."""
    e.Comando_valvula = mando
    setattr(e, rozamiento, roce)
    if abs(e.Comando_valvula - e.Posicion_valvula) < getattr(e, rozamiento):
        return False
    fijar_tiempo_reaccion(e, tiempo_reaccion)
    e.Velocidad_valvula = div(100.0, e.Tiempo_reaccion)
    if abs(e.Comando_valvula - e.Posicion_valvula) > e.Velocidad_valvula * 0.5:
        e.Posicion_valvula = (e.Posicion_valvula
                              + signo(e.Comando_valvula - e.Posicion_valvula) * e.Velocidad_valvula)
    if abs(e.Comando_valvula - e.Posicion_valvula) <= e.Velocidad_valvula:
        e.Posicion_valvula = e.Comando_valvula
    if e.Posicion_valvula < 0 or (cero_incluido and e.Posicion_valvula == 0):
        e.Posicion_valvula = 0.0
    aplicar_banda_muerta(e, banda_muerta)
    return True


def sortear_en_saturacion(e, salida, gen):
    """La salida `salida` del registro, fuera de 0..100, pasa a un sorteo de
    -0.5 a 0.5 o de 99.5 a 100.5; a lo sumo un sorteo."""
    if getattr(e, salida) < 0:
        setattr(e, salida, gen.aleatorio() - 0.5)
    if getattr(e, salida) > 100:
        setattr(e, salida, 100.5 - gen.aleatorio())
