"""identificar y sintonizar sobre datos de Python: los números de la
biblioteca de sintonía, sus rechazos como simulador.Rechazo y la acción del
controlador tomada del lazo de la ventana."""

import numpy as np
import pytest

import simulador


def escalon_sintetico(K=-0.8, tau=30.0, theta=7.0, ruido=0.05):
    """Una prueba escalón de un primer orden con tiempo muerto, muestreada cada
    segundo: la salida salta de 30 a 50 % a los 60 s."""
    t = np.arange(0.0, 400.0, 1.0)
    op = np.where(t >= 60.0, 50.0, 30.0)
    respuesta = np.where(t >= 60.0 + theta, 1.0 - np.exp(-(t - 60.0 - theta) / tau), 0.0)
    pv = 55.0 + K * 20.0 * respuesta + np.random.default_rng(7).normal(0.0, ruido, t.size)
    return t, pv, op


def prueba_identificar_recupera_el_modelo():
    t, pv, op = escalon_sintetico()
    m = simulador.identificar(t, pv, op)
    assert m.K == pytest.approx(-0.8, rel=0.01)
    assert m.tau == pytest.approx(30.0, rel=0.03)
    assert m.theta == pytest.approx(7.0, abs=0.5)
    assert (m.instante_escalon, m.tamano_escalon, m.indice_escalon) == (60.0, 20.0, 60)
    assert m.base == pytest.approx(55.0, abs=0.05)
    assert m.r2 > 0.99 and m.ruido == pytest.approx(0.05, rel=0.2)
    assert m.curva.shape == t.shape
    np.testing.assert_array_equal(m.valor(t), m.curva)
    assert m.valor(float(t[100])) == m.curva[100]
    assert m.arranque.r2 is None and m.arranque.K < 0
    # Listas de Python valen igual que arrays.
    assert simulador.identificar(list(t), list(pv), list(op)).K == m.K


def prueba_escalon_marcado_no_mira_la_salida():
    t, pv, op = escalon_sintetico()
    marcado = simulador.identificar(t, pv, escalon=(60.0, 20.0))
    assert marcado.K == simulador.identificar(t, pv, op).K


@pytest.mark.parametrize("datos, opciones, motivo", [
    (lambda t, pv, op: (t, pv, np.full_like(op, 30.0)), {}, "sin_escalon"),
    (lambda t, pv, op: (t, pv, np.where(t >= 200.0, 70.0, op)), {}, "varios_escalones"),
    (lambda t, pv, op: (t[:70], pv[:70], op[:70]), {}, "corto"),
    (lambda t, pv, op: (t, pv[:-1], op), {}, "datos_invalidos"),
    (lambda t, pv, op: (t, pv, op), {"umbrales": {"senal_ruido_minima": 1e6}}, "ruidoso"),
])
def prueba_rechazos(datos, opciones, motivo):
    with pytest.raises(simulador.Rechazo) as e:
        simulador.identificar(*datos(*escalon_sintetico()), **opciones)
    assert e.value.motivo == motivo
    assert isinstance(e.value, ValueError) and str(e.value)


def prueba_umbrales():
    assert simulador.UMBRALES["r2_minimo"] == 0.8
    assert simulador.UMBRALES["muestras_despues"] == 20
    with pytest.raises(ValueError, match="umbral desconocido: r2 "):
        simulador.identificar(*escalon_sintetico(), umbrales={"r2": 0.5})


# Los ejemplos de docs/sintonia.md: K = ±2, τ = 100 s, θ = 20 s.
@pytest.mark.parametrize("K, regla, forma, lam, accion, textos, ideal", [
    (-2, "simc", "pi", None, "inversa", ("1.25", "1.67", "0"), (-1.25, 100.0, 0.0)),
    (2, "zn", "pid", None, "directa", ("3", "0.667", "0.167"), (3.0, 40.0, 10.0)),
    (2, "imc", "pid", 100.0, "directa", ("0.5", "1.83", "0.152"), (0.5, 110.0, 2000 / 220)),
    (2, "simc", "pi", 2.0, "directa", ("2.27", "1.47", "0"), (100 / 44, 88.0, 0.0)),
])
def prueba_reglas(K, regla, forma, lam, accion, textos, ideal):
    s = simulador.sintonizar(simulador.Modelo(K=K, tau=100, theta=20), regla, forma, lam, accion)
    assert (s.Kc_texto, s.TI_texto, s.TD_texto) == textos
    assert (s.Kc_ideal, s.TI_s, s.TD_s) == pytest.approx(ideal)
    assert (s.Kc, s.TI, s.TD) == pytest.approx((abs(ideal[0]), ideal[1] / 60, ideal[2] / 60))
    assert (s.regla, s.forma, s.accion) == (regla, forma, accion)
    assert s.campos is None


def prueba_accion_del_lazo_de_la_ventana():
    p = simulador.Programa()
    nivel, ph = p.activa, p.ventana("ph")
    modelo = simulador.Modelo(K=-2, tau=100, theta=20)
    s = simulador.sintonizar(modelo, "simc", ventana=nivel, lazo="nivel")
    assert s.accion == "inversa" and s.lambda_ == 20.0
    assert s.campos == {"Ganancia": "1.25", "Tiempo_integral": "1.67", "Tiempo_derivativo": "0"}
    for campo, texto in s.campos.items():
        nivel.escribir(campo, texto)
    assert nivel.numero("Tiempo_integral") == 1.67
    assert simulador.sintonizar(modelo, "simc", lazo=nivel.lazos["nivel"]).campos == s.campos

    directo = simulador.sintonizar(simulador.Modelo(K=2, tau=100, theta=20), "zn", "pid",
                                   ventana=ph, lazo="ph")
    assert directo.campos == {"Ganancia_control_maestro": "3", "TI_control_maestro": "0.667",
                              "TD_control_maestro": "0.167"}


@pytest.mark.parametrize("argumentos, excepcion, motivo", [
    ({"regla": "pid"}, ValueError, None),
    ({"regla": "simc", "forma": "p", "accion": "inversa"}, ValueError, None),
    ({"regla": "simc"}, ValueError, None),
    ({"regla": "simc", "accion": "al_reves"}, ValueError, None),
    ({"regla": "simc", "accion": "directa", "lazo": "nivel", "con_ventana": True}, ValueError, None),
    ({"regla": "simc", "lazo": "caudal", "con_ventana": True}, ValueError, None),
    ({"regla": "simc", "lazo": "nivel"}, ValueError, None),
    ({"regla": "simc", "accion": "directa"}, simulador.Rechazo, "signo"),
    ({"regla": "simc", "forma": "pid", "accion": "inversa"}, simulador.Rechazo, "sin_pid"),
    ({"regla": "zn", "accion": "inversa", "lambda_": 5.0}, simulador.Rechazo, "lambda_invalida"),
    ({"regla": "zn", "accion": "inversa", "theta": 0.0}, simulador.Rechazo, "sin_tiempo_muerto"),
])
def prueba_sintonias_que_no_valen(argumentos, excepcion, motivo):
    argumentos = dict(argumentos)
    modelo = simulador.Modelo(K=-2, tau=100, theta=argumentos.pop("theta", 20.0))
    if argumentos.pop("con_ventana", False):
        argumentos["ventana"] = simulador.Programa().activa
    with pytest.raises(excepcion) as e:
        simulador.sintonizar(modelo, **argumentos)
    if motivo is not None:
        assert e.value.motivo == motivo
