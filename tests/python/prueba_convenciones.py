"""El módulo como lo espera quien usa Python: rutas pathlib, enteros de
numpy, teclear como un estudiante, los nombres nuevos y los viejos, nombres
de archivo con las reglas del guion, y las conversiones que no valen como
TypeError, ValueError u OverflowError (nunca RuntimeError)."""

import importlib.metadata
import pathlib
import warnings

import numpy as np
import pytest

import simulador


@pytest.fixture
def nivel():
    return simulador.Programa().activa


# --- Rutas os.PathLike: el mismo archivo que con un str ---------------------

@pytest.mark.parametrize("escribir", [
    lambda v, r: v.exportar(r),
    lambda v, r: v.exportar(r, dialecto="punto_y_coma"),
    lambda v, r: v.grafico(r),
    lambda v, r: v.informe(r),
    lambda v, r: v.programa.guardar_practica(r),
], ids=["exportar", "exportar_punto_y_coma", "grafico", "informe", "guardar_practica"])
def prueba_una_ruta_pathlib_escribe_lo_mismo_que_un_str(tmp_path, nivel, escribir):
    nivel.tic("Timer2", 5)
    con_str, con_path = tmp_path / "a.png", tmp_path / "b.png"
    escribir(nivel, str(con_str))
    escribir(nivel, con_path)
    assert con_path.read_bytes() == con_str.read_bytes()


def prueba_abrir_practica_y_barrido_toman_pathlib(tmp_path, nivel):
    nivel.escribir("Ganancia", "2.5")
    ruta = tmp_path / "p.guion"
    nivel.programa.guardar_practica(ruta)
    otro = simulador.Programa()
    otro.abrir_practica(ruta)
    assert otro.activa.texto("Ganancia") == "2.5"
    simulador.barrido('escribir Ganancia "{K}"\nmostrar\n', {"K": [1, 2]}, hilos=1, salida=tmp_path / "t.csv")
    assert (tmp_path / "t.csv").read_text(encoding="utf-8").startswith("K,")


# --- Enteros de numpy donde se pide un entero --------------------------------

@pytest.mark.parametrize("entero", [np.int64(1200), np.int32(1200), np.uint16(1200)])
def prueba_los_enteros_de_numpy_valen_como_int(entero):
    con_int, con_numpy = simulador.Programa(), simulador.Programa()
    con_int.esperar(1200)
    con_numpy.esperar(entero)
    con_int.activa.tic("Timer2", 3)
    con_numpy.activa.tic("Timer2", np.int64(3))
    assert con_numpy.tiempo == con_int.tiempo == 1200
    assert con_numpy.activa.estado() == con_int.activa.estado()
    filas = simulador.barrido('escribir Ganancia "{K}"\nmostrar\n', {"K": [entero]}, hilos=np.int64(1))
    assert filas[0]["Ventana_nivel.Ganancia"] == "1200"


@pytest.mark.parametrize("no_entero", [1.0, np.float64(2.0), True, np.bool_(True), "3"])
def prueba_lo_que_no_es_entero_es_type_error(no_entero):
    with pytest.raises(TypeError, match="entero"):
        simulador.Programa().esperar(no_entero)


# --- teclear: la coma decimal de un estudiante ------------------------------

@pytest.mark.parametrize("tecleado, texto, numero", [
    ("60,5", "60.5", 60.5),        # la coma decimal se vuelve punto
    ("1,000.5", "1.000.5", 1.0),   # como en la ventana: la coma de miles también
    ("abc", "abc", 0.0),
])
def prueba_teclear_es_la_orden_teclear(nivel, tecleado, texto, numero):
    nivel.teclear("Setpoint", tecleado)
    assert (nivel.texto("Setpoint"), nivel.numero("Setpoint")) == (texto, numero)
    r = simulador.correr_guion(f'teclear Setpoint "{tecleado}"\nmostrar\n')
    assert f'Ventana_nivel.Setpoint="{texto}"' in r.salida.splitlines()
    nivel.escribir("Setpoint", tecleado)   # escribir lo deja tal cual
    assert nivel.texto("Setpoint") == tecleado


