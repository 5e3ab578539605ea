// La bitácora del trabajador de la página y la réplica del asistente, fuera
// del navegador: dos instancias del módulo de la página (simulador_pagina)
// cargadas en node, cada una con su memoria, como los dos trabajadores.
//
// 1. Una sesión en tiempo real (el planificador de pared de verdad, con
//    órdenes, una práctica, la prueba escalón guiada y una parada larga en el
//    medio): la réplica, puesta al día de a tramos, imprime con "estado",
//    "mostrar" y "corridas" exactamente lo que imprime el programa vivo. El
//    veredicto no depende de la velocidad: sea cual sea el reloj de pared,
//    la réplica repite lo que pasó.
// 2. La prueba escalón de docs/asistente_nivel.guion en tiempo de guion: la
//    verificación de a partes en el trabajador del asistente imprime, byte a
//    byte, lo que imprime "simulador --guion" nativo con "sintonizar
//    verificada"; cancelada no propone nada; la corrida viva con todo eso en
//    el medio es la del nativo sin asistente; "Probar esta sintonía" archiva
//    en la viva (y la réplica la sigue); aplicar teclea la verificada en la
//    viva.
//
//   PAGINA=build-web/programa/pagina SIMULADOR=build/simulador \
//     node --no-experimental-fetch tests/web/bitacora.js
"use strict";
const assert = require("assert");
const { execFileSync } = require("child_process");
const fs = require("fs");
const os = require("os");
const path = require("path");

const PAGINA = process.env.PAGINA;
const SIMULADOR = process.env.SIMULADOR;
const RAIZ = path.join(__dirname, "..", "..");

async function Vivo() {
  const m = await require(path.join(PAGINA, "simulador_pagina.js"))();
  return {
    m,
    orden: m.cwrap("motor_orden", "number", ["string"]),
    impreso: m.cwrap("motor_impreso", "string", []),
    error: m.cwrap("motor_error", "string", []),
    descripcion: () => JSON.parse(m.cwrap("motor_descripcion", "string", [])()),
    arrancar: m.cwrap("motor_arrancar", "number", []),
    despertar: m.cwrap("motor_despertar", "number", []),
    detener: m.cwrap("motor_detener", null, []),
    bitacora: m.cwrap("motor_bitacora", "string", ["number"]),
    escalon: m.cwrap("motor_escalon", "string", ["number", "number", "number", "number"]),
    probar: (entrada) => JSON.parse(m.cwrap("motor_probar", "string", ["string"])(entrada)),
    abrir_practica: m.cwrap("motor_abrir_practica", "string", ["string"]),
  };
}

async function Asistente() {
  const m = await require(path.join(PAGINA, "simulador_pagina.js"))();
  const json = (nombre, tipos) => {
    const f = m.cwrap(nombre, "string", tipos);
    return (...a) => JSON.parse(f(...a));
  };
  return {
    sincronizar: json("asistente_sincronizar", ["string"]),
    leer: m.cwrap("asistente_leer", "string", ["string"]),
    escalon: json("asistente_escalon", []),
    identificar: json("asistente_identificar",
      ["number", "number", "number", "number", "number", "number", "number"]),
    verificar: json("asistente_verificar", ["number", "number"]),
    paso: m.cwrap("asistente_verificar_paso", "number", []),
    verificacion: json("asistente_verificacion", ["number"]),
    aplicar: json("asistente_aplicar", ["number"]),
    probar: m.cwrap("asistente_probar", "string", ["number", "number", "number"]),
  };
}

// Pone al día la réplica con lo que le falta de la bitácora.
function Sincronizar(vivo, asistente) {
  const antes = asistente.sincronizar("");
  const r = asistente.sincronizar(vivo.bitacora(antes.repetidas));
  assert.strictEqual(r.error, "", "la réplica no pudo repetir la bitácora: " + r.error);
  return r;
}

function Leer_vivo(vivo, lineas) {
  let texto = "";
  for (const l of lineas) {
    assert.strictEqual(vivo.orden(l), 1, l + ": " + vivo.error());
    texto += vivo.impreso();
  }
  return texto;
}

function Leer_replica(asistente, lineas) {
  return lineas.map((l) => asistente.leer(l)).join("");
}

