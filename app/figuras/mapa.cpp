/*
 * Lays out a heat map on a canvas and then paints that layout on a drawing surface. Componer
 * checks the data, stacks title, subtitle and note from the top, reserves room for labels and
 * colour bar, and gives the rest to the cells. Texts, colours and boxes end up in Plan_mapa, which
 * Dibujar reads together with the map. Dibujar measures no text, so it needs the plan that
 * Componer completed, returning true, for that same map. Both walk the cells row by row: the index
 * divided by the columns gives the row, and the remainder the column.
 */
#include "app/figuras/mapa.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/figuras/marcas.h"
#include "app/figuras/paleta.h"
#include "app/figuras/textos.h"
#include "comun/matematica.h"

namespace figuras {
namespace {

constexpr Color Gris_sin_valor = 0xDADADA;
constexpr Color Rayas_sin_valor = 0x9E9E9E;
constexpr int Tramos_barra = 128;

// Places a value between minimo and maximo as a fraction from 0 to 1. With limits 1 and 100, the
// value 10 falls at 0.5 on the logarithmic scale and at 9 / 99 ≈ 0.09 on the linear one. Equal
// limits give 0.5 instead of a division by zero.
struct Escala {
    double minimo = 0, maximo = 1;
    bool logaritmica = false;
    double u(double v) const {
        const double a = logaritmica ? comun::Log10(minimo) : minimo;
        const double b = logaritmica ? comun::Log10(maximo) : maximo;
        const double x = logaritmica ? comun::Log10(v) : v;
        return b > a ? (x - a) / (b - a) : 0.5;
    }
};

// Takes the limits from the finite values, so a NaN or an infinity does not stretch the scale. The
// logarithmic scale needs a minimum above zero even when the map asks for it. In automatic mode it
// also needs a ratio of 100: 2 to 200 is logarithmic, 2 to 150 linear.
Escala Escala_de(const Mapa_calor& m) {
    Escala e;
    double minimo = std::numeric_limits<double>::infinity(), maximo = -minimo;
    for (double v : m.valores) {
        if (!std::isfinite(v)) continue;
        minimo = std::min(minimo, v);
        maximo = std::max(maximo, v);
    }
    // Without finite values the limits are still +infinity and -infinity, the comparison fails,
    // and the default 0 to 1 scale is returned so that the bar can still be built.
    if (!(minimo <= maximo)) return e;  // ninguna celda con valor
    e.minimo = minimo;
    e.maximo = maximo;
    const bool positivos = minimo > 0;
    e.logaritmica = positivos && (m.escala == Escala_color::Logaritmica ||
                                  (m.escala == Escala_color::Automatica && maximo >= 100 * minimo));
    return e;
}

// Falls back to the number when the axis brings no texts. Validar admits a list that is empty or
// complete, so one axis does not mix both forms.
std::string Texto_parametro(const Eje_parametro& p, std::size_t i) {
    return i < p.textos.size() ? p.textos[i] : Texto_corto(p.valores[i]);
}

// Cada cuántos rótulos se escribe uno para que no se encimen.
std::size_t Cada_cuantos(double lugar_por_celda, double lugar_por_rotulo, std::size_t n) {
    // The search stops at n, when just the first label remains, so it ends however narrow the
    // cells are. With 10 pixels per cell and 25 per label it tries 10, 20 and 30, and returns 3.
    std::size_t k = 1;
    while (k < n && lugar_por_celda * double(k) < lugar_por_rotulo) ++k;
    return k;
}

// Protects the indexing done later by Componer and Dibujar, which do not check bounds again. The
// limit of 1000 per side comes before the product of columns and rows, which therefore stays
// within a million.
bool Validar(const Mapa_calor& m, std::string& error) {
    const std::size_t columnas = m.x.valores.size(), filas = m.y.valores.size();
    if (columnas == 0 || filas == 0) {
        error = "el mapa no tiene celdas";
        return false;
    }
    if (columnas > 1000 || filas > 1000) {
        error = "el mapa tiene más de 1000 columnas o filas";
        return false;
    }
    if (m.valores.size() != columnas * filas) {
        error = "el mapa tiene " + std::to_string(m.valores.size()) + " valores para " +
                std::to_string(columnas) + " × " + std::to_string(filas) + " celdas";
        return false;
    }
    for (const Eje_parametro* p : {&m.x, &m.y}) {
        if (!p->textos.empty() && p->textos.size() != p->valores.size()) {
            error = "el parámetro «" + p->rotulo + "» tiene " + std::to_string(p->textos.size()) +
                    " textos para " + std::to_string(p->valores.size()) + " valores";
            return false;
        }
    }
    if (m.senalada && (m.senalada->columna >= columnas || m.senalada->fila >= filas)) {
        error = "la celda señalada está fuera del mapa";
        return false;
    }
    return true;
}

}  // namespace

// On failure it returns false with the reason in error. A map rejected by Validar leaves plan as
// it was; a canvas too small for its text leaves it partly filled, so the plan must not be drawn
// after a false.
bool Componer(const Mapa_calor& mapa, const Lienzo& l, Medidor& medidor, Plan_mapa& plan,
              std::string& error) {
    if (!Validar(mapa, error)) return false;
    plan = Plan_mapa{};
    const Medidas m = Medidas_de(l);
    plan.m = m;
    const double b = m.b;
    Textos_plan tx(medidor);
    Composicion_mapa& c = plan.composicion;
    c.lienzo = l;
    c.columnas = mapa.x.valores.size();
    c.filas = mapa.y.valores.size();
    c.mejor = Mejor_celda(mapa);
    const Escala escala = Escala_de(mapa);
    const bool hay_sin_valor =
        std::any_of(mapa.valores.begin(), mapa.valores.end(), [](double v) { return !std::isfinite(v); });

    // Arriba: título, subtítulo y la nota con la mejor celda y qué es una
    // celda sin valor.
    double y = m.margen;
    // The left edge of the area depends on label widths not yet measured. These texts are placed
    // as if it were at 0, and their indices are kept to shift them once area.x is known.
    std::vector<std::size_t> a_la_izquierda;  // textos que se alinean con el área
    if (!mapa.titulo.empty()) {
        a_la_izquierda.push_back(tx.agregar(mapa.titulo, {m.titulo, true}, Tinta, 0, y));
        y += tx.textos.back().medida.alto;
    }
    if (!mapa.subtitulo.empty()) {
        a_la_izquierda.push_back(tx.agregar(mapa.subtitulo, {m.subtitulo, false}, Tinta_suave, 0, y + 0.1 * b));
        y += tx.textos.back().medida.alto + 0.1 * b;
    }
    const Estilo_texto estilo_nota{m.nota, false};
    std::string nota_mejor;
    if (c.mejor) {
        const auto parametro = [&](const Eje_parametro& p, std::size_t i) {
            return p.rotulo + " = " + Texto_parametro(p, i) + (p.unidad.empty() ? "" : " " + p.unidad);
        };
        // Values are stored by rows: with 5 columns, column 2 of row 1 is at 1 × 5 + 2 = 7.
        const double v = mapa.valores[c.mejor->fila * c.columnas + c.mejor->columna];
        nota_mejor = "Mejor: " + parametro(mapa.x, c.mejor->columna) + "; " +
                     parametro(mapa.y, c.mejor->fila) + " → " +
                     (mapa.indicador.empty() ? "" : mapa.indicador + " = ") + Texto_valor(v) +
                     (mapa.unidad.empty() ? "" : " " + mapa.unidad);
    }
    const double alto_nota = 1.4 * m.nota;
    const double muestra = 0.9 * m.nota;
    if (c.mejor || hay_sin_valor) {
        y += 0.25 * b;
        double x = 0;  // relativo al borde del área, se corre al final
        if (c.mejor) {
            plan.muestra_mejor = {x, y + (alto_nota - muestra) / 2, muestra, muestra};
            const std::size_t k = tx.agregar(nota_mejor, estilo_nota, Tinta, x + muestra + 0.35 * b, y);
            // The text is added at the top of the note line and then lowered by half the spare
            // height, since its own height is known after adding it. This centres it on the same
            // axis as the sample square.
            tx.textos[k].y += (alto_nota - tx.textos[k].medida.alto) / 2;
            a_la_izquierda.push_back(k);
            // The sample for cells without value starts after the text of the best cell, or at the
            // left edge if there is no best cell.
            x = tx.textos[k].caja().derecha() + 1.5 * b;
        }
        if (hay_sin_valor) {
            plan.muestra_sin_valor = {x, y + (alto_nota - muestra) / 2, muestra, muestra};
            const std::size_t k = tx.agregar(mapa.sin_valor, estilo_nota, Tinta, x + muestra + 0.35 * b, y);
            tx.textos[k].y += (alto_nota - tx.textos[k].medida.alto) / 2;
            a_la_izquierda.push_back(k);
        }
        y += alto_nota;
    }
    // The gap goes in just when something was written above; otherwise the area starts right at
    // the margin.
    if (y > m.margen) y += 0.5 * b;

    // Rótulos de los parámetros.
    const Estilo_texto estilo_marca{m.marca, false}, estilo_rotulo{m.rotulo, false};
    // Measures the labels of all rows and columns, including those skipped later, so the margins
    // do not depend on which ones are finally written.
    double ancho_y = 0, ancho_x = 0;
    for (std::size_t j = 0; j < c.filas; ++j)
        ancho_y = std::max(ancho_y, tx.medir(Texto_parametro(mapa.y, j), estilo_marca).ancho);
    for (std::size_t i = 0; i < c.columnas; ++i)
        ancho_x = std::max(ancho_x, tx.medir(Texto_parametro(mapa.x, i), estilo_marca).ancho);
    const std::string rotulo_x = Con_unidad(mapa.x.rotulo, mapa.x.unidad);
    const std::string rotulo_y = Con_unidad(mapa.y.rotulo, mapa.y.unidad);
    const std::string rotulo_barra = Con_unidad(mapa.indicador, mapa.unidad);
    const double alto_marca = tx.medir("0", estilo_marca).alto;
    const double alto_rotulo = tx.medir("0", estilo_rotulo).alto;

    // La barra y sus marcas, a la derecha.
    c.escala.logaritmico = escala.logaritmica;
    // With a single distinct value the range would have no width and the bar no marks.
    // Rango_bonito opens it: a 7 in all cells starts from 6.65 to 7.35, which is 5% to each side.
    c.escala.rango = escala.minimo < escala.maximo ? Rango{escala.minimo, escala.maximo}
                                                   : Rango_bonito(escala.minimo, escala.maximo, 5);
    // This is a reference, so the values assigned to c.area from here on are also seen through
    // area.
    const Caja& area = c.area;
    c.area.y = y;
    // The height is what remains after taking from the bottom the margin, the x label, the mark
    // texts and the ticks. The row for the x label is reserved even if that label is empty.
    c.area.alto = l.alto - m.margen - alto_rotulo - 0.3 * b - alto_marca - m.separacion -
                  m.largo_marca - c.area.y;
    if (c.area.alto < 2 * b) {
        error = "la figura es demasiado chica para su texto";
        return false;
    }
    // Allows one mark per 2.6 letter sizes, plus the one at the far end, and at least two: 260
    // pixels of height with a letter of 10 give 260 / 26 + 1 = 11.
    const int maximo_barra = std::max(2, int(area.alto / (2.6 * m.marca)) + 1);
    if (escala.logaritmica) {
        c.escala.marcas = Marcas_logaritmicas(c.escala.rango, maximo_barra);
        for (double v : c.escala.marcas) c.escala.rotulos.push_back(Texto_corto(v));
    } else {
        const double paso = Paso_marcas(c.escala.rango, maximo_barra);
        c.escala.marcas = Marcas(c.escala.rango, paso);
        c.escala.rotulos = Textos_marcas(c.escala.marcas, paso);
    }
    double ancho_barra_rotulos = 0;
    for (const std::string& r : c.escala.rotulos)
        ancho_barra_rotulos = std::max(ancho_barra_rotulos, tx.medir(r, estilo_marca).ancho);
    const double alto_rotulo_barra = rotulo_barra.empty() ? 0.0 : alto_rotulo;
    const double ancho_barra = 1.1 * b;
    // Adds up what goes between the area and the right edge of the canvas: gap, bar, tick, widest
    // number, rotated label if there is one, and margin. The positions of the bar and its texts
    // further down repeat these same distances, so a change here has to be made there too.
    const double derecha = 1.4 * b + ancho_barra + m.largo_marca + m.separacion + ancho_barra_rotulos +
                           (alto_rotulo_barra > 0 ? 0.45 * b + alto_rotulo_barra : 0.0) + m.margen;
    const double izquierda = m.margen + (rotulo_y.empty() ? 0.0 : alto_rotulo + 0.45 * b) + ancho_y +
                             m.separacion + m.largo_marca;
    c.area.x = izquierda;
    c.area.ancho = l.ancho - derecha - izquierda;
    if (c.area.ancho < 2 * b) {
        error = "la figura es demasiado chica para su texto";
        return false;
    }
    c.barra = {area.derecha() + 1.4 * b, area.y, ancho_barra, area.alto};
    // Pixels grow downwards, so the range starts at the bottom of the bar and ends at its top: the
    // largest value is above.
    c.escala.pixel_desde = c.barra.abajo();
    c.escala.pixel_hasta = c.barra.y;
    // With area.x now final, everything placed relative to it is shifted once, texts and sample
    // squares alike.
    for (std::size_t k : a_la_izquierda) tx.textos[k].x += area.x;
    if (c.mejor) plan.muestra_mejor.x += area.x;
    if (hay_sin_valor) plan.muestra_sin_valor.x += area.x;

    const double ancho_celda = area.ancho / double(c.columnas);
    const double alto_celda = area.alto / double(c.filas);

    // Marcas de los parámetros en el centro de cada celda, salteadas si no caben.
    const std::size_t cada_x = Cada_cuantos(ancho_celda, ancho_x + 0.8 * b, c.columnas);
    // With 12 columns and a step of 5, columns 0, 5 and 10 get a text. Dibujar still draws the
    // tick of each column.
    for (std::size_t i = 0; i < c.columnas; i += cada_x) {
        const std::size_t k = tx.agregar(Texto_parametro(mapa.x, i), estilo_marca, Tinta_suave, 0, 0);
        tx.textos[k].x = area.x + (double(i) + 0.5) * ancho_celda - tx.textos[k].medida.ancho / 2;
        tx.textos[k].y = area.abajo() + m.largo_marca + m.separacion;
    }
    // Rows are limited by the height of the text, not its width, with 30% of air between labels.
    const std::size_t cada_y = Cada_cuantos(alto_celda, 1.3 * alto_marca, c.filas);
    for (std::size_t j = 0; j < c.filas; j += cada_y) {
        const std::size_t k = tx.agregar(Texto_parametro(mapa.y, j), estilo_marca, Tinta_suave, 0, 0);
        tx.textos[k].x = area.x - m.largo_marca - m.separacion - tx.textos[k].medida.ancho;
        tx.textos[k].y = c.caja_de({0, j}).y + alto_celda / 2 - tx.textos[k].medida.alto / 2;
    }
    if (!rotulo_x.empty()) {
        const std::size_t k = tx.agregar(rotulo_x, estilo_rotulo, Tinta, 0, 0);
        tx.textos[k].x = area.x + (area.ancho - tx.textos[k].medida.ancho) / 2;
        tx.textos[k].y = l.alto - m.margen - tx.textos[k].medida.alto;
    }
    if (!rotulo_y.empty()) {
        // The last argument asks for rotated text, whose measured width then runs vertically. That
        // is why the centring below subtracts medida.ancho from the height of the area.
        const std::size_t k = tx.agregar(rotulo_y, estilo_rotulo, Tinta, 0, 0, true);
        tx.textos[k].x = m.margen;
        tx.textos[k].y = area.y + (area.alto - tx.textos[k].medida.ancho) / 2;
    }
    // La barra: marcas a su derecha y el indicador con su unidad.
    for (std::size_t i = 0; i < c.escala.marcas.size(); ++i) {
        const std::size_t k = tx.agregar(c.escala.rotulos[i], estilo_marca, Tinta_suave, 0, 0);
        tx.textos[k].x = c.barra.derecha() + m.largo_marca + m.separacion;
        // Uses the same pixel conversion as the ticks in Dibujar, so each number stays centred on
        // its tick.
        tx.textos[k].y = c.escala.pixel(c.escala.marcas[i]) - tx.textos[k].medida.alto / 2;
    }
    if (!rotulo_barra.empty()) {
        const std::size_t k = tx.agregar(rotulo_barra, estilo_rotulo, Tinta, 0, 0, true);
        tx.textos[k].x = c.barra.derecha() + m.largo_marca + m.separacion + ancho_barra_rotulos + 0.45 * b;
        tx.textos[k].y = c.barra.y + (c.barra.alto - tx.textos[k].medida.ancho) / 2;
    }

    // Colores de las celdas y, si caben, sus valores escritos.
    const Estilo_texto estilo_valor{std::min(m.nota, 0.42 * alto_celda), false};
    double ancho_valores = 0;
    std::vector<std::string> textos_valores(mapa.valores.size());
    for (std::size_t i = 0; i < mapa.valores.size(); ++i) {
        const double v = mapa.valores[i];
        // Cells without value also add an entry, the grey one, so that colores keeps the same
        // index as mapa.valores.
        plan.colores.push_back(std::isfinite(v) ? Color_escala(escala.u(v)) : Gris_sin_valor);
        if (!std::isfinite(v)) continue;
        // The texts left empty mark the cells without value, which the loop that writes the
        // numbers skips.
        textos_valores[i] = Texto_valor(v, 3);
        ancho_valores = std::max(ancho_valores, tx.medir(textos_valores[i], estilo_valor).ancho);
    }
    // It is all or nothing: the widest value decides for the whole map, so there are no cells with
    // a number beside others where it did not fit.
    if (estilo_valor.tamano >= 0.55 * b && ancho_valores + 0.5 * b <= ancho_celda) {
        // These texts go in a list of their own because Dibujar paints them before the frame and
        // the outlines, while the rest go at the end.
        Textos_plan en_celdas(medidor);
        for (std::size_t i = 0; i < mapa.valores.size(); ++i) {
            if (textos_valores[i].empty()) continue;
            const Caja caja = c.caja_de({i % c.columnas, i / c.columnas});
            // Over dark cells the number takes the background colour, and over the others the
            // normal ink.
            const Color tinta = Luminosidad(plan.colores[i]) < 0.33 ? Fondo : Tinta;
            const std::size_t k = en_celdas.agregar(textos_valores[i], estilo_valor, tinta, 0, 0);
            Texto_plan& t = en_celdas.textos[k];
            t.x = caja.x + (caja.ancho - t.medida.ancho) / 2;
            t.y = caja.y + (caja.alto - t.medida.alto) / 2;
        }
        plan.valores_en_celdas = std::move(en_celdas.textos);
    }
    plan.lineas_entre_celdas = std::min(ancho_celda, alto_celda) >= 0.8 * b;
    // Each strip takes the colour of its centre: the first is at 0.5 / 128 ≈ 0.004 and the last at
    // 127.5 / 128 ≈ 0.996.
    for (int i = 0; i < Tramos_barra; ++i) plan.colores_barra.push_back(Color_escala((i + 0.5) / Tramos_barra));

    plan.textos = std::move(tx.textos);
    // Reads plan.textos, so it has to come after the move above. The composition joins both lists,
    // though the plan keeps them apart for painting.
    c.textos = Colocados(plan.textos);
    for (const Texto_colocado& t : Colocados(plan.valores_en_celdas)) c.textos.push_back(t);
    return true;
}

namespace {

// Gris rayado en diagonal: lo que no tiene valor no se confunde con ningún
// color de la escala, tampoco impreso en gris.
void Rayado(Superficie_dibujo& sup, const Caja& caja, double b) {
    // The clip holds both the grey and the stripes inside the box; without restoring the state it
    // would also cut whatever is drawn next.
    sup.guardar();
    Rectangulo(sup, caja);
    sup.recortar();
    sup.color(Gris_sin_valor);
    sup.pintar();
    sup.color(Rayas_sin_valor);
    sup.ancho_linea(0.07 * b);
    const double paso = 0.45 * b;
    // Each stripe rises at 45° from the bottom edge to the top one. Starting at -alto also covers
    // the upper left corner: a box 30 wide and 20 high goes from -20 to just under 30.
    for (double d = -caja.alto; d < caja.ancho; d += paso) {
        sup.mover(caja.x + d, caja.abajo());
        sup.linea(caja.x + d + caja.alto, caja.y);
    }
    sup.trazar();
    sup.restaurar();
}

// Contorno doble, negro por fuera y blanco por dentro, que se ve sobre
// cualquier color de la escala.
void Contorno_doble(Superficie_dibujo& sup, const Caja& c, double grueso) {
    // A stroke is centred on its path, so the path is inset to keep the line inside the cell. With
    // a thickness of 4, the outer line covers 0 to 4 from the edge, and the inner one, 2 wide and
    // centred at 5, covers 4 to 6.
    sup.guiones({}, 0);
    sup.uniones(Union_linea::Inglete);
    sup.ancho_linea(grueso);
    sup.color(Tinta);
    sup.rectangulo(c.x + grueso / 2, c.y + grueso / 2, c.ancho - grueso, c.alto - grueso);
    sup.trazar();
    sup.ancho_linea(grueso / 2);
    sup.color(Fondo);
    sup.rectangulo(c.x + grueso * 1.25, c.y + grueso * 1.25, c.ancho - grueso * 2.5,
                    c.alto - grueso * 2.5);
    sup.trazar();
}

}  // namespace

// What is painted later covers what came before: cells, separating lines, values, frame, outlines,
// bar and, last, the texts.
void Dibujar(Superficie_dibujo& sup, const Mapa_calor& mapa, const Plan_mapa& plan,
             double /*resolucion*/) {
    const Composicion_mapa& c = plan.composicion;
    const Medidas& m = plan.m;
    sup.color(Fondo);
    sup.pintar();

    // Celdas, con un pelo de solapamiento para que no queden rendijas del fondo.
    sup.suavizado(false);
    for (std::size_t i = 0; i < mapa.valores.size(); ++i) {
        if (!std::isfinite(mapa.valores[i])) continue;
        const Caja caja = c.caja_de({i % c.columnas, i / c.columnas});
        sup.color(plan.colores[i]);
        sup.rectangulo(caja.x, caja.y, caja.ancho + 0.5, caja.alto + 0.5);
        sup.rellenar();
    }
    sup.suavizado(true);
    // The striped cells go in a second pass, with smoothing back on for their diagonals, and cover
    // the half pixel that neighbouring cells spill over them.
    for (std::size_t i = 0; i < mapa.valores.size(); ++i)
        if (!std::isfinite(mapa.valores[i])) Rayado(sup, c.caja_de({i % c.columnas, i / c.columnas}), m.b);
    if (plan.lineas_entre_celdas) {
        sup.color(Fondo);
        sup.ancho_linea(m.linea_rejilla);
        // Starts at 1 because the outer edges belong to the frame.
        for (std::size_t i = 1; i < c.columnas; ++i) {
            const double x = c.area.x + double(i) * c.area.ancho / double(c.columnas);
            sup.mover(x, c.area.y);
            sup.linea(x, c.area.abajo());
        }
        for (std::size_t j = 1; j < c.filas; ++j) {
            const double y = c.area.y + double(j) * c.area.alto / double(c.filas);
            sup.mover(c.area.x, y);
            sup.linea(c.area.derecha(), y);
        }
        sup.trazar();
    }
    Dibujar_textos(sup, plan.valores_en_celdas);

    // Marco y marcas.
    Fijar_trazo(sup, Trazo::Solido, m.linea_marco, m.b);
    sup.extremos(Extremo_linea::Cuadrado);
    sup.color(Tinta_suave);
    Rectangulo(sup, c.area);
    for (std::size_t i = 0; i < c.columnas; ++i) {
        const double x = c.area.x + (double(i) + 0.5) * c.area.ancho / double(c.columnas);
        sup.mover(x, c.area.abajo());
        sup.linea(x, c.area.abajo() + m.largo_marca);
    }
    for (std::size_t j = 0; j < c.filas; ++j) {
        const Caja caja = c.caja_de({0, j});
        sup.mover(c.area.x, caja.y + caja.alto / 2);
        sup.linea(c.area.x - m.largo_marca, caja.y + caja.alto / 2);
    }
    sup.trazar();

    // Mejor celda y la señalada.
    const double grueso = std::clamp(0.16 * m.b, 1.0, 0.2 * std::min(c.caja_de({0, 0}).ancho, c.caja_de({0, 0}).alto));
    if (c.mejor) Contorno_doble(sup, c.caja_de(*c.mejor), grueso);
    // The dashes cover 0 to 0.6 of grueso from the edge and the dark line of the best cell 0 to 1,
    // so both remain visible when they are the same cell.
    if (mapa.senalada) {
        const Caja s = c.caja_de(*mapa.senalada);
        sup.color(Fondo);
        sup.ancho_linea(grueso * 0.6);
        const double guion[] = {0.3 * m.b, 0.2 * m.b};
        sup.guiones(guion, 0);
        sup.rectangulo(s.x + grueso * 0.3, s.y + grueso * 0.3, s.ancho - grueso * 0.6, s.alto - grueso * 0.6);
        sup.trazar();
        // Goes back to a solid line; otherwise the frame of the bar would come out dashed.
        sup.guiones({}, 0);
    }

    // Barra de colores, de abajo (el menor) hacia arriba.
    const Caja& barra = c.barra;
    const double alto_tramo = barra.alto / double(plan.colores_barra.size());
    sup.suavizado(false);
    for (std::size_t i = 0; i < plan.colores_barra.size(); ++i) {
        sup.color(plan.colores_barra[i]);
        // Each strip reaches half a pixel down over the previous one, already painted. On a bar
        // 256 high, strips are 2 high and strip 1 goes from 4 above the bottom to 1.5 above it.
        sup.rectangulo(barra.x, barra.abajo() - double(i + 1) * alto_tramo, barra.ancho, alto_tramo + 0.5);
        sup.rellenar();
    }
    sup.suavizado(true);
    sup.color(Tinta_suave);
    sup.ancho_linea(m.linea_marco);
    Rectangulo(sup, barra);
    for (double v : c.escala.marcas) {
        const double y = c.escala.pixel(v);
        sup.mover(barra.derecha(), y);
        sup.linea(barra.derecha() + m.largo_marca, y);
    }
    sup.trazar();

    // Muestras de la nota.
    if (plan.muestra_mejor.ancho > 0) {
        // A sample that Componer did not place keeps width 0 and is skipped. This one shows the
        // mid-scale colour whatever the best value is.
        sup.color(Color_escala(0.5));
        Rectangulo(sup, plan.muestra_mejor);
        sup.rellenar();
        Contorno_doble(sup, plan.muestra_mejor, std::max(1.0, 0.12 * m.b));
    }
    if (plan.muestra_sin_valor.ancho > 0) {
        // A smaller unit brings the stripes closer, from 0.45 to 0.27 of m.b, so that several fit
        // in the small square.
        Rayado(sup, plan.muestra_sin_valor, m.b * 0.6);
        sup.color(Tinta_suave);
        sup.ancho_linea(m.linea_marco);
        Rectangulo(sup, plan.muestra_sin_valor);
        sup.trazar();
    }
    Dibujar_textos(sup, plan.textos);
}

}  // namespace figuras
