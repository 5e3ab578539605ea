/*
 * Lays out a chart of series against time and then draws it. Componer validates the data, measures
 * the texts, repeats the layout until the plot area settles and leaves every position in a
 * Plan_series. Dibujar follows that plan and goes back to the Grafico_series only for the samples,
 * so it needs the same figure, with its spans still alive. Validation has to come first, because
 * the binary searches and the indexing by axis depend on it. The cursor has its own texts and
 * marks in the plan, so Dibujar_cursor can draw it separately over a finished figure.
 */
#include "app/figuras/series.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <numbers>
#include <optional>

#include "app/figuras/marcas.h"
#include "app/figuras/textos.h"
#include "comun/matematica.h"

namespace figuras {
namespace {

constexpr double Infinito = std::numeric_limits<double>::infinity();

// Equal ends are refused as well, because the layout divides by the width of the range.
bool Rango_valido(const Rango& r) {
    return std::isfinite(r.desde) && std::isfinite(r.hasta) && r.desde < r.hasta;
}

// Índices [desde, hasta) de las muestras con tiempo en t; con_vecinas, una
// más a cada lado para que la línea llegue hasta el borde del área.
std::pair<std::size_t, std::size_t> Tramo_visible(const Serie& s, Rango t, bool con_vecinas) {
    const auto inicio = s.tiempos.begin(), fin = s.tiempos.end();
    // lower_bound at the start and upper_bound at the end include samples lying exactly on either
    // limit. With times 0, 1, 2, 3, 4 and a range of 1 to 3 the result is [1, 4), or [0, 5) with
    // neighbours. A range of 1.2 to 1.8 holds no sample and gives [2, 2), but with neighbours [1,
    // 3), so the line crossing it is still drawn.
    std::size_t desde = std::size_t(std::lower_bound(inicio, fin, t.desde) - inicio);
    std::size_t hasta = std::size_t(std::upper_bound(inicio, fin, t.hasta) - inicio);
    if (con_vecinas) {
        if (desde > 0) --desde;
        if (hasta < s.tiempos.size()) ++hasta;
    }
    return {desde, hasta};
}

Rango Rango_de_tiempo(const Grafico_series& g) {
    // An explicit range is used as given; Validar has already checked it.
    if (g.tiempo) return *g.tiempo;
    double t0 = Infinito, t1 = -Infinito;
    for (const Serie& s : g.series) {
        // Times do not decrease, so the first and the last finite one of each series are enough
        // and the loops stop there.
        for (double t : s.tiempos) if (std::isfinite(t)) { t0 = std::min(t0, t); break; }
        for (auto i = s.tiempos.rbegin(); i != s.tiempos.rend(); ++i)
            if (std::isfinite(*i)) { t1 = std::max(t1, *i); break; }
    }
    // With no samples t0 is still +infinity and t1 is −infinity, so the comparison fails and the
    // axis falls back to 0 to 1.
    if (!(t0 <= t1)) return {0.0, 1.0};
    // A single instant has no width, so it is opened around its value.
    if (t0 == t1) return Rango_bonito(t0, t1, 5);
    return {t0, t1};
}

// It starts inverted, so the first value sets both ends and hay() stays false until one arrives.
// In that state the pair goes to Rango_bonito, which answers with 0 to 1.
struct Extremos {
    double minimo = Infinito, maximo = -Infinito;
    bool hay() const { return minimo <= maximo; }
};

void Agregar_visibles(const Serie& s, Rango t, Extremos& e) {
    // Neighbours are left out: a sample outside the visible time does not stretch the vertical
    // scale, even though the line is drawn towards it.
    const auto [desde, hasta] = Tramo_visible(s, t, false);
    for (std::size_t i = desde; i < hasta; ++i) {
        const double v = s.valores[i];
        // One NaN or infinity must not reach the extremes, since the axis range is computed from
        // them.
        if (!std::isfinite(v)) continue;
        e.minimo = std::min(e.minimo, v);
        e.maximo = std::max(e.maximo, v);
    }
}

struct Entrada {
    std::string texto;
    Color color;
    Trazo trazo;
};

// Distinct run names in order of first appearance. Series without a run name are not counted, so
// one named run plus unnamed series still counts as one.
std::vector<std::string> Corridas_de(const Grafico_series& g) {
    std::vector<std::string> corridas;
    for (const Serie& s : g.series)
        if (!s.corrida.empty() && std::find(corridas.begin(), corridas.end(), s.corrida) == corridas.end())
            corridas.push_back(s.corrida);
    return corridas;
}

bool Varias_corridas(const Grafico_series& g) { return Corridas_de(g).size() >= 2; }

// Una entrada por serie; con dos corridas o más, una por variable (su color,
// línea sólida) y otra por corrida (su estilo, en gris).
std::vector<Entrada> Entradas_de_leyenda(const Grafico_series& g) {
    const std::vector<std::string> corridas = Corridas_de(g);
    // With a single axis the unit is already in the axis title, so the legend shows the name
    // alone.
    const auto nombre = [&](const Serie& s) {
        return g.ejes.size() > 1 ? Con_unidad(s.nombre, s.unidad) : s.nombre;
    };
    std::vector<Entrada> entradas;
    if (corridas.size() < 2) {
        for (const Serie& s : g.series) entradas.push_back({nombre(s), s.color, s.trazo});
        return entradas;
    }
    // Variables are told apart by the text shown, and the first series with that text gives the
    // colour. Two variables in two runs make four entries: two coloured solid lines and two grey
    // samples with the run styles.
    for (const Serie& s : g.series) {
        const std::string texto = nombre(s);
        if (std::none_of(entradas.begin(), entradas.end(), [&](const Entrada& e) { return e.texto == texto; }))
            entradas.push_back({texto, s.color, Trazo::Solido});
    }
    // Cada corrida con el trazo de su primera serie, en el orden de Corridas_de.
    std::vector<std::string_view> puestas;
    for (const Serie& s : g.series) {
        if (s.corrida.empty() || std::find(puestas.begin(), puestas.end(), s.corrida) != puestas.end())
            continue;
        // The views point at strings owned by g, which outlive this list.
        puestas.push_back(s.corrida);
        entradas.push_back({s.corrida, Tinta_suave, s.trazo});
    }
    return entradas;
}

// El color del eje: el de sus series si todas tienen uno solo y la figura
// tiene más de un eje (así se ve qué serie va contra qué eje).
Color Color_de_eje(const Grafico_series& g, std::size_t eje) {
    // The first differing colour settles the answer. An axis without series leaves the optional
    // empty and also gets the soft ink.
    std::optional<Color> color;
    for (const Serie& s : g.series) {
        if (s.eje != eje) continue;
        if (color && *color != s.color) return Tinta_suave;
        color = s.color;
    }
    return g.ejes.size() > 1 && color ? *color : Tinta_suave;
}

// Stops at the first problem and describes it in error. A figure without axes passes only if it
// has no series, because any axis index is then out of range.
bool Validar(const Grafico_series& g, std::string& error) {
    for (const Serie& s : g.series) {
        if (s.tiempos.size() != s.valores.size()) {
            error = "la serie «" + s.nombre + "» tiene " + std::to_string(s.tiempos.size()) +
                    " tiempos y " + std::to_string(s.valores.size()) + " valores";
            return false;
        }
        // Tiempos crecientes (iguales seguidos valen): la búsqueda del tramo
        // visible y la lectura del cursor cuentan con eso.
        for (std::size_t i = 0; i < s.tiempos.size(); ++i) {
            // The finite check is needed apart from the order check: comparisons with NaN are
            // false, so a NaN time would otherwise pass as increasing.
            if (!std::isfinite(s.tiempos[i]) || (i > 0 && s.tiempos[i] < s.tiempos[i - 1])) {
                error = "los tiempos de la serie «" + s.nombre + "» no crecen (muestra " +
                        std::to_string(i) + ")";
                return false;
            }
        }
        if (s.eje >= g.ejes.size()) {
            error = "la serie «" + s.nombre + "» va contra el eje " + std::to_string(s.eje) +
                    " y la figura tiene " + std::to_string(g.ejes.size());
            return false;
        }
    }
    for (const Eje_vertical& e : g.ejes) {
        if (e.rango && !Rango_valido(*e.rango)) {
            error = "el rango del eje «" + Con_unidad(e.rotulo, e.unidad) + "» está vacío o no es finito";
            return false;
        }
    }
    if (g.tiempo && !Rango_valido(*g.tiempo)) {
        error = "el rango de tiempo está vacío o no es finito";
        return false;
    }
    return true;
}

// Anchos de texto ya medidos: la composición prueba varias disposiciones.
class Anchos {
public:
    // The cache key is the text alone, so one object serves a single style; another style needs
    // its own instance.
    Anchos(Textos_plan& textos, Estilo_texto estilo) : textos_(textos), estilo_(estilo) {}
    double de(const std::string& texto) {
        // The zero is a placeholder, replaced at once when the text is new, so a repeated label
        // costs a lookup and not a measurement.
        const auto [i, nuevo] = medidos_.try_emplace(texto, 0.0);
        if (nuevo) i->second = textos_.medir(texto, estilo_).ancho;
        return i->second;
    }
    double mayor(const std::vector<std::string>& textos) {
        double a = 0;
        for (const std::string& t : textos) a = std::max(a, de(t));
        return a;
    }

private:
    Textos_plan& textos_;
    Estilo_texto estilo_;
    std::map<std::string, double> medidos_;
};

// Marcas de tiempo (en la unidad del eje) que dejan lugar entre sus rótulos.
void Marcas_de_tiempo(Rango en_unidad, double largo, const Medidas& m, Anchos& anchos,
                      std::vector<double>& marcas, std::vector<std::string>& rotulos) {
    double anterior = 0;
    // The search starts with about one label per 4 b and lowers the limit until the labels fit:
    // 1000 units with b = 25 start at 11. If none fits, the marks of the last step tried stay in
    // the output vectors.
    for (int maximo = std::max(2, int(largo / (4.0 * m.b)) + 1); maximo >= 2; --maximo) {
        const double paso = Paso_marcas(en_unidad, maximo);
        // Neighbouring limits often give the same step, and one that has just failed would fail
        // again. The initial 0 matches no real step, so the first round always fills the outputs.
        if (paso == anterior) continue;
        anterior = paso;
        marcas = Marcas(en_unidad, paso);
        rotulos = Textos_marcas(marcas, paso);
        // Distance on the canvas between two marks: a step of 20 in a range of 100 over 500 units
        // is 100. It must hold the widest label plus a gap of 1.2 b.
        const double entre = paso / (en_unidad.hasta - en_unidad.desde) * largo;
        if (entre >= anchos.mayor(rotulos) + 1.2 * m.b) return;
    }
}

// x is measured from the left edge of the area, which is not final while the legend is being
// arranged.
struct Posicion_leyenda {
    int fila = 0;
    double x = 0;
};

// Las entradas en filas de a lo sumo ancho; devuelve cuántas filas.
int Ubicar_leyenda(const std::vector<double>& anchos, double ancho, const Medidas& m,
                   std::vector<Posicion_leyenda>& pos) {
    pos.assign(anchos.size(), {});
    int fila = 0;
    double x = 0;
    for (std::size_t i = 0; i < anchos.size(); ++i) {
        // The x > 0 test leaves an entry wider than the whole row at the start of its row instead
        // of adding empty rows. With a width of 500, b = 25 and three entries of 200, the second
        // starts at 227.5 and the third would start at 455, so it moves to the next row.
        if (x > 0 && x + anchos[i] > ancho) {
            ++fila;
            x = 0;
        }
        pos[i] = {fila, x};
        x += anchos[i] + 1.1 * m.b;
    }
    return anchos.empty() ? 0 : fila + 1;
}

constexpr double Muestra_leyenda = 1.9;  // largo de la muestra de línea, en b

// Reads the finished areas and scales in plan.composicion, so it must run after they are final. It
// fills only the cursor fields and collects its texts in a separate Textos_plan, which keeps them
// out of the figure's own list.
void Componer_cursor(const Grafico_series& g, double t, Medidor& medidor, Plan_series& plan) {
    Textos_plan tx(medidor);
    const Composicion_series& c = plan.composicion;
    const Medidas& m = plan.m;
    plan.hay_cursor = true;
    plan.cursor_x = c.x_de_tiempo(t);

    // Tiempo con la resolución de una milésima del tramo visible.
    const double tramo = c.tiempo.rango.hasta - c.tiempo.rango.desde;
    // A span of 20 s has a thousandth of 0.02, whose logarithm rounds down to −2, so two decimals
    // are shown. For 36000 s the result is −1, which the clamp turns into 0.
    const int decimales = std::clamp(int(-std::floor(comun::Log10(tramo / 1000.0))), 0, 9);
    std::string linea_tiempo = "t = " + Texto_fijo(t, decimales) + " s";
    if (c.segundos_por_unidad != 1)
        linea_tiempo += " (" + Texto_valor(t / c.segundos_por_unidad) + " " + c.unidad_tiempo + ")";

    const bool con_corrida = Varias_corridas(g);
    struct Linea {
        std::string texto;
        const Serie* serie;
    };
    // The first line is the time and has no series; the null pointer tells the later loops to
    // leave out the line sample.
    std::vector<Linea> lineas = {{linea_tiempo, nullptr}};
    for (const Serie& s : g.series) {
        std::string texto = s.nombre;
        if (con_corrida && !s.corrida.empty()) texto += " · " + s.corrida;
        // When there is no reading the line stays in the box with a dash and no point is placed.
        const std::optional<Lectura> l = Leer_en(s, t);
        texto += ": " + (l ? Texto_valor(l->valor) + (s.unidad.empty() ? "" : " " + s.unidad) : "—");
        lineas.push_back({texto, &s});
        // The reading carries the time of its own sample, which may lie outside the visible range;
        // then the value is listed but gets no point. The half unit allowed below keeps values
        // that rounding pushes just over the edge.
        if (l && l->tiempo >= c.tiempo.rango.desde && l->tiempo <= c.tiempo.rango.hasta) {
            const double y = c.y_de_valor(s.eje, l->valor);
            if (y >= c.area.y - 0.5 && y <= c.area.abajo() + 0.5)
                plan.puntos_cursor.push_back({s.color, c.x_de_tiempo(l->tiempo), y});
        }
    }

    const Estilo_texto estilo{m.nota, false};
    const double relleno = 0.45 * m.b, alto_linea = 1.3 * m.nota, muestra = 1.3 * m.b;
    double ancho = 0;
    for (const Linea& l : lineas)
        ancho = std::max(ancho, tx.medir(l.texto, estilo).ancho + (l.serie ? muestra + 0.3 * m.b : 0));
    Caja& caja = plan.caja_cursor;
    caja.ancho = ancho + 2 * relleno;
    caja.alto = double(lineas.size()) * alto_linea + 2 * relleno;
    caja.x = plan.cursor_x + 0.6 * m.b;
    // The box goes to the right of the cursor and switches to the left when it would pass the
    // area's edge. The limit on the next line comes last, so a box that fits on neither side
    // starts at the left edge.
    if (caja.derecha() > c.area.derecha()) caja.x = plan.cursor_x - 0.6 * m.b - caja.ancho;
    caja.x = std::max(caja.x, c.area.x);
    caja.y = c.area.y + 0.5 * m.b;

    for (std::size_t i = 0; i < lineas.size(); ++i) {
        const double y = caja.y + relleno + double(i) * alto_linea;
        double x = caja.x + relleno;
        if (lineas[i].serie) {
            const Serie& s = *lineas[i].serie;
            plan.muestras_cursor.push_back({{}, s.color, s.trazo, x, x + muestra, y + alto_linea / 2});
            x += muestra + 0.3 * m.b;
        }
        const Medida_texto med = tx.medir(lineas[i].texto, estilo);
        tx.agregar(lineas[i].texto, {m.nota, i == 0}, Tinta, x, y + (alto_linea - med.alto) / 2);
    }
    plan.textos_cursor = std::move(tx.textos);
}

}  // namespace

// Failed validation leaves plan as it was. A figure too small for its text fails later and leaves
// the plan partly filled, so it must not be drawn.
bool Componer(const Grafico_series& g, const Lienzo& l, Medidor& medidor, Plan_series& plan,
              std::string& error) {
    if (!Validar(g, error)) return false;
    // The legend, the axes and the cursor points are appended further on, so a reused plan has to
    // start empty.
    plan = Plan_series{};
    const Medidas m = Medidas_de(l);
    plan.m = m;
    const double b = m.b;
    Textos_plan tx(medidor);
    Composicion_series& c = plan.composicion;
    c.lienzo = l;

    // From here the local list is used because it has at least one axis; g.ejes may still be
    // empty, which is why some loops below check its size.
    std::vector<Eje_vertical> ejes = g.ejes;
    if (ejes.empty()) ejes.emplace_back();  // una figura sin series igual lleva su marco

    const Rango t = Rango_de_tiempo(g);
    const Unidad_tiempo unidad = Unidad_para(t.hasta - t.desde);
    c.unidad_tiempo = unidad.nombre;
    c.segundos_por_unidad = unidad.segundos;
    // Marks are chosen in the displayed unit, so an axis in hours gets round hours and not round
    // seconds.
    const Rango t_en_unidad{t.desde / unidad.segundos, t.hasta / unidad.segundos};

    // Arriba: título, subtítulo y la leyenda.
    double y = m.margen;
    // Indices are kept instead of references because the text list keeps growing. The x given now
    // is provisional: the titles line up with the area, which is not known yet.
    std::optional<std::size_t> i_titulo, i_subtitulo;
    if (!g.titulo.empty()) {
        i_titulo = tx.agregar(g.titulo, {m.titulo, true}, Tinta, 0, y);
        y += tx.textos[*i_titulo].medida.alto;
    }
    if (!g.subtitulo.empty()) {
        i_subtitulo = tx.agregar(g.subtitulo, {m.subtitulo, false}, Tinta_suave, 0, y + 0.1 * b);
        y += tx.textos[*i_subtitulo].medida.alto + 0.1 * b;
    }
    if (i_titulo || i_subtitulo) y += 0.5 * b;
    const double y_leyenda = y;

    const std::vector<Entrada> entradas = Entradas_de_leyenda(g);
    const Estilo_texto estilo_leyenda{m.leyenda, false};
    std::vector<double> anchos_entradas;
    for (const Entrada& e : entradas)
        anchos_entradas.push_back(Muestra_leyenda * b + 0.35 * b + tx.medir(e.texto, estilo_leyenda).ancho);
    const double alto_fila = 1.4 * m.leyenda;

    // Abajo: las marcas de tiempo y el rótulo del eje.
    const std::string rotulo_tiempo = Con_unidad("Tiempo", unidad.nombre);
    const Estilo_texto estilo_marca{m.marca, false}, estilo_rotulo{m.rotulo, false};
    const double alto_marca = tx.medir("0", estilo_marca).alto;
    const double alto_rotulo = tx.medir(rotulo_tiempo, estilo_rotulo).alto;
    // Space reserved below the area, from the bottom edge up. It depends on letter sizes only, so
    // it is computed once, outside the loop.
    const double abajo = m.margen + alto_rotulo + 0.3 * b + alto_marca + m.separacion + m.largo_marca;

    std::vector<Extremos> extremos(ejes.size());
    // Indexing by s.eje is valid because Validar checked it, and the added default axis only
    // appears when there are no series.
    for (const Serie& s : g.series) Agregar_visibles(s, t, extremos[s.eje]);
    plan.sin_datos = std::none_of(extremos.begin(), extremos.end(), [](const Extremos& e) { return e.hay(); });

    std::vector<std::string> titulos_ejes;
    std::vector<double> altos_titulos;
    for (const Eje_vertical& e : ejes) {
        titulos_ejes.push_back(Con_unidad(e.rotulo, e.unidad));
        altos_titulos.push_back(titulos_ejes.back().empty() ? 0.0 : tx.medir(titulos_ejes.back(), estilo_rotulo).alto);
    }

    // El ancho de los ejes depende de sus rótulos, que dependen del alto del
    // área, que depende de las filas de la leyenda, que dependen del ancho:
    // se repite hasta que el área no cambia.
    Anchos anchos_marca(tx, estilo_marca);
    Caja& area = c.area;
    // First guess for the sides of the area, used only to arrange the legend in the first pass.
    double x0 = m.margen + 4 * b, x1 = l.ancho - m.margen - b;
    std::vector<Posicion_leyenda> pos_leyenda;
    int filas_leyenda = 0;
    std::vector<double> anchos_rotulos(ejes.size());
    std::vector<double> marcas_t;
    std::vector<std::string> rotulos_t;
    c.ejes.assign(ejes.size(), {});
    for (int vuelta = 0; vuelta < 5; ++vuelta) {
        filas_leyenda = Ubicar_leyenda(anchos_entradas, x1 - x0, m, pos_leyenda);
        area.y = y_leyenda + filas_leyenda * alto_fila + (filas_leyenda > 0 ? 0.6 * b : 0.0);
        area.alto = l.alto - abajo - area.y;
        // Checked before the marks are computed, since their number comes from this height; a
        // canvas shorter than its texts would give a negative one.
        if (area.alto < 2 * b) {
            error = "la figura es demasiado chica para su texto";
            return false;
        }
        // About one mark per 2.6 letter heights: 600 units with a mark letter of 21.25 give 10 + 1
        // = 11. At least two are asked for, the minimum Paso_marcas accepts.
        const int maximo_y = std::max(2, int(area.alto / (2.6 * m.marca)) + 1);
        double izquierda = 0, derecha = 0;
        for (std::size_t k = 0; k < ejes.size(); ++k) {
            Eje_compuesto& e = c.ejes[k];
            // A range set by the caller is kept exactly; only a computed one is extended to round
            // limits.
            e.rango = ejes[k].rango ? *ejes[k].rango
                                    : Rango_bonito(extremos[k].minimo, extremos[k].maximo, maximo_y);
            const double paso = Paso_marcas(e.rango, maximo_y);
            e.marcas = Marcas(e.rango, paso);
            e.rotulos = Textos_marcas(e.marcas, paso);
            anchos_rotulos[k] = anchos_marca.mayor(e.rotulos);
            // Each axis adds its width to the total of its side, with a gap only between axes that
            // share it. The placement loop further down repeats this sum, and both must stay equal
            // or the axes would not fit the space reserved here.
            double& lado = ejes[k].lado == Lado::Izquierda ? izquierda : derecha;
            if (lado > 0) lado += 0.6 * b;
            lado += m.largo_marca + m.separacion + anchos_rotulos[k] +
                    (altos_titulos[k] > 0 ? 0.45 * b + altos_titulos[k] : 0.0);
        }
        const double nx0 = m.margen + izquierda;
        double nx1 = l.ancho - m.margen - derecha;
        Marcas_de_tiempo(t_en_unidad, nx1 - nx0, m, anchos_marca, marcas_t, rotulos_t);
        // Sin eje a la derecha, el último rótulo de tiempo no debe salirse.
        if (derecha == 0) {
            // Time labels are centred on their marks, so one at the right edge sticks out by half
            // its width. With b = 25 and a label 80 wide, 40 + 10 = 50 beats the margin of 27.5.
            const double medio = rotulos_t.empty() ? 0.0 : anchos_marca.de(rotulos_t.back()) / 2;
            nx1 = l.ancho - std::max(m.margen + 0.3 * b, medio + 0.4 * b);
        }
        // The legend of each pass is arranged with the width of the previous one, so at least two
        // passes are made. A change under a quarter of a unit counts as settled, and the limit of
        // five ends a layout that keeps alternating.
        const bool quieto = std::abs(nx0 - x0) < 0.25 && std::abs(nx1 - x1) < 0.25;
        x0 = nx0;
        x1 = nx1;
        if (quieto && vuelta > 0) break;
    }
    area.x = x0;
    area.ancho = x1 - x0;
    if (area.ancho < 2 * b) {
        error = "la figura es demasiado chica para su texto";
        return false;
    }
    // Vertical coordinates grow downwards, so the low end of the range goes to the bottom of the
    // area.
    for (Eje_compuesto& e : c.ejes) {
        e.pixel_desde = area.abajo();
        e.pixel_hasta = area.y;
    }
    c.tiempo.rango = t;
    c.tiempo.pixel_desde = area.x;
    c.tiempo.pixel_hasta = area.derecha();
    // Back to seconds, the unit of the samples, while the labels keep the displayed unit: the mark
    // for 2 h is stored as 7200.
    for (double v : marcas_t) c.tiempo.marcas.push_back(v * unidad.segundos);
    c.tiempo.rotulos = rotulos_t;

    // Título y subtítulo alineados con el área.
    if (i_titulo) tx.textos[*i_titulo].x = area.x;
    if (i_subtitulo) tx.textos[*i_subtitulo].x = area.x;

    // Leyenda.
    for (std::size_t i = 0; i < entradas.size(); ++i) {
        const double xe = area.x + pos_leyenda[i].x, ye = y_leyenda + pos_leyenda[i].fila * alto_fila;
        Entrada_leyenda e;
        e.color = entradas[i].color;
        e.trazo = entradas[i].trazo;
        e.x0 = xe;
        e.x1 = xe + Muestra_leyenda * b;
        e.y = ye + alto_fila / 2;
        const std::size_t k = tx.agregar(entradas[i].texto, estilo_leyenda, Tinta, e.x1 + 0.35 * b, ye);
        // The text is added at the top of its row and then lowered by half the spare height, which
        // is known only after it has been measured.
        tx.textos[k].y += (alto_fila - tx.textos[k].medida.alto) / 2;
        plan.leyenda.push_back(e);
        const Caja caja = tx.textos[k].caja();
        // The first entry opens the box and the rest extend it to the right and downwards. Its
        // left edge needs no update because each row starts at area.x.
        c.leyenda = i == 0 ? Caja{xe, ye, caja.derecha() - xe, alto_fila}
                           : Caja{c.leyenda.x, c.leyenda.y,
                                  std::max(c.leyenda.derecha(), caja.derecha()) - c.leyenda.x,
                                  ye + alto_fila - c.leyenda.y};
    }

    // Ejes verticales: el primero de cada lado va sobre el marco, los otros
    // hacia afuera.
    double hacia_izquierda = 0, hacia_derecha = 0;
    for (std::size_t k = 0; k < ejes.size(); ++k) {
        const bool izq = ejes[k].lado == Lado::Izquierda;
        double& corrido = izq ? hacia_izquierda : hacia_derecha;
        // Same gaps and widths as in the layout loop, now turned into positions: the first axis of
        // a side has an offset of 0 and sits on the frame.
        if (corrido > 0) corrido += 0.6 * b;
        Eje_plan ep;
        ep.lado = ejes[k].lado;
        ep.linea_x = izq ? area.x - corrido : area.derecha() + corrido;
        ep.color = k < g.ejes.size() ? Color_de_eje(g, k) : Tinta_suave;
        const double signo = izq ? -1.0 : 1.0;
        const double borde_rotulos = ep.linea_x + signo * (m.largo_marca + m.separacion);
        const Eje_compuesto& e = c.ejes[k];
        for (std::size_t i = 0; i < e.marcas.size(); ++i) {
            const std::size_t j = tx.agregar(e.rotulos[i], estilo_marca, ep.color, 0, 0);
            Texto_plan& r = tx.textos[j];
            // Labels are pushed against their axis: on the left they end at the tick gap, on the
            // right they begin there.
            r.x = izq ? borde_rotulos - r.medida.ancho : borde_rotulos;
            r.y = e.pixel(e.marcas[i]) - r.medida.alto / 2;
        }
        if (!titulos_ejes[k].empty()) {
            const std::size_t j = tx.agregar(titulos_ejes[k], estilo_rotulo, ep.color, 0, 0, true);
            Texto_plan& r = tx.textos[j];
            // The title goes past the widest label. It is rotated, so its height takes up
            // horizontal space and its width is what gets centred along the area.
            const double afuera = borde_rotulos + signo * (anchos_rotulos[k] + 0.45 * b);
            r.x = izq ? afuera - r.medida.alto : afuera;
            r.y = area.y + (area.alto - r.medida.ancho) / 2;
        }
        corrido += m.largo_marca + m.separacion + anchos_rotulos[k] +
                   (altos_titulos[k] > 0 ? 0.45 * b + altos_titulos[k] : 0.0);
        plan.ejes.push_back(ep);
    }
    // The grid follows the first axis that has visible data. With none it uses axis 0, which
    // exists because the local list is not empty.
    for (std::size_t k = 0; k < g.ejes.size() && plan.eje_rejilla < 0; ++k)
        if (extremos[k].hay()) plan.eje_rejilla = int(k);
    if (plan.eje_rejilla < 0) plan.eje_rejilla = 0;

    // Eje de tiempo.
    for (std::size_t i = 0; i < c.tiempo.marcas.size(); ++i) {
        const std::size_t j = tx.agregar(c.tiempo.rotulos[i], estilo_marca, Tinta_suave, 0, 0);
        Texto_plan& r = tx.textos[j];
        r.x = c.x_de_tiempo(c.tiempo.marcas[i]) - r.medida.ancho / 2;
        r.y = area.abajo() + m.largo_marca + m.separacion;
    }
    {
        const std::size_t j = tx.agregar(rotulo_tiempo, estilo_rotulo, Tinta, 0, 0);
        Texto_plan& r = tx.textos[j];
        r.x = area.x + (area.ancho - r.medida.ancho) / 2;
        r.y = l.alto - m.margen - r.medida.alto;
    }
    if (plan.sin_datos) {
        const std::size_t j = tx.agregar("sin datos", {m.rotulo, false}, Tinta_suave, 0, 0);
        Texto_plan& r = tx.textos[j];
        r.x = area.x + (area.ancho - r.medida.ancho) / 2;
        r.y = area.y + (area.alto - r.medida.alto) / 2;
    }

    // A cursor that is not finite or lies outside the visible time is ignored without an error.
    // The call goes here because it needs the final scales, and the list of placed texts below
    // includes its texts.
    if (g.cursor && std::isfinite(*g.cursor) && *g.cursor >= t.desde && *g.cursor <= t.hasta)
        Componer_cursor(g, *g.cursor, medidor, plan);

    plan.textos = std::move(tx.textos);
    // Read from plan.textos because the line above has already moved the list out of tx.
    c.textos = Colocados(plan.textos);
    for (const Texto_colocado& colocado : Colocados(plan.textos_cursor)) c.textos.push_back(colocado);
    return true;
}

namespace {

// Coordenadas acotadas a una franja amplia alrededor del área: Cairo trabaja
// en punto fijo y un valor enorme (un eje ampliado mucho) lo desbordaría.
double Acotar(double v, double desde, double hasta) {
    const double margen = 1e5;
    // Points closer than the margin keep their exact position; only those farther out are moved,
    // which alters the slope of the segment reaching them.
    return std::clamp(v, desde - margen, hasta + margen);
}

// Una serie en trazos de a lo sumo Puntos_por_trazo puntos: Cairo tarda
// mucho más en un solo trazo largo que se cruza a sí mismo (una señal con
// ruido) que en varios cortos. Con extremos redondos, dos trazos que
// comparten un punto se ven como uno con unión redonda; los guiones siguen
// sin saltos porque cada trazo empieza su patrón donde quedó el anterior.
class Trazador {
public:
    // The count includes the point shared with the previous stroke, so later strokes add 31 new
    // points. It must be at least 2, or no stroke would contain a segment.
    static constexpr int Puntos_por_trazo = 32;

