/*
 * Measures text and extracts glyph outlines as SVG paths, using FreeType directly. Text is decoded
 * to code points, turned into glyph indices and laid out on one line with advances and kerning,
 * all in whole font units; sizes are applied only at the end, as a factor. Comun loads a regular
 * and a bold face once and keeps them for the life of the process. Each face remembers the
 * indices, advances and outlines already requested, so even measuring changes shared state.
 */
#include "app/figuras/letra_libre.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_ADVANCES_H

#include <unistd.h>

#include <unordered_map>

namespace figuras {

// Una cara de FreeType con lo ya leído de ella: los avances y los contornos
// de cada glifo se piden una vez.
struct Letra_libre::Cara {
    FT_Face cara = nullptr;
    double unidades_por_em = 2048;
    double ascenso = 0, descenso = 0;  // positivos, en unidades de la letra
    bool con_interletraje = false;
    std::unordered_map<char32_t, unsigned> indices;
    std::unordered_map<unsigned, long> avances;
    std::unordered_map<unsigned, std::string> contornos;

    unsigned indice(char32_t c) {
        // A new entry starts at 0 and FreeType is asked only then. Index 0 is the glyph for
        // characters the font lacks, and it is remembered like the rest.
        const auto [i, nuevo] = indices.try_emplace(c, 0u);
        if (nuevo) i->second = FT_Get_Char_Index(cara, FT_ULong(c));
        return i->second;
    }
    long avance(unsigned glifo) {
        const auto [i, nuevo] = avances.try_emplace(glifo, 0);
        if (nuevo) {
            FT_Fixed a = 0;
            // If FreeType fails, the 0 remains stored: the glyph takes no width and is not asked
            // for again.
            if (FT_Get_Advance(cara, glifo, FT_LOAD_NO_SCALE, &a) == 0) i->second = long(a);
        }
        return i->second;
    }
    long interletraje(unsigned antes, unsigned despues) const {
        // Index 0 stands both for the start of the text, where there is no previous glyph, and for
        // a missing character; neither is kerned.
        if (!con_interletraje || antes == 0 || despues == 0) return 0;
        FT_Vector d{0, 0};
        return FT_Get_Kerning(cara, antes, despues, FT_KERNING_UNSCALED, &d) == 0 ? long(d.x) : 0;
    }
};

namespace {

// The order matters: the position here is the index in caras_, 0 for regular and 1 for bold.
const char* const Archivos_letra[] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"};

// Dónde se busca la letra: en el navegador, la carpeta que el módulo lleva
// adentro; en todas, la del paquete fonts-dejavu-core (o la configurada).
std::vector<std::string> Carpetas_letra() {
    std::vector<std::string> carpetas;
#ifdef SIMULADOR_LETRA_INCRUSTADA
    carpetas.emplace_back(SIMULADOR_LETRA_INCRUSTADA);
#endif
    // Goes last on purpose: folders are tried in order, and Comun falls back on the last one when
    // none has the font.
    carpetas.emplace_back(SIMULADOR_CARPETA_LETRA);
    return carpetas;
}

// Decodifica UTF-8; una secuencia mala cuenta como U+FFFD.
std::u32string Caracteres(const std::string& texto) {
    std::u32string salida;
    // A text never has more characters than bytes, so this reserve is enough for the whole loop.
    salida.reserve(texto.size());
    for (std::size_t i = 0; i < texto.size();) {
        const unsigned char c = static_cast<unsigned char>(texto[i]);
        // The high bits of the first byte give the length; 0 marks a byte that cannot start a
        // sequence. For C3 B1, C3 announces 2 bytes and leaves 3, and B1 adds its low 6 bits,
        // 0x31: 3 × 64 + 0x31 = 0xF1, the letter ñ.
        int largo = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        char32_t valor = largo == 1 ? c : largo == 2 ? (c & 0x1F) : largo == 3 ? (c & 0x0F) : (c & 0x07);
        // A sequence cut off by the end of the text is rejected before its missing bytes are read.
        bool bien = largo > 0 && i + std::size_t(largo) <= texto.size();
        for (int k = 1; bien && k < largo; ++k) {
            const unsigned char siguiente = static_cast<unsigned char>(texto[i + std::size_t(k)]);
            bien = (siguiente >> 6) == 2;
            valor = (valor << 6) | (siguiente & 0x3F);
        }
        salida.push_back(bien ? valor : U'\uFFFD');
        // After an error only one byte is skipped, so that a good character right behind it is not
        // lost: E2 41 gives U+FFFD and then A.
        i += bien ? std::size_t(largo) : 1;
    }
    return salida;
}

// El contorno como camino SVG: x a la derecha, y hacia arriba, en unidades
// de la letra (enteros en una letra TrueType).
struct Escritor_contorno {
    std::string camino;
    bool abierto = false;

