/*
 * Turns a two-parameter tuning test into a sweep template, and turns the sweep's results into a
 * heat map, a CSV table and cell texts. Omision_de_mapa proposes the form's values, and
 * Preparar_mapa checks the chosen test and builds the template. Once the variants have run,
 * Valores_mapa reduces their results to one number per cell, which Figura_mapa and Csv_mapa
 * present. Two orders coexist: variants advance down a column first, while cell values are stored
 * row by row. Variante_de converts a cell to its variant, and the other functions rely on x being
 * the template's first parameter.
 */
#include "app/nucleo/barrido/mapa_sintonia.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "app/nucleo/barrido/parametros.h"
#include "app/nucleo/indicadores/texto_valor.h"
#include "app/nucleo/textos/texto_guion.h"
#include "comun/controles.h"
#include "comun/numeros.h"
#include "comun/texto_decimal.h"

namespace app {
namespace {

using Medida = comun::Medida_indicador;

// NaN marks a cell without a value. It compares unequal even to itself, so test it with isnan or
// isfinite.
constexpr double Sin_valor = std::numeric_limits<double>::quiet_NaN();

// These two measures describe the response to the last setpoint change, so they need a setpoint
// step and are read as printed at the end, with no subtraction.
bool Mide_respuesta(Medida m) { return m == Medida::Sobreimpulso || m == Medida::Tiempo_asentamiento; }

// The result points into the descriptor's own list, so it is usable only while that list lives;
// null means that the name is not there.
const comun::Indicador_lazo* Buscar_indicador(const comun::Descriptor_ventana& d,
                                              std::string_view nombre) {
    for (const comun::Indicador_lazo& i : d.indicadores)
        if (i.nombre == nombre) return &i;
    return nullptr;
}

// The whole text must be a number: "12.5" is read, but "12.5 s" leaves characters after the number
// and gives NaN, as does a null pointer.
double Leer_impreso(const std::string* texto) {
    if (texto == nullptr) return Sin_valor;
    double x = Sin_valor;
    const char* const fin = texto->data() + texto->size();
    const comun::Decimal_leido r = comun::Leer_decimal(texto->data(), fin, x);
    if (r.estado != comun::Lectura_decimal::bien || r.fin != fin) return Sin_valor;
    return x;
}

// Desde y hasta de un eje por omisión (ver Omision_mapa).
void Rango_por_omision(double actual, std::string& desde, std::string& hasta) {
    double paso = 0.1;
    if (std::isfinite(actual) && actual > 0) {
        const double x = actual * 0.8;
        // The power of ten brings x to a mantissa m from 1 up to 10, which is then moved to 1, 2,
        // 5 or 10. For a field at 2, x is 1.6 and the step 2, so the axis runs from 2 to 20. For a
        // field at 1, x is 0.8, m is 8 and the step is 10 × 0.1 = 1.
        const double potencia = std::pow(10.0, std::floor(std::log10(x)));
        const double m = x / potencia;
        paso = (m < 1.5 ? 1 : m < 3.5 ? 2 : m < 7.5 ? 5 : 10) * potencia;
    }
    desde = comun::Texto_numero(comun::Redondear(paso, 12));
    hasta = comun::Texto_numero(comun::Redondear(10 * paso, 12));
}

}  // namespace

// The checks stop at the first failure and come before mapa is touched, so a rejected test leaves
// the previous map intact. Once the text starts to be built, a failure leaves mapa.texto already
// overwritten.
bool Preparar_mapa(const comun::Descriptor_ventana& d, const Foto_ventana& foto,
                   const Prueba_mapa& prueba, Mapa_preparado& mapa, std::string& error) {
    const comun::Lazo_control* lazo = comun::Buscar_lazo(d, prueba.lazo);
    if (lazo == nullptr) {
        error = "la ventana no tiene el lazo " + prueba.lazo;
        return false;
    }
    const comun::Indicador_lazo* indicador = Buscar_indicador(d, prueba.indicador);
    if (indicador == nullptr) {
        error = "la ventana no tiene el indicador " + prueba.indicador;
        return false;
    }
    std::vector<Parametro_barrido> parametros;
    for (const Eje_mapa* eje : {&prueba.x, &prueba.y}) {
        // A loop may leave some of its law's fields empty, so an empty axis name would match one
        // of them if it were not excluded first.
        const bool de_la_ley = !eje->campo.empty() &&
                               (eje->campo == lazo->kc || eje->campo == lazo->ti || eje->campo == lazo->td);
        if (!de_la_ley) {
            error = "el parámetro " + eje->campo + " no es de la ley del lazo " + prueba.lazo;
            return false;
        }
        // The photograph supplies the texts for the script, so an axis must also be among its
        // fields and not just in the loop's description.
        const bool en_foto = std::any_of(foto.campos.begin(), foto.campos.end(),
                                         [&](const auto& c) { return c.first == eje->campo; });
        if (!en_foto) {
            error = "la ventana no tiene el campo " + eje->campo;
            return false;
        }
        Parametro_barrido p;
        p.nombre = eje->campo;
        // Valores_de_rango leaves its reason in error; the field name is put in front to tell
        // which of the two axes failed.
        if (!Valores_de_rango(eje->desde, eje->hasta, eje->n, p.valores, error)) {
            error = eje->campo + ": " + error;
            return false;
        }
        parametros.push_back(std::move(p));
    }
    // With one field on both axes, the two parameters would share a marker and a cell could not
    // give them different values.
    if (prueba.x.campo == prueba.y.campo) {
        error = "los dos parámetros son el mismo campo: " + prueba.x.campo;
        return false;
    }
    if (!prueba.escalon_consigna && !prueba.escalon_carga) {
        error = "la prueba necesita un escalón de consigna o de carga";
        return false;
    }
    if (prueba.escalon_carga && lazo->carga.empty()) {
        error = "el lazo " + prueba.lazo + " no tiene un campo de carga";
        return false;
    }
    if (Mide_respuesta(indicador->medida) && !prueba.escalon_consigna) {
        error = "el sobreimpulso y el tiempo de asentamiento miden la respuesta a un escalón de consigna";
        return false;
    }
    // The first asterisk reaches the optional and the second its number, so an absent step passes.
    for (const std::optional<double>* escalon : {&prueba.escalon_consigna, &prueba.escalon_carga})
        if (*escalon && !std::isfinite(**escalon)) {
            error = "el tamaño de un escalón no es un número finito";
            return false;
        }
    // The conversions serve only to check that the times can be expressed; the milliseconds are
    // dropped and Guion_de_prueba receives the seconds.
    std::int64_t previo_ms = 0, duracion_ms = 0;
    if (prueba.previo_s < 0 || prueba.duracion_s <= 0 ||
        !Milisegundos_de_tics(d, prueba.previo_s, previo_ms) ||
        !Milisegundos_de_tics(d, prueba.duracion_s, duracion_ms)) {
        error = "el asentamiento previo y la duración van en segundos, la duración mayor que 0";
        return false;
    }
    // The template recognises its parameters by their markers, so a field whose own text held one
    // would be confused with a parameter. All the photographed fields are checked, not just the
    // two axes.
    for (const auto& [campo, texto] : foto.campos)
        for (const Parametro_barrido& p : parametros)
            if (texto.find(Con_llaves(p.nombre)) != std::string::npos) {
                error = "el texto del campo " + campo + " lleva " + Con_llaves(p.nombre);
                return false;
            }

    std::string& g = mapa.texto;
    g.clear();
    g += "# Mapa de sintonía de ";
    g += d.titulo;
    g += ", lazo ";
    g += lazo->titulo;
    g += ": " + Con_llaves(prueba.x.campo) + " × " + Con_llaves(prueba.y.campo) + ".\n";
    g += "# Generado desde los campos y las opciones de la ventana; los indicadores\n";
    g += "# se imprimen antes del escalón y al final de la prueba.\n";
    Escenario_prueba escenario;
    escenario.escalon_consigna = prueba.escalon_consigna;
    escenario.escalon_carga = prueba.escalon_carga;
    // The two axis fields are given their markers in place of numbers, which is what makes one
    // script serve for every cell.
    const std::vector<std::pair<std::string, std::string>> sintonia = {
        {prueba.x.campo, Con_llaves(prueba.x.campo)}, {prueba.y.campo, Con_llaves(prueba.y.campo)}};
    if (!Guion_de_prueba(d, *lazo, foto, {prueba.previo_s, prueba.duracion_s}, sintonia, escenario,
                         g, error))
        return false;
    // parametros was filled with x and then y, and that order fixes which index each axis has in
    // the rest of this code. It is moved from here, so it must not be used afterwards.
    return Plantilla_barrido::Preparar(g, std::move(parametros), mapa.plantilla, error);
}

std::vector<double> Valores_mapa(const comun::Descriptor_ventana& d, const Prueba_mapa& prueba,
                                 const Mapa_preparado& mapa,
                                 const std::vector<Resultado_variante>& resultados) {
    const std::size_t columnas = mapa.plantilla.parametros()[0].valores.size();
    const std::size_t filas = mapa.plantilla.parametros()[1].valores.size();
    // Every cell starts as NaN, so the loop can skip a variant that failed or is absent and leave
    // its cell without a value.
    std::vector<double> valores(columnas * filas, Sin_valor);
    const comun::Indicador_lazo* indicador = Buscar_indicador(d, prueba.indicador);
    if (indicador == nullptr) return valores;
    // Printed values are looked up by window and indicator joined with a dot.
    const std::string nombre = std::string(d.nombre) + '.' + std::string(indicador->nombre);
    for (std::size_t c = 0; c < columnas; ++c)
        for (std::size_t f = 0; f < filas; ++f) {
            // The two orders differ: with 3 columns and 2 rows, the cell in column 1, row 0 is
            // variant 1 × 2 + 0 = 2, but its value goes to place 0 × 3 + 1 = 1.
            const std::size_t v = Variante_de(mapa, {c, f});
            if (v >= resultados.size()) continue;
            const Resultado_variante& r = resultados[v];
            if (!r.corrida || r.codigo != 0) continue;
            // The script prints the indicator twice, before the step and at the end. A sum that
            // goes from 20 to 150 gives 130, which removes what the settling period accumulated.
            const double antes = Leer_impreso(r.valor(nombre, 1));
            const double final = Leer_impreso(r.valor(nombre, 2));
            const double valor = Mide_respuesta(indicador->medida) ? final : final - antes;
            // A missing or unreadable print arrives as NaN and survives the subtraction, so this
            // one test covers both readings and also discards infinities.
            if (std::isfinite(valor)) valores[f * columnas + c] = valor;
        }
    return valores;
}

// An unknown loop or indicator does not stop the figure: it just lacks that part of the title, the
// units or the indicator's label.
figuras::Mapa_calor Figura_mapa(const comun::Descriptor_ventana& d, const Prueba_mapa& prueba,
                                const Mapa_preparado& mapa, std::vector<double> valores) {
    figuras::Mapa_calor m;
    const comun::Lazo_control* lazo = comun::Buscar_lazo(d, prueba.lazo);
    const comun::Indicador_lazo* indicador = Buscar_indicador(d, prueba.indicador);
    m.titulo = std::string(d.titulo) + " · mapa de sintonía";
    if (lazo != nullptr) m.titulo += " del lazo " + std::string(lazo->titulo);
    std::string prueba_texto;
    if (prueba.escalon_consigna) prueba_texto += "escalón de consigna de " + comun::Texto_numero(*prueba.escalon_consigna);
    if (prueba.escalon_carga) {
        if (!prueba_texto.empty()) prueba_texto += " y ";
        prueba_texto += "escalón de carga de " + comun::Texto_numero(*prueba.escalon_carga);
    }
    m.subtitulo = prueba_texto + " tras " + std::to_string(prueba.previo_s) + " s; " +
                  std::to_string(prueba.duracion_s) + " s de prueba";
    // k is the parameter's index in the template and must match the axis passed with it: 0 for x,
    // 1 for y.
    const auto eje = [&](std::size_t k, const Eje_mapa& e) {
        figuras::Eje_parametro p;
        // Con palabras (comun::Rotulo_de_campo); la plantilla, el CSV y los
        // campos siguen usando el nombre del control.
        p.rotulo = comun::Rotulo_de_campo(d, e.campo);
        if (lazo != nullptr && (e.campo == lazo->ti || e.campo == lazo->td)) p.unidad = "min";
        // The original text is kept beside its number, so labels show exactly what the script
        // wrote; both lists share their index.
        for (const std::string& t : mapa.plantilla.parametros()[k].valores) {
            p.textos.push_back(t);
            p.valores.push_back(comun::Leer_campo(t));
        }
        return p;
    };
    m.x = eje(0, prueba.x);
    m.y = eje(1, prueba.y);
    m.valores = std::move(valores);
    if (indicador != nullptr) {
        m.indicador = comun::Etiqueta_indicador(*indicador);
        m.unidad = std::string(indicador->unidad);
    }
    m.menor_es_mejor = true;
    m.sin_valor = "sin valor (corrida fallida o sin asentar)";
    return m;
}

// Column 3, row 4 of a map with 10 rows is variant 34. The cell must lie inside the map, since
// nothing here checks it.
std::size_t Variante_de(const Mapa_preparado& mapa, figuras::Celda celda) {
    const std::size_t filas = mapa.plantilla.parametros()[1].valores.size();
    return celda.columna * filas + celda.fila;
}

// The texts come from the template and not from reformatted numbers, so the fields receive the
// same characters that the variant ran with.
Par_sintonia Par_de(const Prueba_mapa& prueba, const Mapa_preparado& mapa, figuras::Celda celda) {
    const std::vector<std::string> textos = mapa.plantilla.textos(Variante_de(mapa, celda));
    return {prueba.x.campo, textos[0], prueba.y.campo, textos[1]};
}

// Rows follow the variant order, so resultados is read directly by v, while valores needs the
// cell's place worked out from the two indices.
std::string Csv_mapa(const Prueba_mapa& prueba, const Mapa_preparado& mapa,
                     const std::vector<double>& valores,
                     const std::vector<Resultado_variante>& resultados) {
    std::string csv;
    Agregar_celda_csv(csv, prueba.x.campo);
    csv += ',';
    Agregar_celda_csv(csv, prueba.y.campo);
    csv += ',';
    Agregar_celda_csv(csv, prueba.indicador);
    csv += ",codigo\n";
    const std::size_t columnas = mapa.plantilla.parametros()[0].valores.size();
    for (std::size_t v = 0; v < mapa.plantilla.variantes(); ++v) {
        const std::vector<std::size_t> i = mapa.plantilla.indices(v);
        const std::vector<std::string> textos = mapa.plantilla.textos(v);
        Agregar_celda_csv(csv, textos[0]);
        csv += ',';
        Agregar_celda_csv(csv, textos[1]);
        csv += ',';
        // at throws if valores is smaller than the map, so pass the vector that Valores_mapa built
        // for this same map.
        csv += comun::Texto_g17(valores.at(i[1] * columnas + i[0]));
        csv += ',';
        // The code column stays empty for a variant that did not run to its end, which tells it
        // apart from one that ended with code 0.
        if (v < resultados.size() && resultados[v].corrida) csv += std::to_string(resultados[v].codigo);
        csv += '\n';
    }
    return csv;
}


Omision_mapa Omision_de_mapa(const comun::Descriptor_ventana& d, const comun::Ventana& viva,
                             const comun::Lazo_control& lazo) {
    // NaN stands for a control that is missing or is not a Campo, and the steps below turn it into
    // their default. The class check is what makes the static_cast valid.
    const auto numero = [&](std::string_view campo) {
        const comun::Control* c = viva.buscar(campo);
        return c != nullptr && c->clase() == comun::Clase_control::Campo
                   ? static_cast<const comun::Campo*>(c)->numero()
                   : std::nan("");
    };
    Omision_mapa o;
    std::vector<std::string> campos;
    // Empty names are skipped, so the axes take the first two fields that the loop has; with just
    // one, both axes get it.
    for (std::string_view campo : {lazo.kc, lazo.ti, lazo.td})
        if (!campo.empty()) campos.emplace_back(campo);
    if (!campos.empty()) {
        o.campo_x = campos[0];
        o.campo_y = campos.size() > 1 ? campos[1] : campos[0];
    }
    Rango_por_omision(numero(lazo.kc), o.desde_x, o.hasta_x);
    Rango_por_omision(numero(lazo.ti), o.desde_y, o.hasta_y);
    double rango = 100;
    if (!lazo.minimo_pv.empty() && !lazo.maximo_pv.empty()) rango = numero(lazo.maximo_pv) - numero(lazo.minimo_pv);
    // A missing limit gives NaN and equal limits give 0; neither yields a usable step, so 100
    // replaces them. Limits of 0 and 250 give a step of 25.
    if (!std::isfinite(rango) || rango == 0) rango = 100;
    o.escalon_consigna = comun::Texto_numero(comun::Redondear(rango / 10, 6));
    o.hay_carga = !lazo.carga.empty();
    const double carga = o.hay_carga ? numero(lazo.carga) : 0;
    // A load of 40 proposes 4. A zero, missing or unreadable load would propose no change at all,
    // so 1 is used.
    o.escalon_carga = comun::Texto_numero(std::isfinite(carga) && carga != 0 ? comun::Redondear(carga / 10, 6) : 1.0);
    for (const comun::Indicador_lazo& i : d.indicadores)
        if (i.lazo == lazo.nombre) {
            o.indicador = i.nombre;
            break;
        }
    return o;
}

std::string Texto_celda_mapa(const comun::Descriptor_ventana& d, const Prueba_mapa& prueba,
                             const Mapa_preparado& mapa, const figuras::Mapa_calor& figura,
                             figuras::Celda celda) {
    const Par_sintonia par = Par_de(prueba, mapa, celda);
    // The number of columns is taken from the figure, so figura must belong to the same map as the
    // cell.
    const double v = figura.valores.at(celda.fila * figura.x.valores.size() + celda.columna);
    std::string valor = std::isnan(v) ? std::string("sin valor") : Texto_valor_indicador(v) + ' ' + figura.unidad;
    // An indicator without a unit would leave the separating space at the end, so blanks are
    // trimmed on both sides.
    const auto blanco = [](char c) { return c == ' ' || c == '\t'; };
    while (!valor.empty() && blanco(valor.front())) valor.erase(valor.begin());
    while (!valor.empty() && blanco(valor.back())) valor.pop_back();
    return comun::Rotulo_de_campo(d, par.campo_x) + " = " + par.texto_x + ", " +
           comun::Rotulo_de_campo(d, par.campo_y) + " = " + par.texto_y + ": " + figura.indicador + " = " + valor;
}

}  // namespace app