    Trazador(Superficie_dibujo& sup, Trazo trazo, double ancho, double b) : sup_(sup), trazo_(trazo), ancho_(ancho), b_(b) {
        Fijar_trazo(sup_, trazo_, ancho_, b_);
    }
    void punto(double x, double y) {
        // The first point of a stretch only moves the pen, so the jump across a gap is neither
        // drawn nor added to the dash length.
        if (puntos_ == 0) {
            sup_.mover(x, y);
        } else {
            sup_.linea(x, y);
            recorrido_ += std::hypot(x - x_, y - y_);
        }
        ++puntos_;
        x_ = x;
        y_ = y;
        if (puntos_ >= Puntos_por_trazo) {
            // The stroke ends here and the same point opens the next one; without that move a
            // segment would be missing between them.
            trazar();
            sup_.mover(x, y);
            puntos_ = 1;
            continuado_ = true;
        }
    }
    // Termina el tramo (un hueco): una muestra sola queda como un punto.
    void cortar() {
        // A line to its own starting point has no length, but the round caps show it as a dot.
        // continuado_ rules out the case where the only point is the end of a stroke already
        // drawn.
        if (puntos_ == 1 && !continuado_) sup_.linea(x_, y_);
        if (puntos_ > 0) trazar();
        puntos_ = 0;
        continuado_ = false;
    }

private:
    void trazar() {
        sup_.trazar();
        // The new offset is set after stroking, so it applies to the next stroke. recorrido_ is
        // not reset at a gap, and the pattern resumes where it stopped.
        Fijar_trazo(sup_, trazo_, ancho_, b_, recorrido_);
    }

