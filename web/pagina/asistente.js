// Ver > Asistente de sintonía, en la página: los mismos pasos, textos y
// botones que el panel del escritorio (app/qt/paneles/asistente.cpp), sobre la
// ventana activa al abrirlo. Lo que el asistente calcula (el avance de la
// prueba escalón, el modelo, las reglas con su robustez, la verificación) lo
// hace su propio trabajador (asistente_trabajador.js, otro módulo) sobre una
// réplica exacta de la corrida viva, puesta al día con la bitácora del
// trabajador de la página antes de cada pedido: la ventana sigue corriendo en
// tiempo real mientras se verifica. Lo que el asistente cambia en la corrida
// viva pasa por el trabajador de la página, como lo haría el usuario: el
// escalón (el modo manual y la salida), lo aplicado (las líneas "escribir" de
// Kc, TI y TD, por el mismo camino que lo que se teclea) y "Probar esta
// sintonía", que archiva sus corridas en el archivo de la viva, donde las lee
// "Análisis de corridas".
"use strict";

const asistente = (() => {
  const $ = (id) => document.getElementById(id);
  const panel = $("panel_asistente");
  const tabla = $("asis_candidatas").tBodies[0];
  const Columnas = 12;

  let trabajador_asistente = null;
  let proximo = 1;
  const respuestas = new Map();
  let ventana = null;          // la de la descripción, la activa al abrir el panel
  let indice_ventana = -1;
  let modelo = null;           // lo último que dio identificar (con modelo)
  let curva = null;            // la curva del paso 3: t, medición, op, modelo…
  let candidatos = [];
  let fila_elegida = -1;
  let verificacion = null;
  let verificando = false;
  let verificacion_en_curso = null;  // el número del pedido que la lanzó
  let total_verificacion = 0;
  let vigia = null;            // mira la prueba escalón y la comparación
  let guardados = null;
  const mediciones = { sincronizar: [] };  // ms de cada puesta al día de la réplica

  function iniciar() {
    trabajador_asistente = new Worker("asistente_trabajador.js");
    // Un canal propio entre los dos trabajadores: la réplica pide la bitácora
    // directamente, sin pasar por la página.
    const canal = new MessageChannel();
    trabajador.postMessage({ tipo: "puerto_asistente", puerto: canal.port1 }, [canal.port1]);
    trabajador_asistente.postMessage({ tipo: "puerto", puerto: canal.port2 }, [canal.port2]);
    trabajador_asistente.onmessage = (e) => {
      const m = e.data;
      if (m.tipo === "hecho") {
        if (m.sincronia) mediciones.sincronizar.push(m.sincronia.ms);
        const listo = respuestas.get(m.id);
        respuestas.delete(m.id);
        if (listo) listo(m.resultado);
      } else if (m.tipo === "avance") {
        if (m.id !== verificacion_en_curso) return;
        $("asis_avance").value = m.hechas;
        $("asis_avance_texto").textContent = `${m.hechas} de ${m.total} candidatas`;
      } else if (m.tipo === "verificacion") {
        // La de un modelo o una λ que ya no están, descartada: no se muestra.
        if (m.id !== verificacion_en_curso) return;
        verificacion_en_curso = null;
        verificando = false;
        $("asis_cancelar").disabled = true;
        $("asis_verificar").disabled = !(modelo && candidatos.length);
        if (m.resultado.filas) {
          verificacion = m.resultado;
          mostrar_verificacion();
        }
      }
    };
  }

  function al_asistente(mensaje) {
    const id = proximo++;
    if (mensaje.tipo === "verificar") verificacion_en_curso = id;
    return new Promise((listo) => {
      respuestas.set(id, listo);
      trabajador_asistente.postMessage({ ...mensaje, id });
    });
  }
  const llamar = (funcion, ...argumentos) => al_asistente({ tipo: "llamar", funcion, argumentos });

  // Los números de los campos como los de las cajas del escritorio: coma o
  // punto decimal, dentro de su rango y con sus decimales.
  function leer(id, minimo, maximo, decimales) {
    let x = parseFloat($(id).value.replace(",", "."));
    if (!Number.isFinite(x)) x = minimo > 0 ? minimo : 0;
    x = Math.min(maximo, Math.max(minimo, x));
    const f = 10 ** decimales;
    return Math.round(x * f) / f;
  }
  function poner(id, x, decimales) { $(id).value = x.toFixed(decimales).replace(".", ","); }
  const esc = (t) => t.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;");

  function lazo() { return $("asis_lazo").selectedIndex; }

  function lazo_elegido() {
    descartar_verificacion();
    detener_vigia_si_nada();
    modelo = null;
    verificacion = null;
    candidatos = [];
    fila_elegida = -1;
    tabla.replaceChildren();
    $("asis_modelo").textContent = "";
    $("asis_advertencia").textContent = "";
    $("asis_conclusion").textContent = "";
    curva = null;
    dibujar_curva();
    dibujar_respuestas(null);
    for (const b of ["asis_verificar", "asis_aplicar", "asis_aplicar_fila", "asis_probar"]) $(b).disabled = true;
    $("asis_progreso").value = 0;
    $("asis_estado_escalon").textContent = "";
    prueba_en_curso = false;
  }

  // ----- 2. La prueba escalón -----
  let prueba_en_curso = false;
  async function dar_escalon() {
    const r = await pedir({ tipo: "escalon", ventana: indice_ventana, lazo: lazo(),
                            tamano: leer("asis_tamano", -50, 50, 1), tope: leer("asis_tope", 10, 100000, 0) });
    if (!r.bien) {
      $("asis_estado_escalon").textContent = "No se puede: " + r.error;
      return;
    }
    $("asis_marcado").checked = false;
    prueba_en_curso = true;
    const a = await llamar("escalon");
    $("asis_estado_escalon").textContent = `Escalón dado en t = ${a.instante} s. Deje correr la ventana (RUN).`;
    mostrar_avance(a);
    mirar();
  }

  function mostrar_avance(a) {
    if (!a.en_curso) { prueba_en_curso = false; return; }
    $("asis_progreso").value = Math.round(1000 * a.fraccion);
    $("asis_estado_escalon").textContent = a.texto;
    if (a.terminada) {
      poner("asis_desde", a.desde, 0);
      poner("asis_hasta", a.hasta, 0);
      $("asis_progreso").value = 1000;
      prueba_en_curso = false;
    }
  }

  // Como poner_al_dia del escritorio: mientras haya una prueba en curso o
  // indicadores guardados, y el panel esté a la vista.
  let mirando = false;
  function mirar() {
    if (vigia === null) vigia = setInterval(async () => {
      if (mirando || panel.hidden) return;
      mirando = true;
      try {
        if (prueba_en_curso) mostrar_avance(await llamar("escalon"));
        if (guardados) mostrar_comparacion(await llamar("indicadores", indice_ventana));
      } finally {
        mirando = false;
      }
      detener_vigia_si_nada();
    }, 250);
  }
  function detener_vigia_si_nada() {
    if (vigia !== null && !prueba_en_curso && !guardados) {
      clearInterval(vigia);
      vigia = null;
    }
  }

  // ----- 3. El modelo -----
  async function identificar() {
    const r = await llamar("identificar", indice_ventana, lazo(), leer("asis_desde", 0, 1e7, 0),
                           leer("asis_hasta", 0, 1e7, 0), $("asis_marcado").checked ? 1 : 0,
                           leer("asis_marca_instante", 0, 1e7, 0), leer("asis_marca_tamano", -100, 100, 2));
    descartar_verificacion();
    verificacion = null;
    candidatos = [];
    $("asis_aplicar").disabled = true;
    $("asis_conclusion").textContent = "";
    if (r.error) {
      $("asis_modelo").textContent = r.error;
      return;
    }
    if (!r.modelo) {
      modelo = null;
      $("asis_modelo").innerHTML = "<b>No hay modelo:</b> " + esc(r.mensaje);
      $("asis_advertencia").textContent = "";
      // Sin modelo, la medición del tramo igual, para marcar en ella el escalón.
      curva = r.curva.t ? { ...r.curva, modelo: [], escalon: NaN, fin_tiempo_muerto: NaN } : null;
      dibujar_curva();
      tabla.replaceChildren();
      $("asis_verificar").disabled = true;
      return;
    }
    poner("asis_K", r.K, 4);
    poner("asis_tau", r.tau, 3);
    poner("asis_theta", r.theta, 3);
    $("asis_usar_modelo").disabled = false;
    mostrar_modelo(r);
  }

  function mostrar_modelo(r) {
    modelo = r;
    const pm = (d) => (r.dK !== undefined ? " ± " + d : "");
    let t = "";
    if (r.a_mano)
      t += `<b>Modelo editado a mano</b> (el ajuste daba K = ${r.ajuste_K}, τ = ${r.ajuste_tau} s, θ = ${r.ajuste_theta} s).<br>`;
    t += `<b>K = ${r.texto_K}${pm(r.dK)} %/%</b>: cuánto cambia la medición (en % de su rango) por cada % de salida, con su signo`;
    if (r.K < 0) t += " (negativo: la medición baja cuando la salida sube)";
    t += `.<br><b>τ = ${r.texto_tau}${pm(r.dtau)} s</b>: la constante de tiempo, lo que tarda en hacer el 63 % del cambio una vez que empezó.`;
    t += `<br><b>θ = ${r.texto_theta}${pm(r.dtheta)} s</b>: el tiempo muerto, lo que tarda en empezar a responder. Cuanto mayor θ/τ, más difícil el lazo.`;
    if (r.dK !== undefined)
      t += "<br>El ± es una desviación estándar, de la covarianza del ajuste: con otro sorteo del ruido el ajuste daría otro valor en ese entorno.";
    t += `<br><b>r² = ${r.r2}</b>: la fracción de la variación de los datos que explica la curva (1 es todo); el ruido de la medición es ${r.ruido} % del rango.`;
    t += `<br>Datos de ${esc(r.origen)}, escalón de ${r.tamano_escalon} % en t = ${r.instante_escalon} s.`;
    $("asis_modelo").innerHTML = t;
    $("asis_advertencia").textContent = r.advertencia;
    curva = r.curva;
    dibujar_curva();
    mostrar_candidatos(r.candidatos);
  }

  // El área de la curva dentro del lienzo, como marco() del escritorio.
  function marco_curva(lienzo, ctx) {
    const renglon = 14;
    const izquierda = ctx.measureText("−100.0 %").width + 6;
    return { x: izquierda, y: renglon / 2 + 2, w: lienzo.width - izquierda - 8, h: lienzo.height - (renglon / 2 + 2) - (3 * renglon + 10) };
  }

  function dibujar_curva() {
    const lienzo = $("asis_curva");
    const ctx = lienzo.getContext("2d");
    ctx.font = "11px 'DejaVu Sans', sans-serif";
    ctx.fillStyle = "#fff";
    ctx.fillRect(0, 0, lienzo.width, lienzo.height);
    const m = marco_curva(lienzo, ctx);
    ctx.strokeStyle = "#000";
    ctx.lineWidth = 1;
    ctx.setLineDash([]);
    ctx.strokeRect(m.x, m.y, m.w, m.h);
    ctx.fillStyle = "#000";
    ctx.textAlign = "center";
    const con_modelo = curva && curva.modelo && curva.modelo.length;
    // La leyenda también sin datos: dice qué hacer con el gráfico.
    ctx.fillText(con_modelo ? "gris: medición · rojo: modelo · clic: marcar el escalón"
                            : "gris: medición · clic: marcar el escalón", lienzo.width / 2, m.y + m.h + 32);
    if (!curva || !curva.t || curva.t.length < 2) return;
    const t = curva.t, y = curva.medicion;
    let y0 = Math.min(...y), y1 = Math.max(...y);
    if (con_modelo) for (const v of curva.modelo) { y0 = Math.min(y0, v); y1 = Math.max(y1, v); }
    if (!(y1 > y0)) y1 = y0 + 1;
    const margen = 0.05 * (y1 - y0);
    y0 -= margen;
    y1 += margen;
    const t0 = t[0], t1 = t[t.length - 1];
    const X = (s) => m.x + (s - t0) / (t1 - t0) * m.w;
    const Y = (v) => m.y + m.h - (v - y0) / (y1 - y0) * m.h;
    const vertical = (s, color, guiones) => {
      if (!Number.isFinite(s)) return;
      ctx.strokeStyle = color;
      ctx.setLineDash(guiones);
      ctx.beginPath();
      ctx.moveTo(X(s), m.y);
      ctx.lineTo(X(s), m.y + m.h);
      ctx.stroke();
    };
    vertical(curva.escalon, "rgb(120,120,120)", [4, 2]);
    vertical(curva.fin_tiempo_muerto, "rgb(200,120,0)", [1, 2]);
    ctx.setLineDash([]);
    const trazar = (v, color, ancho) => {
      ctx.strokeStyle = color;
      ctx.lineWidth = ancho;
      ctx.beginPath();
      ctx.moveTo(X(t[0]), Y(v[0]));
      for (let i = 1; i < v.length && i < t.length; ++i) ctx.lineTo(X(t[i]), Y(v[i]));
      ctx.stroke();
    };
    trazar(y, "rgb(140,140,140)", 1);
    if (con_modelo && curva.modelo.length === t.length) trazar(curva.modelo, "rgb(200,0,0)", 2);
    ctx.lineWidth = 1;
    ctx.fillStyle = "#000";
    ctx.textAlign = "right";
    ctx.fillText(y1.toFixed(1) + " %", m.x - 4, m.y + 4);
    ctx.fillText(y0.toFixed(1) + " %", m.x - 4, m.y + m.h + 4);
    ctx.fillText(t1.toFixed(0) + " s", m.x + m.w, m.y + m.h + 14);
    ctx.textAlign = "left";
    ctx.fillText(t0.toFixed(0) + " s", m.x, m.y + m.h + 14);
  }

  // Un clic en la curva marca el escalón: el mayor salto de la salida a unos
  // ocho píxeles del clic, como el escritorio (lo busca el trabajador).
  async function marcar_en(evento) {
    if (!curva || !curva.t || curva.t.length < 2) return;
    const lienzo = $("asis_curva");
    const ctx = lienzo.getContext("2d");
    ctx.font = "11px 'DejaVu Sans', sans-serif";
    const m = marco_curva(lienzo, ctx);
    const caja = lienzo.getBoundingClientRect();
    const px = (evento.clientX - caja.left) * lienzo.width / caja.width;
    const py = (evento.clientY - caja.top) * lienzo.height / caja.height;
    if (px < m.x || px > m.x + m.w || py < m.y || py > m.y + m.h) return;
    const t = curva.t;
    // Los segundos de un píxel del lienzo en pantalla, como segundos_por_pixel().
    const por_pixel = (t[t.length - 1] - t[0]) / (m.w * caja.width / lienzo.width);
    const r = await llamar("marcar", t[0] + (px - m.x) / m.w * (t[t.length - 1] - t[0]), por_pixel);
    if (r.instante === undefined) return;
    poner("asis_marca_instante", r.instante, 0);
    if (r.tamano !== undefined) poner("asis_marca_tamano", r.tamano, 2);
    $("asis_marcado").checked = true;
    $("asis_estado_escalon").textContent = r.texto;
  }

  // ----- 4. Las reglas -----
  function mostrar_candidatos(lista) {
    candidatos = lista;
    fila_elegida = -1;
    tabla.replaceChildren(...lista.map((c, i) => {
      const tr = document.createElement("tr");
      const celdas = [c.titulo, c.kc, c.ti, c.td, "", "", "", "", "", c.mg.texto, c.mf.texto, c.ms.texto];
      for (let k = 0; k < Columnas; ++k) {
        const td = document.createElement("td");
        td.textContent = celdas[k];
        tr.append(td);
      }
      if (c.mg.ayuda) tr.cells[9].title = c.mg.ayuda;
      if (c.ms.ayuda) tr.cells[11].title = c.ms.ayuda;
      if (c.ms.rojo) tr.cells[11].classList.add("rojo");
      tr.addEventListener("click", () => elegir_fila(i));
      return tr;
    }));
    $("asis_verificar").disabled = verificando;
    $("asis_aplicar_fila").disabled = false;
    $("asis_probar").disabled = false;
  }

  function elegir_fila(i) {
    fila_elegida = i;
    [...tabla.rows].forEach((tr, k) => tr.classList.toggle("elegida", k === i));
  }

  async function usar_modelo() {
    if (!modelo) return;
    descartar_verificacion();
    verificacion = null;
    $("asis_conclusion").textContent = "";
    $("asis_aplicar").disabled = true;
    mostrar_modelo(await llamar("usar_modelo", leer("asis_K", -1e4, 1e4, 4), leer("asis_tau", 0.001, 1e7, 3),
                                leer("asis_theta", 0, 1e7, 3)));
  }

  async function cambiar_lambda() {
    const lambda = $("asis_lambda").value.trim() === "" ? 0 : leer("asis_lambda", 0, 1e6, 2);
    if (!modelo) { await llamar("lambda", lambda); return; }
    descartar_verificacion();
    verificacion = null;
    $("asis_conclusion").textContent = "";
    $("asis_aplicar").disabled = true;
    mostrar_modelo(await llamar("lambda", lambda));
  }

  // ----- 5. La verificación -----
  async function verificar() {
    if (!modelo || !candidatos.length || verificando) return;
    // En curso desde el clic: "Cancelar" ya vale mientras la réplica se pone al día.
    verificando = true;
    verificacion = null;
    $("asis_aplicar").disabled = true;
    $("asis_verificar").disabled = true;
    $("asis_cancelar").disabled = false;
    $("asis_conclusion").textContent = "Verificando en copias de la ventana; ella sigue corriendo…";
    const pedido = al_asistente({ tipo: "verificar", consigna: leer("asis_consigna", 0.1, 50, 1),
                                  carga: leer("asis_carga", -50, 50, 1) });
    const id = verificacion_en_curso;
    const r = await pedido;
    if (id !== verificacion_en_curso) return;
    if (r.error) {
      verificacion_en_curso = null;
      verificando = false;
      $("asis_cancelar").disabled = true;
      $("asis_verificar").disabled = false;
      $("asis_conclusion").textContent = "No se puede verificar: " + r.error;
      return;
    }
    total_verificacion = r.total;
    $("asis_avance").max = r.total;
    if (!(Number($("asis_avance").value) > 0)) {
      $("asis_avance").value = 0;
      $("asis_avance_texto").textContent = `0 de ${r.total} candidatas`;
    }
  }

  function cancelar_verificacion() {
    if (!verificando) return;
    trabajador_asistente.postMessage({ tipo: "cancelar" });
    $("asis_cancelar").disabled = true;
    $("asis_conclusion").textContent = "Cancelando…";
  }

  // Lo que estaba corriendo deja de importar (otro modelo, otra λ, otro lazo):
  // se cancela y lo que dé no se muestra.
  function descartar_verificacion() {
    if (!verificando) return;
    trabajador_asistente.postMessage({ tipo: "cancelar" });
    verificando = false;
    verificacion_en_curso = null;
    $("asis_cancelar").disabled = true;
    $("asis_avance").value = 0;
    $("asis_avance_texto").textContent = "Sin verificar";
  }

  function mostrar_verificacion() {
    const ver = verificacion;
    if (!ver.cancelada) $("asis_avance").value = $("asis_avance").max;
    dibujar_respuestas(ver);
    ver.filas.forEach((r, i) => {
      const tr = tabla.rows[i];
      if (!tr) return;
      if (!r.corrio) {
        tr.cells[4].textContent = "no corrió";
        return;
      }
      tr.cells[4].textContent = r.iae;
      tr.cells[5].textContent = r.sobreimpulso;
      tr.cells[6].textContent = r.asentamiento;
      tr.cells[7].textContent = r.recorrido;
      tr.cells[8].textContent = r.estable ? "sí" : "no";
      tr.cells[8].title = r.estable ? "" : r.inestable;
      tr.classList.toggle("destacada", i === ver.elegido || i === ver.actual);
    });
    $("asis_conclusion").innerHTML = "<b>" + esc(ver.conclusion) + ".</b>" +
      (ver.protocolo ? "<br>" + esc(ver.protocolo) + "." : "");
    $("asis_aplicar").disabled = ver.elegido < 0;
  }

  function dibujar_respuestas(ver) {
    const lienzo = $("asis_respuestas");
    const ctx = lienzo.getContext("2d");
    ctx.font = "11px 'DejaVu Sans', sans-serif";
    ctx.fillStyle = "#fff";
    ctx.fillRect(0, 0, lienzo.width, lienzo.height);
    const lista = ver ? ver.respuestas : [];
    const renglon = 14;
    let ancho_leyenda = 0;
    for (const r of lista) ancho_leyenda = Math.max(ancho_leyenda, ctx.measureText(r.nombre).width + 22);
    ancho_leyenda = Math.min(ancho_leyenda, lienzo.width / 2);
    const m = { x: 4, y: 4, w: lienzo.width - ancho_leyenda - 12, h: lienzo.height - 8 };
    ctx.strokeStyle = "rgb(120,120,120)";
    ctx.lineWidth = 1;
    ctx.setLineDash([]);
    ctx.strokeRect(m.x, m.y, m.w, m.h);
    if (!lista.length) return;
    let t0 = Infinity, t1 = -Infinity, y0 = Infinity, y1 = -Infinity;
    for (const r of lista)
      r.t.forEach((t, k) => {
        if (!Number.isFinite(t) || !Number.isFinite(r.pv[k])) return;
        t0 = Math.min(t0, t); t1 = Math.max(t1, t); y0 = Math.min(y0, r.pv[k]); y1 = Math.max(y1, r.pv[k]);
      });
    if (!(t1 > t0)) return;
    if (!(y1 > y0)) y1 = y0 + 1;
    const P = (t, y) => [m.x + (t - t0) / (t1 - t0) * m.w, m.y + m.h - (y - y0) / (y1 - y0) * m.h];
    const trazar = (t, y, color, ancho, guiones) => {
      ctx.strokeStyle = color;
      ctx.lineWidth = ancho;
      ctx.setLineDash(guiones);
      ctx.beginPath();
      let dentro = false;
      for (let k = 0; k < t.length && k < y.length; ++k) {
        if (!Number.isFinite(y[k])) { dentro = false; continue; }
        const [px, py] = P(t[k], Math.min(y1, Math.max(y0, y[k])));
        if (dentro) ctx.lineTo(px, py); else ctx.moveTo(px, py);
        dentro = true;
      }
      ctx.stroke();
    };
    // Los mismos colores que el escritorio: tonos separados por la razón áurea.
    const Color = (i) => {
      const h = (0.61803398875 * i) % 1, s = 0.85, v = 0.8;
      const f = (n) => { const k = (n + h * 6) % 6; return v - v * s * Math.max(0, Math.min(k, 4 - k, 1)); };
      return `rgb(${Math.round(255 * f(5))},${Math.round(255 * f(3))},${Math.round(255 * f(1))})`;
    };
    if (ver.sp.length) trazar(lista[0].t, ver.sp, "rgb(150,150,150)", 1, [4, 2]);
    lista.forEach((r, i) => trazar(r.t, r.pv, Color(i), 1.3, []));
    ctx.setLineDash([]);
    lista.forEach((r, i) => {
      const y = 6 + i * renglon;
      if (y + renglon > lienzo.height) return;
      const x = m.x + m.w + 8;
      ctx.strokeStyle = Color(i);
      ctx.lineWidth = 2;
      ctx.beginPath();
      ctx.moveTo(x, y + renglon / 2);
      ctx.lineTo(x + 14, y + renglon / 2);
      ctx.stroke();
      ctx.fillStyle = "#000";
      ctx.textAlign = "left";
      let nombre = r.nombre;
      while (nombre.length > 1 && ctx.measureText(nombre).width > ancho_leyenda - 20) nombre = nombre.slice(0, -2) + "…";
      ctx.fillText(nombre, x + 18, y + renglon - 3);
    });
  }

  async function probar() {
    if (fila_elegida < 0 || !modelo) return;
    const entrada = await llamar("probar", fila_elegida, leer("asis_consigna", 0.1, 50, 1), leer("asis_carga", -50, 50, 1));
    if (!entrada) return;
    const r = await pedir({ tipo: "probar", entrada });
    const c = candidatos[fila_elegida];
    $("asis_probada").textContent = r.bien
      ? `${c.titulo}: cada escenario archivado como corrida, de la ${r.numeros[0]} a la ${r.numeros[r.numeros.length - 1]}; ábralas en Ver → Análisis de corridas y superpóngalas.`
      : "No se pudo probar: " + r.error;
  }

  // ----- 6. Aplicar y comparar -----
  async function aplicar(fila) {
    const r = await llamar("aplicar", fila);
    if (!r.lineas) return;
    for (const linea of r.lineas.split("\n")) if (linea) await orden_en(ventana, linea);
    $("asis_aplicado").textContent = `Tecleado: Kc = ${r.kc}, TI = ${r.ti} min, TD = ${r.td} min (${r.titulo}).`;
  }

  async function guardar_para_comparar() {
    guardados = await llamar("indicadores", indice_ventana);
    mostrar_comparacion(guardados);
    mirar();
  }

  function mostrar_comparacion(ahora) {
    if (!guardados) return;
    let t = "<table><tr><th></th><th>guardada</th><th>en curso</th></tr>";
    for (let i = 0; i < guardados.length && i < ahora.length; ++i)
      t += `<tr><td>${esc(guardados[i].nombre)}</td><td align=right>${guardados[i].valor}</td><td align=right>${ahora[i].valor}</td></tr>`;
    t += "</table>";
    const caja = $("asis_comparacion");
    if (caja.innerHTML !== t) caja.innerHTML = t;
  }

  async function abrir() {
    lista_ver.hidden = true;
    if (!vista || !vista.activa) return;
    if (!trabajador_asistente) iniciar();
    const activa = ventanas.findIndex((v) => v.guion === vista.activa);
    panel.hidden = false;
    if (activa === indice_ventana) return;
    indice_ventana = activa;
    ventana = ventanas[activa];
    $("asis_titulo").textContent = "Asistente de sintonía · " + ventana.titulo_menu;
    const lazos = await llamar("lazos", indice_ventana);
    $("asis_lazo").replaceChildren(...lazos.map((t) => {
      const o = document.createElement("option");
      o.textContent = t;
      return o;
    }));
    guardados = null;
    $("asis_comparacion").textContent = "";
    $("asis_aplicado").textContent = "";
    $("asis_probada").textContent = "";
    lazo_elegido();
  }

  $("ver_asistente").addEventListener("click", abrir);
  $("cerrar_asistente").addEventListener("click", () => { panel.hidden = true; });
  $("asis_lazo").addEventListener("change", lazo_elegido);
  $("asis_dar_escalon").addEventListener("click", dar_escalon);
  $("asis_identificar").addEventListener("click", identificar);
  $("asis_curva").addEventListener("click", marcar_en);
  $("asis_usar_modelo").addEventListener("click", usar_modelo);
  $("asis_lambda").addEventListener("change", cambiar_lambda);
  $("asis_verificar").addEventListener("click", verificar);
  $("asis_cancelar").addEventListener("click", cancelar_verificacion);
  $("asis_probar").addEventListener("click", probar);
  $("asis_aplicar").addEventListener("click", () => { if (verificacion && verificacion.elegido >= 0) aplicar(-1); });
  $("asis_aplicar_fila").addEventListener("click", () => { if (fila_elegida >= 0) aplicar(fila_elegida); });
  $("asis_guardar").addEventListener("click", guardar_para_comparar);
  dibujar_curva();
  dibujar_respuestas(null);

  // Para quien prueba la página: cuánto tardó cada puesta al día de la réplica.
  return { abrir, mediciones, llamar, verificando: () => verificando };
})();
