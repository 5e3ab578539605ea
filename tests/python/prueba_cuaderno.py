"""El cuaderno de ejemplo corre entero, celda a celda, como en Jupyter
(nbclient de Debian); sin nbclient, su código corre como un script."""

import os
import subprocess
import sys

import simulador
from conftest import CUADERNOS

CUADERNO = CUADERNOS / "prueba_escalon_nivel.ipynb"


def codigo_del_cuaderno():
    import json
    celdas = json.loads(CUADERNO.read_text(encoding="utf-8"))["cells"]
    return "\n\n".join("".join(c["source"]) for c in celdas if c["cell_type"] == "code")


def prueba_el_cuaderno_corre_entero(tmp_path, monkeypatch):
    # El cuaderno corre en otra carpeta y otro proceso: el módulo, por su
    # ruta absoluta.
    monkeypatch.setenv("PYTHONPATH", os.path.dirname(os.path.abspath(simulador.__file__)))
    try:
        import nbclient
        import nbformat
    except ImportError:
        # Sin Jupyter: el mismo código como script, con matplotlib sin pantalla.
        script = tmp_path / "cuaderno.py"
        script.write_text(codigo_del_cuaderno(), encoding="utf-8")
        texto = subprocess.run([sys.executable, str(script)], cwd=tmp_path, check=True, timeout=300,
                               env={**os.environ, "MPLBACKEND": "Agg"}, capture_output=True,
                               text=True).stdout
        comprobar_lo_impreso(texto)
        return

    # El núcleo de Jupyter dibuja con su motor en línea (sobre Agg, sin
    # pantalla) y deja cada figura como PNG en la salida de su celda.
    monkeypatch.delenv("MPLBACKEND", raising=False)
    monkeypatch.setenv("PYDEVD_DISABLE_FILE_VALIDATION", "1")
    cuaderno = nbformat.read(CUADERNO, as_version=4)
    nbclient.NotebookClient(cuaderno, timeout=300, kernel_name="python3",
                            resources={"metadata": {"path": str(tmp_path)}}).execute()

    salidas = [s for c in cuaderno.cells if c.cell_type == "code" for s in c.outputs]
    assert not [s for s in salidas if s.output_type == "error"]
    figuras = [s for s in salidas if "image/png" in s.get("data", {})]
    assert len(figuras) == 3
    comprobar_lo_impreso("".join(s.get("text", "") for s in salidas if s.output_type == "stream"))


# La prueba escalón del cuaderno como guion, con la identificación.
PRUEBA = ('escribir Limite_tiempo "1500"\nescribir OP_controlador "30"\nclic RESET\nclic RUN\n'
          'esperar 600000\nescribir OP_controlador "50"\nesperar 910000\nidentificar 150 1500\n')


def comprobar_lo_impreso(texto):
    # El modelo del cuaderno es el del guion, y las dos sintonías archivadas
    # son las corridas 2 y 3 (la 1, la prueba escalón).
    assert simulador.correr_guion(PRUEBA).salida in texto
    assert "K = -2.68 %/%" in texto
    assert "SIMC, λ = θ" in texto and "IMC, λ = max(τ, θ)" in texto
    assert "corrida 2: IAE" in texto and "corrida 3: IAE" in texto