# --- Nombres: uno por opción y CapWords, los viejos todavía valen ------------

MODELO = simulador.Modelo(K=-2, tau=100, theta=20)


@pytest.mark.parametrize("viejo, nuevo", [
    (lambda: simulador.Error_guion, lambda: simulador.ErrorGuion),
    (lambda: simulador.Resultado_guion, lambda: simulador.ResultadoGuion),
    (lambda: simulador.sintonizar(MODELO, "imc", lam=30, accion="inversa").Kc,
     lambda: simulador.sintonizar(MODELO, "imc", lambda_=30, accion="inversa").Kc),
    (lambda: simulador.sintonizar(MODELO, "imc", lambda_=30, accion="inversa").lam,
     lambda: simulador.sintonizar(MODELO, "imc", lambda_=30, accion="inversa").lambda_),
])
def prueba_el_nombre_viejo_vale_con_un_aviso(viejo, nuevo):
    with pytest.warns(DeprecationWarning, match="se llama ahora"):
        valor_viejo = viejo()
    with warnings.catch_warnings():
        warnings.simplefilter("error")
        assert valor_viejo == nuevo()


def prueba_lambda_y_lam_juntas_no_valen():
    with pytest.raises(TypeError, match="lambda_"):
        simulador.sintonizar(MODELO, "imc", lambda_=30, lam=30, accion="inversa")


def prueba_los_resultados_son_clases_de_datos():
    import dataclasses
    p = simulador.Programa()
    v = p.activa
    v.tic("Timer2", 3)
    v.clic("RESET")
    corrida = v.corridas()[0]
    assert isinstance(corrida, simulador.Corrida) and dataclasses.is_dataclass(corrida)
    assert (corrida.numero, corrida.como) == (1, "reset")
    assert dataclasses.asdict(corrida)["como"] == "reset"
    with pytest.warns(DeprecationWarning, match=r"obsoleto: use \.como"):
        assert corrida["como"] == "reset"
    with pytest.raises(dataclasses.FrozenInstanceError):
        corrida.como = "otro"


def prueba_los_parametros_de_barrido_son_numeros_si_todos_lo_son():
    plantilla = 'escribir Ganancia "{K}"\nescribir Setpoint "{SP}"\nesperar 120\n'
    filas = simulador.barrido(plantilla, {"K": "0.5:1.5:3", "SP": ["40", "abc"]}, hilos=1)
    assert [(f["K"], f["SP"]) for f in filas] == [
        (0.5, "40"), (0.5, "abc"), (1.0, "40"), (1.0, "abc"), (1.5, "40"), (1.5, "abc")]


def prueba_la_version_esta_en_los_metadatos():
    assert importlib.metadata.version("simulador") == simulador.__version__
    metadatos = importlib.metadata.metadata("simulador")
    assert metadatos["Name"] == "simulador" and "numpy" in metadatos.get_all("Requires-Dist")


# --- Nombres de archivo: las reglas del guion --------------------------------

@pytest.mark.parametrize("escribir, nombre", [
    (lambda v, r: v.exportar(r), "a\nb.csv"),
    (lambda v, r: v.grafico(r), "c\x1b[2J.png"),
    (lambda v, r: v.informe(r), "d\x85.svg"),
    (lambda v, r: v.programa.guardar_practica(r), "e\tf.guion"),
    (lambda v, r: v.exportar(pathlib.Path(r)), "g\x7f.csv"),
    (lambda v, r: simulador.barrido('escribir Ganancia "{K}"\n', {"K": [1]}, salida=r), "h\rj.csv"),
])
def prueba_un_nombre_con_caracteres_de_control_no_se_escribe(tmp_path, monkeypatch, nivel, escribir, nombre):
    monkeypatch.chdir(tmp_path)
    with pytest.raises(ValueError, match="tiene un carácter de control; no se escribió nada") as e:
        escribir(nivel, nombre)
    assert list(tmp_path.iterdir()) == []
    # El mismo mensaje que el ejecutor da a su línea.
    escapado = nombre.replace("\n", "\\n").replace("\r", "\\r").replace("\t", "\\t")
    r = simulador.correr_guion(f'exportar "{escapado}"\n')
    assert (r.codigo, r.errores) == (2, f"guion:1: {e.value}\n")


