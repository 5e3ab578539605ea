"""Un Programa manejado llamada a llamada es el mismo guion: el mismo estado,
los mismos campos y los mismos indicadores; su tendencia es su CSV; y una
orden que no vale levanta la excepción con el mensaje del ejecutor sin
cambiar nada."""

import csv
import math
import subprocess

import numpy as np
import pytest

import simulador
from conftest import leer_lineas, valor_mostrado

# Corridas como pasos: cada uno es una llamada y una línea de guion.
CORRIDAS = {
    "nivel": [
        ("escribir", "Limite_tiempo", "900"),
        ("clic", "RESET"),
        ("clic", "Opcion_auto"),
        ("escribir", "Setpoint", "60"),
        ("clic", "RUN"),
        ("esperar", 40000),
        ("escribir", "Ganancia", "0.5"),
        ("clic", "Opcion_igual_porcentaje"),
        ("tic", "Timer2", 7),
        ("esperar", 25000),
        ("escribir", "Setpoint", "40"),
        ("esperar", 12345),
    ],
    "ph": [
        ("ventana", "ph"),
        ("escribir", "Text2", "1"),
        ("clic", "Command1"),
        ("esperar", 3000),
        ("clic", "Opcion_automatico_maestro"),
        ("clic", "Opcion_cascada_esclavo"),
        ("escribir", "SP_pH_efluente", "6.5"),
        ("tic", "Timer1", 3),
        ("esperar", 4000),
        ("ventana", "nivel"),
        ("esperar", 2000),
        ("ventana", "ph"),
        ("tic", "Timer2"),
        ("esperar", 5000),
    ],
}


def linea_de(paso):
    orden, *argumentos = paso
    if orden == "escribir":
        return f'escribir {argumentos[0]} "{argumentos[1]}"'
    return " ".join([orden, *map(str, argumentos)])


def manejar(programa, pasos, leer_en_medio=False):
    """Los pasos como llamadas; con leer_en_medio, además, todo lo que se puede
    leer de la ventana entre un paso y otro (no debe cambiar nada)."""
    v = programa.activa
    for orden, *argumentos in pasos:
        if orden == "ventana":
            v = programa.ventana(*argumentos)
        elif orden == "esperar":
            programa.esperar(*argumentos)
        else:
            getattr(v, orden)(*argumentos)
        if leer_en_medio:
            v.estado(), v.mostrar(), v.indicadores(), v.tendencia(), v.texto("Text1" if
                v.nombre_en_guion == "ph" else "Setpoint"), repr(programa), programa.practica()
    return v


@pytest.mark.parametrize("nombre", CORRIDAS)
@pytest.mark.parametrize("leer_en_medio", [False, True], ids=["solo", "leyendo"])
def prueba_llamada_a_llamada_es_el_guion(nombre, leer_en_medio):
    pasos = CORRIDAS[nombre]
    v = manejar(simulador.Programa(), pasos, leer_en_medio)
    guion = "".join(linea_de(p) + "\n" for p in pasos)

    def del_guion(orden):
        r = simulador.correr_guion(guion + orden + "\n")
        assert r.codigo == 0, r.errores
        return leer_lineas(r.salida, v.nombre)

    assert v.estado() == {k: float(x) for k, x in del_guion("estado").items()}
    # Un sobreimpulso o un asentamiento sin cambio de consigna es NaN en los
    # dos lados, y NaN no es igual a sí mismo: se comparan como texto.
    def sin_nan(d):
        return {k: "nan" if math.isnan(x) else x for k, x in d.items()}

    assert sin_nan(v.indicadores()) == sin_nan(
        {k: float(x) for k, x in del_guion("indicadores").items()})
    assert v.mostrar() == {k: valor_mostrado(x) for k, x in del_guion("mostrar").items()}


def prueba_tendencia_es_el_csv(tmp_path):
    p = simulador.Programa()
    manejar(p, CORRIDAS["ph"])
    nivel = p.cargadas["nivel"]
    # Un campo en blanco es NaN en la tendencia y una celda vacía en el CSV.
    nivel.clic("Opcion_auto")
    nivel.escribir("Setpoint", "  ")
    p.esperar(5000)
    for v in p.cargadas.values():
        ruta = tmp_path / f"{v.nombre_en_guion}.csv"
        v.exportar(str(ruta))
        with open(ruta, newline="", encoding="utf-8") as archivo:
            filas = list(csv.reader(archivo))
        tendencia = v.tendencia()
        assert list(tendencia) == filas[0]
        assert all(len(c) == len(filas) - 1 and c.dtype == np.float64 for c in tendencia.values())
        assert len(filas) > 5
        for i, columna in enumerate(tendencia.values()):
            # El CSV escribe cada número con 15 cifras, como los campos.
            assert [("%.15G" % x if math.isfinite(x) else "") for x in columna] == \
                [f[i] for f in filas[1:]]
    assert np.isnan(nivel.tendencia()["Consigna SP (%)"][-1])


