"""Ventana.identificar y Ventana.sintonizar son las órdenes identificar y
sintonizar del guion: los mismos números, los mismos textos a teclear, lo
mismo impreso y los mismos mensajes; el último modelo es del Programa y lo
comparten las llamadas y las líneas de Programa.correr()."""

import cmath
import concurrent.futures
import math
import re

import pytest

import simulador

# Las pruebas escalón de docs/asistente.md y de tests/asistente.
ESCALON_NIVEL = (
    'escribir Limite_tiempo "5000"\nescribir OP_controlador "30"\nclic RESET\nclic RUN\n'
    'esperar 600000\nescribir OP_controlador "50"\nesperar 910000\n')
ESCALON_FLUJO = (
    'clic PAUSA\nventana ph\nescribir Text2 "1"\nclic Command1\nclic Opcion_manual_esclavo\n'
    'escribir OP_controlador_esclavo "40"\nesperar 300\nescribir OP_controlador_esclavo "60"\n'
    'esperar 600\n')
# El maestro de pH cerca de la neutralización: la curva de titulación hace
# que la orden advierta de la ganancia local.
ESCALON_PH = (
    'clic PAUSA\nventana ph\nescribir Text2 "1"\nclic Command1\nclic Opcion_automatico_esclavo\n'
    'escribir SP_flujo_en_esclavo "0.18"\nesperar 2000\nescribir SP_flujo_en_esclavo "0.19"\n'
    'esperar 4000\n')

# (prueba, (lazo, desde, hasta), sintonías como (argumentos, línea de guion)).
CASOS = {
    "nivel": (ESCALON_NIVEL, ("nivel", 150, 1500), [
        (("imc",), "sintonizar imc"),
        (("simc", 2.811), "sintonizar simc 2.811"),
        (("zn_pid",), "sintonizar zn_pid"),
        (("verificada",), "sintonizar verificada"),
        (("simc", 2.811, True), "sintonizar simc 2.811 aplicar"),
    ]),
    "flujo": (ESCALON_FLUJO, ("flujo", 100, 900), [
        (("imc_pid", 0.5), "sintonizar imc_pid 0.5"),
        (("amigo", None, True), "sintonizar amigo aplicar"),
    ]),
    "ph": (ESCALON_PH, ("ph", 500, 6000), [
        (("cohen_coon", None, True), "sintonizar cohen_coon aplicar"),
    ]),
}


def clave(linea, nombre):
    return re.search(rf"\b{nombre}=(\S+)", linea).group(1)


@pytest.mark.parametrize("nombre", CASOS)
def prueba_identificar_y_sintonizar_son_las_ordenes(nombre):
    prueba, (lazo, desde, hasta), sintonias = CASOS[nombre]
    p = simulador.Programa()
    p.correr(prueba)
    v = p.activa
    m = v.identificar(desde, hasta, lazo=lazo)
    resultados = [v.sintonizar(*argumentos) for argumentos, _ in sintonias]

    guion = prueba + f"identificar {lazo} {desde} {hasta}\n" + \
        "".join(linea + "\n" for _, linea in sintonias) + "mostrar\n"
    r = simulador.correr_guion(guion)
    assert r.codigo == 0, r.errores
    impreso = m.salida + "".join(s.salida for s in resultados) + p.correr("mostrar\n")
    assert impreso == r.salida

    # Los números exactos son los que la orden escribe con cuatro cifras.
    modelo = r.salida.splitlines()[0]
    assert modelo.startswith(f"modelo {lazo} ")
    for k in ("K", "tau", "theta"):
        assert float(clave(modelo, k)) == pytest.approx(getattr(m, k), rel=5e-4)
        assert getattr(m.modelo, k) == getattr(m, k)
    assert 0 <= m.r2 - float(clave(modelo, "r2")) < 1e-4
    assert (m.advertencia is not None) == (nombre == "ph")
    if m.advertencia:
        assert f"# {m.advertencia}\n" in m.salida
        assert m.ganancia_inicio is not None and m.ganancia_final is not None

    # Kc, TI y TD son los textos de la línea y los que quedan en los campos.
    for s in resultados:
        linea = s.salida.splitlines()[-2 if s.candidatos is not None else 0]
        assert [clave(linea, x) for x in ("Kc", "TI", "TD")] == [s.Kc, s.TI, s.TD]
        assert list(s.campos.values()) == [s.Kc, s.TI, s.TD]
    aplicada = resultados[-1]
    assert aplicada.aplicada
    for campo, texto in aplicada.campos.items():
        assert v.texto(campo) == texto


