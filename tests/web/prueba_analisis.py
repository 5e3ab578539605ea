"""Ver > Análisis de corridas y Ver > Mapa de sintonía en la página, en un
Chromium de verdad (sin pantalla, con el tiempo del guion: index.html?reloj=
guion): la lista y la tabla de corridas, el cursor, las exportaciones y el
mapa, comparados con lo que imprime el programa nativo con el mismo guion.

  SIMULADOR=build/simulador PAGINA=build-web/programa/pagina python3 -m pytest
"""
import csv
import io
import math
import re
import subprocess


from PIL import Image
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import Select, WebDriverWait

from prueba_pagina import (SIMULADOR, TOPE, bajado, campos_en_pantalla, clic, descargas,  # noqa: F401
                           navegador, orden, servidor, teclear, texto_indicador)

# Dos sintonías del nivel con RESET entre ellas, y una tercera corrida en
# curso (60 tics de proceso son 7200 ms con el intervalo de carga).
DOS_CORRIDAS = """\
teclear Ganancia "0,5"
clic Opcion_auto
esperar 7200
clic RESET
teclear Ganancia "3"
esperar 7200
clic RESET
esperar 3600
corridas
"""


def abrir_pagina(d, servidor):
    d.get(servidor + "index.html?reloj=guion")
    WebDriverWait(d, TOPE).until(lambda d: d.execute_script("return simulador.listo()"))


def del_menu_ver(d, id):
    d.find_element(By.ID, "boton_ver").click()
    d.find_element(By.ID, id).click()


def analisis_quieto(d):
    WebDriverWait(d, TOPE).until(lambda d: d.execute_script("return analisis.listo()"))


def corridas_en_la_lista(d):
    return d.execute_script("""
        return [...document.querySelectorAll('#lista_corridas li')].map((li) => ({
            numero: li.dataset.numeroEnCurso || li.dataset.numero, desde: li.dataset.desde,
            hasta: li.dataset.hasta, como: li.dataset.como, marcada: li.casilla.checked,
            texto: li.textContent}));""")


def marcar_corridas(d, numeros):
    """Marca en la lista exactamente esas (0 es la en curso)."""
    while True:  # la lista se rehace con cada cambio: se busca de nuevo
        distintas = [li for li in d.find_elements(By.CSS_SELECTOR, "#lista_corridas li")
                     if li.find_element(By.TAG_NAME, "input").is_selected()
                     != (int(li.get_attribute("data-numero")) in numeros)]
        if not distintas:
            return
        distintas[0].find_element(By.TAG_NAME, "input").click()
        analisis_quieto(d)


def tabla_corridas(d):
    return d.execute_script("""
        const filas = [...document.querySelectorAll('#tabla_corridas tr')];
        const columnas = [...filas[0].querySelectorAll('th[scope="col"]')].map((th) => th.textContent);
        const r = {};
        for (const tr of filas.slice(1)) r[tr.cells[0].textContent] = [...tr.cells].slice(1).map((c) => c.textContent);
        return [columnas, r];""")


def hacer_dos_corridas(d):
    teclear(d, "nivel", "Ganancia", "0,5")
    clic(d, "nivel", "Opcion_auto")
    orden(d, "esperar 7200")
    clic(d, "nivel", "RESET")
    teclear(d, "nivel", "Ganancia", "3")
    orden(d, "esperar 7200")
    clic(d, "nivel", "RESET")
    orden(d, "esperar 3600")


def nativo(guion, tmp_path, *argumentos):
    ruta = tmp_path / "nativo.guion"
    ruta.write_text(guion)
    return subprocess.run([SIMULADOR, "--guion", str(ruta), *argumentos], capture_output=True,
                          text=True, check=True).stdout