# --- Conversiones que fallan: el tipo de error de Python --------------------

T = np.arange(0, 200.0)
PV = np.where(T < 50, 50.0, 40.0)


@pytest.mark.parametrize("llamada, error, mensaje", [
    (lambda v: v.escribir("Ganancia", 10**400), OverflowError, "demasiado grande"),
    (lambda v: v.escribir("Ganancia", float("nan")), ValueError, "no es finito"),
    (lambda v: v.escribir("Ganancia", None), TypeError, "str, bytes o un número"),
    (lambda v: simulador.barrido('escribir Ganancia "{K}"\n', {"K": [1]}, hilos=2**64), ValueError,
     "hilos va de 1 a 1024"),
    (lambda v: simulador.barrido('escribir Ganancia "{K}"\n', {"K": [1]}, hilos=1.5), TypeError, "entero"),
    (lambda v: simulador.barrido('escribir Ganancia "{K}"\n', {"K": [10**400]}), OverflowError,
     "demasiado grande"),
    (lambda v: simulador.identificar(T, PV, escalon=float("nan")), TypeError, "par"),
    (lambda v: simulador.identificar(T, PV, escalon=(float("nan"), 5)), ValueError, "finitos"),
    (lambda v: simulador.identificar(T, PV, umbrales={"r2_minimo": "alto"}), TypeError, "número"),
    (lambda v: simulador.identificar(T, PV, umbrales={"muestras_cola": -1}), ValueError, "va de 0"),
    (lambda v: simulador.sintonizar(MODELO, "imc", lambda_="x", accion="inversa"), TypeError, "número"),
    (lambda v: simulador.sintonizar(MODELO, "imc", accion=3), TypeError, "accion"),
    (lambda v: simulador.Modelo(K=10**400, tau=1, theta=1), OverflowError, "demasiado grande"),
    (lambda v: v.programa.esperar(2**63), ValueError, "va de 0 a"),
    (lambda v: v.tic("Timer2", 2**70), ValueError, "va de 0 a"),
    (lambda v: v.informe("x.svg", corridas=[2**64]), ValueError, "va de 0 a"),
    (lambda v: v.informe("x.svg", corridas="1"), TypeError, "secuencia"),
    (lambda v: v.identificar(10**400, 20), OverflowError, "demasiado grande"),
    (lambda v: v.exportar(3), TypeError, "os.PathLike"),
])
def prueba_cada_conversion_da_su_error(tmp_path, monkeypatch, nivel, llamada, error, mensaje):
    monkeypatch.chdir(tmp_path)
    with pytest.raises(error, match=mensaje):
        llamada(nivel)


@pytest.fixture(scope="module")
def identificada():
    """La ventana de nivel con el modelo de una prueba escalón identificado."""
    p = simulador.Programa()
    p.correr('escribir Limite_tiempo "5000"\nescribir OP_controlador "30"\nclic RESET\nclic RUN\n'
             'esperar 600000\nescribir OP_controlador "50"\nesperar 910000\n')
    v = p.activa
    v.identificar(150, 1500)
    return v


@pytest.mark.parametrize("duracion", [1e300, 1e24, 2e17, 5])
def prueba_una_duracion_fuera_de_rango_no_da_veredicto(identificada, duracion):
    with pytest.raises(ValueError, match="la duración de la prueba va de 6 a 1000000000 s"):
        identificada.sintonizar("verificada", duracion=duracion)
