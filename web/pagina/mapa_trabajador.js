// El trabajador del mapa de sintonía: su propia instancia del módulo de la
// página (simulador_pagina.js y su .wasm; sus funciones son las de
// web/pagina/motor_mapa.cpp), sin ventanas vivas. Recibe la foto de
// la ventana (la leyó el trabajador del programa) y la prueba del
// formulario, corre las variantes de a una y entre dos cuenta el avance y
// atiende "Cancelar": las ventanas vivas siguen en su propio trabajador.
"use strict";
importScripts("simulador_pagina.js");

let g = null;
let corrida = null;  // { total, siguiente, cancelar, inicio }
const en_espera = [];
// Volver al bucle de mensajes entre dos variantes sin la espera mínima de
// setTimeout: un mensaje a sí mismo por un canal propio.
const canal = new MessageChannel();
canal.port1.onmessage = () => seguir();

function seguir() {
  if (!corrida) return;
  if (corrida.cancelar) {
    g.cancelar();
    corrida = null;
    postMessage({ tipo: "cancelado" });
    return;
  }
  if (corrida.siguiente < corrida.total) {
    g.correr(corrida.siguiente++);
    postMessage({ tipo: "avance", hechas: corrida.siguiente, total: corrida.total });
    canal.port2.postMessage(0);
    return;
  }
  const ms = performance.now() - corrida.inicio;
  const { ancho, alto, letra } = corrida;
  corrida = null;
  postMessage({ tipo: "listo", json: g.terminar(ancho, alto, letra), ms });
}

function atender(m) {
  switch (m.tipo) {
    case "correr": {
      if (corrida) return;
      g.foto_nueva();
      for (const [nombre, texto] of m.foto.campos) g.foto_campo(nombre, texto);
      for (const nombre of m.foto.opciones) g.foto_opcion(nombre);
      const p = m.prueba;
      const r = JSON.parse(g.preparar(m.ventana, p.lazo, p.campo_x, p.desde_x, p.hasta_x, p.n_x,
        p.campo_y, p.desde_y, p.hasta_y, p.n_y, p.escalon_consigna, p.con_consigna ? 1 : 0, p.escalon_carga, p.con_carga ? 1 : 0,
        p.previo_s, p.duracion_s, p.indicador));
      if (r.error !== undefined) {
        postMessage({ tipo: "error", error: r.error });
        return;
      }
      corrida = { total: r.variantes, siguiente: 0, cancelar: false, inicio: performance.now(),
        ancho: m.ancho, alto: m.alto, letra: m.letra };
      postMessage({ tipo: "avance", hechas: 0, total: r.variantes });
      canal.port2.postMessage(0);
      break;
    }
    case "cancelar":
      if (corrida) corrida.cancelar = true;
      break;
    case "redibujar":
      // El mapa hecho, de nuevo a la medida de su caja.
      if (!corrida) postMessage({ tipo: "dibujo", json: g.terminar(m.ancho, m.alto, m.letra) });
      break;
    case "celda":
      postMessage({ tipo: "respuesta", id: m.id, json: g.celda(m.x, m.y) });
      break;
    case "exportar":
      postMessage({ tipo: "respuesta", id: m.id, json: g.exportar(m.que) });
      break;
  }
}

onmessage = (e) => { if (g) atender(e.data); else en_espera.push(e.data); };

Crear_simulador().then((modulo) => {
  g = {
    foto_nueva: modulo.cwrap("motor_mapa_foto_nueva", null, []),
    foto_campo: modulo.cwrap("motor_mapa_foto_campo", null, ["string", "string"]),
    foto_opcion: modulo.cwrap("motor_mapa_foto_opcion", null, ["string"]),
    preparar: modulo.cwrap("motor_mapa_preparar", "string", ["string", "string", "string", "string", "string",
      "number", "string", "string", "string", "number", "string", "number", "string", "number", "number", "number", "string"]),
    correr: modulo.cwrap("motor_mapa_correr", null, ["number"]),
    cancelar: modulo.cwrap("motor_mapa_cancelar", null, []),
    terminar: modulo.cwrap("motor_mapa_terminar", "string", ["number", "number", "number"]),
    celda: modulo.cwrap("motor_mapa_celda", "string", ["number", "number"]),
    exportar: modulo.cwrap("motor_mapa_exportar", "string", ["string"]),
  };
  postMessage({ tipo: "cargado" });
  for (const m of en_espera.splice(0)) atender(m);
});
