/*
 * Reads the sweep's options, template and parameters from argc and argv with getopt_long.
 * Everything is gathered in a local struct and handed over only at the end, so a failure leaves
 * the caller's argumentos untouched and the reason in error. It relies on getopt's global state,
 * so two threads must not call it at once.
 */
#include "app/nucleo/argumentos_barrido.h"

#include <getopt.h>

#include <charconv>
#include <string_view>

#include "app/nucleo/guion_lector.h"

namespace app {
namespace {

// Takes digits alone, from 1 to Max_hilos_barrido: "0", "+4" and a number that overflows unsigned
// are all refused, and hilos keeps its value.
bool leer_hilos(std::string_view texto, unsigned& hilos) {
    if (texto.empty()) return false;
    for (char c : texto)
        if (c < '0' || c > '9') return false;
    unsigned n = 0;
    const auto r = std::from_chars(texto.data(), texto.data() + texto.size(), n, 10);
    if (r.ec != std::errc{} || r.ptr != texto.data() + texto.size()) return false;
    if (n < 1 || n > Max_hilos_barrido) return false;
    hilos = n;
    return true;
}

}  // namespace

bool Leer_argumentos_barrido(int argc, char** argv, Argumentos_barrido& argumentos,
                             std::string& error) {
    static const option largas[] = {
        {"hilos", required_argument, nullptr, 'j'},
        {"salida", required_argument, nullptr, 'o'},
        {nullptr, 0, nullptr, 0},
    };
    Argumentos_barrido leidos;
    // getopt guarda su estado en variables globales: optind = 0 lo reinicia
    // entero (glibc), por si otra lectura de opciones corrió antes. Los
    // mensajes son los nuestros (opterr = 0), en español.
    optind = 0;
    opterr = 0;
    // The leading colon in the option string makes getopt return ':' for a missing value, apart
    // from the '?' of an unknown option, so each gets its own message.
    for (int c; (c = getopt_long(argc, argv, ":j:o:", largas, nullptr)) != -1;) {
        switch (c) {
            case 'j':
                if (!leer_hilos(optarg, leidos.hilos)) {
                    error = "HILOS debe ser un número entero de 1 a " +
                            std::to_string(Max_hilos_barrido) + ": \"" +
                            Palabra_para_mensaje(optarg) + "\"";
                    return false;
                }
                break;
            case 'o':
                // getopt accepts an empty value, as in --salida=, so it has to be refused here.
                if (*optarg == '\0') {
                    error = "falta el nombre del archivo de -o";
                    return false;
                }
                leidos.salida = optarg;
                break;
            case ':':
                error = std::string("falta el valor de ") + (optopt == 'j' ? "-j" : "-o");
                return false;
            default: {
                const std::string_view opcion = optind > 0 && optind <= argc ? argv[optind - 1] : "";
                error = "opción desconocida: \"" + Palabra_para_mensaje(opcion) + "\"";
                return false;
            }
        }
    }
    // By default glibc moves the loose arguments to the end of argv, so options may also come
    // after the template. From optind on there are only loose ones: first the template, then its
    // parameters.
    if (optind >= argc) {
        error = "falta la plantilla";
        return false;
    }
    leidos.plantilla = argv[optind++];
    for (; optind < argc; ++optind) {
        Parametro_barrido parametro;
        if (!Leer_parametro_barrido(argv[optind], parametro, error)) return false;
        leidos.parametros.push_back(std::move(parametro));
    }
    argumentos = std::move(leidos);
    return true;
}

}  // namespace app
