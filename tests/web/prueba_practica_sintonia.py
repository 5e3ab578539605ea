"""La práctica de sintonía del nivel entera, en la página, como la haría un
estudiante en un Chromium de verdad (con el tiempo del guion, index.html?
reloj=guion, para que cada corrida sea la misma que la del programa nativo):

  1. abre la práctica de ejemplo "Sintonía del lazo de nivel" desde el menú;
  2. deja la válvula en su lugar, prueba una sintonía mala (Ganancia 5,
     TI 0.2) con un cambio de consigna a 60 %;
  3. con el asistente: la prueba escalón, el modelo y la verificación, y
     aplica la sintonía verificada;
  4. repite el mismo cambio de consigna con ella;
  5. compara las dos corridas en Análisis de corridas y baja su CSV.

Lo que ve en cada paso se compara con el programa nativo corriendo el mismo
guion (el modelo, la sintonía verificada, las corridas y sus índices), y la
IAE de la tabla con la que sale aparte del CSV bajado (la suma del error
absoluto, un segundo por fila). Y lo que promete el asistente: la corrida
con la sintonía verificada tiene mucha menos IAE y menos sobreimpulso que la
de la sintonía mala, en la misma prueba del estudiante. Ningún veredicto
depende del tiempo que tarde: solo hay topes generosos.

  SIMULADOR=build/simulador PAGINA=build-web/programa/pagina python3 -m pytest
"""
import csv
import io
import os
import re
import subprocess

from selenium.webdriver.common.by import By

from prueba_analisis import analisis_quieto, marcar_corridas, tabla_corridas
from prueba_asistente import escribir_en, esperar, texto
from prueba_pagina import (SIMULADOR, bajado, campos_en_pantalla, clic, descargas,  # noqa: F401
                           navegador, orden, servidor, teclear, texto_indicador)

RAIZ = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def del_menu(d, boton, id_):
    d.find_element(By.ID, boton).click()
    d.find_element(By.ID, id_).click()


class Estudiante:
    """Lo que hace el estudiante en la página, y el mismo guion para el
    programa nativo: la práctica se abre con su archivo, lo tecleado va con
    punto decimal y cada espera es la misma."""

    def __init__(self, d):
        self.d = d
        self.guion = []

    def teclear(self, control, valor):
        teclear(self.d, "nivel", control, valor.replace(".", ","))
        self.guion.append(f'escribir {control} "{valor}"')

    def clic(self, control):
        clic(self.d, "nivel", control)
        self.guion.append(f"clic {control}")

    def esperar(self, ms):
        orden(self.d, f"esperar {ms}")
        self.guion.append(f"esperar {ms}")

    def consigna_a_60(self):
        """Una corrida nueva de 600 s con el cambio de consigna de la práctica."""
        self.teclear("Limite_tiempo", "600")
        self.clic("RESET")
        self.clic("RUN")
        self.clic("Opcion_auto")
        self.teclear("Setpoint", "60")
        self.esperar(31000)

    def nativo(self, tmp_path, practica, *fin):
        ruta = tmp_path / "estudiante.guion"
        ruta.write_text(practica + "\n".join(self.guion + list(fin)) + "\n")
        return subprocess.run([SIMULADOR, "--guion", str(ruta)], capture_output=True, text=True,
                              check=True).stdout


def indicadores_nativos(salida):
    """Cada bloque de "indicadores" del nativo, en orden: {nombre: valor}."""
    bloques, actual = [], {}
    for nombre, valor in re.findall(r"^Ventana_nivel\.(IAE|ISE|Sobreimpulso|Tiempo_asentamiento|"
                                    r"Recorrido_valvula|Inversiones_valvula)=(\S+)$", salida, re.M):
        if nombre in actual:
            bloques.append(actual)
            actual = {}
        actual[nombre] = float(valor)
    return bloques + [actual]