def test_dos_corridas_con_reset_en_la_lista_y_la_tabla_como_las_del_nativo(servidor, navegador, tmp_path):
    d = navegador
    abrir_pagina(d, servidor)
    hacer_dos_corridas(d)
    del_menu_ver(d, "ver_analisis")
    analisis_quieto(d)

    lineas = [f"corrida {c['numero']} {c['desde']} {c['hasta']} {c['como']}" for c in corridas_en_la_lista(d)]
    # La lista va de la en curso a la más vieja; "corridas", de la más vieja a la en curso.
    esperadas = re.findall(r"^corrida .*$", nativo(DOS_CORRIDAS, tmp_path), re.M)
    assert esperadas == ["corrida 1 1 60 reset", "corrida 2 1 60 reset", "corrida 3 1 30 en_curso"]
    assert lineas[::-1] == esperadas

    # La corrida en curso crece a la vista: 10 tics de proceso más (1200 ms).
    orden(d, "esperar 1200")
    WebDriverWait(d, TOPE).until(lambda d: corridas_en_la_lista(d)[0]["hasta"] == "40")
    analisis_quieto(d)

    # Las dos archivadas lado a lado: sus tiempos, su cierre y su sintonía.
    marcar_corridas(d, {1, 2})
    columnas, filas = tabla_corridas(d)
    assert columnas == ["Corrida 1", "Corrida 2"]
    assert filas["Tiempo (s)"] == ["1 – 60", "1 – 60"]
    assert filas["Se cerró con"] == ["reset", "reset"]
    kc = [v for k, v in filas.items() if k.startswith("Kc · ")]
    assert kc == [["0.5", "3"]]
    # El IAE de la corrida 1, como el que imprime el nativo al cabo de la misma corrida.
    iae = [v for k, v in filas.items() if k.startswith("IAE")]
    salida = nativo('teclear Ganancia "0,5"\nclic Opcion_auto\nesperar 7200\nindicadores\n', tmp_path)
    assert iae[0][0] == texto_indicador(float(re.search(r"^Ventana_nivel\.IAE=(\S+)$", salida, re.M)[1]))


def test_la_figura_superpuesta_se_exporta_en_svg_y_png(servidor, navegador, descargas, tmp_path):
    d = navegador
    abrir_pagina(d, servidor)
    hacer_dos_corridas(d)
    del_menu_ver(d, "ver_analisis")
    analisis_quieto(d)
    marcar_corridas(d, {1, 2})

    d.find_element(By.ID, "analisis_exportar_figura").click()
    d.find_element(By.CSS_SELECTOR, '#dialogo_figura button[value="svg"]').click()
    svg = bajado(descargas, "analisis_nivel.svg").decode("utf-8")
    assert svg.lstrip().startswith("<?xml") or svg.lstrip().startswith("<svg")
    # La leyenda nombra las dos corridas con su sintonía.
    assert "corrida 1 (Kc 0.5" in svg and "corrida 2 (Kc 3" in svg

    d.find_element(By.ID, "analisis_exportar_figura").click()
    d.find_element(By.CSS_SELECTOR, '#dialogo_figura button[value="png"]').click()
    png = Image.open(io.BytesIO(bajado(descargas, "analisis_nivel.png")))
    png.load()
    # El tamaño de la figura exportada (el de los informes) y algo dibujado.
    assert png.size == (1600, 900)
    assert len(png.convert("RGB").getcolors(1 << 20)) > 8


def test_el_cursor_lee_las_filas_del_csv_de_las_corridas(servidor, navegador, descargas):
    d = navegador
    abrir_pagina(d, servidor)
    hacer_dos_corridas(d)
    del_menu_ver(d, "ver_analisis")
    analisis_quieto(d)
    marcar_corridas(d, {1, 2})
    WebDriverWait(d, TOPE).until(lambda d: d.find_elements(By.CSS_SELECTOR, "#analisis_grafico img"))

    figura = d.find_element(By.ID, "analisis_grafico")
    ActionChains(d).move_to_element_with_offset(figura, 0, 0).perform()  # el centro
    WebDriverWait(d, TOPE).until(lambda d: d.find_element(By.ID, "analisis_lectura").get_attribute("data-tiempo"))
    analisis_quieto(d)
    lectura = d.find_element(By.ID, "analisis_lectura").text.splitlines()

    d.find_element(By.ID, "analisis_exportar_csv").click()
    d.find_element(By.CSS_SELECTOR, '#dialogo_csv_corridas button[value="coma"]').click()
    filas = list(csv.reader(io.StringIO(bajado(descargas, "analisis_nivel.csv").decode("utf-8"))))
    cabecera, filas = filas[0], filas[1:]
    assert cabecera[0] == "Corrida" and {f[0] for f in filas} == {"1", "2"}

    # Cada lectura es la fila más cercana a su tiempo, con los números del CSV.
    t = float(re.match(r"t = (\S+) s$", lectura[0])[1])
    leidas = 0
    for linea in lectura[1:]:
        m = re.match(r"(.+) · corrida (\d+).*? = (\S+)", linea)
        if not m or m[3] == "—":
            continue
        nombre, corrida, valor = m[1], m[2], m[3]
        columna = [i for i, c in enumerate(cabecera) if c.startswith(nombre)]
        assert len(columna) == 1, (nombre, cabecera)
        de_la_corrida = [f for f in filas if f[0] == corrida]
        cercana = min(de_la_corrida, key=lambda f: abs(float(f[1]) - t))
        assert valor == cercana[columna[0]], linea
        leidas += 1
    assert leidas >= 8  # varias variables de las dos corridas