def prueba_verificada_da_los_indices_de_cada_candidata():
    p = simulador.Programa()
    p.correr(ESCALON_NIVEL)
    v = p.activa
    v.identificar(150, 1500)
    s = v.sintonizar("verificada", duracion=900)
    r = simulador.correr_guion(ESCALON_NIVEL + "identificar 150 1500\nsintonizar verificada duracion=900\n")
    # Sin las líneas de identificar: el modelo y el aviso de muestreo.
    assert s.salida == "".join(l for l in r.salida.splitlines(True)
                               if not l.startswith(("modelo ", "# θ = ", "# τ = ")))
    lineas = s.salida.splitlines()
    candidatos = [linea for linea in lineas if linea.startswith("candidato ")]
    assert len(s.candidatos) == len(candidatos)
    for c, linea in zip(s.candidatos, candidatos):
        assert linea.startswith(f"candidato {c.regla} ")
        assert float(clave(linea, "IAE")) == pytest.approx(c.IAE, rel=5e-4)
        assert ("estable=si" in linea) == c.estable
        assert c.respuesta["t"][-1] == pytest.approx(900, abs=1)
    assert s.candidatos[-1].regla == "actual"
    assert s.elegida and s.regla == clave(lineas[-2], "regla")
    assert s.conclusion == lineas[-1][2:]
    assert v.texto("Ganancia") == "0.100"  # sin aplicar, nada tecleado
    # Identificar y verificar solo leyeron: la corrida sigue como sin ellos.
    p.esperar(60000)
    assert p.correr("estado\n") == simulador.correr_guion(ESCALON_NIVEL + "esperar 60000\nestado\n").salida


def prueba_el_modelo_es_del_programa():
    p = simulador.Programa()
    p.correr(ESCALON_NIVEL)
    v = p.activa
    r = simulador.correr_guion(ESCALON_NIVEL + "identificar 150 1500\nsintonizar imc\n")
    # Identificado por una línea de correr, sintonizado por la llamada, y al revés.
    assert p.correr("identificar 150 1500\n") + v.sintonizar("imc").salida == r.salida
    assert v.identificar(150, 1500).salida + p.correr("sintonizar imc\n") == r.salida
    # Otro Programa no tiene modelo.
    with pytest.raises(ValueError, match="no hay modelo"):
        simulador.Programa().activa.sintonizar("imc")


# Cada llamada mala: con o sin la prueba escalón antes y la línea que dice lo mismo.
ERRORES = [
    ("", lambda v: v.sintonizar("imc"), "sintonizar imc"),
    ("", lambda v: v.identificar(0, 10), "identificar 0 10"),
    (ESCALON_NIVEL, lambda v: v.sintonizar("pid"), "sintonizar pid"),
    (ESCALON_NIVEL, lambda v: v.identificar(150, 100), "identificar 150 100"),
    (ESCALON_NIVEL, lambda v: v.identificar(-5, 100), "identificar -5 100"),
    (ESCALON_NIVEL, lambda v: v.identificar(150, 1500, lazo="caudal"), "identificar caudal 150 1500"),
    (ESCALON_NIVEL, lambda v: v.identificar(0, 300), "identificar 0 300"),
    (ESCALON_NIVEL + "identificar 150 1500\n", lambda v: v.sintonizar("zn", 5), "sintonizar zn 5"),
    (ESCALON_NIVEL + "identificar 150 1500\n", lambda v: v.sintonizar("simc_pid"), "sintonizar simc_pid"),
]


