// El trabajador de la página: carga el programa (simulador_pagina.js y su
// .wasm), hace las órdenes que le manda la página y, en tiempo real, duerme
// lo que pide el planificador del programa. Manda a la página lo que tiene que
// mostrar a lo sumo cada Intervalo_vista ms, y nada mientras las ventanas
// están en pausa: una página quieta no gasta procesador. Tras una orden, la
// vista sale cuando ya no quedan órdenes esperando detrás: las que llegan en
// cola (un guion pegado, varias teclas seguidas) comparten una sola.
"use strict";
importScripts("simulador_pagina.js", "trabajador_analisis.js");

const Intervalo_vista = 40;  // ms
let m = null;
let f = null;
let despertador = null;
let ultima_vista = 0;
let vista_pendiente = null;
let tiempo_real = false;
let ver_indicadores = false;  // la página muestra "Indicadores del lazo"
const versiones_trama = new Map();  // "ventana/fila" -> versión enviada
// El último mensaje de la página atendido: cada vista lo lleva ("hasta") y la
// página sabe qué órdenes ya se ven en ella.
let ultimo_id = 0;
// La vista tras las órdenes va por este canal, a uno mismo: el mensaje queda
// en la cola detrás de los que la página ya mandó (sin la espera mínima de
// un setTimeout) y solo la última orden de una tanda arma la suya.
const canal_vista = new MessageChannel();
let vista_tras_ordenes = false;
canal_vista.port1.onmessage = () => {
  if (!vista_tras_ordenes) return;
  vista_tras_ordenes = false;
  enviar_vista();
};
function vista_al_vaciarse_la_cola() {
  if (vista_tras_ordenes) return;
  vista_tras_ordenes = true;
  canal_vista.port2.postMessage(null);
}

function enviar_vista() {
  const vista = JSON.parse(f.vista());
  const tramas = [];
  const transferir = [];
  ventanas.forEach((v, iv) => {
    const estado = vista.ventanas[v.guion];
    if (!estado) return;
    v.controles.forEach((c, fila) => {
      if (c.clase !== "superficie") return;
      const clave = iv + "/" + fila;
      if (versiones_trama.get(clave) === estado[fila]) return;
      versiones_trama.set(clave, estado[fila]);
      const lugar = m._malloc(8);
      const p = f.trama(iv, fila, lugar, lugar + 4);
      const ancho = m.getValue(lugar, "i32"), alto = m.getValue(lugar + 4, "i32");
      m._free(lugar);
      if (!p) return;
      const pixeles = new Uint32Array(m.HEAPU32.buffer, p, ancho * alto).slice();
      tramas.push({ ventana: v.guion, fila, ancho, alto, pixeles });
      transferir.push(pixeles.buffer);
    });
  });
  ultima_vista = performance.now();
  vista_tras_ordenes = false;  // esta ya incluye lo pendiente
  vista.hasta = ultimo_id;
  if (ver_indicadores) vista.indicadores = JSON.parse(f.indicadores());
  postMessage({ tipo: "vista", vista, tramas }, transferir);
}

// La vista tras un despertar: enseguida si pasó el intervalo, si no al
// cumplirse (una sola pendiente).
function vista_a_su_tiempo() {
  const falta = Intervalo_vista - (performance.now() - ultima_vista);
  if (falta <= 0) {
    enviar_vista();
  } else if (vista_pendiente === null) {
    vista_pendiente = setTimeout(() => { vista_pendiente = null; enviar_vista(); }, falta);
  }
}

function programar() {
  if (despertador !== null) clearTimeout(despertador);
  despertador = null;
  if (!tiempo_real) return;
  const ms = f.espera_ms();
  if (ms >= 0) despertador = setTimeout(despertar, ms);
}

function despertar() {
  despertador = null;
  f.despertar();
  vista_a_su_tiempo();
  programar();
}

let ventanas = [];

