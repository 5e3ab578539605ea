"""Ventana.corridas() es la orden corridas con cada corrida entera: sus
tiempos y cierres son los del guion, y la tendencia y los indicadores de una
archivada son los que había justo antes de cerrarla (su CSV, el que se
exportaba entonces). Ventana.informe() escribe la figura de la orden."""

import csv
import math
import shutil
import subprocess

import numpy as np
import pytest

import simulador

# Pasos de cada corrida: ("cierre", BOTON) exporta y lee la ventana y después
# pulsa el botón que cierra la corrida en curso.
CASOS = {
    "nivel": [
        ("clic", "Opcion_auto"), ("escribir", "Ganancia", "0.5"), ("tic", "Timer2", 60),
        ("cierre", "RESET"),
        ("escribir", "Ganancia", "3"), ("tic", "Timer2", 60),
        ("cierre", "RESET"),
        ("tic", "Timer2", 30),
    ],
    # En la de pH, Cls (Command3) y RESET (Command4); el tiempo no vuelve a 0.
    "ph": [
        ("ventana", "ph"), ("escribir", "Text2", "1"), ("clic", "Command1"), ("esperar", 3000),
        ("cierre", "Command3"),
        ("clic", "Opcion_automatico_esclavo"), ("esperar", 2000),
        ("cierre", "Command4"),
        ("clic", "Command1"), ("esperar", 1500),
    ],
}


def guion_de(pasos):
    lineas = []
    for orden, *argumentos in pasos:
        if orden == "cierre":
            lineas.append(f"clic {argumentos[0]}")
        elif orden == "escribir":
            lineas.append(f'escribir {argumentos[0]} "{argumentos[1]}"')
        else:
            lineas.append(" ".join([orden, *map(str, argumentos)]))
    return "".join(l + "\n" for l in lineas)


def sin_nan(d):
    return {k: "nan" if math.isnan(x) else x for k, x in d.items()}


def tiempo(x):
    return "-" if math.isnan(x) else "%.15G" % x


def manejar(pasos, carpeta):
    """Los pasos llamada a llamada; de cada cierre, lo leído justo antes."""
    p = simulador.Programa()
    v = p.activa
    antes = []
    for orden, *argumentos in pasos:
        if orden == "ventana":
            v = p.ventana(*argumentos)
        elif orden == "esperar":
            p.esperar(*argumentos)
        elif orden == "cierre":
            ruta = carpeta / f"antes_{len(antes) + 1}.csv"
            v.exportar(str(ruta))
            antes.append((v.tendencia(), v.indicadores(), ruta))
            v.clic(argumentos[0])
        else:
            getattr(v, orden)(*argumentos)
    return p, v, antes


@pytest.mark.parametrize("nombre", CASOS)
def prueba_corridas_es_la_orden_y_guarda_lo_de_antes_del_cierre(nombre, tmp_path):
    pasos = CASOS[nombre]
    p, v, antes = manejar(pasos, tmp_path)
    corridas = v.corridas()

    r = simulador.correr_guion(guion_de(pasos) + "corridas\n")
    assert r.codigo == 0, r.errores
    assert [f"corrida {c.numero} {tiempo(c.desde)} {tiempo(c.hasta)} {c.como}"
            for c in corridas] == r.salida.splitlines()
    assert p.correr("corridas\n") == r.salida

    *archivadas, en_curso = corridas
    assert len(archivadas) == len(antes) == 2
    for corrida, (tendencia, indicadores, csv_antes) in zip(archivadas, antes):
        assert list(corrida.tendencia) == list(tendencia)
        for columna in tendencia:
            np.testing.assert_array_equal(corrida.tendencia[columna], tendencia[columna])
        assert sin_nan(corrida.indicadores) == sin_nan(indicadores)
        with open(csv_antes, newline="", encoding="utf-8") as archivo:
            filas = list(csv.reader(archivo))
        assert filas[0] == list(corrida.tendencia)
        for i, columna in enumerate(corrida.tendencia.values()):
            assert [("%.15G" % x if math.isfinite(x) else "") for x in columna] == \
                [f[i] for f in filas[1:]]
    # La en curso es la tendencia de ahora.
    assert en_curso.como == "en_curso"
    for columna, valores in v.tendencia().items():
        np.testing.assert_array_equal(en_curso.tendencia[columna], valores)
    # Leer el archivo no cambió la corrida.
    p.esperar(2000)
    r = simulador.correr_guion(guion_de(pasos) + "esperar 2000\nestado\n")
    assert p.correr("estado\n") == r.salida


def prueba_entradas_y_opciones_de_cada_corrida(tmp_path):
    _, v, _ = manejar(CASOS["nivel"], tmp_path)
    primera, segunda, _ = v.corridas()
    assert primera.entradas["Ganancia"] == ("0.5", "0.5")
    assert segunda.entradas["Ganancia"] == ("3", "3")
    assert all(o[0] == o[1] for o in primera.opciones.values())