@pytest.mark.parametrize("antes, llamada, linea", ERRORES, ids=[e[2] for e in ERRORES])
def prueba_llamada_mala_da_el_mensaje_de_la_orden(antes, llamada, linea):
    p = simulador.Programa()
    p.correr(antes)
    v = p.activa
    texto_antes = v.mostrar()
    with pytest.raises(ValueError) as e:
        llamada(v)
    r = simulador.correr_guion(antes + linea + "\n")
    assert r.errores == f"guion:{antes.count(chr(10)) + 1}: {e.value}\n"
    # Nada cambió y el programa sigue: la misma corrida que el guion sin la línea mala.
    assert v.mostrar() == texto_antes
    r = simulador.correr_guion(antes + "esperar 5000\nestado\n")
    p.esperar(5000)
    assert simulador.correr_guion(antes).salida + p.correr("estado\n") == r.salida


def prueba_lo_que_solo_dice_la_llamada():
    p = simulador.Programa()
    p.correr(ESCALON_FLUJO)
    ph = p.activa
    ph.identificar(100, 900, lazo="flujo")
    nivel = p.cargadas["nivel"]
    with pytest.raises(ValueError, match="el último modelo es del lazo flujo de Ventana_pH"):
        nivel.sintonizar("imc")
    for mala in [lambda: ph.sintonizar("imc", -1.0),
                 lambda: ph.sintonizar("imc", float("inf")),
                 lambda: ph.sintonizar("imc", duracion=600),
                 lambda: ph.sintonizar("verificada", 2.0),
                 lambda: ph.identificar(float("nan"), 900)]:
        with pytest.raises(ValueError):
            mala()
    with pytest.raises(TypeError):
        ph.identificar("100", 900)
    # El modelo sigue ahí.
    assert ph.sintonizar("imc").regla == "imc"


def _casos_que_solo_corren():
    from conftest import CASOS as CARPETA
    casos = []
    for guion in sorted(CARPETA.glob("*.guion")):
        texto = guion.read_text(encoding="utf-8", errors="surrogateescape")
        codigo = guion.with_suffix(".codigo")
        # El eco de dibujos dura lo que un correr().
        if (codigo.exists() and codigo.read_text().strip() != "0") or re.search(
                r"^\s*dibujos\b", texto, re.M):
            continue
        # Un modelo propio en medio cambiaría el sintonizar del caso.
        casos.append(pytest.param(guion, not re.search(r"^\s*(identificar|sintonizar)\b", texto, re.M),
                                  id=guion.stem))
    return casos


CASOS_DORADOS = _casos_que_solo_corren()


@pytest.mark.parametrize("guion, con_modelo", CASOS_DORADOS)
def prueba_caso_dorado_con_el_asistente_y_el_archivo_en_medio(guion, con_modelo, tmp_path,
                                                              monkeypatch):
    """Cada caso dorado corrido línea a línea con corridas(), informe(),
    identificar() y sintonizar() entre línea y línea imprime lo mismo: todo
    eso solo lee."""
    monkeypatch.chdir(tmp_path)
    p = simulador.Programa()
    impreso = []
    lineas = guion.read_bytes().decode("utf-8", "surrogateescape").splitlines(keepends=True)
    for i, linea in enumerate(lineas):
        impreso.append(p.correr(linea))
        v = p.activa
        v.corridas()
        if linea.lstrip().startswith("esperar") and con_modelo:
            try:
                v.identificar(0, p.tiempo / 1000)
                v.sintonizar("imc")
            except ValueError:
                pass
        if linea.lstrip().startswith("esperar"):
            v.informe(str(tmp_path / f"informe_{i}.svg"))
    assert "".join(impreso).encode("utf-8", "surrogateescape") == \
        guion.with_suffix(".esperado").read_bytes()


