// Ver > Mapa de sintonía…, en la página: el formulario de la prueba (lazo,
// los dos parámetros con sus rangos, escalones, tiempos, indicador) con lo
// que propone el programa, y el barrido en su propio trabajador
// (mapa_trabajador.js, otro módulo): el trabajador del programa solo da la
// foto de la ventana (sus campos y opciones) al pulsar Correr, y las
// ventanas siguen corriendo en tiempo real mientras tanto. El mapa lo dibuja
// el dibujante de figuras (SVG); el ratón dice la celda y un clic escribe su
// par en los campos de la ventana, como si se tecleara.
"use strict";

const mapa = (() => {
  const $ = (id) => document.getElementById(id);
  const panel = $("panel_mapa");
  const caja_figura = $("mapa_figura");
  const estado = $("mapa_estado");
  const bajo_el_raton = $("mapa_bajo_el_raton");
  const progreso = $("mapa_progreso");
  const boton_correr = $("mapa_correr"), boton_cancelar = $("mapa_cancelar");
  const exportar = [...document.querySelectorAll(".mapa_exportar")];
  const Letra = 12;

  let trabajador_mapa = null;
  let foto = null;       // lo último que dio el trabajador del programa
  let ventana = null;    // la ventana del mapa (la activa al abrirlo)
  let titulo_ventana = "";
  let hecho = null;      // el mapa terminado: { valores, columnas, filas, lienzo, ventana }
  let corriendo = false;
  let inicio_ms = 0;
  let raton = null, preguntando = false;
  let proximo = 1;
  const respuestas = new Map();
  const mediciones = { mapa: [] };  // ms del barrido en el trabajador

  function al_trabajador(mensaje) {
    const id = proximo++;
    return new Promise((listo) => {
      respuestas.set(id, listo);
      trabajador_mapa.postMessage({ ...mensaje, id });
    });
  }

  function avisar_mapa(texto) { estado.textContent = texto; }

  function opciones(select, items) {
    select.replaceChildren(...items.map(([valor, texto]) => {
      const o = document.createElement("option");
      o.value = valor;
      o.textContent = texto;
      return o;
    }));
  }

  function elegir_lazo() {
    const l = foto.lazos.find((x) => x.nombre === $("mapa_lazo").value);
    if (!l) return;
    const campos = l.campos.map((c) => [c.nombre, c.rotulo]);
    opciones($("mapa_campo_x"), campos);
    opciones($("mapa_campo_y"), campos);
    const o = l.omision;
    $("mapa_campo_x").value = o.campo_x;
    $("mapa_campo_y").value = o.campo_y;
    $("mapa_desde_x").value = o.desde_x;
    $("mapa_hasta_x").value = o.hasta_x;
    $("mapa_n_x").value = o.n_x;
    $("mapa_desde_y").value = o.desde_y;
    $("mapa_hasta_y").value = o.hasta_y;
    $("mapa_n_y").value = o.n_y;
    $("mapa_escalon_consigna").value = o.escalon_consigna;
    $("mapa_escalon_carga").value = o.escalon_carga;
    $("mapa_con_carga").disabled = $("mapa_escalon_carga").disabled = o.hay_carga !== 1;
    if (o.hay_carga !== 1) $("mapa_con_carga").checked = false;
    if (o.indicador) $("mapa_indicador").value = o.indicador;
  }

  async function abrir() {
    lista_ver.hidden = true;
    if (!trabajador_mapa) {
      trabajador_mapa = new Worker("mapa_trabajador.js");
      trabajador_mapa.onmessage = recibir;
      trabajador_mapa.onerror = (e) => avisar_mapa("No se pudo cargar el mapa: " + e.message);
    }
    foto = JSON.parse((await pedir({ tipo: "mapa_foto" })).json);
    if (foto.ventana === undefined) {
      avisar("Mapa de sintonía", "No hay una ventana activa.");
      return;
    }
    panel.hidden = false;
    if (ventana !== foto.ventana) {
      ventana = foto.ventana;
      titulo_ventana = foto.titulo;
      $("mapa_titulo").textContent = "Mapa de sintonía · " + foto.titulo;
      opciones($("mapa_lazo"), foto.lazos.map((l) => [l.nombre, l.titulo]));
      opciones($("mapa_indicador"), foto.indicadores.map((i) => [i.nombre, i.descripcion]));
      elegir_lazo();
    }
    panel.scrollIntoView({ block: "nearest" });
  }

  // Un número del formulario: con coma decimal, como al teclear en la
  // ventana; el programa lo lee como los campos.
  const Numero = (id) => $(id).value.trim().replace(",", ".");

  function prueba() {
    return {
      lazo: $("mapa_lazo").value,
      campo_x: $("mapa_campo_x").value, desde_x: Numero("mapa_desde_x"), hasta_x: Numero("mapa_hasta_x"),
      n_x: Number($("mapa_n_x").value) | 0,
      campo_y: $("mapa_campo_y").value, desde_y: Numero("mapa_desde_y"), hasta_y: Numero("mapa_hasta_y"),
      n_y: Number($("mapa_n_y").value) | 0,
      con_consigna: $("mapa_con_consigna").checked, escalon_consigna: Numero("mapa_escalon_consigna"),
      con_carga: $("mapa_con_carga").checked, escalon_carga: Numero("mapa_escalon_carga"),
      previo_s: Number($("mapa_previo").value) | 0,
      duracion_s: Number($("mapa_duracion").value) | 0,
      indicador: $("mapa_indicador").value,
    };
  }

  async function correr() {
    if (corriendo) return false;
    // La ventana viva se lee ahora, en su trabajador; el barrido solo ve la foto.
    const actual = JSON.parse((await pedir({ tipo: "mapa_foto" })).json);
    if (actual.ventana !== ventana) {
      avisar_mapa(`No se puede correr: la ventana del mapa (${titulo_ventana}) no es la activa.`);
      return false;
    }
    corriendo = true;
    boton_correr.disabled = true;
    boton_cancelar.disabled = false;
    inicio_ms = performance.now();
    medida_pedida = medida();
    trabajador_mapa.postMessage({ tipo: "correr", ventana, foto: actual.foto, prueba: prueba(),
      ...medida_pedida, letra: Letra });
    return true;
  }

  // La figura en píxeles de su caja, con la letra de la pantalla.
  let medida_pedida = null;
  function medida() {
    return { ancho: Math.max(160, Math.round(caja_figura.clientWidth)),
      alto: Math.max(90, Math.round(caja_figura.clientHeight)) };
  }
  // Otro tamaño de la caja: el mapa hecho se dibuja de nuevo a su medida.
  new ResizeObserver(() => {
    if (panel.hidden || !hecho || corriendo) return;
    const m = medida();
    if (m.ancho === hecho.lienzo.ancho && m.alto === hecho.lienzo.alto) return;
    medida_pedida = m;
    trabajador_mapa.postMessage({ tipo: "redibujar", ...m, letra: Letra });
  }).observe(caja_figura);

  function terminar_corrida() {
    corriendo = false;
    boton_correr.disabled = false;
    boton_cancelar.disabled = true;
  }

  async function mostrar_svg(svg) {
    const url = URL.createObjectURL(new Blob([svg], { type: "image/svg+xml" }));
    const img = new Image();
    img.alt = "Mapa de sintonía";
    img.src = url;
    try { await img.decode(); } catch { /* se muestra igual */ }
    const vieja = caja_figura.querySelector("img");
    if (vieja) { URL.revokeObjectURL(vieja.src); vieja.replaceWith(img); } else caja_figura.prepend(img);
    caja_figura.querySelector(".sin_figura").textContent = "";
  }

  async function recibir(e) {
    const m = e.data;
    if (m.tipo === "respuesta") {
      const listo = respuestas.get(m.id);
      respuestas.delete(m.id);
      if (listo) listo(JSON.parse(m.json));
    } else if (m.tipo === "error") {
      terminar_corrida();
      avisar_mapa("No se puede correr: " + m.error + ".");
    } else if (m.tipo === "avance") {
      progreso.max = Math.max(1, m.total);
      progreso.value = m.hechas;
      if (m.hechas === 0) avisar_mapa(`Corriendo ${m.total} variantes…`);
    } else if (m.tipo === "cancelado") {
      terminar_corrida();
      progreso.value = 0;
      avisar_mapa("Cancelado: el mapa anterior queda como estaba.");
    } else if (m.tipo === "dibujo") {
      const d = JSON.parse(m.json);
      if (!hecho || d.svg === undefined) return;
      hecho.lienzo = medida_pedida;
      senalar(null);
      await mostrar_svg(d.svg);
    } else if (m.tipo === "listo") {
      terminar_corrida();
      mediciones.mapa.push([m.ms, performance.now() - inicio_ms]);
      progreso.value = progreso.max;
      const d = JSON.parse(m.json);
      hecho = { ...d, ventana, lienzo: medida_pedida };
      for (const b of exportar) b.disabled = false;
      senalar(null);
      if (d.svg !== undefined) await mostrar_svg(d.svg);
      else caja_figura.querySelector(".sin_figura").textContent = "No se pudo dibujar el mapa: " + d.error;
      avisar_mapa(d.mejor !== undefined
        ? `Listo. Mejor celda: ${d.mejor}. Un clic en una celda escribe su par en los campos del controlador.`
        : "Listo. Ninguna celda tiene valor.");
    }
  }

  // La celda bajo el ratón: su recuadro y su texto debajo del mapa.
  function senalar(c) {
    let marca = caja_figura.querySelector(".senalada");
    if (!c || !c.celda) {
      if (marca) marca.remove();
      bajo_el_raton.textContent = " ";
      return;
    }
    if (!marca) {
      marca = document.createElement("div");
      marca.className = "senalada";
      caja_figura.append(marca);
    }
    const k = caja_figura.clientWidth / hecho.lienzo.ancho;
    const q = caja_figura.clientHeight / hecho.lienzo.alto;
    Object.assign(marca.style, { left: c.caja.x * k + "px", top: c.caja.y * q + "px",
      width: c.caja.ancho * k + "px", height: c.caja.alto * q + "px" });
    bajo_el_raton.textContent = c.texto;
  }

  function punto(e) {
    const { x, y, ancho, alto } = Caja_de_la_figura(caja_figura);
    return { x: (e.clientX - x) * hecho.lienzo.ancho / ancho, y: (e.clientY - y) * hecho.lienzo.alto / alto };
  }

  async function preguntar() {
    if (preguntando || !raton || !hecho) return;
    preguntando = true;
    const { x, y } = raton;
    const c = await al_trabajador({ tipo: "celda", x, y });
    preguntando = false;
    if (raton) senalar(c);
    if (raton && (raton.x !== x || raton.y !== y)) preguntar();
  }

  caja_figura.addEventListener("mousemove", (e) => {
    if (!hecho) return;
    raton = punto(e);
    preguntar();
  });
  caja_figura.addEventListener("mouseleave", () => { raton = null; senalar(null); });
  // Un clic escribe el par de la celda en los dos campos de la ventana, como
  // si se tecleara: la corrida sigue desde el próximo tic con la sintonía nueva.
  caja_figura.addEventListener("click", async (e) => {
    if (!hecho) return;
    const { x, y } = punto(e);
    const c = await al_trabajador({ tipo: "celda", x, y });
    if (!c.celda) return;
    const v = ventanas.find((w) => w.guion === hecho.ventana);
    if (!v) return;
    // Escribir en otra ventana la activaría, y activarla empieza otra corrida.
    if (vista && vista.activa !== hecho.ventana) {
      avisar_mapa(`No se escribió: la ventana del mapa (${v.titulo}) no es la activa.`);
      return;
    }
    const p = c.par;
    await orden_en(v, `escribir ${p.campo_x} ${Citar(p.texto_x)}`);
    await orden_en(v, `escribir ${p.campo_y} ${Citar(p.texto_y)}`);
    avisar_mapa(`Escrito en los campos: ${p.rotulo_x} = ${p.texto_x}, ${p.rotulo_y} = ${p.texto_y}.`);
  });

  for (const b of exportar) {
    b.addEventListener("click", async () => {
      const que = b.dataset.que;
      const r = await al_trabajador({ tipo: "exportar", que: que === "png" ? "svg" : que });
      if (r.texto === undefined) {
        avisar("Exportar el mapa", "No se pudo: " + r.error);
        return;
      }
      if (que === "png") bajar(await Png_de_svg(r.texto, 1600, 900), "mapa.png", "image/png");
      else bajar(r.texto, "mapa." + que, que === "svg" ? "image/svg+xml" : que === "csv" ? "text/csv" : "text/plain");
      avisar_mapa("Exportado: mapa." + que);
    });
  }

  $("ver_mapa").addEventListener("click", abrir);
  $("cerrar_mapa").addEventListener("click", () => { panel.hidden = true; });
  // Otro lazo: lo que propone sale de los campos de la ventana en ese momento.
  $("mapa_lazo").addEventListener("change", async () => {
    const actual = JSON.parse((await pedir({ tipo: "mapa_foto" })).json);
    if (actual.ventana === ventana) foto = actual;
    elegir_lazo();
  });
  boton_correr.addEventListener("click", correr);
  boton_cancelar.addEventListener("click", () => { if (corriendo) trabajador_mapa.postMessage({ tipo: "cancelar" }); });

  return { abrir, correr, mediciones, corriendo: () => corriendo, hecho: () => hecho };
})();
