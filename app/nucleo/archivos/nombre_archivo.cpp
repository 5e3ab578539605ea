#include "app/nucleo/archivos/nombre_archivo.h"

#include "app/nucleo/textos/utf8.h"

namespace app {
namespace {

// Bytes del nombre que se citan a lo sumo: el largo de una ruta del sistema.
constexpr std::size_t Largo_citado = 4096;

// true si en s[i] empieza un carácter de control: C0, DEL o C1 en UTF-8.
bool Es_control(std::string_view s, std::size_t i) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c < 0x20 || c == 0x7F) return true;
    return c == 0xC2 && i + 1 < s.size() && static_cast<unsigned char>(s[i + 1]) >= 0x80 &&
           static_cast<unsigned char>(s[i + 1]) <= 0x9F;
}

void Agregar_hex(std::string& texto, unsigned char c) {
    static constexpr char cifras[] = "0123456789ABCDEF";
    texto += "\\x";
    texto += cifras[c >> 4];
    texto += cifras[c & 0xF];
}

}  // namespace

bool Nombre_archivo_aceptable(std::string_view nombre, std::string& motivo) {
    for (std::size_t i = 0; i < nombre.size(); ++i) {
        if (!Es_control(nombre, i)) continue;
        motivo = "el nombre de archivo " + Nombre_citado(nombre) +
                 " tiene un carácter de control; no se escribió nada";
        return false;
    }
    return true;
}

std::string Nombre_citado(std::string_view nombre) {
    const bool recortado = nombre.size() > Largo_citado;
    if (recortado) nombre = nombre.substr(0, Largo_citado);
    std::string citado = "\"";
    for (std::size_t i = 0; i < nombre.size();) {
        const auto c = static_cast<unsigned char>(nombre[i]);
        switch (c) {
            case '"': citado += "\\\""; ++i; continue;
            case '\\': citado += "\\\\"; ++i; continue;
            case '\n': citado += "\\n"; ++i; continue;
            case '\r': citado += "\\r"; ++i; continue;
            case '\t': citado += "\\t"; ++i; continue;
            default: break;
        }
        const std::size_t n = Largo_utf8(nombre, i);
        if (n == 0 || Es_control(nombre, i)) {
            // Un carácter de control C1 son dos bytes; cada uno va como \xNN.
            const std::size_t bytes = n == 0 ? 1 : n;
            for (std::size_t k = 0; k < bytes; ++k)
                Agregar_hex(citado, static_cast<unsigned char>(nombre[i + k]));
            i += bytes;
            continue;
        }
        citado.append(nombre.data() + i, n);
        i += n;
    }
    citado += '"';
    if (recortado) citado += "...";
    return citado;
}

}  // namespace app
