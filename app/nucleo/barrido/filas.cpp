/*
 * Stores each finished variant as a compact byte row and later rebuilds the CSV from those rows. A
 * row holds the exit code, the cell count, a name number and text per cell, and last the error
 * text; the writing and reading sides must keep that same order. Rows are appended in the order
 * variants finish, so a table of places leads from a variant to its bytes. Reading takes no lock,
 * so it has to wait until every row has been added.
 */
#include "app/nucleo/barrido/filas.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>

#include "app/nucleo/archivos/motivo_sistema.h"
#include "app/nucleo/barrido/tabla_csv.h"

namespace app {
namespace {

// Lo que se junta del CSV antes de entregarlo a quien lo escribe.
constexpr std::size_t Trozo_csv = std::size_t(1) << 16;  // bytes

// The low seven bits go first: 300 becomes the bytes 0xAC and 0x02, while values under 128 take a
// single byte.
void Poner_numero(std::string& destino, std::uint64_t n) {
    // Siete bits por byte, el alto en 1 si sigue otro.
    while (n >= 0x80) {
        destino += char((n & 0x7F) | 0x80);
        n >>= 7;
    }
    destino += char(n);
}

// Undoes Poner_numero, consuming the bytes from the front of desde: 0xAC gives 44 and 0x02 adds 2
// << 7 = 256, making 300. Fails if the bytes run out or if the tenth one still announces another.
bool Sacar_numero(std::string_view& desde, std::uint64_t& n) {
    n = 0;
    for (unsigned corrimiento = 0; corrimiento < 64; corrimiento += 7) {
        if (desde.empty()) return false;
        const auto byte = static_cast<unsigned char>(desde.front());
        desde.remove_prefix(1);
        n |= std::uint64_t(byte & 0x7F) << corrimiento;
        if ((byte & 0x80) == 0) return true;
    }
    return false;
}

void Poner_texto(std::string& destino, std::string_view texto) {
    Poner_numero(destino, texto.size());
    destino += texto;
}

bool Sacar_texto(std::string_view& desde, std::string& texto) {
    std::uint64_t largo = 0;
    // The length is compared with what remains before it is narrowed or used, so a truncated row
    // ends in false instead of a short text.
    if (!Sacar_numero(desde, largo) || largo > desde.size()) return false;
    texto.assign(desde.substr(0, std::size_t(largo)));
    desde.remove_prefix(std::size_t(largo));
    return true;
}

// Un temporal sin nombre para las filas: desaparece solo al cerrarlo, aunque
// el programa muera. -1 si el sistema no lo da.
int Temporal_sin_nombre() {
    // An unset or empty TMPDIR is skipped, and a folder where the open fails, for instance because
    // its file system does not support O_TMPFILE, gives way to /tmp.
    const char* carpeta = std::getenv("TMPDIR");
    for (const char* c : {carpeta, "/tmp"}) {
        if (c == nullptr || *c == '\0') continue;
        const int fd = ::open(c, O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
        if (fd >= 0) return fd;
    }
    return -1;
}

}  // namespace

Filas_barrido::Filas_barrido(std::size_t variantes) : lugares_(variantes), fd_(Temporal_sin_nombre()) {
    if (fd_ < 0) en_memoria_.resize(variantes);
}

Filas_barrido::~Filas_barrido() {
    if (fd_ >= 0) ::close(fd_);
}

void Filas_barrido::agregar(std::size_t variante, const Resultado_variante& resultado) {
    // La fila ya reducida: el texto de cada celda como irá en la tabla.
    std::vector<std::string> textos;
    // The values are turned into text before taking the lock, so threads wait on each other just
    // for the dictionary and the write.
    textos.reserve(resultado.valores.size());
    for (const Valor_impreso& v : resultado.valores) textos.push_back(Texto_de_valor(v.valor));
    std::lock_guard<std::mutex> cerrado(cerrojo_);
    std::string fila;
    // Going through 32 bits keeps a negative code short: -1 is stored as 4294967295 in five bytes
    // instead of ten, and leer converts it back to int.
    Poner_numero(fila, std::uint32_t(resultado.codigo));
    Poner_numero(fila, resultado.valores.size());
    for (std::size_t i = 0; i < resultado.valores.size(); ++i) {
        const std::string& nombre = resultado.valores[i].nombre;
        // The candidate number is the current size of nombres_, so a new name lands exactly at its
        // own index; a known name keeps the number it had. Numbers depend on which variant
        // finishes first, but the column order does not, because escribir_csv walks the variants
        // in order.
        const auto [donde, nuevo] = numero_de_.emplace(nombre, std::uint32_t(nombres_.size()));
        if (nuevo) nombres_.push_back(nombre);
        Poner_numero(fila, donde->second);
        Poner_texto(fila, textos[i]);
    }
    Poner_texto(fila, resultado.codigo != 0 ? std::string_view(resultado.errores) : std::string_view());
    // Lugar keeps the length in 32 bits, so a longer row would be recorded with a wrong size.
    if (fila.size() > UINT32_MAX) throw std::runtime_error("la fila de una variante pasa de 4 GiB");
    Lugar& lugar = lugares_[variante];
    lugar.largo = std::uint32_t(fila.size());
    lugar.hay = true;
    if (fd_ < 0) {
        en_memoria_[variante] = std::move(fila);
        return;
    }
    lugar.desde = fin_;
    // pwrite may write less than asked or be interrupted by a signal, so it resumes from what is
    // already done. A write of zero bytes sets no errno and is reported as a full disk.
    for (std::size_t hecho = 0; hecho < fila.size();) {
        const ssize_t n = ::pwrite(fd_, fila.data() + hecho, fila.size() - hecho, off_t(fin_ + hecho));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0)
            throw std::runtime_error("no se pudo guardar la fila de una variante en el temporal: " +
                                     Motivo_sistema(n < 0 ? errno : ENOSPC));
        hecho += std::size_t(n);
    }
    // Moves on only after the whole row is written, still under the lock, so the next row starts
    // right where this one ends.
    fin_ += fila.size();
}

bool Filas_barrido::leer(std::size_t variante, Fila& fila) const {
    fila.celdas.clear();
    fila.errores.clear();
    fila.codigo = 0;
    const Lugar& lugar = lugares_[variante];
    if (!lugar.hay) return true;  // no corrió: una fila vacía
    std::string bytes;
    if (fd_ < 0) {
        bytes = en_memoria_[variante];
    } else {
        bytes.resize(lugar.largo);
        for (std::size_t hecho = 0; hecho < bytes.size();) {
            const ssize_t n = ::pread(fd_, bytes.data() + hecho, bytes.size() - hecho,
                                      off_t(lugar.desde + hecho));
            if (n < 0 && errno == EINTR) continue;
            // Zero here means the file ended before the recorded length, which counts as a failed
            // read.
            if (n <= 0) return false;
            hecho += std::size_t(n);
        }
    }
    std::string_view resto(bytes);
    std::uint64_t codigo = 0, cuantos = 0;
    if (!Sacar_numero(resto, codigo) || !Sacar_numero(resto, cuantos)) return false;
    fila.codigo = int(std::uint32_t(codigo));
    fila.celdas.reserve(std::size_t(cuantos));
    for (std::uint64_t i = 0; i < cuantos; ++i) {
        std::uint64_t nombre = 0;
        std::string texto;
        if (!Sacar_numero(resto, nombre) || !Sacar_texto(resto, texto)) return false;
        fila.celdas.emplace_back(std::uint32_t(nombre), std::move(texto));
    }
    return Sacar_texto(resto, fila.errores);
}

bool Filas_barrido::escribir_csv(const std::vector<std::string>& nombres_parametros,
                                 const std::function<std::vector<std::string>(std::size_t)>& textos,
                                 Dialecto_csv dialecto,
                                 const std::function<bool(std::string_view)>& escribir) const {
    // Las columnas, como en Tabular: cada (nombre, vez) en el orden en que
    // aparece por primera vez recorriendo las variantes en orden.
    const auto clave = [](std::uint32_t nombre, std::uint32_t vez) {
        // Name in the high half, occurrence in the low half: the second appearance of name 3 is (3
        // << 32) | 2, distinct from any other pair.
        return (std::uint64_t(nombre) << 32) | vez;
    };
    std::unordered_map<std::uint64_t, std::size_t> columna_de;
    std::vector<std::string> columnas;
    std::vector<std::uint32_t> veces(nombres_.size(), 0);
    // La vez de cada celda de la fila; veces vuelve a cero al terminarla.
    const auto numerar = [&](const Fila& fila, std::vector<std::uint32_t>& vez_de) {
        vez_de.clear();
        // Occurrences count from 1 within a row: names 0, 1, 0 give 1, 1, 2, and the third cell
        // goes to a column with "#2" after its name. The second loop clears just the counters this
        // row touched, not the whole dictionary.
        for (const auto& [nombre, texto] : fila.celdas) vez_de.push_back(++veces[nombre]);
        for (const auto& [nombre, texto] : fila.celdas) veces[nombre] = 0;
    };
    Fila fila;
    std::vector<std::uint32_t> vez_de;
    // The header needs the full set of columns before the first row can go out, so the rows are
    // read twice: here for the columns and below for the cells.
    for (std::size_t v = 0; v < lugares_.size(); ++v) {
        if (!leer(v, fila)) return false;
        numerar(fila, vez_de);
        for (std::size_t i = 0; i < fila.celdas.size(); ++i) {
            const std::uint32_t nombre = fila.celdas[i].first;
            const auto [donde, nueva] = columna_de.emplace(clave(nombre, vez_de[i]), columnas.size());
            if (!nueva) continue;
            columnas.push_back(nombres_[nombre]);
            if (vez_de[i] > 1) columnas.back() += "#" + std::to_string(vez_de[i]);
        }
    }

    // La tabla sale por trozos de Trozo_csv: en memoria queda uno solo.
    Tabla_csv_barrido csv(dialecto);
    // Below the threshold it does nothing and reports success; the buffer is emptied even when
    // escribir refuses the chunk, and the false stops the export.
    const auto entregar = [&] {
        if (csv.texto().size() < Trozo_csv) return true;
        const bool bien = escribir(csv.texto());
        csv.vaciar();
        return bien;
    };
    csv.encabezado(nombres_parametros, columnas);
    if (!entregar()) return false;
    std::vector<std::string_view> celdas(columnas.size());
    for (std::size_t v = 0; v < lugares_.size(); ++v) {
        if (!leer(v, fila)) return false;
        numerar(fila, vez_de);
        // The views point into the texts of fila, which the next leer replaces, so they are reset
        // for each variant. A column this variant did not print stays empty.
        std::fill(celdas.begin(), celdas.end(), std::string_view());
        for (std::size_t i = 0; i < fila.celdas.size(); ++i)
            celdas[columna_de.at(clave(fila.celdas[i].first, vez_de[i]))] = fila.celdas[i].second;
        csv.fila(textos(v), celdas, fila.codigo);
        if (!entregar()) return false;
    }
    // Delivers the remainder that never reached the threshold; with nothing pending, escribir is
    // not called.
    return csv.texto().empty() || escribir(csv.texto());
}

void Filas_barrido::por_cada_falla(
    const std::function<void(std::size_t, int, std::string_view)>& falla) const {
    Fila fila;
    // A variant that left no row reads back with code 0, so it is not reported as a failure. The
    // error text passed on is valid just during the call, since fila is reused.
    for (std::size_t v = 0; v < lugares_.size(); ++v)
        if (leer(v, fila) && fila.codigo != 0) falla(v, fila.codigo, fila.errores);
}

}  // namespace app
