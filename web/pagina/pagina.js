// La página: las ventanas del simulador construidas de la descripción que da
// el programa (la misma tabla de controles que el escritorio: lugar en twips,
// títulos, marcos), y lo que el usuario hace convertido en órdenes del guion
// para el trabajador, que corre el programa. Lo que las ventanas muestran
// llega del trabajador (campos, opciones, figuras y las tramas de los
// gráficos, copiadas al lienzo píxel por píxel).
"use strict";

const Twips_por_pixel = 15;
const trabajador = new Worker("trabajador.js");
const parametros = new URLSearchParams(location.search);
// ?reloj=guion: sin tiempo real; el tiempo pasa solo con la orden "esperar"
// (simulador.orden), como en un guion. Así las pruebas saben cuánto pasó.
const tiempo_real = parametros.get("reloj") !== "guion";
const escritorio = document.getElementById("escritorio");
const lista = document.getElementById("lista_ventanas");
const boton_menu = document.getElementById("boton_ventana");
const estado_pagina = document.getElementById("estado_pagina");

let ventanas = [];            // la descripción
const elementos = new Map();  // guion -> { raiz, controles: [elemento o null] }
let vista = null;
let proximo_id = 1;
const pendientes = new Map();

function Color(c) {
  if (c === 0xFFFFFFFF) return "transparent";
  return `rgb(${c & 255},${(c >>> 8) & 255},${(c >>> 16) & 255})`;
}
function Px(twips) { return twips / Twips_por_pixel + "px"; }

