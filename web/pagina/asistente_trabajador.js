// El trabajador del asistente de sintonía: su propia instancia del módulo de
// la página (simulador_pagina.js y su .wasm; sus funciones son las de
// web/pagina/asistente_motor.cpp) con una réplica del programa vivo, que
// antes de cada pedido se pone al día con la bitácora del trabajador de la
// página (lo que le falta, por el puerto que los une). La verificación corre
// de a una candidata por vez y vuelve al bucle de eventos entre una y otra:
// así manda el avance a la página y atiende "Cancelar". La ventana viva sigue
// en su trabajador, a su ritmo, mientras tanto.
"use strict";
importScripts("simulador_pagina.js");

let m = null;
let f = null;
let vivo = null;             // el puerto al trabajador de la página
const por_bitacora = [];     // quienes esperan la bitácora pedida
let verificando = null;      // { id, total, cancelar }

// Pide al trabajador de la página las entradas que faltan y las repite.
function sincronizar() {
  return new Promise((listo) => {
    if (!vivo) { listo(null); return; }
    por_bitacora.push(listo);
    if (por_bitacora.length === 1) {
      const desde = JSON.parse(f.sincronizar("")).repetidas;
      vivo.postMessage({ tipo: "bitacora", desde });
    }
  });
}

function recibir_bitacora(texto) {
  const inicio = performance.now();
  const r = JSON.parse(f.sincronizar(texto));
  r.ms = performance.now() - inicio;
  for (const listo of por_bitacora.splice(0)) listo(r);
}

// Una candidata por vuelta del bucle de eventos.
function seguir_verificando() {
  const v = verificando;
  if (v.cancelar) {
    verificando = null;
    postMessage({ tipo: "verificacion", id: v.id, resultado: JSON.parse(f.verificacion(1)) });
    return;
  }
  const hechas = f.paso();
  // -1: otro pedido (otro modelo, otra λ) la descartó en el módulo.
  if (hechas < 0) {
    verificando = null;
    postMessage({ tipo: "verificacion", id: v.id, resultado: {} });
    return;
  }
  postMessage({ tipo: "avance", id: v.id, hechas, total: v.total });
  if (hechas >= v.total) {
    verificando = null;
    postMessage({ tipo: "verificacion", id: v.id, resultado: JSON.parse(f.verificacion(0)) });
    return;
  }
  setTimeout(seguir_verificando, 0);
}

async function atender(mensaje) {
  switch (mensaje.tipo) {
    case "puerto":
      vivo = mensaje.puerto;
      vivo.onmessage = (e) => { if (e.data.tipo === "bitacora") recibir_bitacora(e.data.texto); };
      break;
    case "llamar": {
      // Una función del asistente, sobre la réplica al día.
      const sincronia = await sincronizar();
      const texto = f[mensaje.funcion](...(mensaje.argumentos || []));
      const resultado = typeof texto === "string" && /^[[{]/.test(texto) ? JSON.parse(texto) : texto;
      postMessage({ tipo: "hecho", id: mensaje.id, resultado, sincronia });
      break;
    }
    case "verificar": {
      if (verificando) {
        postMessage({ tipo: "hecho", id: mensaje.id, resultado: { error: "ya hay una verificación en curso" } });
        break;
      }
      // En curso desde ya: un "Cancelar" que llega mientras la réplica se
      // pone al día la cancela antes de correr ninguna candidata.
      const v = verificando = { id: mensaje.id, total: 0, cancelar: false };
      await sincronizar();
      const r = JSON.parse(f.verificar(mensaje.consigna, mensaje.carga));
      postMessage({ tipo: "hecho", id: mensaje.id, resultado: r });
      if (r.total) {
        v.total = r.total;
        setTimeout(seguir_verificando, 0);
      } else {
        verificando = null;
      }
      break;
    }
    case "cancelar":
      if (verificando) verificando.cancelar = true;
      break;
  }
}

const en_espera = [];
onmessage = (e) => { if (f) atender(e.data); else en_espera.push(e.data); };

Crear_simulador().then((modulo) => {
  m = modulo;
  const c = (nombre, tipos, vuelve = "string") => m.cwrap(nombre, vuelve, tipos);
  f = {
    sincronizar: c("asistente_sincronizar", ["string"]),
    leer: c("asistente_leer", ["string"]),
    escalon: c("asistente_escalon", []),
    identificar: c("asistente_identificar", ["number", "number", "number", "number", "number", "number", "number"]),
    usar_modelo: c("asistente_usar_modelo", ["number", "number", "number"]),
    lambda: c("asistente_lambda", ["number"]),
    verificar: c("asistente_verificar", ["number", "number"]),
    paso: c("asistente_verificar_paso", [], "number"),
    verificacion: c("asistente_verificacion", ["number"]),
    aplicar: c("asistente_aplicar", ["number"]),
    probar: c("asistente_probar", ["number", "number", "number"]),
    marcar: c("asistente_marcar", ["number", "number"]),
    lazos: c("asistente_lazos", ["number"]),
    indicadores: c("asistente_indicadores", ["number"]),
  };
  postMessage({ tipo: "listo" });
  for (const mensaje of en_espera.splice(0)) atender(mensaje);
});