def prueba_exportar_en_los_dos_dialectos(tmp_path):
    pasos = CASOS["nivel"]
    _, v, _ = manejar(pasos, tmp_path)
    v.exportar(str(tmp_path / "py.csv"), dialecto="punto_y_coma")
    r = simulador.correr_guion(guion_de(pasos) + f'exportar "{tmp_path / "guion.csv"}" punto_y_coma\n')
    assert r.codigo == 0, r.errores
    planilla = (tmp_path / "py.csv").read_bytes()
    assert planilla == (tmp_path / "guion.csv").read_bytes()
    assert b";" in planilla and b"," in planilla.splitlines()[2]
    v.exportar(str(tmp_path / "coma.csv"), dialecto="coma")
    assert (tmp_path / "coma.csv").read_text().splitlines()[0].startswith("Tiempo (s),")
    with pytest.raises(ValueError, match="dialecto desconocido: tabulador"):
        v.exportar(str(tmp_path / "x.csv"), dialecto="tabulador")


def prueba_informe_escribe_la_figura_de_la_orden(tmp_path):
    pasos = CASOS["nivel"]
    _, v, _ = manejar(pasos, tmp_path)
    v.informe(str(tmp_path / "a.SVG"), [2])
    assert 'width="1600px" height="900px"' in (tmp_path / "a.SVG").read_text()
    v.informe(str(tmp_path / "a.pdf"), corridas=[1, 2])
    assert (tmp_path / "a.pdf").read_bytes().startswith(b"%PDF-")
    if shutil.which("pdftotext") is None:
        pytest.skip("falta pdftotext (paquete poppler-utils)")
    texto = subprocess.run(["pdftotext", "-enc", "UTF-8", str(tmp_path / "a.pdf"), "-"],
                           check=True, capture_output=True, text=True).stdout
    for rotulo in ["Control de nivel · corridas 3, 1 y 2", "Porcentaje (%)", "Caudal (m³/s)",
                   "Tiempo (s)", "Nivel PV (%)", "corrida 2"]:
        assert rotulo in texto, texto


@pytest.mark.parametrize("numeros, ruta, linea, excepcion", [
    ([7], "f.png", 'informe "{}" 7', ValueError),
    ([3], "f.png", 'informe "{}" 3', ValueError),
    ([1, 1], "f.png", 'informe "{}" 1 1', ValueError),
    ([], "f.jpg", 'informe "{}"', ValueError),
    ([1], "no_existe/f.png", 'informe "{}" 1', OSError),
])
def prueba_informe_malo_da_el_mensaje_de_la_orden(numeros, ruta, linea, excepcion, tmp_path):
    pasos = CASOS["nivel"]
    p, v, _ = manejar(pasos, tmp_path)
    destino = tmp_path / ruta
    with pytest.raises(excepcion) as e:
        v.informe(str(destino), numeros)
    assert not destino.exists()
    r = simulador.correr_guion(guion_de(pasos) + linea.format(destino) + "\n")
    assert r.errores == f"guion:{len(pasos) + 1}: {e.value}\n"
    # El programa sigue como estaba.
    assert p.correr("corridas\n") == simulador.correr_guion(guion_de(pasos) + "corridas\n").salida


@pytest.mark.parametrize("desde_su_comienzo", [False, True])
def prueba_informe_es_el_archivo_de_la_orden(desde_su_comienzo, tmp_path):
    pasos = CASOS["ph"]
    opcion = " desde_su_comienzo" if desde_su_comienzo else ""
    # El subtítulo lleva la hora de pared (al minuto) en que empezó cada
    # corrida: si las dos corridas caen a ambos lados de un cambio de minuto,
    # se repite.
    for _ in range(3):
        _, v, _ = manejar(pasos, tmp_path)
        v.informe(str(tmp_path / "py.png"), [1, 2], desde_su_comienzo=desde_su_comienzo)
        r = simulador.correr_guion(guion_de(pasos) + f'informe "{tmp_path / "guion.png"}"{opcion} 1 2\n')
        assert r.codigo == 0, r.errores
        if (tmp_path / "py.png").read_bytes() == (tmp_path / "guion.png").read_bytes():
            break
    assert (tmp_path / "py.png").read_bytes() == (tmp_path / "guion.png").read_bytes()
    # En la ventana de pH las corridas empiezan en tiempos distintos: la otra
    # manera de dibujarlas da otra figura.
    v.informe(str(tmp_path / "otro.png"), [1, 2], desde_su_comienzo=not desde_su_comienzo)
    assert (tmp_path / "otro.png").read_bytes() != (tmp_path / "py.png").read_bytes()
