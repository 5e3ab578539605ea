"""El ejemplo de Python del README corre tal como está escrito, y lo que sus
comentarios dicen que imprime es lo que imprime: si el modelo o el módulo
cambian un número, el README no queda mintiendo."""

import os
import re
import subprocess
import sys

import simulador
from conftest import RAIZ


def ejemplo_del_readme():
    texto = (RAIZ / "README.md").read_text(encoding="utf-8")
    bloques = re.findall(r"```python\n(.*?)```", texto, flags=re.S)
    bloques = [b for b in bloques if "import simulador" in b]
    assert len(bloques) == 1, "el README debe tener un ejemplo de Python con import simulador"
    return bloques[0]


def prueba_el_ejemplo_del_readme_imprime_lo_que_dice(tmp_path):
    codigo = ejemplo_del_readme()
    # Los números que los comentarios prometen: 3480.74…, 301.0, Ventana_nivel.IAE=….
    comentarios = " ".join(re.findall(r"#([^\n]*)", codigo))
    prometidos = re.findall(r"[A-Za-z_]+\.[A-Za-z_]+=[-0-9.]+|-?\d+\.\d+", comentarios)
    assert len(prometidos) >= 4, comentarios
    script = tmp_path / "ejemplo.py"
    script.write_text(codigo, encoding="utf-8")
    entorno = {**os.environ, "PYTHONPATH": os.path.dirname(os.path.abspath(simulador.__file__))}
    corrida = subprocess.run([sys.executable, str(script)], cwd=tmp_path, env=entorno,
                             capture_output=True, text=True, timeout=120)
    assert corrida.returncode == 0, corrida.stderr
    impresos = corrida.stdout.split()
    for numero in prometidos:
        assert numero in impresos, f"el README promete {numero}; se imprimió:\n{corrida.stdout}"