    void numero(FT_Pos v) {
        camino += std::to_string(long(v));
    }
    void punto(const FT_Vector* p) {
        numero(p->x);
        camino += ' ';
        numero(p->y);
    }
    // These static functions have the form FreeType's C callbacks require, with the writer passed
    // through the untyped pointer; returning 0 tells it to go on.
    static int Mover(const FT_Vector* p, void* yo) {
        auto& e = *static_cast<Escritor_contorno*>(yo);
        // FreeType does not announce the end of a contour, so each one is closed when the next
        // begins. The last is left for contorno to close.
        if (e.abierto) e.camino += 'Z';
        e.camino += 'M';
        e.punto(p);
        e.abierto = true;
        return 0;
    }
    static int Linea(const FT_Vector* p, void* yo) {
        auto& e = *static_cast<Escritor_contorno*>(yo);
        e.camino += 'L';
        e.punto(p);
        return 0;
    }
    static int Cuadratica(const FT_Vector* c, const FT_Vector* p, void* yo) {
        auto& e = *static_cast<Escritor_contorno*>(yo);
        e.camino += 'Q';
        e.punto(c);
        e.camino += ' ';
        e.punto(p);
        return 0;
    }
    static int Cubica(const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* p, void* yo) {
        auto& e = *static_cast<Escritor_contorno*>(yo);
        e.camino += 'C';
        e.punto(c1);
        e.camino += ' ';
        e.punto(c2);
        e.camino += ' ';
        e.punto(p);
        return 0;
    }
};

struct Carga {
    Letra_libre* letra = nullptr;
    std::string error;
};

}  // namespace

Letra_libre* Letra_libre::Comun(std::string& error) {
    // Runs once and keeps its result, failure included, so later calls do not look for the files
    // again.
    static const Carga carga = []() -> Carga {
        FT_Library biblioteca = nullptr;
        if (FT_Init_FreeType(&biblioteca) != 0) return {nullptr, "no se pudo iniciar FreeType"};
        std::string carpeta;
        for (const std::string& c : Carpetas_letra()) {
            // Only the regular file decides the folder; both faces are then read from it, never
            // one from each place.
            if (access((c + "/" + Archivos_letra[0]).c_str(), R_OK) == 0) {
                carpeta = c;
                break;
            }
        }
        // With no readable font anywhere, the loading below fails on this folder and the error can
        // name a concrete path.
        if (carpeta.empty()) carpeta = Carpetas_letra().back();
        std::vector<Cara*> caras;
        for (const char* archivo : Archivos_letra) {
            const std::string ruta = carpeta + "/" + archivo;
            auto* c = new Cara;
            // The order of the tests is needed: the face can be inspected for scalability only
            // once FT_New_Face has opened it.
            if (access(ruta.c_str(), R_OK) != 0 || FT_New_Face(biblioteca, ruta.c_str(), 0, &c->cara) != 0 ||
                !FT_IS_SCALABLE(c->cara)) {
                delete c;
                return {nullptr, "no se puede leer la letra de las figuras " + ruta +
                                     " (paquete fonts-dejavu-core)"};
            }
            c->unidades_por_em = double(c->cara->units_per_EM);
            c->ascenso = double(c->cara->ascender);
            // FreeType gives the descender as a negative number below the baseline, so -500 is
            // stored as 500 and can be added to the ascent.
            c->descenso = -double(c->cara->descender);
            c->con_interletraje = FT_HAS_KERNING(c->cara);
            caras.push_back(c);
        }
        // Las caras viven hasta el final del proceso, como la biblioteca.
        return {new Letra_libre(std::move(caras)), {}};
    }();
    if (carga.letra == nullptr) error = carga.error;
    return carga.letra;
}

std::vector<Letra_libre::Glifo_colocado> Letra_libre::colocar(const std::string& texto, bool negrita,
                                                          long& ancho) {
    Cara& cara = *caras_[negrita ? 1 : 0];
    std::vector<Glifo_colocado> glifos;
    long x = 0;
    unsigned anterior = 0;
    for (char32_t c : Caracteres(texto)) {
        const unsigned indice = cara.indice(c);
        // Kerning moves the glyph about to be placed, so it is added before storing the position.
        // With advances of 1000 and 1200 and a kerning of -100, the second glyph sits at 900 and
        // the total width is 2100.
        x += cara.interletraje(anterior, indice);
        glifos.push_back({indice, x});
        x += cara.avance(indice);
        anterior = indice;
    }
    ancho = x;
    return glifos;
}

Medida_texto Letra_libre::medir(const std::string& texto, Estilo_texto estilo) {
    const Cara& cara = *caras_[estilo.negrita ? 1 : 0];
    // From font units to canvas units: at size 12 with 2048 units per em, a width of 2048 measures
    // 12.
    const double escala = estilo.tamano / cara.unidades_por_em;
    long ancho = 0;
    // Only the width is wanted. Going through colocar guarantees that it agrees with the positions
    // used for drawing.
    colocar(texto, estilo.negrita, ancho);
    return {double(ancho) * escala, (cara.ascenso + cara.descenso) * escala, cara.ascenso * escala};
}

const std::string& Letra_libre::contorno(bool negrita, unsigned indice) {
    Cara& cara = *caras_[negrita ? 1 : 0];
    // The empty entry is inserted before loading, so a glyph that fails keeps an empty path and is
    // not tried again. References into this map stay valid when it grows, which is why one can be
    // returned.
    const auto [i, nuevo] = cara.contornos.try_emplace(indice);
    if (!nuevo) return i->second;
    // Loaded without scaling or hinting, so one stored path serves every text size.
    if (FT_Load_Glyph(cara.cara, indice, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        cara.cara->glyph->format != FT_GLYPH_FORMAT_OUTLINE)
        return i->second;
    FT_Outline_Funcs funciones{};
    funciones.move_to = &Escritor_contorno::Mover;
    funciones.line_to = &Escritor_contorno::Linea;
    funciones.conic_to = &Escritor_contorno::Cuadratica;
    funciones.cubic_to = &Escritor_contorno::Cubica;
    Escritor_contorno escritor;
    if (FT_Outline_Decompose(&cara.cara->glyph->outline, &funciones, &escritor) == 0) {
        // Closes the last contour. A glyph without contours, such as the space, stays as an empty
        // path.
        if (escritor.abierto) escritor.camino += 'Z';
        i->second = std::move(escritor.camino);
    }
    return i->second;
}

// Outlines and positions come in font units, so whoever draws them needs this value to work out
// the scale, as medir does.
double Letra_libre::unidades_por_em(bool negrita) const { return caras_[negrita ? 1 : 0]->unidades_por_em; }
double Letra_libre::ascenso(bool negrita) const { return caras_[negrita ? 1 : 0]->ascenso; }

}  // namespace figuras