def llenar(d, id, texto):
    e = d.find_element(By.ID, id)
    e.clear()
    e.send_keys(texto)


def correr_mapa(d, servidor, descargas, tmp_path):
    """El mapa de 3 × 4 del nivel en la página y el barrido nativo de su
    plantilla exportada: lo que muestra la página y las filas del nativo."""
    abrir_pagina(d, servidor)
    clic(d, "nivel", "Opcion_auto")
    teclear(d, "nivel", "Setpoint", "60")
    orden(d, "esperar 1200")
    del_menu_ver(d, "ver_mapa")
    WebDriverWait(d, TOPE).until(lambda d: d.find_element(By.ID, "panel_mapa").is_displayed())
    # Lo que propone para Ganancia 0.1 y TI 0.1 de la ventana recién abierta.
    assert [d.find_element(By.ID, i).get_attribute("value") for i in
            ("mapa_desde_x", "mapa_hasta_x", "mapa_desde_y", "mapa_hasta_y")] == ["0.1", "1", "0.1", "1"]
    llenar(d, "mapa_desde_x", "0,2")
    llenar(d, "mapa_hasta_x", "1")
    llenar(d, "mapa_n_x", "3")
    llenar(d, "mapa_n_y", "4")
    llenar(d, "mapa_previo", "30")
    llenar(d, "mapa_duracion", "120")
    d.find_element(By.ID, "mapa_correr").click()
    WebDriverWait(d, TOPE).until(lambda d: d.execute_script("return mapa.hecho() !== null && !mapa.corriendo()"))
    hecho = d.execute_script("return mapa.hecho()")
    assert (hecho["columnas"], hecho["filas"]) == (3, 4)

    for boton in ("guion", "csv"):
        d.find_element(By.CSS_SELECTOR, f'.mapa_exportar[data-que="{boton}"]').click()
    plantilla = tmp_path / "mapa.guion"
    plantilla.write_bytes(bajado(descargas, "mapa.guion"))
    csv_pagina = list(csv.DictReader(io.StringIO(bajado(descargas, "mapa.csv").decode("utf-8"))))
    tabla = tmp_path / "nativo.csv"
    subprocess.run([SIMULADOR, "--barrido", str(plantilla), "Ganancia=0.2:1:3", "Tiempo_integral=0.1:1:4",
                    "-o", str(tabla)], check=True, capture_output=True)
    with open(tabla, newline="") as f:
        filas = list(csv.DictReader(f))
    return hecho, filas, csv_pagina


def test_el_mapa_da_los_valores_del_barrido_nativo(servidor, navegador, descargas, tmp_path):
    hecho, filas, csv_pagina = correr_mapa(navegador, servidor, descargas, tmp_path)
    assert len(filas) == len(csv_pagina) == 12
    # La celda es el IAE desde el escalón: el del final menos el de antes,
    # restados aquí; x (la ganancia) varía más lento, la fila 0 es la de abajo.
    for i, fila in enumerate(filas):
        columna, fila_mapa = divmod(i, 4)
        esperado = float(fila["Ventana_nivel.IAE#2"]) - float(fila["Ventana_nivel.IAE"])
        valor = hecho["valores"][fila_mapa * 3 + columna]
        assert valor == esperado, (fila, valor)
        # Su fila del CSV del mapa: el par y el valor con %.17g, que vuelve a ser el mismo número.
        bajada = csv_pagina[i]
        assert (bajada["Ganancia"], bajada["Tiempo_integral"]) == (fila["Ganancia"], fila["Tiempo_integral"])
        assert float(bajada["IAE"]) == esperado and bajada["codigo"] == "0"


