"""correr_guion es el ejecutor: cada caso dorado da, byte a byte, la salida,
los errores y el código de "simulador --guion -" con el mismo texto."""

import subprocess

import pytest

import simulador
from conftest import CASOS

GUIONES = sorted(CASOS.glob("*.guion"))


@pytest.mark.parametrize("guion", GUIONES, ids=[g.stem for g in GUIONES])
def prueba_caso_dorado_igual_al_ejecutor(guion, ejecutor):
    texto = guion.read_bytes()
    r = simulador.correr_guion(texto)

    assert r.salida_bytes == guion.with_suffix(".esperado").read_bytes()
    codigo = guion.with_suffix(".codigo")
    assert r.codigo == (int(codigo.read_text()) if codigo.exists() else 0)
    error = guion.with_suffix(".error")
    if error.exists():
        assert r.errores.startswith(error.read_text().strip())

    proceso = subprocess.run([ejecutor, "--guion", "-"], input=texto, capture_output=True,
                             timeout=60, check=False)
    assert (r.salida_bytes, r.errores_bytes, r.codigo) == (
        proceso.stdout, proceso.stderr, proceso.returncode)

    # El texto como str da lo mismo, y salida y errores como str no pierden
    # ningún byte, sean o no UTF-8.
    como_str = simulador.correr_guion(texto.decode("utf-8", "surrogateescape"))
    assert (como_str.salida_bytes, como_str.errores_bytes) == (r.salida_bytes, r.errores_bytes)
    assert r.salida.encode("utf-8", "surrogateescape") == r.salida_bytes
    assert r.errores.encode("utf-8", "surrogateescape") == r.errores_bytes


def prueba_guion_de_mas_de_64_mib_como_por_la_entrada(ejecutor):
    texto = b"#" * (64 << 20) + b"\n"
    r = simulador.correr_guion(texto)
    proceso = subprocess.run([ejecutor, "--guion", "-"], input=texto, capture_output=True,
                             timeout=60, check=False)
    assert (r.codigo, r.salida_bytes, r.errores_bytes) == (
        proceso.returncode, proceso.stdout, proceso.stderr)
    assert r.errores.startswith("guion:0: no se puede leer la entrada estándar: pasa de 64 MiB")
    assert simulador.correr_guion(texto[:-2] + b"\n").codigo == 0


def prueba_texto_que_no_es_utf8_pasa_tal_cual():
    # Un campo con bytes que no son UTF-8: mostrar los imprime tal cual.
    r = simulador.correr_guion(b'escribir Setpoint "\xff\xfe50"\nmostrar\n')
    assert r.codigo == 0
    assert b'Ventana_nivel.Setpoint="\xff\xfe50"\n' in r.salida_bytes
    assert 'Ventana_nivel.Setpoint="\udcff\udcfe50"' in r.salida


def prueba_exportar_parte_de_la_carpeta_actual(tmp_path, monkeypatch):
    monkeypatch.chdir(tmp_path)
    r = simulador.correr_guion('esperar 2400\nexportar "corrida.csv"\n')
    assert r.codigo == 0 and r.errores == ""
    assert (tmp_path / "corrida.csv").read_text().splitlines()[0].startswith("Tiempo (s),")
