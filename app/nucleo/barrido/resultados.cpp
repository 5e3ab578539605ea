/*
 * Gathers what the variants of a sweep print and lays it out as one table. Recolector_valores acts
 * as the output stream buffer, joins chunks into lines and keeps those that Leer_valor_impreso
 * accepts; tomar hands them over. Tabular then gives each name and repetition a column across the
 * variants, and Csv_barrido writes that table with the parameters and exit codes.
 */
#include "app/nucleo/barrido/resultados.h"

#include <unordered_map>
#include <utility>

#include "app/nucleo/guion/lector.h"
#include "app/nucleo/barrido/parametros.h"
#include "app/nucleo/barrido/tabla_csv.h"

namespace app {
namespace {

bool Es_nombre(std::string_view texto) {
    if (texto.empty()) return false;
    for (char c : texto)
        if (!Es_caracter_de_nombre(c)) return false;
    return true;
}

}  // namespace

// Counts vez down at each match and stops when it reaches 0. A vez of 0 would wrap around to the
// largest size_t, so it finds nothing.
const std::string* Resultado_variante::valor(std::string_view nombre, std::size_t vez) const {
    for (const Valor_impreso& v : valores)
        if (v.nombre == nombre && --vez == 0) return &v.valor;
    return nullptr;
}

bool Leer_valor_impreso(std::string_view linea, Valor_impreso& valor) {
    // Cutting at the first '=' lets the value hold more of them, and looking for the dot only
    // before it keeps decimals out of the way: "Ventana_nivel.IAE=1381.69" gives
    // "Ventana_nivel.IAE" and "1381.69". When the line is rejected, valor is left untouched.
    const std::size_t igual = linea.find('=');
    if (igual == std::string_view::npos) return false;
    const std::string_view nombre = linea.substr(0, igual);
    const std::size_t punto = nombre.find('.');
    if (punto == std::string_view::npos || !Es_nombre(nombre.substr(0, punto)) ||
        !Es_nombre(nombre.substr(punto + 1)))
        return false;
    valor.nombre.assign(nombre);
    valor.valor.assign(linea.substr(igual + 1));
    return true;
}

void Recolector_valores::linea(std::string_view linea) {
    Valor_impreso valor;
    if (Leer_valor_impreso(linea, valor)) valores_.push_back(std::move(valor));
}

// A line may arrive in pieces: "V.A=1" followed by "2\n" waits in pendiente_ and is read as
// "V.A=12". A line that lies whole inside one chunk is parsed straight from it, without a copy.
// Reporting n tells the stream that everything was consumed, discarded lines included.
std::streamsize Recolector_valores::xsputn(const char* datos, std::streamsize n) {
    std::string_view resto(datos, std::size_t(n));
    for (std::size_t salto; (salto = resto.find('\n')) != std::string_view::npos;) {
        if (pendiente_.empty()) {
            linea(resto.substr(0, salto));
        } else {
            pendiente_.append(resto, 0, salto);
            linea(pendiente_);
            pendiente_.clear();
        }
        resto.remove_prefix(salto + 1);
    }
    pendiente_.append(resto);
    return n;
}

// No put area is set up, so single characters land here and take the same path as blocks. For eof
// nothing is stored, and not_eof reports success.
Recolector_valores::int_type Recolector_valores::overflow(int_type c) {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    const char caracter = traits_type::to_char_type(c);
    xsputn(&caracter, 1);
    return c;
}

std::vector<Valor_impreso> Recolector_valores::tomar() {
    // Taking the values in the middle of a line ends that line here; whatever arrives later is
    // read as the start of another.
    if (!pendiente_.empty()) {
        linea(pendiente_);
        pendiente_.clear();
    }
    return std::exchange(valores_, {});
}

std::string Texto_de_valor(std::string_view valor) {
    // Un texto se imprime con los mismos escapes con que se escribe en el
    // guion: lo lee el mismo lector.
    if (valor.empty() || valor.front() != '"') return std::string(valor);
    Palabras_guion palabras(valor);
    Palabra_guion palabra;
    // The quoted word must reach the end of the value. In "a" b it ends earlier, so the text is
    // returned as printed, quotes included.
    if (palabras.siguiente(palabra) != Lectura::Palabra || palabra.hasta != valor.size())
        return std::string(valor);
    return std::move(palabra.texto);
}

Tabla_barrido Tabular(const std::vector<Resultado_variante>& resultados) {
    Tabla_barrido tabla;
    std::unordered_map<std::string, std::size_t> columna_de;
    tabla.celdas.resize(resultados.size());
    for (std::size_t v = 0; v < resultados.size(); ++v) {
        std::unordered_map<std::string_view, std::size_t> veces;  // de esta variante
        std::vector<std::optional<std::string>>& fila = tabla.celdas[v];
        for (const Valor_impreso& impreso : resultados[v].valores) {
            // If variant 0 prints V.A twice and variant 1 prints V.A and V.B, the columns are V.A,
            // V.A#2 and V.B, and variant 1 has no value in the second.
            const std::size_t vez = ++veces[impreso.nombre];
            std::string nombre = impreso.nombre;
            if (vez > 1) nombre += "#" + std::to_string(vez);
            const auto [donde, nueva] = columna_de.emplace(std::move(nombre), tabla.columnas.size());
            if (nueva) tabla.columnas.push_back(donde->first);
            if (fila.size() <= donde->second) fila.resize(donde->second + 1);
            fila[donde->second] = Texto_de_valor(impreso.valor);
        }
    }
    // Rows were widened only as far as their own last value; this pads them with nullopt up to
    // columns that later variants added.
    for (auto& fila : tabla.celdas) fila.resize(tabla.columnas.size());
    return tabla;
}

void Agregar_celda_csv(std::string& destino, std::string_view celda) {
    if (celda.find_first_of(",\"\n\r") == std::string_view::npos) {
        destino += celda;
        return;
    }
    destino += '"';
    for (char c : celda) {
        if (c == '"') destino += '"';
        destino += c;
    }
    destino += '"';
}

std::string Csv_barrido(const std::vector<std::string>& nombres_parametros,
                        const std::vector<std::vector<std::string>>& textos_parametros,
                        const std::vector<Resultado_variante>& resultados,
                        Dialecto_csv dialecto) {
    const Tabla_barrido tabla = Tabular(resultados);
    Tabla_csv_barrido csv(dialecto);
    csv.encabezado(nombres_parametros, tabla.columnas);
    // These views point into tabla, which outlives them. textos_parametros needs at least one row
    // per result, since it is indexed by the same v.
    std::vector<std::string_view> celdas;
    for (std::size_t v = 0; v < resultados.size(); ++v) {
        celdas.clear();
        for (const std::optional<std::string>& valor : tabla.celdas[v])
            celdas.push_back(valor ? std::string_view(*valor) : std::string_view());
        csv.fila(textos_parametros[v], celdas, resultados[v].codigo);
    }
    return csv.texto();
}

}  // namespace app