def test_el_raton_nombra_la_celda_y_un_clic_escribe_su_par(servidor, navegador, descargas, tmp_path):
    d = navegador
    hecho, filas, _ = correr_mapa(d, servidor, descargas, tmp_path)
    WebDriverWait(d, TOPE).until(lambda d: d.find_elements(By.CSS_SELECTOR, "#mapa_figura img"))
    figura = d.find_element(By.ID, "mapa_figura")
    ActionChains(d).move_to_element_with_offset(figura, 0, 0).perform()
    WebDriverWait(d, TOPE).until(lambda d: d.find_element(By.ID, "mapa_bajo_el_raton").text.strip())
    texto = d.find_element(By.ID, "mapa_bajo_el_raton").text
    m = re.match(r"Ganancia proporcional del controlador = (\S+), Tiempo integral = (\S+): "
                 r"IAE del nivel = (\S+) % · s$", texto)
    assert m, texto
    fila = [f for f in filas if (f["Ganancia"], f["Tiempo_integral"]) == (m[1], m[2])]
    assert len(fila) == 1
    assert m[3] == texto_indicador(float(fila[0]["Ventana_nivel.IAE#2"]) - float(fila[0]["Ventana_nivel.IAE"]))
    ActionChains(d).click().perform()
    WebDriverWait(d, TOPE).until(lambda d: campos_en_pantalla(d, "nivel")["Ganancia"] == m[1])
    assert campos_en_pantalla(d, "nivel")["Tiempo_integral"] == m[2]
    assert d.find_element(By.ID, "mapa_estado").text.startswith("Escrito en los campos: ")


def test_el_mapa_corre_aparte_mientras_la_ventana_sigue_y_se_cancela(servidor, navegador):
    """En tiempo real: con el mapa corriendo el reloj de la ventana avanza
    (su trabajador no espera al del mapa), y Cancelar deja el mapa anterior."""
    d = navegador
    d.get(servidor + "index.html")
    WebDriverWait(d, TOPE).until(lambda d: d.execute_script("return simulador.tiempo() > 0"))
    del_menu_ver(d, "ver_mapa")
    WebDriverWait(d, TOPE).until(lambda d: d.find_element(By.ID, "panel_mapa").is_displayed())
    llenar(d, "mapa_n_x", "30")
    llenar(d, "mapa_n_y", "30")
    llenar(d, "mapa_duracion", "3000")
    d.find_element(By.ID, "mapa_correr").click()
    WebDriverWait(d, TOPE).until(lambda d: d.execute_script(
        "return mapa.corriendo() && document.getElementById('mapa_progreso').value > 0"))
    antes = d.execute_script("return simulador.tiempo()")
    WebDriverWait(d, TOPE).until(lambda d: d.execute_script("return simulador.tiempo()") > antes)
    assert d.execute_script("return mapa.corriendo()")
    d.find_element(By.ID, "mapa_cancelar").click()
    WebDriverWait(d, TOPE).until(lambda d: not d.execute_script("return mapa.corriendo()"))
    assert d.find_element(By.ID, "mapa_estado").text == "Cancelado: el mapa anterior queda como estaba."
    assert d.execute_script("return mapa.hecho()") is None
    clic(d, "nivel", "PAUSA")


def test_la_rueda_acerca_el_tiempo_arrastrar_lo_corre_y_ver_todo_lo_devuelve(servidor, navegador):
    d = navegador
    abrir_pagina(d, servidor)
    hacer_dos_corridas(d)
    del_menu_ver(d, "ver_analisis")
    analisis_quieto(d)
    WebDriverWait(d, TOPE).until(lambda d: d.find_elements(By.CSS_SELECTOR, "#analisis_grafico img"))
    antes = d.execute_script("return analisis.tiempo()")
    a, b = antes["desde"], antes["hasta"]
    assert (a, b) == (1, 30)  # la corrida en curso, de 1 a 30 s

    # Un paso de la rueda hacia adelante en el medio del eje de tiempo: el
    # tramo visible pasa a 0,8 veces alrededor del tiempo bajo el ratón.
    figura = d.find_element(By.ID, "analisis_grafico")
    # El píxel de la pantalla más cerca del medio del eje (los eventos llevan
    # píxeles enteros) y dónde cae en el lienzo de la figura.
    x = d.execute_script("""
        const c = Caja_de_la_figura(arguments[0]);
        const ancho = analisis.lienzo().ancho;
        const pantalla = Math.round(c.x + arguments[1] * c.ancho / ancho);
        arguments[0].dispatchEvent(new WheelEvent('wheel', {deltaY: -100, deltaMode: 0, bubbles: true,
            cancelable: true, clientX: pantalla, clientY: Math.round(c.y + c.alto / 2)}));
        return (pantalla - c.x) * ancho / c.ancho;""", figura, (antes["pixel_desde"] + antes["pixel_hasta"]) / 2)
    WebDriverWait(d, TOPE).until(lambda d: d.execute_script("return analisis.tiempo().hasta") != b)
    analisis_quieto(d)
    despues = d.execute_script("return analisis.tiempo()")
    t = a + (x - antes["pixel_desde"]) * (b - a) / (antes["pixel_hasta"] - antes["pixel_desde"])
    assert math.isclose(despues["desde"], t - (t - a) * 0.8, rel_tol=1e-9), despues
    assert math.isclose(despues["hasta"], t + (b - t) * 0.8, rel_tol=1e-9), despues

    # Arrastrar 100 píxeles de pantalla a la izquierda corre el tiempo otro
    # tanto hacia adelante.
    escala = d.execute_script("return analisis.lienzo().ancho / Caja_de_la_figura(arguments[0]).ancho", figura)
    dt = 100 * escala * (despues["hasta"] - despues["desde"]) / (despues["pixel_hasta"] - despues["pixel_desde"])
    ActionChains(d).move_to_element(figura).click_and_hold().move_by_offset(-50, 0).move_by_offset(-50, 0) \
        .release().perform()
    # Hasta que se vea el final del arrastre (el primer tramo se ve antes).
    WebDriverWait(d, TOPE).until(lambda d: math.isclose(
        d.execute_script("return analisis.tiempo().desde"), despues["desde"] + dt, rel_tol=1e-6))
    analisis_quieto(d)
    corrido = d.execute_script("return analisis.tiempo()")
    assert math.isclose(corrido["desde"], despues["desde"] + dt, rel_tol=1e-9), corrido
    assert math.isclose(corrido["hasta"], despues["hasta"] + dt, rel_tol=1e-9), corrido

    d.find_element(By.ID, "analisis_ver_todo").click()
    WebDriverWait(d, TOPE).until(lambda d: d.execute_script("return analisis.tiempo().hasta") == b)
    assert d.execute_script("return analisis.tiempo().desde") == a


