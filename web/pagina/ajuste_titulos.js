// Los títulos que no caben, como en el escritorio: la regla es la del
// programa (comun/ajuste_titulos.h, que corre en el trabajador); aquí solo se
// juntan las piezas de la ventana construida, se mide cada título con la letra
// de la página en un lienzo (measureText) y se aplica lo que la regla decide.
"use strict";

const Clase_ajuste = { otro: 0, etiqueta: 1, opcion: 2, marco: 3 };
const Lienzo_medidas = document.createElement("canvas").getContext("2d");

// Letra de un control: familia y tamaño en px (el de la página, 11 px).
function Letra_de(e) {
  const estilo = getComputedStyle(e);
  return { familia: estilo.fontFamily, px: Math.round(parseFloat(estilo.fontSize)) };
}

// Ancho y alto de línea de un texto de una o más líneas con esa letra.
function Medir_texto(texto, familia, px) {
  Lienzo_medidas.font = `${px}px ${familia}`;
  let ancho = 0;
  const lineas = texto.split("\n");
  let linea = 0;
  for (const l of lineas) {
    const m = Lienzo_medidas.measureText(l);
    ancho = Math.max(ancho, m.width);
    linea = Math.max(linea, m.fontBoundingBoxAscent + m.fontBoundingBoxDescent);
  }
  return { ancho: Math.ceil(ancho), alto_linea: Math.ceil(linea), lineas: lineas.length };
}

// Lugar de un control en el área (px de diseño, sin la escala de la ventana).
function Lugar_en(e, cliente) {
  let x = 0, y = 0;
  for (let p = e; p && p !== cliente; p = p.offsetParent) {
    x += p.offsetLeft;
    y += p.offsetTop;
  }
  return [x, y];
}

// Junta las piezas en el orden de los hijos, cada marco antes de lo suyo;
// las figuras del esquema no cortan títulos.
function Juntar_piezas(contenedor, cliente, marco, piezas) {
  for (const e of contenedor.children) {
    if (e.classList.contains("leyenda") || e.classList.contains("recuadro") || e.classList.contains("figura")) continue;
    const pieza = { e, clase: Clase_ajuste.otro, marco, datos: new Array(12).fill(0) };
    if (e instanceof SVGElement) {
      // Una línea: su caja, en las coordenadas de su contenedor.
      const l = e.firstChild;
      const [ox, oy] = contenedor === cliente ? [0, 0] : Lugar_en(contenedor, cliente);
      const x1 = +l.getAttribute("x1"), x2 = +l.getAttribute("x2"), y1 = +l.getAttribute("y1"), y2 = +l.getAttribute("y2");
      pieza.lugar = [Math.round(ox + Math.min(x1, x2)), Math.round(oy + Math.min(y1, y2)),
        Math.round(Math.abs(x2 - x1)) + 1, Math.round(Math.abs(y2 - y1)) + 1];
    } else {
      pieza.lugar = [...Lugar_en(e, cliente), e.offsetWidth, e.offsetHeight];
      if (e.classList.contains("marco")) pieza.clase = Clase_ajuste.marco;
      else if (e.classList.contains("etiqueta")) pieza.clase = Clase_ajuste.etiqueta;
      else if (e.classList.contains("opcion")) pieza.clase = Clase_ajuste.opcion;
    }
    piezas.push(pieza);
    if (pieza.clase === Clase_ajuste.marco) Juntar_piezas(e, cliente, piezas.length - 1, piezas);
  }
}

// Ajusta la ventana recién construida; pedir(mensaje) manda al trabajador.
async function Ajustar_titulos(cliente, pedir) {
  const piezas = [];
  Juntar_piezas(cliente, cliente, -1, piezas);
  if (piezas.length === 0) return;
  const { familia, px: letra } = Letra_de(cliente);
  const datos = new Int32Array(piezas.length * 12);
  const medidas = new Int32Array(piezas.length * letra * 3);
  piezas.forEach((p, i) => {
    const d = [p.clase, ...p.lugar, p.marco, 0, 0, 0, 0, 0, 0];
    if (p.clase === Clase_ajuste.marco) {
      // Lo de dentro del recuadro termina antes de sus dos líneas, como en el
      // escritorio; el título es la leyenda, con su fondo.
      d[6] = p.lugar[0] + p.lugar[2] - 2;
      const leyenda = p.e.querySelector(":scope > .leyenda");
      if (leyenda) {
        d[7] = p.lugar[0] + leyenda.offsetLeft;
        d[8] = p.lugar[1] + leyenda.offsetTop;
        d[9] = leyenda.offsetWidth;
        d[10] = leyenda.offsetHeight;
      }
      d[11] = Medir_texto("Hg", familia, letra).alto_linea;
    } else if (p.clase !== Clase_ajuste.otro) {
      // Una opción lleva además su círculo y el espacio hasta el texto.
      const indicador = p.clase === Clase_ajuste.opcion
        ? p.e.radio.offsetWidth + parseFloat(getComputedStyle(p.e).columnGap || "0") : 0;
      const relleno = p.e.offsetWidth - p.e.clientWidth + parseFloat(getComputedStyle(p.e).paddingLeft) +
        parseFloat(getComputedStyle(p.e).paddingRight);
      for (let px = 1; px <= letra; ++px) {
        const m = Medir_texto(p.e.textContent, familia, px);
        const k = (i * letra + px - 1) * 3;
        medidas[k] = Math.ceil(indicador + relleno) + m.ancho;
        medidas[k + 1] = m.alto_linea * m.lineas;
        medidas[k + 2] = m.alto_linea;
      }
    }
    datos.set(d, i * 12);
  });
  const r = await pedir({ tipo: "ajustar_titulos", piezas: datos, medidas, letra });
  piezas.forEach((p, i) => {
    const [, , ancho, alto, letra_px, bajada] = r.ajustes.subarray(i * 6, i * 6 + 6);
    if (p.clase === Clase_ajuste.etiqueta || p.clase === Clase_ajuste.opcion) {
      p.e.style.width = ancho + "px";
      p.e.style.height = alto + "px";
      if (letra_px !== letra) p.e.style.fontSize = letra_px + "px";
    } else if (p.clase === Clase_ajuste.marco) {
      p.e.style.setProperty("--bajada", bajada + "px");
    }
  });
  cliente.dataset.titulosAjustados = "si";  // para quien prueba la página
}