    Superficie_dibujo& sup_;
    Trazo trazo_;
    double ancho_, b_;
    int puntos_ = 0;
    bool continuado_ = false;  // el tramo viene de un trazo anterior
    double x_ = 0, y_ = 0, recorrido_ = 0;
};

// El camino de una serie, cortado en cada hueco. De las muestras que caen
// en una misma columna de la trama se dibujan solo la menor y la mayor, en
// el orden en que vinieron: la línea cubre lo mismo (de la menor a la mayor
// de cada columna) y 30000 filas cuestan lo que el ancho de la figura. Con
// una o dos muestras por columna se dibujan todas.
void Trazar_serie(Superficie_dibujo& sup, const Serie& s, const Composicion_series& c, double resolucion,
                  const Medidas& m) {
    const Caja& a = c.area;
    const auto [desde, hasta] = Tramo_visible(s, c.tiempo.rango, true);
    // One extra column on each side collects the neighbouring samples outside the area, however
    // far away they are.
    const long col_min = long(std::floor(a.x * resolucion)) - 1;
    const long col_max = long(std::ceil(a.derecha() * resolucion)) + 1;

    sup.color(s.color);
    Trazador trazador(sup, s.trazo, m.linea_serie, m.b);
    const auto punto = [&](std::size_t i) {
        trazador.punto(Acotar(c.x_de_tiempo(s.tiempos[i]), a.x, a.derecha()),
                       Acotar(c.y_de_valor(s.eje, s.valores[i]), a.y, a.abajo()));
    };
    const auto cerrar_tramo = [&] { trazador.cortar(); };

    // Indices are stored, not values, so the two extremes can later be put back in time order by
    // comparing them.
    struct Columna {
        long numero = 0;
        std::size_t menor = 0, mayor = 0;
        bool vacia = true;
    } col;
    // Sends the pending column to the pen, earlier sample first. For values 5, 9, 2 in one column
    // the extremes are the third and the second sample, so 9 and then 2 are drawn and 5 is
    // skipped. If one sample is both extremes it is sent once.
    const auto vaciar = [&] {
        if (col.vacia) return;
        punto(std::min(col.menor, col.mayor));
        if (col.menor != col.mayor) punto(std::max(col.menor, col.mayor));
        col.vacia = true;
    };

    for (std::size_t i = desde; i < hasta; ++i) {
        const double t = s.tiempos[i], v = s.valores[i];
        if (!std::isfinite(t) || !std::isfinite(v)) {
            // The pending column belongs to the stretch before the gap, so it is emitted before
            // the cut; in the other order its points would join the next stretch.
            vaciar();
            cerrar_tramo();
            continue;
        }
        // resolucion turns canvas units into frame columns: x = 100.3 at 2 pixels per unit falls
        // in column 200.
        const long numero = std::clamp(long(std::floor(c.x_de_tiempo(t) * resolucion)), col_min, col_max);
        if (!col.vacia && numero != col.numero) vaciar();
        if (col.vacia) {
            col = {numero, i, i, false};
        } else {
            // Strict comparisons keep the first of several equal samples, so a flat column is
            // reduced to one point.
            if (v < s.valores[col.menor]) col.menor = i;
            if (v > s.valores[col.mayor]) col.mayor = i;
        }
    }
    // The last column has no successor to push it out, so it is emitted here.
    vaciar();
    cerrar_tramo();
}

void Linea(Superficie_dibujo& sup, double x0, double y0, double x1, double y1) {
    sup.mover(x0, y0);
    sup.linea(x1, y1);
}

void Dibujar_muestras(Superficie_dibujo& sup, const std::vector<Entrada_leyenda>& muestras, const Medidas& m) {
    for (const Entrada_leyenda& e : muestras) {
        sup.color(e.color);
        Fijar_trazo(sup, e.trazo, m.linea_serie, m.b);
        Linea(sup, e.x0, e.y, e.x1, e.y);
        sup.trazar();
    }
}

}  // namespace

// Paints from back to front: background, grid, series, frame and axes, legend, texts and cursor.
// The plan must come from Componer with this same figure. resolucion only decides how samples are
// thinned and does not change any position.
void Dibujar(Superficie_dibujo& sup, const Grafico_series& g, const Plan_series& plan,
             double resolucion) {
    const Composicion_series& c = plan.composicion;
    const Medidas& m = plan.m;
    const Caja& a = c.area;

    sup.color(Fondo);
    sup.pintar();

    // Rejilla: las marcas de tiempo y las del primer eje con datos.
    Fijar_trazo(sup, Trazo::Solido, m.linea_rejilla, m.b);
    // Fijar_trazo sets round caps, so any other cap has to be chosen after it.
    sup.extremos(Extremo_linea::Plano);
    sup.color(Rejilla);
    for (double t : c.tiempo.marcas) {
        const double x = c.x_de_tiempo(t);
        // Grid lines within half a unit of the edge are skipped because the frame is drawn there.
        if (x > a.x + 0.5 && x < a.derecha() - 0.5) Linea(sup, x, a.y, x, a.abajo());
    }
    if (plan.eje_rejilla >= 0 && std::size_t(plan.eje_rejilla) < c.ejes.size()) {
        const Eje_compuesto& e = c.ejes[std::size_t(plan.eje_rejilla)];
        for (double v : e.marcas) {
            const double y = e.pixel(v);
            if (y > a.y + 0.5 && y < a.abajo() - 0.5) Linea(sup, a.x, y, a.derecha(), y);
        }
    }
    sup.trazar();

    // Series, recortadas al área (con medio ancho de línea de más para que
    // un valor en el borde se vea entero).
    sup.guardar();
    const double h = m.linea_serie / 2;
    sup.rectangulo(a.x - h, a.y - h, a.ancho + 2 * h, a.alto + 2 * h);
    sup.recortar();
    for (const Serie& s : g.series) Trazar_serie(sup, s, c, resolucion, m);
    sup.restaurar();

    // Marco, ejes y marcas.
    Fijar_trazo(sup, Trazo::Solido, m.linea_marco, m.b);
    sup.extremos(Extremo_linea::Cuadrado);
    sup.color(Tinta_suave);
    Rectangulo(sup, a);
    sup.trazar();
    for (std::size_t k = 0; k < plan.ejes.size() && k < c.ejes.size(); ++k) {
        const Eje_plan& ep = plan.ejes[k];
        // Ticks point away from the area, on the side where the layout reserved largo_marca for
        // them.
        const double afuera = ep.lado == Lado::Izquierda ? -m.largo_marca : m.largo_marca;
        sup.color(ep.color);
        Linea(sup, ep.linea_x, a.y, ep.linea_x, a.abajo());
        for (double v : c.ejes[k].marcas) {
            const double y = c.ejes[k].pixel(v);
            Linea(sup, ep.linea_x, y, ep.linea_x + afuera, y);
        }
        sup.trazar();
    }
    sup.color(Tinta_suave);
    for (double t : c.tiempo.marcas) {
        const double x = c.x_de_tiempo(t);
        Linea(sup, x, a.abajo(), x, a.abajo() + m.largo_marca);
    }
    sup.trazar();

    Dibujar_muestras(sup, plan.leyenda, m);
    Dibujar_textos(sup, plan.textos);

    Dibujar_cursor(sup, plan);
}

// Needs nothing but the plan and sets its own colours and line styles, so it also works over a
// figure drawn earlier. Without a cursor in the plan it draws nothing.
void Dibujar_cursor(Superficie_dibujo& sup, const Plan_series& plan) {
    const Caja& a = plan.composicion.area;
    const Medidas& m = plan.m;
    if (plan.hay_cursor) {
        sup.color(Tinta, 0.75);
        Fijar_trazo(sup, Trazo::Solido, m.linea_marco, m.b);
        const double guion[] = {0.35 * m.b, 0.25 * m.b};
        sup.guiones(guion, 0);
        Linea(sup, plan.cursor_x, a.y, plan.cursor_x, a.abajo());
        sup.trazar();
        // Back to a continuous line; otherwise the outlines of the points and of the box would be
        // dashed too.
        sup.guiones({}, 0);
        for (const Punto_cursor& p : plan.puntos_cursor) {
            sup.arco(p.x, p.y, 0.24 * m.b, 0, 2 * std::numbers::pi);
            sup.color(p.color);
            // The same circle is used twice: filled with the series colour and then outlined in
            // the background colour, which separates it from the line beneath.
            sup.rellenar(true);
            sup.color(Fondo);
            sup.ancho_linea(m.linea_marco);
            sup.trazar();
        }
        Rectangulo(sup, plan.caja_cursor);
        // Almost opaque, so the readings stay legible over the series. The box comes after the
        // points and covers any that fall under it, and its own samples and texts go on top.
        sup.color(Fondo, 0.92);
        sup.rellenar(true);
        sup.color(0xB3B3B3);
        sup.ancho_linea(m.linea_marco);
        sup.trazar();
        Dibujar_muestras(sup, plan.muestras_cursor, m);
        Dibujar_textos(sup, plan.textos_cursor);
    }
}

}  // namespace figuras
