// Lo del trabajador del programa para "Análisis de corridas" y para el mapa
// de sintonía (web/pagina/motor_analisis.cpp): el archivo de corridas de la
// ventana activa, lo elegido, la tabla y la figura en SVG, el cursor, las
// exportaciones y la foto de la ventana para el trabajador del mapa. Cada
// respuesta lleva el JSON del programa tal cual (la página lo lee).
"use strict";

let fa = null;

function preparar_analisis(modulo) {
  fa = {
    archivo: modulo.cwrap("motor_analisis_archivo", "string", []),
    elegir: modulo.cwrap("motor_analisis_elegir", null, ["string", "string", "number"]),
    dibujar: modulo.cwrap("motor_analisis_dibujar", "string", ["number", "number", "number"]),
    cursor: modulo.cwrap("motor_analisis_cursor", "string", ["number", "number"]),
    svg: modulo.cwrap("motor_analisis_svg", "string", []),
    csv: modulo.cwrap("motor_analisis_csv", "string", ["number"]),
    rueda: modulo.cwrap("motor_analisis_rueda", "number", ["number", "number", "number", "number"]),
    arrastre: modulo.cwrap("motor_analisis_arrastre", "number", ["number", "number", "number"]),
    ver_todo: modulo.cwrap("motor_analisis_ver_todo", null, []),
    foto: modulo.cwrap("motor_mapa_foto", "string", []),
  };
}

// true si el mensaje era de estos.
function atender_analisis(mensaje) {
  const responder = (json) => postMessage({ tipo: "hecho", id: mensaje.id, bien: true, json });
  const inicio = performance.now();
  switch (mensaje.tipo) {
    case "analisis_archivo": responder(fa.archivo()); return true;
    case "analisis_elegir":
      fa.elegir(mensaje.corridas, mensaje.columnas, mensaje.desde_el_comienzo ? 1 : 0);
      responder("{}");
      return true;
    case "analisis_dibujar": {
      const json = fa.dibujar(mensaje.ancho, mensaje.alto, mensaje.letra);
      postMessage({ tipo: "hecho", id: mensaje.id, bien: true, json, ms: performance.now() - inicio });
      return true;
    }
    case "analisis_cursor": {
      const json = fa.cursor(mensaje.x, mensaje.y);
      postMessage({ tipo: "hecho", id: mensaje.id, bien: true, json, ms: performance.now() - inicio });
      return true;
    }
    case "analisis_svg": responder(fa.svg()); return true;
    case "analisis_csv": responder(fa.csv(mensaje.dialecto === "punto_y_coma" ? 1 : 0)); return true;
    case "analisis_rueda":
      responder(String(fa.rueda(mensaje.x, mensaje.y, mensaje.pasos, mensaje.ejes ? 1 : 0)));
      return true;
    case "analisis_arrastre": responder(String(fa.arrastre(mensaje.fase, mensaje.x, mensaje.y))); return true;
    case "analisis_ver_todo": fa.ver_todo(); responder("1"); return true;
    case "mapa_foto": responder(fa.foto()); return true;
  }
  return false;
}
