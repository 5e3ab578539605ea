"""simulador.barrido es "simulador --barrido": las mismas variantes, los
mismos valores y los mismos códigos, con cualquier cantidad de hilos."""

import csv
import io
import subprocess

import pytest

import simulador
from conftest import RAIZ

MAPA = (RAIZ / "docs" / "mapa_nivel.guion").read_text(encoding="utf-8")


def prueba_igual_a_la_linea_de_ordenes(ejecutor):
    proceso = subprocess.run(
        [ejecutor, "--barrido", "-", "K=0.25:2:4", "TI=0.05,0.2,0.5", "-j", "3"],
        input=MAPA.encode(), capture_output=True, check=True, timeout=120)
    tabla = list(csv.DictReader(io.StringIO(proceso.stdout.decode())))
    filas = simulador.barrido(MAPA, {"K": "0.25:2:4", "TI": ["0.05", 0.2, 0.5]})
    assert len(filas) == len(tabla) == 12
    for fila, linea in zip(filas, tabla):
        assert list(fila) == list(linea) + ["errores"]
        # Los parámetros, números: el mismo valor que el texto de la tabla.
        assert (fila["K"], fila["TI"], fila["codigo"], fila["errores"]) == (
            float(linea["K"]), float(linea["TI"]), int(linea["codigo"]), "")
        for columna, celda in linea.items():
            if columna.startswith("Ventana_nivel."):
                assert fila[columna] == float(celda)
    assert filas == simulador.barrido(MAPA, {"K": "0.25:2:4", "TI": "0.05,0.2,0.5"}, hilos=1)


def prueba_salida_escribe_la_tabla_de_la_linea_de_ordenes(ejecutor, tmp_path):
    """salida= y dialecto= son -o y -d: el mismo archivo, byte a byte."""
    for dialecto in ("coma", "punto_y_coma"):
        esperado = subprocess.run(
            [ejecutor, "--barrido", "-", "K=0.25:2:4", "TI=0.05,0.5", "-d", dialecto],
            input=MAPA.encode(), capture_output=True, check=True, timeout=120).stdout
        destino = tmp_path / (dialecto + ".csv")
        filas = simulador.barrido(MAPA, {"K": "0.25:2:4", "TI": "0.05,0.5"}, salida=destino,
                                  dialecto=dialecto)
        assert destino.read_bytes() == esperado
        assert len(filas) == 8
    assert (tmp_path / "punto_y_coma.csv").read_bytes().startswith("\ufeffK;TI;".encode())
    with pytest.raises(ValueError, match="dialecto desconocido: tabulador"):
        simulador.barrido(MAPA, {"K": [1], "TI": [1]}, salida=tmp_path / "x.csv", dialecto="tabulador")
    with pytest.raises(OSError):
        simulador.barrido(MAPA, {"K": [1], "TI": [1]}, salida=tmp_path / "no" / "x.csv")
    assert not (tmp_path / "x.csv").exists()


def prueba_valores_de_cada_clase_y_variantes_que_fallan():
    plantilla = ('escribir Ganancia "{K}"\nesperar 1200\nmostrar\nestado\nesperar 1200\nestado\n'
                 'escribir {K} "1"\n')
    # La segunda línea de escribir es mala para toda variante: {K} fuera de las comillas.
    with pytest.raises(ValueError, match="^guion:7: "):
        simulador.barrido(plantilla, {"K": [1]})
    # Lo que solo se sabe al correr falla en la variante: un archivo que no se
    # puede escribir.
    filas = simulador.barrido(
        plantilla.replace('escribir {K} "1"', 'exportar "/no/existe/{K}.csv"'), {"K": ["0.5", "abc"]})
    fila = filas[1]
    assert fila["Ventana_nivel.Ganancia"] == "abc"            # el texto de un campo
    assert fila["Ventana_nivel.Diametro_tanque"] == "3.00"    # texto aunque parezca número
    assert fila["Ventana_nivel.Opcion_manual"] is True
    assert fila["Ventana_nivel.Timer2"] == 120.0
    assert fila["Ventana_nivel.Tiempo_simulado#2"] == fila["Ventana_nivel.Tiempo_simulado"] + 10
    assert fila["codigo"] == 2
    assert fila["errores"].startswith('guion:7: no se puede escribir "/no/existe/abc.csv": ')


@pytest.mark.parametrize("parametros, mensaje", [
    ({"K": ['1"'], "TI": [1]}, "lleva comillas"),
    ({"K": [], "TI": [1]}, "no tiene valores"),
    ({"K": "1:2:1", "TI": [1]}, "con N = 1"),
    ({"K": [1], "TI": [1], "Q": [2]}, "{Q} no aparece"),
    ({"K": [1], "T I": [1]}, "nombre de parámetro no válido"),
    ({"K": [float("inf")], "TI": [1]}, "no es finito"),
])
def prueba_parametros_que_no_valen(parametros, mensaje):
    with pytest.raises(ValueError, match=mensaje.replace("{", r"\{").replace("}", r"\}")):
        simulador.barrido(MAPA, parametros)