@pytest.mark.parametrize("nombre", CORRIDAS)
def prueba_grafico_es_el_png_del_ejecutor(nombre, tmp_path, ejecutor):
    pasos = CORRIDAS[nombre]
    v = manejar(simulador.Programa(), pasos)
    v.grafico(str(tmp_path / "llamadas.png"))
    guion = "".join(linea_de(p) + "\n" for p in pasos)
    r = simulador.correr_guion(guion + f'grafico "{tmp_path / "guion.png"}"\n')
    assert r.codigo == 0, r.errores
    subprocess.run([ejecutor, "--guion", "-"], check=True, timeout=60,
                   input=(guion + f'grafico "{tmp_path / "programa.png"}"\n').encode())
    png = (tmp_path / "llamadas.png").read_bytes()
    assert png.startswith(b"\x89PNG\r\n\x1a\n")
    assert png == (tmp_path / "guion.png").read_bytes() == (tmp_path / "programa.png").read_bytes()


# Cada orden mala: la llamada, la línea de guion que dice lo mismo y la excepción.
ERRORES = [
    (lambda p, v: v.escribir("No_existe", "1"), 'escribir No_existe "1"', ValueError),
    (lambda p, v: v.escribir("RUN", "1"), 'escribir RUN "1"', ValueError),
    (lambda p, v: v.clic("Setpoint"), "clic Setpoint", ValueError),
    (lambda p, v: v.clic("Timer2"), "clic Timer2", ValueError),
    (lambda p, v: v.tic("Setpoint"), "tic Setpoint", ValueError),
    (lambda p, v: v.tic("Timer2", 0), "tic Timer2 0", ValueError),
    (lambda p, v: v.tic("Timer9"), "tic Timer9", ValueError),
    (lambda p, v: p.ventana("tanque"), "ventana tanque", ValueError),
    (lambda p, v: p.ventana("ph\xff"), "ventana ph\xff", ValueError),
    (lambda p, v: v.exportar("/no/existe/corrida.csv"), 'exportar "/no/existe/corrida.csv"', OSError),
    (lambda p, v: v.grafico("/"), 'grafico "/"', OSError),
]


@pytest.mark.parametrize("llamada, linea, excepcion", ERRORES, ids=[e[1] for e in ERRORES])
def prueba_orden_mala_da_el_mensaje_del_ejecutor(llamada, linea, excepcion):
    p = simulador.Programa()
    with pytest.raises(excepcion) as e:
        llamada(p, p.activa)
    r = simulador.correr_guion(linea + "\n")
    assert r.codigo == 2
    assert "guion:1: " + str(e.value) + "\n" == r.errores


def prueba_tras_los_errores_el_programa_sigue_como_estaba(tmp_path):
    p = simulador.Programa()
    v = p.activa
    practica_mala = tmp_path / "mala.guion"
    practica_mala.write_text('escribir Ganancia "2"\nesperar 10\n')
    malas = [
        *(lambda: llamada(p, v) for llamada, _, _ in ERRORES),
        lambda: v.texto("RUN"),
        lambda: v.numero("No_existe"),
        lambda: p.esperar(-1),
        lambda: p.esperar(2**63),
        lambda: v.tic("Timer2", -3),
        lambda: v.escribir("Setpoint", float("nan")),
        lambda: v.escribir("Setpoint", None),
        lambda: p.correr("mostrar\nsaltar 3\n"),
        lambda: p.abrir_practica(str(tmp_path / "no_existe.guion")),
        lambda: p.abrir_practica(str(practica_mala)),
        lambda: p.guardar_practica(str(tmp_path / "no_existe" / "p.guion")),
    ]
    for mala in malas:
        with pytest.raises((ValueError, OSError, TypeError)):
            mala()
    # Nada de lo anterior hizo algo: la práctica mala no tecleó su primera
    # línea, que valía, y correr solo imprimió.
    assert v.texto("Ganancia") == "0.100"
    p.esperar(36200)
    r = simulador.correr_guion("esperar 36200\nestado\n")
    assert v.estado() == {k: float(x) for k, x in leer_lineas(r.salida, v.nombre).items()}