// Cuántas entradas de cada tipo tiene el texto de una bitácora (el tipo y
// cada campo como " LARGO:BYTES", en bytes de UTF-8).
function Tipos_de_entradas(texto) {
  const b = Buffer.from(texto, "utf8");
  const tipos = {};
  let i = 0;
  while (i < b.length) {
    const tipo = String.fromCharCode(b[i++]);
    tipos[tipo] = (tipos[tipo] || 0) + 1;
    while (b[i] === 0x20) {
      let largo = 0;
      for (++i; b[i] !== 0x3a; ++i) largo = largo * 10 + (b[i] - 0x30);
      i += 1 + largo;
    }
    assert.strictEqual(b[i++], 0x0a);
  }
  return tipos;
}

const Volcado = ["estado", "mostrar", "corridas"];
const dormir = (ms) => new Promise((listo) => setTimeout(listo, ms));

async function Sesion_en_tiempo_real() {
  const vivo = await Vivo();
  const asistente = await Asistente();
  const ventanas = vivo.descripcion();
  const nivel = ventanas.findIndex((v) => v.guion === "nivel");
  assert.ok(nivel >= 0);
  // Una práctica abierta desde el sistema de archivos del módulo, como la que
  // elige el usuario en la página.
  const practica = fs.readFileSync(path.join(RAIZ, "practicas", "nivel_sintonia.guion"));
  vivo.m.FS.writeFile("/tmp/practica_abierta.guion", practica);
  assert.strictEqual(vivo.abrir_practica("/tmp/practica_abierta.guion"), "");
  vivo.m.FS.unlink("/tmp/practica_abierta.guion");
  const ordenes = [
    [0, "ventana ph"], [0, 'teclear Text2 "1,5"'], [0, "clic Command1"],
    [0, "ventana nivel"], [0, 'teclear Limite_tiempo "100000"'], [0, "clic RUN"],
    [40, 'teclear Flujo_entrada_promedio "10.5"'], [80, "escalon"], [120, "ventana ph"],
    [160, "ventana nivel"], [200, "parada"], [260, 'teclear Flujo_entrada_promedio "10"'],
  ];
  vivo.arrancar();
  let espera = 1;
  let vuelta = 0;
  for (; vuelta < 320; ++vuelta) {
    for (const [cuando, linea] of ordenes) {
      if (cuando !== vuelta) continue;
      if (linea === "escalon") {
        assert.strictEqual(vivo.escalon(nivel, 0, 10, 600), "");
      } else if (linea === "parada") {
        // Más de 250 ms sin despertar: el planificador descarta lo que pasa de
        // ahí (Reloj::desplazar), y la bitácora lo anota.
        await dormir(400);
      } else {
        assert.strictEqual(vivo.orden(linea), 1, linea + ": " + vivo.error());
      }
    }
    if (vuelta % 25 === 0) Sincronizar(vivo, asistente);
    await dormir(Math.max(1, Math.min(espera, 20)));
    espera = vivo.despertar();
  }
  vivo.detener();
  const vivo_nivel = Leer_vivo(vivo, Volcado);
  const r = Sincronizar(vivo, asistente);
  assert.ok(r.tiempo > 1000, "la sesión no avanzó el reloj: " + r.tiempo);
  assert.strictEqual(Leer_replica(asistente, Volcado), vivo_nivel);
  // La prueba escalón que dio la viva, seguida en la réplica.
  const escalon = asistente.escalon();
  assert.strictEqual(escalon.en_curso, 1);
  const vivo_ph = Leer_vivo(vivo, ["ventana ph", ...Volcado]);
  Sincronizar(vivo, asistente);
  assert.strictEqual(Leer_replica(asistente, Volcado), vivo_ph);
  const tipos = Tipos_de_entradas(vivo.bitacora(0));
  assert.ok(tipos.d >= 1, "la parada larga no quedó anotada: " + JSON.stringify(tipos));
  console.log("sesión en tiempo real: t = " + r.tiempo + " ms, bitácora " + JSON.stringify(tipos));
}