// Un texto del usuario entre comillas, con los escapes del guion.
function Citar(texto) {
  return '"' + texto.replace(/\\/g, "\\\\").replace(/"/g, '\\"').replace(/\n/g, "\\n")
    .replace(/\r/g, "\\r").replace(/\t/g, "\\t") + '"';
}

// Manda una orden; la promesa da { bien, error, impreso }.
function orden(linea) {
  const id = proximo_id++;
  return new Promise((listo) => {
    pendientes.set(id, listo);
    trabajador.postMessage({ tipo: "orden", id, linea });
  });
}

// Las órdenes del usuario sobre una ventana que no es la activa la activan
// antes, como al pasar a ella en el escritorio.
async function orden_en(ventana, linea) {
  if (vista && vista.activa !== ventana.guion) await orden("ventana " + ventana.guion);
  const r = await orden(linea);
  if (!r.bien) estado_pagina.textContent = r.error;
  return r;
}

function construir(ventana) {
  const raiz = document.createElement("section");
  raiz.className = "ventana";
  raiz.dataset.ventana = ventana.guion;
  const titulo = document.createElement("div");
  titulo.className = "titulo";
  titulo.textContent = ventana.titulo;
  const cliente = document.createElement("div");
  cliente.className = "cliente";
  raiz.append(titulo, cliente);
  const por_marco = new Map();
  // El área abarca el tamaño de diseño y todo control que quede fuera de él,
  // como en el escritorio (lugares de marco en marco, en twips).
  const origen = new Map();
  let derecha = ventana.ancho, abajo = ventana.alto;
  for (const c of ventana.controles) {
    const [ox, oy] = (c.marco && origen.get(c.marco)) || [0, 0];
    const x = ox + c.x, y = oy + c.y;
    if (c.clase === "marco") origen.set(c.nombre, [x, y]);
    if (c.clase === "temporizador") continue;
    const [x2, y2] = c.clase === "linea" ? [ox + c.ancho, oy + c.alto] : [x + c.ancho, y + c.alto];
    derecha = Math.max(derecha, x, x2);
    abajo = Math.max(abajo, y, y2);
  }
  cliente.style.width = Px(derecha);
  cliente.style.height = Px(abajo);
  ventana.ancho_area = derecha;
  ventana.alto_area = abajo;
  const controles = ventana.controles.map((c, fila) => {
    const dentro = c.marco ? por_marco.get(c.marco) || cliente : cliente;
    let e = null;
    switch (c.clase) {
      case "marco":
        e = document.createElement("div");
        e.className = "control marco";
        // El recuadro empieza a media línea del borde de arriba, donde va el
        // título, como en el escritorio.
        e.append(Object.assign(document.createElement("div"), { className: "recuadro" }));
        if (c.texto) {
          const leyenda = document.createElement("span");
          leyenda.className = "leyenda";
          leyenda.textContent = c.texto;
          e.append(leyenda);
        }
        por_marco.set(c.nombre, e);
        break;
      case "etiqueta":
        e = document.createElement("div");
        e.className = "control etiqueta";
        e.textContent = c.texto;
        break;
      case "campo":
      case "campo_multilinea":
        e = document.createElement(c.clase === "campo" ? "input" : "textarea");
        e.className = "control campo";
        e.value = c.texto;
        e.spellcheck = false;
        // Cada tecla, como en el escritorio: el texto entero tecleado (la
        // coma decimal pasa a ser punto, como al teclear en la ventana).
        e.addEventListener("input", () => orden_en(ventana, `teclear ${c.nombre} ${Citar(e.value)}`));
        // Al salir del campo se ve el texto del programa (con punto decimal).
        e.addEventListener("blur", () => {
          const cargada = vista && vista.ventanas[ventana.guion];
          if (cargada) e.value = cargada[fila];
        });
        break;
      case "opcion": {
        e = document.createElement("label");
        e.className = "control opcion";
        const radio = document.createElement("input");
        radio.type = "radio";
        radio.name = ventana.guion + "/" + c.marco;
        radio.addEventListener("click", () => orden_en(ventana, "clic " + c.nombre));
        e.append(radio, document.createTextNode(c.texto));
        e.radio = radio;
        break;
      }
      case "boton":
        e = document.createElement("button");
        e.type = "button";
        e.className = "control boton";
        e.textContent = c.texto;
        e.addEventListener("click", () => orden_en(ventana, "clic " + c.nombre));
        break;
      case "superficie":
        e = document.createElement("canvas");
        e.className = "control superficie";
        e.style.background = Color(c.color);
        break;
      case "figura":
        e = document.createElement("div");
        e.className = "control figura";
        e.style.background = Color(c.color);
        e.style.border = "1px solid " + Color(c.color_borde);
        if (c.forma !== "rectangulo") e.style.borderRadius = "50%";
        break;
      case "linea": {
        const svg = document.createElementNS("http://www.w3.org/2000/svg", "svg");
        svg.setAttribute("class", "linea");
        svg.setAttribute("width", "1");
        svg.setAttribute("height", "1");
        const l = document.createElementNS("http://www.w3.org/2000/svg", "line");
        l.setAttribute("x1", c.x / Twips_por_pixel);
        l.setAttribute("y1", c.y / Twips_por_pixel);
        l.setAttribute("x2", c.ancho / Twips_por_pixel);
        l.setAttribute("y2", c.alto / Twips_por_pixel);
        l.setAttribute("stroke", Color(c.color_borde));
        svg.append(l);
        dentro.append(svg);
        return svg;
      }
      default:
        return null;  // temporizadores: no se ven
    }
    e.dataset.control = c.nombre;
    e.style.left = Px(c.x);
    e.style.top = Px(c.y);
    e.style.width = Px(c.ancho);
    e.style.height = Px(c.alto);
    if (c.ayuda) e.title = c.ayuda;
    dentro.append(e);
    return e;
  });
  elementos.set(ventana.guion, { raiz, controles });
  return raiz;
}

// Cada ventana a escala para caber a lo ancho (como el escritorio con zoom).
function escalar() {
  for (const [guion, { raiz }] of elementos) {
    const v = ventanas.find((x) => x.guion === guion);
    const ancho = v.ancho_area / Twips_por_pixel + 2;
    const escala = Math.min(1.6, (escritorio.clientWidth - 16) / ancho);
    raiz.style.transform = `scale(${escala})`;
    raiz.style.marginBottom = `${(escala - 1) * (v.alto_area / Twips_por_pixel + 24)}px`;
    raiz.style.marginRight = `${(escala - 1) * ancho}px`;
  }
}

function mostrar(nueva, tramas) {
  vista = nueva;
  for (const v of ventanas) {
    const cargada = vista.ventanas[v.guion];
    let e = elementos.get(v.guion);
    if (!cargada) {
      if (e) { e.raiz.remove(); elementos.delete(v.guion); }
      continue;
    }
    if (!e) {
      escritorio.append(construir(v));
      e = elementos.get(v.guion);
      escalar();
      Ajustar_titulos(e.raiz.querySelector(".cliente"), pedir);  // ajuste_titulos.js
    }
    e.raiz.classList.toggle("activa", vista.activa === v.guion);
    v.controles.forEach((c, fila) => {
      const el = e.controles[fila];
      const valor = cargada[fila];
      if (!el) return;
      if (c.clase === "campo" || c.clase === "campo_multilinea") {
        // Lo que el usuario está tecleando no se le cambia bajo el cursor.
        if (document.activeElement !== el && el.value !== valor) el.value = valor;
      } else if (c.clase === "opcion") {
        el.radio.checked = valor === 1;
      } else if (c.clase === "figura") {
        el.style.height = Px(valor);
      }
    });
  }
  for (const t of tramas) {
    const lienzo = elementos.get(t.ventana)?.controles[t.fila];
    if (!lienzo) continue;
    if (lienzo.width !== t.ancho || lienzo.height !== t.alto) {
      lienzo.width = t.ancho;
      lienzo.height = t.alto;
    }
    // 0x00BBGGRR es, en memoria, R G B 0: el alfa se pone opaco.
    const bytes = new Uint8ClampedArray(t.pixeles.buffer);
    for (let i = 3; i < bytes.length; i += 4) bytes[i] = 255;
    lienzo.getContext("2d").putImageData(new ImageData(bytes, t.ancho, t.alto), 0, 0);
  }
  if (vista.indicadores) mostrar_indicadores(vista.indicadores);
  estado_pagina.textContent = `t = ${(vista.tiempo / 1000).toFixed(0)} s` +
    (tiempo_real ? "" : " (tiempo de guion)");
  for (const li of lista.children) li.classList.toggle("activa", li.dataset.ventana === vista.activa);
}

// Lo que llega del trabajador se muestra a lo sumo una vez por cuadro, la
// vista más nueva (con las tramas que cambiaron desde la última mostrada).
// Una orden vuelve cuando ya se ve su efecto: si alguien la espera, la vista
// que la incluye se muestra en cuanto llega, sin esperar al cuadro.
let por_pintar = null;            // { vista, tramas: Map "ventana/fila" -> trama }
let cuadro_pedido = 0;
const por_mostrar = new Map();    // id de la orden -> quien la espera
function recibir_vista(nueva, tramas) {
  if (!por_pintar) por_pintar = { vista: nueva, tramas: new Map() };
  por_pintar.vista = nueva;
  for (const t of tramas || []) por_pintar.tramas.set(t.ventana + "/" + t.fila, t);
  for (const id of por_mostrar.keys()) {
    if (id <= nueva.hasta) { pintar(); return; }
  }
  if (!cuadro_pedido) cuadro_pedido = requestAnimationFrame(pintar);
}
function pintar() {
  if (cuadro_pedido) cancelAnimationFrame(cuadro_pedido);
  cuadro_pedido = 0;
  if (!por_pintar) return;
  const { vista: nueva, tramas } = por_pintar;
  por_pintar = null;
  mostrar(nueva, tramas.values());
  for (const [id, listo] of por_mostrar) {
    if (id <= nueva.hasta) { por_mostrar.delete(id); listo(); }
  }
}

trabajador.onmessage = (e) => {
  const m = e.data;
  if (m.tipo === "descripcion") {
    ventanas = m.ventanas;
    lista.replaceChildren(...ventanas.map((v) => {
      const li = document.createElement("li");
      li.textContent = v.titulo_menu;
      li.dataset.ventana = v.guion;
      li.addEventListener("click", () => { lista.hidden = true; orden("ventana " + v.guion); });
      return li;
    }));
    const fin_ejemplos = document.getElementById("fin_ejemplos");
    for (const p of m.ejemplos) {
      const li = document.createElement("li");
      li.className = "ejemplo";
      li.textContent = p.titulo;
      li.addEventListener("click", () => {
        document.getElementById("lista_archivo").hidden = true;
        abrir_practica(p.titulo, { ruta: p.ruta });
      });
      fin_ejemplos.before(li);
    }
    if (tiempo_real) trabajador.postMessage({ tipo: "tiempo_real", activo: true });
  } else if (m.tipo === "vista") {
    recibir_vista(m.vista, m.tramas);
  } else if (m.tipo === "hecho") {
    const listo = pendientes.get(m.id);
    pendientes.delete(m.id);
    if (!listo) return;
    if (m.con_vista && (!vista || vista.hasta < m.id)) {
      por_mostrar.set(m.id, () => listo(m));
      if (por_pintar && por_pintar.vista.hasta >= m.id) pintar();
    } else {
      listo(m);
    }
  }
};
trabajador.onerror = (e) => {
  estado_pagina.textContent = "No se pudo cargar el simulador: " + e.message;
  estado_pagina.className = "error_pagina";
};

// Un archivo para bajar, con el nombre que sugiere el escritorio.
function bajar(datos, nombre, tipo) {
  const enlace = document.createElement("a");
  enlace.href = URL.createObjectURL(datos instanceof Blob ? datos : new Blob([datos], { type: tipo }));
  enlace.download = nombre;
  document.body.append(enlace);
  enlace.click();
  enlace.remove();
  setTimeout(() => URL.revokeObjectURL(enlace.href), 60000);
}

// Archivo > Exportar tendencia (CSV)…: el dialecto, y el CSV que escribe el
// programa (el mismo que "exportar" del guion).
function exportar_tendencia(dialecto) {
  const id = proximo_id++;
  return new Promise((listo) => {
    pendientes.set(id, (r) => {
      if (r.bien) bajar(r.bytes, `tendencia_${vista.activa}.csv`, "text/csv");
      else estado_pagina.textContent = "No se pudo exportar la tendencia: " + r.error;
      listo(r);
    });
    trabajador.postMessage({ tipo: "exportar", id, dialecto });
  });
}

// Un mensaje como los avisos del escritorio: título y texto.
function avisar(titulo, texto) {
  document.getElementById("aviso_titulo").textContent = titulo;
  document.getElementById("aviso_texto").textContent = texto;
  document.getElementById("aviso").showModal();
}

// Pide algo al trabajador y espera su respuesta.
function pedir(mensaje) {
  const id = proximo_id++;
  return new Promise((listo) => {
    pendientes.set(id, listo);
    trabajador.postMessage({ ...mensaje, id });
  });
}

// Archivo > Abrir práctica…: se valida entera; si algo está mal, el motivo y
// nada cambia (los mismos textos que el escritorio).
async function abrir_practica(nombre, mensaje) {
  const r = await pedir({ tipo: "abrir_practica", ...mensaje });
  if (!r.bien) avisar("No se pudo abrir la práctica", `${nombre}\n\n${r.error}\n\nNo se cambió nada.`);
  return r;
}
const archivo_practica = document.getElementById("archivo_practica");
document.getElementById("abrir_practica").addEventListener("click", () => {
  lista_archivo.hidden = true;
  archivo_practica.value = "";
  archivo_practica.click();
});
archivo_practica.addEventListener("change", async () => {
  const archivo = archivo_practica.files[0];
  if (archivo) abrir_practica(archivo.name, { bytes: await archivo.arrayBuffer() });
});
document.getElementById("guardar_practica").addEventListener("click", async () => {
  lista_archivo.hidden = true;
  const r = await pedir({ tipo: "guardar_practica" });
  if (r.bien) bajar(r.bytes, "practica.guion", "text/plain");
  else avisar("No se pudo guardar la práctica", r.error);
});

const boton_archivo = document.getElementById("boton_archivo");
const lista_archivo = document.getElementById("lista_archivo");
const dialogo_csv = document.getElementById("dialogo_csv");
boton_archivo.addEventListener("click", () => { lista_archivo.hidden = !lista_archivo.hidden; });
document.getElementById("exportar_tendencia").addEventListener("click", () => {
  lista_archivo.hidden = true;
  dialogo_csv.returnValue = "";
  dialogo_csv.showModal();
  // El dialecto elegido la última vez queda propuesto.
  const ultimo = dialogo_csv.querySelector(`button[value="${ajustes().dialecto || "coma"}"]`);
  if (ultimo) ultimo.focus();
});
dialogo_csv.addEventListener("close", () => {
  if (dialogo_csv.returnValue === "coma" || dialogo_csv.returnValue === "punto_y_coma") {
    recordar({ dialecto: dialogo_csv.returnValue });
    exportar_tendencia(dialogo_csv.returnValue);
  }
});
// Archivo > Guardar gráfico a escala 1:1 (PNG)…: la trama de la ventana activa,
// píxel por píxel.
document.getElementById("guardar_grafico").addEventListener("click", () => {
  lista_archivo.hidden = true;
  const v = ventanas.find((x) => x.guion === vista.activa);
  const fila = v ? v.controles.findIndex((c) => c.nombre === v.grafico) : -1;
  const lienzo = fila >= 0 ? elementos.get(v.guion).controles[fila] : null;
  if (!lienzo) {
    estado_pagina.textContent = "No se pudo guardar el gráfico: la ventana no tiene un gráfico a la vista";
    return;
  }
  lienzo.toBlob((png) => bajar(png, `grafico_${v.guion}.png`, "image/png"), "image/png");
});

// Ver > Indicadores del lazo: el panel al lado, puesto al día con cada vista.
const panel_indicadores = document.getElementById("panel_indicadores");
const tabla_indicadores = document.getElementById("tabla_indicadores");
const lista_ver = document.getElementById("lista_ver");
function mostrar_indicadores(filas) {
  if (tabla_indicadores.rows.length !== filas.length ||
      [...tabla_indicadores.rows].some((r, i) => r.dataset.indicador !== filas[i].nombre)) {
    tabla_indicadores.replaceChildren(...filas.map((f) => {
      const tr = document.createElement("tr");
      tr.dataset.indicador = f.nombre;
      for (const [clase, texto] of [["descripcion", f.descripcion], ["valor", ""], ["unidad", f.unidad]]) {
        const td = document.createElement("td");
        td.className = clase;
        td.textContent = texto;
        tr.append(td);
      }
      return tr;
    }));
  }
  filas.forEach((f, i) => {
    const td = tabla_indicadores.rows[i].cells[1];
    if (td.textContent !== f.valor) td.textContent = f.valor;
  });
}
document.getElementById("boton_ver").addEventListener("click", () => { lista_ver.hidden = !lista_ver.hidden; });
// Los ajustes que se recuerdan en el navegador (como los del escritorio):
// si el panel de indicadores quedó a la vista y el último dialecto del CSV.
const Ajustes = "simulador.ajustes";
function ajustes() {
  try { return JSON.parse(localStorage.getItem(Ajustes)) || {}; } catch { return {}; }
}
function recordar(cambio) {
  try { localStorage.setItem(Ajustes, JSON.stringify({ ...ajustes(), ...cambio })); } catch { /* sin almacenamiento */ }
}
function mostrar_panel_indicadores(visible) {
  panel_indicadores.hidden = !visible;
  document.getElementById("ver_indicadores").classList.toggle("activa", visible);
  trabajador.postMessage({ tipo: "ver_indicadores", activo: visible });
  escalar();
}
document.getElementById("ver_indicadores").addEventListener("click", () => {
  lista_ver.hidden = true;
  mostrar_panel_indicadores(panel_indicadores.hidden);
  recordar({ indicadores: !panel_indicadores.hidden });
});
if (ajustes().indicadores) mostrar_panel_indicadores(true);

// Ayuda > Guía del simulador (F1): la guía del escritorio, en su propia ventana.
const lista_ayuda = document.getElementById("lista_ayuda");
function abrir_guia() {
  lista_ayuda.hidden = true;
  window.open("guia.html", "guia_del_simulador");
}
document.getElementById("boton_ayuda").addEventListener("click", () => { lista_ayuda.hidden = !lista_ayuda.hidden; });
document.getElementById("ver_guia").addEventListener("click", abrir_guia);
window.addEventListener("keydown", (e) => {
  if (e.key === "F1") {
    e.preventDefault();
    abrir_guia();
  }
});

boton_menu.addEventListener("click", () => {
  lista.hidden = !lista.hidden;
  boton_menu.setAttribute("aria-expanded", String(!lista.hidden));
});
window.addEventListener("resize", escalar);
// Un panel que se abre o se cierra al costado cambia el ancho del escritorio:
// las ventanas vuelven a caber.
new ResizeObserver(() => escalar()).observe(escritorio);

// Para quien prueba la página o la maneja desde la consola: las mismas
// órdenes del guion, y cuándo terminó de mostrarse lo último.
window.simulador = {
  orden,
  listo: () => vista !== null,
  tiempo: () => (vista ? vista.tiempo : -1),
  espera: () => (vista ? vista.espera : null),
  // Despertares del planificador del trabajador hasta la última vista.
  despertares: () => (vista ? vista.despertares : null),
};