def prueba_error_de_guion_dice_la_linea_y_lo_impreso():
    p = simulador.Programa()
    with pytest.raises(simulador.ErrorGuion) as e:
        p.correr("esperar 1200\nestado\n# nada\nesperar -1\n")
    r = simulador.correr_guion("esperar 1200\nestado\n# nada\nesperar -1\n")
    assert str(e.value) + "\n" == r.errores
    assert e.value.linea == 4
    assert e.value.salida == r.salida
    assert isinstance(e.value, ValueError)
    # Las líneas antes de la mala corrieron, como en el ejecutor.
    assert p.tiempo == 1200


def prueba_correr_sigue_desde_donde_esta_el_programa():
    p = simulador.Programa()
    p.esperar(6000)
    salida = p.correr("clic Opcion_auto\nesperar 6000\ndibujos si\nesperar 120\ndibujos no\nestado\n")
    r = simulador.correr_guion(
        "esperar 6000\nclic Opcion_auto\nesperar 6000\ndibujos si\nesperar 120\ndibujos no\nestado\n")
    assert salida == r.salida
    # El eco de dibujos dura lo que dura correr.
    assert p.correr("esperar 1200\n") == ""


def prueba_practica_guardada_y_abierta(tmp_path):
    p = simulador.Programa()
    p.activa.escribir("Ganancia", "0.7")
    p.activa.clic("Opcion_auto")
    ph = p.ventana("ph")
    ph.escribir("SP_pH_efluente", "6.8")
    ruta = tmp_path / "practica.guion"
    p.guardar_practica(str(ruta))
    assert ruta.read_text() == p.practica()

    otro = simulador.Programa()
    otro.abrir_practica(str(ruta))
    assert otro.practica() == p.practica()
    # La activa al guardar sigue siéndolo.
    assert otro.activa == otro.cargadas["ph"]
    assert otro.cargadas["ph"].texto("SP_pH_efluente") == "6.8"
    assert otro.cargadas["nivel"].mostrar()["Opcion_auto"] is True


def prueba_textos_numeros_y_bytes():
    p = simulador.Programa()
    v = p.activa
    v.escribir("Ganancia", 0.25)
    assert v.texto("Ganancia") == "0.25"
    v.escribir("Ganancia", 1 / 3)
    assert v.texto("Ganancia") == "0.333333333333333"
    v.escribir("Ganancia", b"  1.5abc")
    assert v.numero("Ganancia") == 1.5
    leyenda = p.ventana("ph")
    leyenda.escribir("Text1", "línea uno\nlínea dos")
    assert leyenda.texto("Text1") == "línea uno\nlínea dos"
    v.escribir("Setpoint", b"\xff7")
    assert v.texto("Setpoint").encode("utf-8", "surrogateescape") == b"\xff7"
    v.escribir("Setpoint", v.texto("Setpoint"))
    assert v.mostrar()["Setpoint"].encode("utf-8", "surrogateescape") == b"\xff7"


def prueba_lo_que_describe_la_ventana():
    p = simulador.Programa()
    # Las dos del simulador primero; la construcción de prueba agrega una
    # tercera planta detrás (SIMULADOR_PLANTA_DE_PRUEBA).
    assert simulador.VENTANAS[:2] == ("nivel", "ph")
    assert len(set(simulador.VENTANAS)) == len(simulador.VENTANAS)
    assert repr(p) == "<simulador.Programa t=0 s, activa nivel, cargadas: nivel>"
    nivel = p.activa
    ph = p.ventana("ph")
    assert {n: v.nombre for n, v in p.cargadas.items()} == {
        "nivel": "Ventana_nivel", "ph": "Ventana_pH"}
    assert repr(ph) == "<simulador.Ventana Ventana_pH (ph), activa>"
    assert repr(nivel) == "<simulador.Ventana Ventana_nivel (nivel)>"
    assert nivel.programa.activa == ph and len({nivel, ph, p.ventana("ph")}) == 2

    lazo = nivel.lazos["nivel"]
    assert (lazo.kc, lazo.ti, lazo.td, lazo.accion) == (
        "Ganancia", "Tiempo_integral", "Tiempo_derivativo", "inversa")
    assert lazo.modos == {"manual": "Opcion_manual", "automatico": "Opcion_auto", "cascada": None}
    assert sorted(ph.lazos) == ["flujo", "ph"]
    assert ph.lazos["ph"].minimo_pv == "Minimo_pH_analizador"

    controles = {c.nombre: c for c in nivel.controles()}
    assert controles["Setpoint"].clase == "campo" and controles["Setpoint"].texto == "50"
    assert controles["RESET"].clase == "boton"
    assert set(nivel.mostrar()) <= set(controles)
    assert nivel.tendencia()["Tiempo (s)"].size == 0