def asistente_en_un_programa(op):
    """La prueba escalón de 30 % a op, su modelo y la verificada."""
    p = simulador.Programa()
    p.correr(ESCALON_NIVEL.replace('"50"', f'"{op}"'))
    v = p.activa
    m = v.identificar(150, 1500)
    s = v.sintonizar("verificada", duracion=900)
    return m.salida + s.salida


def prueba_en_hilos_dan_lo_mismo_que_uno_tras_otro():
    # Cada programa en su hilo, con el ajuste y la verificación sin el GIL.
    salidas = ["45", "50", "55", "60"]
    en_secuencia = [asistente_en_un_programa(op) for op in salidas]
    with concurrent.futures.ThreadPoolExecutor(len(salidas)) as hilos:
        en_hilos = list(hilos.map(asistente_en_un_programa, salidas))
    assert en_hilos == en_secuencia
    assert len(set(en_secuencia)) == len(salidas)


def lazo_abierto(K, tau, theta, kc, ti, td, h):
    """L(e^(jφ)) del controlador de un tic por paso sobre el modelo muestreado
    con la salida retenida, escrito aquí otra vez: la función de φ en (0, π]."""
    d = int(theta // h)
    delta = theta - d * h
    a = math.exp(-h / tau)
    parte = math.exp(-(h - delta) / tau)
    b1, b2 = abs(K) * (1 - parte), abs(K) * (parte - a)

    def L(phi):
        z = cmath.exp(1j * phi)
        ley = 1 + (h / ti) * z / (z - 1) if ti > 0 else 1
        ley += (td / h) * (z - 1) / z
        return abs(kc) * ley * (b1 * z + b2) / (z ** (d + 1) * (z - a))
    return L


@pytest.mark.parametrize("nombre", ["nivel", "flujo"])
def prueba_robustez_de_cada_candidata_con_otra_cuenta(nombre):
    """MG y Ms de cada candidata contra una grilla de 200 000 puntos sobre el
    lazo escrito en Python con los textos de la línea (TI y TD de min a s):
    la acción del controlador y las unidades entran como en el programa."""
    prueba, (lazo, desde, hasta), _ = CASOS[nombre]
    p = simulador.Programa()
    p.correr(prueba)
    v = p.activa
    m = v.identificar(desde, hasta, lazo=lazo)
    assert m.periodo == pytest.approx(1.0)
    s = v.sintonizar("verificada", duracion=300)
    vistas = 0
    for c, linea in zip(s.candidatos, s.salida.splitlines()):
        r = c.robustez
        assert r is not None, linea
        L = lazo_abierto(m.K, m.tau, m.theta, float(c.Kc), 60 * float(c.TI),
                         60 * float(c.TD), m.periodo)
        n = 200000
        puntos = [L(math.pi * (i + 1) / n) for i in range(n)]
        if r["estable"]:
            ms = max(1 / abs(1 + x) for x in puntos)
            assert ms == pytest.approx(r["Ms"], rel=1e-3), linea
            assert ("poco_robusta" in linea) == (r["Ms"] > 2), linea
            assert float(clave(linea, "Ms")) == pytest.approx(r["Ms"], rel=5e-3)
        else:
            assert "inestable_en_el_modelo" in linea
        # Donde la fase cruza −180° (la parte imaginaria cambia de signo con
        # la real negativa), 1/|L| es el margen; el menor de todos.
        cruces = [1 / abs(x) for x, y in zip(puntos, puntos[1:])
                  if x.real < 0 and (x.imag < 0) != (y.imag < 0)]
        if cruces:
            assert min(cruces) == pytest.approx(r["MG"], rel=1e-3), linea
            assert r["estable"] == (r["MG"] > 1), linea
            vistas += 1
    assert vistas > 3
