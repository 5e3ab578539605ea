#include "app/nucleo/barrido/plantilla.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <functional>
#include <sstream>
#include <string_view>
#include <unordered_map>

#include "app/nucleo/archivos/ruta_resuelta.h"
#include "app/nucleo/guion/guion.h"
#include "app/nucleo/guion/lector.h"
#include "app/nucleo/guion/ordenes.h"

namespace app {
namespace {

std::string En_linea(std::size_t numero, const std::string& motivo) {
    return "guion:" + std::to_string(numero) + ": " + motivo;
}

// El primer marcador {NOMBRE} de texto desde la posición desde: su comienzo
// (la llave) y su largo con las llaves, o false si no hay.
bool Siguiente_marcador(std::string_view texto, std::size_t desde, std::size_t& inicio,
                        std::size_t& largo) {
    for (std::size_t i = texto.find('{', desde); i != std::string_view::npos;
         i = texto.find('{', i + 1)) {
        std::size_t j = i + 1;
        while (j < texto.size() && Es_caracter_de_nombre(texto[j])) ++j;
        if (j < texto.size() && texto[j] == '}' && Es_nombre_parametro(texto.substr(i + 1, j - i - 1))) {
            inicio = i;
            largo = j + 1 - i;
            return true;
        }
    }
    return false;
}

std::string Lista_de_nombres(const std::vector<Parametro_barrido>& parametros) {
    std::string lista;
    for (const Parametro_barrido& p : parametros) {
        if (!lista.empty()) lista += ", ";
        lista += Con_llaves(p.nombre);
    }
    return lista;
}

}  // namespace

bool Plantilla_barrido::Preparar(std::string texto, std::vector<Parametro_barrido> parametros,
                                 Plantilla_barrido& plantilla, std::string& error) {
    Plantilla_barrido p;
    p.texto_ = std::move(texto);
    p.parametros_ = std::move(parametros);
    if (p.parametros_.empty()) {
        error = "falta al menos un parámetro NOMBRE=DESDE:HASTA:N o NOMBRE=V1,V2,...";
        return false;
    }
    p.variantes_ = 1;
    for (std::size_t i = 0; i < p.parametros_.size(); ++i) {
        const Parametro_barrido& parametro = p.parametros_[i];
        for (std::size_t j = 0; j < i; ++j) {
            if (p.parametros_[j].nombre == parametro.nombre) {
                error = "el parámetro " + Con_llaves(parametro.nombre) + " está dos veces";
                return false;
            }
        }
        if (parametro.valores.empty()) {
            error = "el parámetro " + Con_llaves(parametro.nombre) + " no tiene valores";
            return false;
        }
        // Sin desbordar: se compara antes de multiplicar.
        if (p.variantes_ > Max_variantes_barrido / parametro.valores.size()) {
            error = "demasiadas variantes (a lo sumo " + std::to_string(Max_variantes_barrido) + ")";
            return false;
        }
        p.variantes_ *= parametro.valores.size();
    }
    std::vector<bool> usados;
    if (!p.leer_marcadores(usados, error)) return false;

    // Las líneas mal formadas antes que los parámetros sin usar: en una línea
    // que no se puede leer no se buscan marcadores.
    std::ostringstream errores;
    if (Comprobar_guion(p.guion(0), errores) != 0) {
        error = errores.str();
        while (!error.empty() && error.back() == '\n') error.pop_back();
        return false;
    }
    for (std::size_t k = 0; k < p.parametros_.size(); ++k) {
        if (!usados[k]) {
            const std::string nombre = Con_llaves(p.parametros_[k].nombre);
            error = "el parámetro " + nombre + " no aparece en la plantilla (se escribe " + nombre +
                    " dentro de un texto entre comillas)";
            return false;
        }
    }
    if (!p.comprobar_variantes(error) || !p.comprobar_archivos(error)) return false;
    plantilla = std::move(p);
    return true;
}

void Plantilla_barrido::agregar_literal_hasta(std::size_t posicion) {
    if (posicion > cursor_) trozos_.push_back({cursor_, posicion - cursor_, Literal});
    cursor_ = posicion;
}

bool Plantilla_barrido::leer_marcadores(std::vector<bool>& usado, std::string& error) {
    usado.assign(parametros_.size(), false);
    const auto buscar = [&](std::string_view nombre) {
        for (std::size_t k = 0; k < parametros_.size(); ++k)
            if (parametros_[k].nombre == nombre) return k;
        return Literal;
    };
    Lineas_guion lineas(texto_);
    std::string_view linea;
    Palabra_guion palabra;
    while (lineas.siguiente(linea)) {
        const std::size_t base = std::size_t(linea.data() - texto_.data());
        Palabras_guion palabras(linea);
        bool primera = true, de_archivo = false, marcada = false;
        // Una línea mal formada deja de leerse aquí: Comprobar_guion da el motivo.
        while (palabras.siguiente(palabra) == Lectura::Palabra) {
            if (primera && !palabra.entre_comillas && palabra.suelta == "ventana")
                ventana_ = std::string(linea);
            const Orden_guion* orden = primera && !palabra.entre_comillas
                                           ? Buscar_orden_guion(palabra.suelta)
                                           : nullptr;
            if (orden != nullptr && orden->escribe_archivo) {
                de_archivo = true;
                agregar_literal_hasta(base);
                lineas_archivo_.push_back({trozos_.size(), 0, lineas.numero()});
            }
            primera = false;
            std::size_t inicio = 0, largo = 0;
            if (!palabra.entre_comillas) {
                if (Siguiente_marcador(palabra.suelta, 0, inicio, largo) &&
                    buscar(palabra.suelta.substr(inicio + 1, largo - 2)) != Literal) {
                    error = En_linea(lineas.numero(),
                                     Palabra_para_mensaje(palabra.suelta.substr(inicio, largo)) +
                                         " está fuera de un texto entre comillas: los valores"
                                         " solo se sustituyen dentro de las comillas");
                    return false;
                }
                continue;
            }
            // Dentro de las comillas, en los bytes tal como están escritos:
            // ni los nombres ni las llaves tienen secuencias de escape.
            const std::string_view crudo = linea.substr(palabra.desde + 1, palabra.hasta - palabra.desde - 2);
            const std::size_t base_crudo = base + palabra.desde + 1;
            for (std::size_t desde = 0; Siguiente_marcador(crudo, desde, inicio, largo);
                 desde = inicio + largo) {
                const std::string_view nombre = crudo.substr(inicio + 1, largo - 2);
                const std::size_t k = buscar(nombre);
                if (k == Literal) {
                    error = En_linea(lineas.numero(), Con_llaves(Palabra_para_mensaje(nombre)) +
                                                          " no es un parámetro del barrido (son " +
                                                          Lista_de_nombres(parametros_) + ")");
                    return false;
                }
                usado[k] = true;
                if (!marcada) {
                    // La línea empieza un trozo propio, para rehacerla sola.
                    marcada = true;
                    agregar_literal_hasta(base);
                    lineas_marcadas_.push_back({trozos_.size(), 0, lineas.numero(), ventana_});
                }
                agregar_literal_hasta(base_crudo + inicio);
                trozos_.push_back({base_crudo + inicio, largo, k});
                cursor_ = base_crudo + inicio + largo;
            }
        }
        if (de_archivo || marcada) agregar_literal_hasta(base + linea.size());
        if (de_archivo) lineas_archivo_.back().fin_trozos = trozos_.size();
        if (marcada) lineas_marcadas_.back().fin_trozos = trozos_.size();
    }
    agregar_literal_hasta(texto_.size());
    return true;
}

// Un valor puede romper una línea solo en su variante (una extensión que
// informe no conoce, un carácter de control C1 en un nombre): cada línea con
// marcadores se comprueba en cada variante antes de correr ninguna. Al
// comprobar, solo "ventana" cambia contra qué se leen las líneas siguientes,
// y su nombre va sin comillas (nunca lleva un marcador): cada línea se lee en
// todas las variantes en el mismo contexto que en la primera, que ya pasó
// entera. Así basta un guion por tanda de variantes, con la última "ventana"
// antes de la línea y después la línea de cada variante, en lugar de un
// programa entero por variante.
bool Plantilla_barrido::comprobar_variantes(std::string& error) const {
    constexpr std::size_t Por_tanda = 4096;
    std::ostringstream errores;
    std::string tanda;
    for (const Linea_marcada& l : lineas_marcadas_) {
        for (std::size_t desde = 1; desde < variantes_; desde += Por_tanda) {
            const std::size_t hasta = std::min(variantes_, desde + Por_tanda);
            // Línea 1: el contexto; la línea 2 + i es la de la variante desde + i.
            tanda = l.ventana + "\n";
            for (std::size_t v = desde; v < hasta; ++v) {
                agregar(tanda, l.primer_trozo, l.fin_trozos, indices(v));
                tanda += '\n';
            }
            errores.str({});
            if (Comprobar_guion(tanda, errores) == 0) continue;
            std::string motivo = errores.str();
            while (!motivo.empty() && motivo.back() == '\n') motivo.pop_back();
            std::size_t n = 0;
            const std::size_t dos_puntos = motivo.rfind("guion:", 0) == 0 ? motivo.find(": ") : std::string::npos;
            const std::string numero = dos_puntos == std::string::npos ? "" : motivo.substr(6, dos_puntos - 6);
            const auto r = std::from_chars(numero.data(), numero.data() + numero.size(), n);
            if (r.ec != std::errc() || n < 2 || n - 2 >= hasta - desde) {
                error = motivo;  // no debería pasar: la línea 1 ya se leyó en la primera variante
                return false;
            }
            const std::size_t v = desde + (n - 2);
            error = En_linea(l.numero, "en la variante " + std::to_string(v + 1) + " (" + descripcion(v) +
                                           "): " + motivo.substr(dos_puntos + 2));
            return false;
        }
    }
    return true;
}

std::string Plantilla_barrido::nombre_escrito(std::size_t linea, std::size_t variante) const {
    const Linea_archivo& l = lineas_archivo_[linea];
    std::string texto;
    agregar(texto, l.primer_trozo, l.fin_trozos, indices(variante));
    // La línea ya pasó por Comprobar_guion: orden y texto entre comillas.
    Palabras_guion palabras(texto);
    Palabra_guion palabra;
    palabras.siguiente(palabra);
    palabras.siguiente(palabra);
    return palabra.texto;
}

// Cada archivo se compara por lo que el escritor escribiría (la carpeta real
// más el nombre), en todas las líneas de todas las variantes: "./t.csv" y
// "././t.csv" son el mismo, y también "{K}.csv" con K=10 y "{K}0.csv" con
// K=1. Una misma variante sí puede escribir dos veces el mismo archivo: sus
// líneas van en orden. Se guarda un resumen de cada ruta, no la ruta: con un
// resumen igual se rehace la otra para compararlas de verdad.
bool Plantilla_barrido::comprobar_archivos(std::string& error) const {
    struct Escrito {
        std::uint32_t variante, linea;
    };
    std::unordered_multimap<std::size_t, Escrito> escritos;
    Rutas_resueltas rutas;
    const std::hash<std::string> resumen;
    for (std::size_t v = 0; v < variantes_; ++v) {
        for (std::size_t l = 0; l < lineas_archivo_.size(); ++l) {
            const std::string nombre = nombre_escrito(l, v);
            const std::string ruta = rutas.resolver(nombre);
            const std::size_t clave = resumen(ruta);
            const auto [desde, hasta] = escritos.equal_range(clave);
            for (auto e = desde; e != hasta; ++e) {
                if (e->second.variante == v) continue;
                const std::string otro = nombre_escrito(e->second.linea, e->second.variante);
                if (rutas.resolver(otro) != ruta) continue;
                const Linea_archivo& antes = lineas_archivo_[e->second.linea];
                const Linea_archivo& ahora = lineas_archivo_[l];
                std::string cual = "\"" + Palabra_para_mensaje(nombre) + "\"";
                if (otro != nombre || antes.numero != ahora.numero)
                    cual = "\"" + Palabra_para_mensaje(otro) + "\" (línea " + std::to_string(antes.numero) +
                           ") y \"" + Palabra_para_mensaje(nombre) + "\" (línea " +
                           std::to_string(ahora.numero) + "), que son el mismo";
                error = En_linea(ahora.numero, "las variantes " + std::to_string(e->second.variante + 1) +
                                                   " y " + std::to_string(v + 1) +
                                                   " escribirían el mismo archivo " + cual +
                                                   ": corren a la vez; el nombre debe llevar " +
                                                   Lista_de_nombres(parametros_));
                return false;
            }
            escritos.emplace(clave, Escrito{std::uint32_t(v), std::uint32_t(l)});
        }
    }
    return true;
}

std::string Plantilla_barrido::descripcion(std::size_t variante) const {
    std::string texto;
    const std::vector<std::string> valores = textos(variante);
    for (std::size_t k = 0; k < valores.size(); ++k) {
        if (k > 0) texto += ", ";
        texto += parametros_[k].nombre + "=" + Palabra_para_mensaje(valores[k]);
    }
    return texto;
}

std::vector<std::size_t> Plantilla_barrido::indices(std::size_t variante) const {
    std::vector<std::size_t> indices(parametros_.size());
    for (std::size_t k = parametros_.size(); k-- > 0;) {
        const std::size_t n = parametros_[k].valores.size();
        indices[k] = variante % n;
        variante /= n;
    }
    return indices;
}

std::vector<std::string> Plantilla_barrido::textos(std::size_t variante) const {
    const std::vector<std::size_t> i = indices(variante);
    std::vector<std::string> textos;
    for (std::size_t k = 0; k < parametros_.size(); ++k) textos.push_back(parametros_[k].valores[i[k]]);
    return textos;
}

void Plantilla_barrido::agregar(std::string& destino, std::size_t primer_trozo,
                                std::size_t fin_trozos, const std::vector<std::size_t>& indices) const {
    for (std::size_t t = primer_trozo; t < fin_trozos; ++t) {
        const Trozo& trozo = trozos_[t];
        if (trozo.parametro == Literal) destino.append(texto_, trozo.desde, trozo.largo);
        else destino += parametros_[trozo.parametro].valores[indices[trozo.parametro]];
    }
}

std::string Plantilla_barrido::guion(std::size_t variante) const {
    std::string guion;
    guion.reserve(texto_.size() + 64);
    agregar(guion, 0, trozos_.size(), indices(variante));
    return guion;
}

}  // namespace app
