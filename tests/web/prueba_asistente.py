"""El asistente de sintonía de la página en un Chromium de verdad, con el
tiempo de guion (index.html?reloj=guion: el tiempo pasa solo con "esperar"):
la prueba escalón guiada desde el panel en el tanque, el modelo (K, τ, θ como
los da "identificar" del programa nativo con el mismo guion, y cerca de la
ganancia estática que sale de las ecuaciones del tanque), una verificación
cancelada que no cambia nada, la verificación entera (la misma tabla que
"sintonizar verificada" del nativo), Aplicar (los campos de la ventana viva)
y "Probar esta sintonía" (sus corridas, en Análisis de corridas). Ningún
veredicto depende del tiempo que tarde: solo hay topes generosos.

  SIMULADOR=build/simulador PAGINA=build-web/programa/pagina python3 -m pytest
"""
import re
import subprocess

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

from prueba_pagina import SIMULADOR, TOPE, campos_en_pantalla, descargas, navegador, orden, servidor  # noqa: F401

ANTES_DEL_ESCALON = """\
escribir Limite_tiempo "5000"
escribir OP_controlador "30"
clic RESET
clic RUN
esperar 600000
"""
# Lo que teclea la prueba guiada del lazo de nivel con un escalón de 20 %,
# como lo haría el usuario: el modo manual y la salida nueva.
ESCALON = """\
clic Opcion_manual
escribir OP_controlador "50"
"""
DESPUES = "esperar 910000\n"


def texto(d, id_):
    return d.find_element(By.ID, id_).text


def escribir_en(d, id_, valor):
    e = d.find_element(By.ID, id_)
    e.click()
    e.send_keys(Keys.CONTROL, "a")
    e.send_keys(valor)


def esperar(d, condicion, que):
    WebDriverWait(d, TOPE, poll_frequency=0.05).until(condicion, que)


def filas_de_la_tabla(d):
    return d.execute_script(
        "return [...document.querySelectorAll('#asis_candidatas tbody tr')]"
        ".map((tr) => [...tr.cells].map((c) => c.textContent));")


def ganancia_estatica(campos, op_antes, op_despues):
    """El cambio del nivel de régimen entre dos salidas, en % por %, de las
    ecuaciones del tanque: salida = x/100 · Cv · √(h/10000) (la presión de
    fondo en kgf/cm² es ρ·h/10000 y se divide por ρ) igual a la entrada
    promedio, así que h = (100 · 100 · Q / (Cv · x))² en m."""
    q = float(campos["Flujo_entrada_promedio"])
    cv = float(campos["CV_valvula"])
    altura = float(campos["Altura_tanque"])

    def nivel(x):
        return 100.0 * (1e4 * q / (cv * x)) ** 2 / altura

    return (nivel(op_despues) - nivel(op_antes)) / (op_despues - op_antes)