def test_la_practica_de_sintonia_del_nivel_de_punta_a_punta(servidor, navegador, descargas, tmp_path):
    d = navegador
    d.get(servidor + "index.html?reloj=guion")
    esperar(d, lambda d: d.execute_script("return simulador.listo()"), "la página")

    # 1. La práctica de ejemplo, desde Archivo.
    d.find_element(By.ID, "boton_archivo").click()
    [ejemplo] = [e for e in d.find_elements(By.CSS_SELECTOR, "#lista_archivo li.ejemplo")
                 if e.text == "Sintonía del lazo de nivel"]
    ejemplo.click()
    esperar(d, lambda d: campos_en_pantalla(d, "nivel")["Tiempo_simulacion"] == "50", "la práctica abierta")
    with open(os.path.join(RAIZ, "practicas", "nivel_sintonia.guion"), encoding="utf-8") as f:
        practica = f.read()
    e = Estudiante(d)

    # 2. La válvula a su lugar (600 s a 50 ms por segundo) y la sintonía mala
    #    con el cambio de consigna, hasta el fin de la corrida (600 s).
    e.clic("RESET")
    e.clic("RUN")
    e.esperar(30000)
    e.teclear("Ganancia", "5")
    e.teclear("Tiempo_integral", "0.2")
    e.consigna_a_60()

    # 3. La prueba escalón desde el asistente: en manual en 37.3 %, 300 s
    #    quieto y un escalón de 7.7 % que el panel teclea.
    e.teclear("Limite_tiempo", "3000")
    e.clic("RESET")
    e.clic("Opcion_manual")
    e.teclear("OP_controlador", "37.3")
    e.clic("RUN")
    e.esperar(15000)
    del_menu(d, "boton_ver", "ver_asistente")
    esperar(d, lambda d: d.find_elements(By.CSS_SELECTOR, "#asis_lazo option"), "los lazos")
    escribir_en(d, "asis_tamano", "7,7")
    d.find_element(By.ID, "asis_dar_escalon").click()
    esperar(d, lambda d: texto(d, "asis_estado_escalon").startswith("esperando la respuesta"), "el escalón")
    op = campos_en_pantalla(d, "nivel")["OP_controlador"]
    assert float(op) == 45.0
    e.guion += ["clic Opcion_manual", f'escribir OP_controlador "{op}"']
    e.esperar(60000)
    esperar(d, lambda d: d.find_element(By.ID, "asis_hasta").get_attribute("value") != "0", "el fin de la prueba")
    desde = d.find_element(By.ID, "asis_desde").get_attribute("value")
    hasta = d.find_element(By.ID, "asis_hasta").get_attribute("value")

    d.find_element(By.ID, "asis_identificar").click()
    esperar(d, lambda d: "K = " in texto(d, "asis_modelo"), "el modelo")
    d.find_element(By.ID, "asis_verificar").click()
    esperar(d, lambda d: d.find_element(By.ID, "asis_aplicar").is_enabled(), "la sintonía verificada")
    nativo = e.nativo(tmp_path, practica, f"identificar nivel {desde} {hasta}", "sintonizar verificada")
    K, tau, theta = re.search(r"^modelo nivel K=(\S+) tau=(\S+) theta=(\S+)", nativo, re.M).groups()
    modelo = texto(d, "asis_modelo")
    assert f"K = {K} ±" in modelo and f"τ = {tau} ±" in modelo and f"θ = {theta} ±" in modelo, modelo
    verificada = re.search(r"^sintonia verificada regla=(\S+) (?:lambda=\S+ )?Kc=(\S+) TI=(\S+) TD=(\S+)",
                           nativo, re.M).groups()
    # La práctica empieza con una sintonía que oscila: el asistente propone otra.
    assert verificada[0] != "actual", nativo

    # Aplicar: Kc, TI y TD de la verificada en los campos de la ventana.
    d.find_element(By.ID, "asis_aplicar").click()
    esperar(d, lambda d: texto(d, "asis_aplicado").startswith("Tecleado"), "lo aplicado")
    campos = campos_en_pantalla(d, "nivel")
    assert (campos["Ganancia"], campos["Tiempo_integral"], campos["Tiempo_derivativo"]) == verificada[1:]
    e.guion += [f'escribir Ganancia "{verificada[1]}"', f'escribir Tiempo_integral "{verificada[2]}"',
                f'escribir Tiempo_derivativo "{verificada[3]}"']

    # 4. El mismo cambio de consigna con la sintonía verificada.
    e.consigna_a_60()

    # 5. Las dos corridas lado a lado: la 2 (la sintonía mala) y la 4.
    nativo = e.nativo(tmp_path, practica, "corridas", "indicadores")
    assert re.findall(r"^corrida .*$", nativo, re.M) == [
        "corrida 1 1 600 reset", "corrida 2 1 601 reset", "corrida 3 1 1500 reset", "corrida 4 1 601 en_curso"]
    del_menu(d, "boton_ver", "ver_analisis")
    analisis_quieto(d)
    marcar_corridas(d, {2, 0})  # 0: la en curso
    columnas, filas = tabla_corridas(d)
    assert columnas == ["Corrida 4 (en curso)", "Corrida 2"], columnas
    [iae] = [v for k, v in filas.items() if k.startswith("IAE")]
    [sobreimpulso] = [v for k, v in filas.items() if k.startswith("Sobreimpulso")]
    # Los índices de cada corrida, los que imprime el nativo al cabo de ella.
    guion_hasta_la_2 = e.guion[:e.guion.index('escribir Limite_tiempo "3000"')]
    ruta = tmp_path / "hasta_la_2.guion"
    ruta.write_text(practica + "\n".join(guion_hasta_la_2 + ["indicadores"]) + "\n")
    de_la_2 = indicadores_nativos(subprocess.run([SIMULADOR, "--guion", str(ruta)], capture_output=True,
                                                 text=True, check=True).stdout)[-1]
    de_la_4 = indicadores_nativos(nativo)[-1]
    assert iae == [texto_indicador(de_la_4["IAE"]), texto_indicador(de_la_2["IAE"])]
    assert sobreimpulso == [texto_indicador(de_la_4["Sobreimpulso"]), texto_indicador(de_la_2["Sobreimpulso"])]
    # Lo que el asistente promete, en la prueba del propio estudiante.
    assert de_la_4["IAE"] < 0.5 * de_la_2["IAE"], (de_la_2, de_la_4)
    assert de_la_4["Sobreimpulso"] < de_la_2["Sobreimpulso"], (de_la_2, de_la_4)

    # El CSV de las dos corridas: la IAE de cada una, sumada aquí fila a fila
    # (un tic de proceso por fila, de 1 s): la misma suma, salvo el redondeo.
    d.find_element(By.ID, "analisis_exportar_csv").click()
    d.find_element(By.CSS_SELECTOR, '#dialogo_csv_corridas button[value="coma"]').click()
    filas_csv = list(csv.reader(io.StringIO(bajado(descargas, "analisis_nivel.csv").decode("utf-8"))))
    cabecera, filas_csv = filas_csv[0], filas_csv[1:]
    [pv] = [i for i, c in enumerate(cabecera) if c.startswith("Nivel PV")]
    [sp] = [i for i, c in enumerate(cabecera) if c.startswith("Consigna SP")]
    for corrida, indices in (("2", de_la_2), ("4", de_la_4)):
        suma = sum(abs(float(f[sp]) - float(f[pv])) for f in filas_csv if f[0] == corrida and f[pv] and f[sp])
        assert abs(suma - indices["IAE"]) <= 1e-9 * indices["IAE"], (corrida, suma, indices["IAE"])