def test_el_mapa_se_redibuja_a_su_medida_y_no_escribe_en_otra_ventana(servidor, navegador, descargas, tmp_path):
    d = navegador
    correr_mapa(d, servidor, descargas, tmp_path)
    WebDriverWait(d, TOPE).until(lambda d: d.find_elements(By.CSS_SELECTOR, "#mapa_figura img"))
    antes = d.execute_script("return mapa.hecho().lienzo.ancho")
    d.set_window_size(1000, 1000)
    try:
        # La caja cambió: el mapa vuelve a componerse con su ancho.
        WebDriverWait(d, TOPE).until(lambda d: d.execute_script(
            "return mapa.hecho().lienzo.ancho === document.getElementById('mapa_figura').clientWidth"))
        assert d.execute_script("return mapa.hecho().lienzo.ancho") < antes
        figura = d.find_element(By.ID, "mapa_figura")
        ActionChains(d).move_to_element(figura).perform()
        WebDriverWait(d, TOPE).until(lambda d: d.find_element(By.ID, "mapa_bajo_el_raton").text.strip())

        # Con la ventana de pH activa, un clic no escribe en la de nivel (la activaría).
        nivel = campos_en_pantalla(d, "nivel")
        orden(d, "ventana ph")
        ActionChains(d).move_to_element(figura).click().perform()
        WebDriverWait(d, TOPE).until(
            lambda d: d.find_element(By.ID, "mapa_estado").text.startswith("No se escribió: "))
        assert campos_en_pantalla(d, "nivel") == nivel
    finally:
        d.set_window_size(1280, 1000)


def test_el_mapa_de_ph_propone_para_cada_lazo_desde_sus_campos_de_ese_momento(servidor, navegador):
    d = navegador
    abrir_pagina(d, servidor)
    orden(d, "ventana ph")
    del_menu_ver(d, "ver_mapa")
    WebDriverWait(d, TOPE).until(lambda d: d.find_element(By.ID, "panel_mapa").is_displayed())
    lazos = [o.get_attribute("value") for o in d.find_elements(By.CSS_SELECTOR, "#mapa_lazo option")]
    assert len(lazos) == 2
    # El maestro, con su ganancia cambiada después de abrir el mapa: 0.8 · 3 = 2.4 → paso 2.
    orden(d, 'escribir Ganancia_control_maestro "3"')
    Select(d.find_element(By.ID, "mapa_lazo")).select_by_index(1)
    WebDriverWait(d, TOPE).until(lambda d: d.find_element(By.ID, "mapa_desde_x").get_attribute("value") == "2")
    assert d.find_element(By.ID, "mapa_hasta_x").get_attribute("value") == "20"
    assert d.find_element(By.ID, "mapa_campo_x").get_attribute("value") == "Ganancia_control_maestro"