def test_la_prueba_guiada_el_modelo_la_verificacion_y_aplicar_como_el_nativo(servidor, navegador, tmp_path):
    d = navegador
    d.get(servidor + "index.html?reloj=guion")
    WebDriverWait(d, TOPE).until(lambda d: d.execute_script("return simulador.listo()"))
    for linea in ANTES_DEL_ESCALON.splitlines():
        orden(d, linea)

    d.find_element(By.ID, "boton_ver").click()
    d.find_element(By.ID, "ver_asistente").click()
    esperar(d, lambda d: d.find_elements(By.CSS_SELECTOR, "#asis_lazo option"), "los lazos de la ventana")
    assert texto(d, "asis_titulo") == "Asistente de sintonía · " + d.execute_script(
        "return ventanas.find((v) => v.guion === 'nivel').titulo_menu")
    assert texto(d, "asis_lazo") == "Nivel del tanque"

    # 2. La prueba escalón, desde el panel, con 20 % (con coma decimal).
    escribir_en(d, "asis_tamano", "20,0")
    d.find_element(By.ID, "asis_dar_escalon").click()
    esperar(d, lambda d: texto(d, "asis_estado_escalon").startswith("esperando la respuesta"), "el escalón")
    campos = campos_en_pantalla(d, "nivel")
    assert campos["OP_controlador"] == "50"
    orden(d, DESPUES.strip())
    esperar(d, lambda d: d.find_element(By.ID, "asis_hasta").get_attribute("value") != "0", "el fin de la prueba")
    assert "la medición se asentó" in texto(d, "asis_estado_escalon")
    desde = d.find_element(By.ID, "asis_desde").get_attribute("value")
    hasta = d.find_element(By.ID, "asis_hasta").get_attribute("value")
    assert (desde, hasta) == ("540", "1510")  # 60 s antes del escalón en t = 600 s, hasta ahora

    # 3. El modelo: lo mismo que "identificar" del nativo en el mismo guion.
    d.find_element(By.ID, "asis_identificar").click()
    esperar(d, lambda d: "K = " in texto(d, "asis_modelo"), "el modelo")
    guion = tmp_path / "asistente.guion"
    guion.write_text(ANTES_DEL_ESCALON + ESCALON + DESPUES +
                     f"identificar nivel {desde} {hasta}\nsintonizar verificada\n")
    nativo = subprocess.run([SIMULADOR, "--guion", str(guion)], capture_output=True, text=True,
                            check=True).stdout
    K, tau, theta, r2 = re.match(r"modelo nivel K=(\S+) tau=(\S+) theta=(\S+) r2=(\S+)", nativo).groups()
    modelo = texto(d, "asis_modelo")
    assert re.search(r"K = %s ± \S+ %%/%%" % re.escape(K), modelo), modelo
    assert re.search(r"τ = %s ± \S+ s" % re.escape(tau), modelo), modelo
    assert re.search(r"θ = %s ± \S+ s" % re.escape(theta), modelo), modelo
    assert "r² = %s:" % r2 in modelo
    # Y cerca de lo que dicen las ecuaciones del tanque para el salto de 30 a 50 %.
    k_tanque = ganancia_estatica(campos, 30.0, 50.0)
    assert k_tanque < 0 and abs(float(K) - k_tanque) < 0.2 * abs(k_tanque), (K, k_tanque)

    # Un clic sobre el escalón en la curva lo marca: la primera muestra con la
    # salida nueva (el tic siguiente al tecleo, t = 601 s) y su tamaño, 20 %.
    # Como quien desplaza el panel hasta ver la curva (el panel va al costado
    # de la ventana y se desplaza solo).
    d.execute_script("document.getElementById('asis_curva').scrollIntoView({block: 'center'})")
    x, y = d.execute_script("""
        const l = document.getElementById('asis_curva'), c = l.getBoundingClientRect();
        const ctx = l.getContext('2d');
        ctx.font = "11px 'DejaVu Sans', sans-serif";
        const izquierda = ctx.measureText('−100.0 %').width + 6, ancho = l.width - izquierda - 8;
        const px = izquierda + (601 - 540) / (1510 - 540) * ancho;
        return [px * c.width / l.width - c.width / 2, 0];""")
    ActionChains(d).move_to_element_with_offset(d.find_element(By.ID, "asis_curva"), x, y).click().perform()
    esperar(d, lambda d: texto(d, "asis_estado_escalon").startswith("Escalón marcado"), "la marca")
    assert texto(d, "asis_estado_escalon") == (
        "Escalón marcado en t = 601 s, de 20 % (el salto de la salida junto al clic). "
        "Pulse «Identificar este tramo».")
    assert d.find_element(By.ID, "asis_marcado").is_selected()
    assert d.find_element(By.ID, "asis_marca_instante").get_attribute("value") == "601"
    assert d.find_element(By.ID, "asis_marca_tamano").get_attribute("value") == "20,00"
    d.find_element(By.ID, "asis_marcado").click()  # sin marca: el escalón se busca en la salida

    # Las reglas: las filas del nativo, en su orden, con sus textos.
    candidatos = re.findall(r"^candidato \S+ (?:lambda=\S+ )?Kc=(\S+) TI=(\S+) TD=(\S+) IAE=(\S+)", nativo, re.M)
    filas = filas_de_la_tabla(d)
    assert [f[1:4] for f in filas] == [list(c[:3]) for c in candidatos]

    # 5. Cancelada en cuanto empieza: no propone nada y la ventana no cambia.
    antes = campos_en_pantalla(d, "nivel")
    d.execute_script("document.getElementById('asis_verificar').click();"
                     "document.getElementById('asis_cancelar').click();")
    esperar(d, lambda d: "se canceló" in texto(d, "asis_conclusion"), "la verificación cancelada")
    assert texto(d, "asis_conclusion").startswith(
        "La verificación se canceló antes de terminar: no se propone ninguna sintonía.")
    assert not d.find_element(By.ID, "asis_aplicar").is_enabled()
    assert campos_en_pantalla(d, "nivel") == antes

    # La verificación entera: la misma tabla y la misma conclusión que el nativo.
    d.find_element(By.ID, "asis_verificar").click()
    esperar(d, lambda d: d.find_element(By.ID, "asis_aplicar").is_enabled(), "la verificada")
    filas = filas_de_la_tabla(d)
    assert [f[1:5] for f in filas] == [list(c) for c in candidatos]
    conclusion = [l for l in nativo.splitlines() if l.startswith("# ")][-1][2:]
    assert texto(d, "asis_conclusion").startswith(conclusion[0].upper() + conclusion[1:] + ".")
    assert texto(d, "asis_avance_texto") == f"{len(filas)} de {len(filas)} candidatas"
    verificada = re.search(r"^sintonia verificada regla=\S+ (?:lambda=\S+ )?Kc=(\S+) TI=(\S+) TD=(\S+)",
                           nativo, re.M).groups()
    assert campos_en_pantalla(d, "nivel") == antes

    fila = next(i for i, f in enumerate(filas) if f[1:4] == list(verificada))
    titulo = filas[fila][0]

    # 6. Aplicar la verificada: los campos del lazo en la ventana viva.
    d.find_element(By.ID, "asis_aplicar").click()
    esperar(d, lambda d: texto(d, "asis_aplicado").startswith("Tecleado"), "lo aplicado")
    ahora = campos_en_pantalla(d, "nivel")
    assert (ahora["Ganancia"], ahora["Tiempo_integral"], ahora["Tiempo_derivativo"]) == verificada
    assert texto(d, "asis_aplicado") == (
        f"Tecleado: Kc = {verificada[0]}, TI = {verificada[1]} min, TD = {verificada[2]} min ({titulo}).")

    # Probar esta sintonía (la fila de la verificada): sus corridas quedan en
    # el archivo de la ventana viva, el que lee Análisis de corridas.
    d.find_elements(By.CSS_SELECTOR, "#asis_candidatas tbody tr")[fila].click()
    d.find_element(By.ID, "asis_probar").click()
    esperar(d, lambda d: "archivado" in texto(d, "asis_probada"), "la prueba archivada")
    primera, ultima = map(int, re.search(r"de la (\d+) a la (\d+);", texto(d, "asis_probada")).groups())
    assert ultima - primera + 1 == 9
    d.find_element(By.ID, "boton_ver").click()
    d.find_element(By.ID, "ver_analisis").click()
    etiqueta = f"{titulo} · Kc {verificada[0]} · TI {verificada[1]}"
    esperar(d, lambda d: etiqueta in texto(d, "lista_corridas"), "las corridas probadas")
    assert texto(d, "lista_corridas").count(etiqueta) == 9