function atender(mensaje) {
  if (mensaje.id) ultimo_id = mensaje.id;
  switch (mensaje.tipo) {
    case "orden": {
      const inicio = performance.now();
      const bien = f.orden(mensaje.linea) === 1;
      // ms: lo que tardó el programa en la orden (lo lee bench/web/medir_chromium.py).
      // con_vista: la página la da por hecha cuando muestra una vista con ella.
      const respuesta = { tipo: "hecho", id: mensaje.id, bien, impreso: f.impreso(), ms: performance.now() - inicio, con_vista: true };
      if (!bien) respuesta.error = f.error();
      postMessage(respuesta);
      vista_al_vaciarse_la_cola();
      programar();
      break;
    }
    case "exportar": {
      // La tendencia de la ventana activa, escrita por el programa en su
      // sistema de archivos en memoria y entregada a la página para bajarla.
      const ruta = "/tmp/tendencia.csv";
      const bien = f.orden(`exportar "${ruta}"` + (mensaje.dialecto === "punto_y_coma" ? " punto_y_coma" : "")) === 1;
      const respuesta = { tipo: "hecho", id: mensaje.id, bien, impreso: f.impreso() };
      if (bien) {
        respuesta.bytes = m.FS.readFile(ruta);
        m.FS.unlink(ruta);
      } else {
        respuesta.error = f.error();
      }
      postMessage(respuesta);
      break;
    }
    case "abrir_practica": {
      // El archivo elegido en la página, al sistema de archivos en memoria,
      // y de ahí por el mismo camino que en el escritorio.
      const ruta = mensaje.ruta || "/tmp/practica_abierta.guion";
      if (!mensaje.ruta) m.FS.writeFile(ruta, new Uint8Array(mensaje.bytes));
      const error = f.abrir_practica(ruta);
      if (!mensaje.ruta) m.FS.unlink(ruta);
      enviar_vista();
      postMessage({ tipo: "hecho", id: mensaje.id, bien: error === "", error, con_vista: true });
      programar();
      break;
    }
    case "guardar_practica": {
      const ruta = "/tmp/practica.guion";
      const error = f.guardar_practica(ruta);
      const respuesta = { tipo: "hecho", id: mensaje.id, bien: error === "", error };
      if (error === "") {
        respuesta.bytes = m.FS.readFile(ruta);
        m.FS.unlink(ruta);
      }
      postMessage(respuesta);
      break;
    }
    case "ver_indicadores":
      ver_indicadores = mensaje.activo;
      enviar_vista();
      break;
    case "puerto_asistente":
      // El trabajador del asistente pide por aquí la bitácora (lo que le
      // falta desde la última vez) para poner al día su réplica.
      mensaje.puerto.onmessage = (e) => {
        if (e.data.tipo === "bitacora") mensaje.puerto.postMessage({ tipo: "bitacora", texto: f.bitacora(e.data.desde) });
      };
      break;
    case "escalon": {
      // La prueba escalón guiada del asistente, tecleada en la viva.
      const motivo = f.escalon(mensaje.ventana, mensaje.lazo, mensaje.tamano, mensaje.tope);
      enviar_vista();
      postMessage({ tipo: "hecho", id: mensaje.id, bien: motivo === "", error: motivo, con_vista: true });
      programar();
      break;
    }
    case "probar": {
      // "Probar esta sintonía": las corridas van al archivo de la viva.
      const r = JSON.parse(f.probar(mensaje.entrada));
      postMessage({ tipo: "hecho", id: mensaje.id, bien: !r.error, error: r.error, numeros: r.numeros });
      programar();
      break;
    }
    case "ajustar_titulos": {
      // Las piezas y medidas que juntó la página (ajuste_titulos.js), por la
      // regla del escritorio; vuelven 6 enteros por pieza.
      const n = mensaje.piezas.length / 12;
      const piezas = m._malloc(mensaje.piezas.byteLength);
      const medidas = m._malloc(mensaje.medidas.byteLength);
      const salida = m._malloc(n * 6 * 4);
      m.HEAP32.set(mensaje.piezas, piezas >> 2);
      m.HEAP32.set(mensaje.medidas, medidas >> 2);
      f.ajustar_titulos(piezas, n, medidas, mensaje.letra, salida);
      const ajustes = m.HEAP32.slice(salida >> 2, (salida >> 2) + n * 6);
      for (const p of [piezas, medidas, salida]) m._free(p);
      postMessage({ tipo: "hecho", id: mensaje.id, bien: true, ajustes });
      break;
    }
    case "tiempo_real":
      tiempo_real = mensaje.activo;
      if (tiempo_real) f.arrancar(); else f.detener();
      programar();
      break;
    default:
      atender_analisis(mensaje);
  }
}

const en_espera = [];
onmessage = (e) => { if (f) atender(e.data); else en_espera.push(e.data); };

Crear_simulador().then((modulo) => {
  m = modulo;
  f = {
    descripcion: m.cwrap("motor_descripcion", "string", []),
    orden: m.cwrap("motor_orden", "number", ["string"]),
    error: m.cwrap("motor_error", "string", []),
    impreso: m.cwrap("motor_impreso", "string", []),
    vista: m.cwrap("motor_vista", "string", []),
    trama: m.cwrap("motor_trama", "number", ["number", "number", "number", "number"]),
    arrancar: m.cwrap("motor_arrancar", "number", []),
    despertar: m.cwrap("motor_despertar", "number", []),
    detener: m.cwrap("motor_detener", null, []),
    espera_ms: m.cwrap("motor_espera_ms", "number", []),
    ajustar_titulos: m.cwrap("motor_ajustar_titulos", null, ["number", "number", "number", "number", "number"]),
    abrir_practica: m.cwrap("motor_abrir_practica", "string", ["string"]),
    guardar_practica: m.cwrap("motor_guardar_practica", "string", ["string"]),
    practicas_ejemplo: m.cwrap("motor_practicas_ejemplo", "string", []),
    indicadores: m.cwrap("motor_indicadores", "string", []),
    bitacora: m.cwrap("motor_bitacora", "string", ["number"]),
    escalon: m.cwrap("motor_escalon", "string", ["number", "number", "number", "number"]),
    probar: m.cwrap("motor_probar", "string", ["string"]),
  };
  preparar_analisis(m);
  ventanas = JSON.parse(f.descripcion());
  postMessage({ tipo: "descripcion", ventanas, ejemplos: JSON.parse(f.practicas_ejemplo()) });
  enviar_vista();
  for (const mensaje of en_espera.splice(0)) atender(mensaje);
});
