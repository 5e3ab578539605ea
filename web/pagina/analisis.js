// Ver > Análisis de corridas, en la página: el archivo de corridas de la
// ventana activa (la lista, con la en curso creciendo), las que se
// superponen, las variables que se trazan, la figura del programa (la de la
// vista del escritorio, dibujada en SVG por el dibujante de figuras) con el
// cursor que sigue al ratón y lo que lee, la tabla lado a lado y las
// exportaciones. Todo lo calcula el trabajador del programa
// (web/pagina/motor_analisis.cpp); aquí solo se muestra y se pide.
"use strict";

const analisis = (() => {
  const panel = document.getElementById("panel_analisis");
  const caja_figura = document.getElementById("analisis_grafico");
  const lectura = document.getElementById("analisis_lectura");
  const tabla = document.getElementById("tabla_corridas");
  const lista_corridas = document.getElementById("lista_corridas");
  const lista_variables = document.getElementById("lista_variables");
  const desde_su_comienzo = document.getElementById("desde_su_comienzo");
  const titulo = document.getElementById("analisis_titulo");
  // Un respiro entre dibujos de tantas veces lo que tardó el último, como en
  // el escritorio: una corrida larga no le quita tiempo a la simulación.
  const Respiro_por_costo = 3, Intervalo_minimo_ms = 16;
  const Letra = 12;  // px: la letra de la pantalla, no la de una figura que crece

  let archivo = null;          // lo último que dijo el programa del archivo
  let clave_lista = "";        // para rehacer las listas solo si cambiaron
  let dibujando = false, otra_vez = false, espera = null;
  let costo_ms = 0, fin_dibujo = 0;
  let lienzo = null;           // { ancho, alto } del último dibujo
  let svg_sin_cursor = null;   // el último dibujo, para cuando el ratón sale
  let base_con_cursor = false; // la figura a la vista es la con cursor entera
  let raton = null, leyendo = false;
  let eligiendo = 0;           // cambios de lo elegido o del encuadre en curso
  const mediciones = { dibujo: [], cursor: [] };  // ms: en el trabajador y hasta verse

  // Un SVG en una imagen de la caja: la figura (debajo) o la capa del cursor
  // (encima, transparente). La imagen vieja queda hasta que la nueva está lista.
  async function mostrar_svg(svg, clase = "figura") {
    const url = URL.createObjectURL(new Blob([svg], { type: "image/svg+xml" }));
    const img = new Image();
    img.alt = clase === "figura" ? "Figura de análisis" : "";
    img.className = clase;
    img.src = url;
    try { await img.decode(); } catch { /* se muestra igual */ }
    const vieja = caja_figura.querySelector("img." + clase);
    if (vieja) { URL.revokeObjectURL(vieja.src); vieja.replaceWith(img); } else caja_figura.append(img);
    caja_figura.querySelector(".sin_figura").textContent = "";
  }
  function quitar_capa_cursor() {
    const capa = caja_figura.querySelector("img.capa_cursor");
    if (capa) { URL.revokeObjectURL(capa.src); capa.remove(); }
  }
  // La figura sin el cursor a la vista.
  async function sin_cursor() {
    quitar_capa_cursor();
    if (base_con_cursor && svg_sin_cursor !== null) {
      base_con_cursor = false;
      await mostrar_svg(svg_sin_cursor);
    }
  }

  // El dibujante escribe el cursor al final, sobre lo demás: si la figura con
  // cursor es la de sin cursor con algo más al final, ese algo (con las
  // letras que usa) es una capa que se pone encima de la figura ya a la
  // vista, y el navegador no vuelve a dibujar las series con cada
  // movimiento. Si no, nada (se muestra la figura con cursor entera).
  function capa_de_cursor(sin, con) {
    const fin = "</svg>\n", defs = "</defs>\n";
    const i = sin.indexOf(defs), j = con.indexOf(defs);
    if (!sin.endsWith(fin) || i < 0 || j < 0) return null;
    const cuerpo_sin = sin.slice(i + defs.length, -fin.length);
    const cuerpo_con = con.slice(j + defs.length);
    if (!cuerpo_con.startsWith(cuerpo_sin)) return null;
    return con.slice(0, j + defs.length) + cuerpo_con.slice(cuerpo_sin.length);
  }

  function sin_figura(texto) {
    for (const vieja of caja_figura.querySelectorAll("img")) { URL.revokeObjectURL(vieja.src); vieja.remove(); }
    caja_figura.querySelector(".sin_figura").textContent = texto;
  }

  function casilla(texto, marcada, al_cambiar, color) {
    const li = document.createElement("li");
    const label = document.createElement("label");
    const c = document.createElement("input");
    c.type = "checkbox";
    c.checked = marcada;
    c.addEventListener("change", al_cambiar);
    label.append(c);
    if (color !== undefined) {
      const m = document.createElement("span");
      m.className = "muestra_color";
      m.style.background = Color(color);
      label.append(m);
    }
    label.append(document.createTextNode(texto));
    li.append(label);
    li.casilla = c;
    return li;
  }

  function armar_listas() {
    const clave = JSON.stringify([archivo.ventana, archivo.corridas.map((c) => [c.numero, c.texto, c.marcada]),
      archivo.variables.map((v) => v.trazada)]);
    // Los tiempos de la en curso cambian con cada tic: se ponen sin rehacer
    // la lista (una casilla que se está pulsando no desaparece).
    if (clave === clave_lista) {
      archivo.corridas.forEach((c, i) => {
        const li = lista_corridas.children[i];
        li.dataset.desde = c.desde;
        li.dataset.hasta = c.hasta;
      });
      return;
    }
    clave_lista = clave;
    titulo.textContent = "Análisis de corridas · " + archivo.titulo;
    lista_corridas.replaceChildren(...archivo.corridas.map((c) => {
      const li = casilla(c.texto, c.marcada === 1, elegir);
      li.dataset.numero = c.numero;
      li.dataset.desde = c.desde;
      li.dataset.hasta = c.hasta;
      li.dataset.como = c.como;
      if (c.numero_en_curso !== undefined) li.dataset.numeroEnCurso = c.numero_en_curso;
      return li;
    }));
    lista_variables.replaceChildren(...archivo.variables.map((v) => {
      const li = casilla(v.texto, v.trazada === 1, elegir, v.color);
      li.dataset.columna = v.columna;
      return li;
    }));
  }

  async function elegir() {
    eligiendo++;
    const corridas = [...lista_corridas.children].filter((li) => li.casilla.checked).map((li) => li.dataset.numero);
    const variables = [...lista_variables.children];
    const todas = variables.every((li) => li.casilla.checked);
    // Ninguna marcada: ninguna columna (una lista vacía sería "todas").
    const columnas = todas ? "" : variables.filter((li) => li.casilla.checked).map((li) => li.dataset.columna).join(",") || "-";
    await pedir({ tipo: "analisis_elegir", corridas: corridas.join(","), columnas,
      desde_el_comienzo: desde_su_comienzo.checked });
    clave_lista = "";
    await dibujar();
    eligiendo--;
  }

  function armar_tabla(t) {
    const cabeza = document.createElement("tr");
    cabeza.append(document.createElement("th"));
    for (const c of t.columnas) {
      const th = document.createElement("th");
      th.scope = "col";
      th.textContent = c;
      cabeza.append(th);
    }
    tabla.replaceChildren(cabeza, ...t.filas.map((f) => {
      const tr = document.createElement("tr");
      const th = document.createElement("th");
      th.scope = "row";
      th.textContent = f.titulo;
      tr.append(th);
      for (const v of f.valores) {
        const td = document.createElement("td");
        td.textContent = v;
        tr.append(td);
      }
      return tr;
    }));
  }

  // Trae el archivo y dibuja la figura y la tabla; si ya hay un dibujo en
  // curso, uno más al terminar.
  async function dibujar() {
    if (dibujando) { otra_vez = true; return; }
    dibujando = true;
    const inicio = performance.now();
    archivo = JSON.parse((await pedir({ tipo: "analisis_archivo" })).json);
    if (archivo.ventana === undefined) {
      sin_figura("No hay una ventana activa.");
      lista_corridas.replaceChildren();
      lista_variables.replaceChildren();
      tabla.replaceChildren();
    } else {
      armar_listas();
      const ancho = Math.max(160, Math.round(caja_figura.clientWidth));
      const alto = Math.max(90, Math.round(caja_figura.clientHeight));
      const r = await pedir({ tipo: "analisis_dibujar", ancho, alto, letra: Letra });
      const d = JSON.parse(r.json);
      armar_tabla(d.tabla);
      lienzo = { ancho, alto, tiempo: d.tiempo };
      if (d.svg !== undefined) {
        svg_sin_cursor = d.svg;
        base_con_cursor = false;
        await mostrar_svg(d.svg);
        if (!raton) quitar_capa_cursor();
      } else {
        svg_sin_cursor = null;
        quitar_capa_cursor();
        sin_figura("No se pudo dibujar la figura: " + d.error);
      }
      mediciones.dibujo.push([r.ms, performance.now() - inicio]);
      if (raton) leer_cursor();
    }
    costo_ms = performance.now() - inicio;
    fin_dibujo = performance.now();
    dibujando = false;
    if (otra_vez) { otra_vez = false; a_su_tiempo(); }
  }

  // Lo nuevo se dibuja tras un respiro proporcional al último dibujo.
  function a_su_tiempo() {
    if (panel.hidden || espera !== null) return;
    const falta = Math.max(Intervalo_minimo_ms, Respiro_por_costo * costo_ms) - (performance.now() - fin_dibujo);
    espera = setTimeout(() => { espera = null; dibujar(); }, Math.max(0, falta));
  }

  // El cursor: la figura con el cursor en el tiempo bajo el ratón, y lo que
  // lee cada serie. Una pregunta a la vez; la última posición gana.
  async function leer_cursor() {
    if (leyendo || !raton || !lienzo || svg_sin_cursor === null) return;
    leyendo = true;
    const inicio = performance.now();
    const { x, y } = raton;
    const r = await pedir({ tipo: "analisis_cursor", x, y });
    const c = JSON.parse(r.json);
    if (!raton) {
      await sin_cursor();  // el ratón salió mientras tanto
    } else if (c.fuera) {
      lectura.textContent = " ";
      await sin_cursor();
    } else {
      lectura.textContent = `t = ${c.tiempo} s\n` + c.lecturas.map((l) =>
        `${l.nombre}${l.corrida ? " · " + l.corrida : ""} = ${l.valor !== undefined ? l.valor + (l.unidad ? " " + l.unidad : "") : "—"}`).join("\n");
      lectura.dataset.tiempo = c.tiempo;
      if (c.svg !== undefined) {
        const capa = capa_de_cursor(svg_sin_cursor, c.svg);
        if (capa !== null) await mostrar_svg(capa, "capa_cursor");
        else { quitar_capa_cursor(); base_con_cursor = true; await mostrar_svg(c.svg); }
      }
      mediciones.cursor.push([r.ms, performance.now() - inicio]);
    }
    leyendo = false;
    if (raton && (raton.x !== x || raton.y !== y)) leer_cursor();
  }

  // El ratón en píxeles lógicos del lienzo del último dibujo.
  function punto(e) {
    const { x, y, ancho, alto } = Caja_de_la_figura(caja_figura);
    return { x: (e.clientX - x) * lienzo.ancho / ancho, y: (e.clientY - y) * lienzo.alto / alto };
  }
  // Acercar, alejar, desplazar y Ver todo: el trabajador cambia el encuadre
  // y, si cambió, la figura se dibuja de nuevo (una pregunta a la vez: la
  // última posición del arrastre gana).
  let arrastrando = false, arrastre = null, moviendo = false;
  async function cambiar_encuadre(mensaje) {
    eligiendo++;
    const r = await pedir(mensaje);
    if (r.json === "1") await dibujar();
    eligiendo--;
  }
  async function arrastrar() {
    if (moviendo || !arrastre) return;
    moviendo = true;
    const { x, y } = arrastre;
    await cambiar_encuadre({ tipo: "analisis_arrastre", fase: 1, x, y });
    moviendo = false;
    if (arrastre && (arrastre.x !== x || arrastre.y !== y)) arrastrar();
  }
  caja_figura.addEventListener("wheel", (e) => {
    if (!lienzo || svg_sin_cursor === null) return;
    e.preventDefault();
    // Un paso de la rueda son 100 píxeles o 3 líneas; hacia adelante acerca.
    const pasos = -e.deltaY / (e.deltaMode === 1 ? 3 : e.deltaMode === 2 ? 1 / 3 : 100);
    const { x, y } = punto(e);
    cambiar_encuadre({ tipo: "analisis_rueda", x, y, pasos, ejes: e.ctrlKey });
  }, { passive: false });
  caja_figura.addEventListener("mousedown", (e) => {
    if (e.button !== 0 || !lienzo || svg_sin_cursor === null) return;
    e.preventDefault();
    arrastrando = true;
    raton = null;
    lectura.textContent = " ";
    caja_figura.classList.add("arrastrando");
    const { x, y } = punto(e);
    pedir({ tipo: "analisis_arrastre", fase: 0, x, y });
  });
  window.addEventListener("mousemove", (e) => {
    if (!arrastrando) return;
    arrastre = punto(e);
    arrastrar();
  });
  window.addEventListener("mouseup", (e) => {
    if (e.button !== 0 || !arrastrando) return;
    arrastrando = false;
    arrastre = null;
    caja_figura.classList.remove("arrastrando");
  });
  document.getElementById("analisis_ver_todo").addEventListener("click",
    () => cambiar_encuadre({ tipo: "analisis_ver_todo" }));

  caja_figura.addEventListener("mousemove", (e) => {
    if (!lienzo || arrastrando) return;
    raton = punto(e);
    leer_cursor();
  });
  caja_figura.addEventListener("mouseleave", () => {
    if (arrastrando) return;
    raton = null;
    lectura.textContent = " ";
    delete lectura.dataset.tiempo;
    if (!leyendo) sin_cursor();
  });

  function abrir() {
    lista_ver.hidden = true;
    panel.hidden = false;
    clave_lista = "";
    dibujar();
    panel.scrollIntoView({ block: "nearest" });
  }
  document.getElementById("ver_analisis").addEventListener("click", abrir);
  document.getElementById("cerrar_analisis").addEventListener("click", () => { panel.hidden = true; });
  window.addEventListener("keydown", (e) => {
    if (e.ctrlKey && e.shiftKey && (e.key === "A" || e.key === "a")) {
      e.preventDefault();
      abrir();
    }
  });
  desde_su_comienzo.addEventListener("change", elegir);
  // Otro tamaño de la caja (la ventana del navegador, una barra de
  // desplazamiento que aparece): la figura se compone de nuevo a su medida.
  new ResizeObserver(() => { if (!panel.hidden && lienzo) a_su_tiempo(); }).observe(caja_figura);

  // Con cada vista del programa (tras un despertar en tiempo real o tras una
  // orden), el panel se pone al día; con las ventanas en pausa no llega
  // ninguna y el panel no hace nada.
  trabajador.addEventListener("message", (e) => {
    if (!panel.hidden && e.data.tipo === "vista") a_su_tiempo();
  });

  // Exportar figura…: el SVG del dibujante, o ese SVG pasado a PNG en el
  // navegador (un lienzo del tamaño de la figura).
  const dialogo_figura = document.getElementById("dialogo_figura");
  document.getElementById("analisis_exportar_figura").addEventListener("click", () => {
    dialogo_figura.returnValue = "";
    dialogo_figura.showModal();
  });
  dialogo_figura.addEventListener("close", () => {
    if (dialogo_figura.returnValue === "svg" || dialogo_figura.returnValue === "png")
      exportar_figura(dialogo_figura.returnValue);
  });
  async function exportar_figura(formato) {
    const r = JSON.parse((await pedir({ tipo: "analisis_svg" })).json);
    const nombre = `analisis_${archivo ? archivo.ventana : "ventana"}.${formato}`;
    if (r.svg === undefined) {
      avisar("No se pudo exportar la figura", r.error || "no hay una ventana activa");
      return;
    }
    if (formato === "svg") bajar(r.svg, nombre, "image/svg+xml");
    else bajar(await Png_de_svg(r.svg, r.ancho, r.alto), nombre, "image/png");
  }

  // Exportar CSV…: las corridas mostradas, en el dialecto elegido (el mismo
  // recordado que el de Exportar tendencia).
  const dialogo_csv_corridas = document.getElementById("dialogo_csv_corridas");
  document.getElementById("analisis_exportar_csv").addEventListener("click", () => {
    dialogo_csv_corridas.returnValue = "";
    dialogo_csv_corridas.showModal();
    const ultimo = dialogo_csv_corridas.querySelector(`button[value="${ajustes().dialecto || "coma"}"]`);
    if (ultimo) ultimo.focus();
  });
  dialogo_csv_corridas.addEventListener("close", async () => {
    const dialecto = dialogo_csv_corridas.returnValue;
    if (dialecto !== "coma" && dialecto !== "punto_y_coma") return;
    recordar({ dialecto });
    const r = await pedir({ tipo: "analisis_csv", dialecto });
    bajar(r.json, `analisis_${archivo ? archivo.ventana : "ventana"}.csv`, "text/csv");
  });

  return { abrir, dibujar, mediciones, encuadre: cambiar_encuadre, tiempo: () => lienzo && lienzo.tiempo, lienzo: () => lienzo, listo: () => !dibujando && espera === null && !leyendo && eligiendo === 0 };
})();

// Un SVG pasado a PNG en el navegador, en un lienzo de ancho × alto.
async function Png_de_svg(svg, ancho, alto) {
  const url = URL.createObjectURL(new Blob([svg], { type: "image/svg+xml" }));
  try {
    const img = new Image();
    img.src = url;
    await img.decode();
    const lienzo = document.createElement("canvas");
    lienzo.width = ancho;
    lienzo.height = alto;
    const ctx = lienzo.getContext("2d");
    ctx.fillStyle = "#fff";
    ctx.fillRect(0, 0, ancho, alto);
    ctx.drawImage(img, 0, 0, ancho, alto);
    return await new Promise((listo) => lienzo.toBlob(listo, "image/png"));
  } finally {
    URL.revokeObjectURL(url);
  }
}

// Dónde está la figura en la pantalla: la caja de la imagen, dentro del
// borde (la imagen la llena, estirada del lienzo a la caja).
function Caja_de_la_figura(caja) {
  const r = caja.getBoundingClientRect();
  return { x: r.left + caja.clientLeft, y: r.top + caja.clientTop,
    ancho: r.width - caja.clientLeft * 2, alto: r.height - caja.clientTop * 2 };
}
