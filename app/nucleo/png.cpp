#include "app/nucleo/png.h"

#include <zlib.h>

#include <vector>

namespace app {
namespace {

void Agregar_32(std::string& s, std::uint32_t v) {
    s += char((v >> 24) & 0xFF);
    s += char((v >> 16) & 0xFF);
    s += char((v >> 8) & 0xFF);
    s += char(v & 0xFF);
}

// Un trozo: largo, tipo, datos y el CRC de tipo y datos.
void Agregar_trozo(std::string& png, const char (&tipo)[5], const unsigned char* datos,
                   std::size_t largo) {
    Agregar_32(png, std::uint32_t(largo));
    const std::size_t inicio = png.size();
    png.append(tipo, 4);
    if (largo > 0) png.append(reinterpret_cast<const char*>(datos), largo);
    const auto* desde = reinterpret_cast<const Bytef*>(png.data() + inicio);
    Agregar_32(png, std::uint32_t(crc32(0L, desde, uInt(largo + 4))));
}

}  // namespace

bool Codificar_png(int ancho, int alto, const std::uint32_t* pixeles, std::string& png,
                   std::string& error) {
    // 16384 píxeles por lado como mucho: los tamaños quedan lejos de los
    // límites de int y de los largos de zlib.
    if (ancho <= 0 || alto <= 0 || ancho > (1 << 14) || alto > (1 << 14)) {
        error = "el gráfico no tiene un tamaño que se pueda guardar";
        return false;
    }
    // Cada fila: el filtro 0 (ninguno) y luego R, G, B de cada píxel.
    const std::size_t fila = 1 + 3 * std::size_t(ancho);
    std::vector<unsigned char> crudo(fila * std::size_t(alto));
    unsigned char* p = crudo.data();
    for (int y = 0; y < alto; ++y) {
        *p++ = 0;
        for (int x = 0; x < ancho; ++x) {
            const std::uint32_t bgr = pixeles[std::size_t(y) * std::size_t(ancho) + std::size_t(x)];
            *p++ = static_cast<unsigned char>(bgr & 0xFF);
            *p++ = static_cast<unsigned char>((bgr >> 8) & 0xFF);
            *p++ = static_cast<unsigned char>((bgr >> 16) & 0xFF);
        }
    }
    uLongf largo = compressBound(uLong(crudo.size()));
    std::vector<unsigned char> comprimido(largo);
    if (compress2(comprimido.data(), &largo, crudo.data(), uLong(crudo.size()),
                  Z_BEST_COMPRESSION) != Z_OK) {
        error = "no se pudo comprimir el gráfico";
        return false;
    }

    png.assign("\x89PNG\r\n\x1a\n", 8);
    unsigned char cabecera[13];
    for (int i = 0; i < 4; ++i) {
        cabecera[i] = static_cast<unsigned char>((std::uint32_t(ancho) >> (24 - 8 * i)) & 0xFF);
        cabecera[4 + i] = static_cast<unsigned char>((std::uint32_t(alto) >> (24 - 8 * i)) & 0xFF);
    }
    cabecera[8] = 8;   // bits por canal
    cabecera[9] = 2;   // color verdadero, sin alfa
    cabecera[10] = 0;  // compresión deflate
    cabecera[11] = 0;  // filtros adaptativos estándar
    cabecera[12] = 0;  // sin entrelazado
    Agregar_trozo(png, "IHDR", cabecera, sizeof cabecera);
    Agregar_trozo(png, "IDAT", comprimido.data(), largo);
    Agregar_trozo(png, "IEND", nullptr, 0);
    return true;
}

bool Codificar_png(const comun::Superficie& s, std::string& png, std::string& error) {
    return Codificar_png(s.ancho_px(), s.alto_px(), s.pixeles().data(), png, error);
}

}  // namespace app
