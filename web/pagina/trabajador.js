// El trabajador de la página: carga el programa (simulador_pagina.js y su
// .wasm), hace las órdenes que le manda la página y, en tiempo real, duerme
// lo que pide el planificador del programa. Manda a la página lo que tiene que
// mostrar a lo sumo cada Intervalo_vista ms, y nada mientras las ventanas
// están en pausa: una página quieta no gasta procesador.
"use strict";
importScripts("simulador_pagina.js");

const Intervalo_vista = 40;  // ms
let m = null;
let f = null;
let despertador = null;
let ultima_vista = 0;
let vista_pendiente = null;
let tiempo_real = false;
const versiones_trama = new Map();  // "ventana/fila" -> versión enviada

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
  switch (mensaje.tipo) {
    case "orden": {
      const bien = f.orden(mensaje.linea) === 1;
      const respuesta = { tipo: "hecho", id: mensaje.id, bien, impreso: f.impreso() };
      if (!bien) respuesta.error = f.error();
      // Primero lo que hay que mostrar: quien espera la orden ve ya el resultado.
      enviar_vista();
      postMessage(respuesta);
      programar();
      break;
    }
    case "tiempo_real":
      tiempo_real = mensaje.activo;
      if (tiempo_real) f.arrancar(); else f.detener();
      programar();
      break;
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
  };
  ventanas = JSON.parse(f.descripcion());
  postMessage({ tipo: "descripcion", ventanas });
  enviar_vista();
  for (const mensaje of en_espera.splice(0)) atender(mensaje);
});