async function Verificada_como_el_nativo() {
  const guion = fs.readFileSync(path.join(RAIZ, "docs", "asistente_nivel.guion"), "utf8").split("\n");
  const hasta_escalon = guion.slice(0, guion.indexOf("identificar nivel 150 1500"));
  const carpeta = fs.mkdtempSync(path.join(os.tmpdir(), "bitacora-"));
  const archivo = path.join(carpeta, "verificada.guion");
  fs.writeFileSync(archivo, [...hasta_escalon, "identificar nivel 150 1500", "sintonizar verificada", ""].join("\n"));
  const nativo = execFileSync(SIMULADOR, ["--guion", archivo], { encoding: "utf8" });

  const vivo = await Vivo();
  const asistente = await Asistente();
  const nivel = vivo.descripcion().findIndex((v) => v.guion === "nivel");
  for (const linea of hasta_escalon) {
    if (linea.trim() === "" || linea.startsWith("#")) continue;
    assert.strictEqual(vivo.orden(linea), 1, linea + ": " + vivo.error());
  }
  Sincronizar(vivo, asistente);
  const id = asistente.identificar(nivel, 0, 150, 1500, 0, 0, 0);
  assert.strictEqual(id.modelo, 1, id.mensaje);
  const linea_modelo = nativo.split("\n")[0];
  assert.ok(linea_modelo.startsWith(`modelo nivel K=${id.texto_K} tau=${id.texto_tau} theta=${id.texto_theta} r2=${id.r2} `),
    linea_modelo + " frente a " + JSON.stringify([id.texto_K, id.texto_tau, id.texto_theta, id.r2]));

  // Cancelada a las dos candidatas: nada propuesto, nada que aplicar.
  const total = asistente.verificar(10, 10).total;
  assert.ok(total > 2);
  asistente.paso();
  asistente.paso();
  const cancelada = asistente.verificacion(1);
  assert.strictEqual(cancelada.cancelada, 1);
  assert.strictEqual(cancelada.elegido, -1);
  assert.strictEqual(cancelada.conclusion, "La verificación se canceló antes de terminar: no se propone ninguna sintonía");
  assert.strictEqual(asistente.aplicar(-1).lineas, undefined);

  const inicio = process.hrtime.bigint();
  assert.strictEqual(asistente.verificar(10, 10).total, total);
  let hechas = 0;
  while (hechas < total) {
    const h = asistente.paso();
    assert.strictEqual(h, hechas + 1);
    hechas = h;
  }
  const ver = asistente.verificacion(0);
  const ms = Number(process.hrtime.bigint() - inicio) / 1e6;
  assert.strictEqual(ver.cancelada, 0);
  assert.ok(nativo.endsWith(ver.impreso), "la verificada del asistente no es la del nativo:\n" + ver.impreso);
  assert.ok(ver.impreso.includes("\nsintonia verificada regla=simc lambda=2.811 Kc=0.512 TI=0.0708 TD=0 "));
  console.log(`verificación de a partes: ${total} candidatas en ${ms.toFixed(0)} ms`);

  // La corrida viva, con el asistente usado en el medio, es la misma que sin
  // él: lo que imprime el nativo con el mismo guion y nada más.
  const solo = path.join(carpeta, "sin_asistente.guion");
  fs.writeFileSync(solo, [...hasta_escalon, "estado", "mostrar", ""].join("\n"));
  assert.strictEqual(Leer_vivo(vivo, ["estado", "mostrar"]),
    execFileSync(SIMULADOR, ["--guion", solo], { encoding: "utf8" }));

  // Probar esta sintonía: la viva archiva cada escenario; la réplica, con
  // la bitácora, queda con el mismo archivo.
  const entrada = asistente.probar(ver.elegido, 10, 10);
  const probada = vivo.probar(entrada);
  assert.ok(probada.numeros && probada.numeros.length === 9, JSON.stringify(probada));
  const corridas_vivo = Leer_vivo(vivo, ["corridas"]);
  assert.strictEqual(corridas_vivo.split("\n").filter((l) => / prueba$/.test(l)).length, 9, corridas_vivo);
  Sincronizar(vivo, asistente);
  assert.strictEqual(Leer_replica(asistente, ["corridas"]), corridas_vivo);

  // Aplicar: las líneas que la página manda a la viva, como el usuario.
  const aplicar = asistente.aplicar(-1);
  assert.strictEqual(aplicar.lineas,
    'escribir Ganancia "0.512"\nescribir Tiempo_integral "0.0708"\nescribir Tiempo_derivativo "0"\n');
  for (const l of aplicar.lineas.split("\n")) if (l) assert.strictEqual(vivo.orden(l), 1, l);
  const mostrado = Leer_vivo(vivo, ["mostrar"]);
  for (const [campo, texto] of [["Ganancia", "0.512"], ["Tiempo_integral", "0.0708"], ["Tiempo_derivativo", "0"]])
    assert.ok(mostrado.includes(`.${campo}="${texto}"\n`), mostrado);
  Sincronizar(vivo, asistente);
  assert.strictEqual(Leer_replica(asistente, Volcado), Leer_vivo(vivo, Volcado));
}

(async () => {
  await Sesion_en_tiempo_real();
  await Verificada_como_el_nativo();
  console.log("bien");
})().catch((e) => {
  console.error(e);
  process.exit(1);
});
