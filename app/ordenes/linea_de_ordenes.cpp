/*
 * Turns argv into a Pedido and answers the requests that open no window and run no mode.
 * Leer_linea_de_ordenes builds the tables of getopt_long from the modes it is given, reads the
 * arguments, and only then checks the options against the chosen mode, so they may come before it.
 * Its errors travel inside the Pedido, and Responder prints them followed by the usage that
 * Texto_uso builds from the same modes. The Pedido keeps pointers into argv and into modos, so
 * both must outlive it.
 */
#include "app/ordenes/linea_de_ordenes.h"

#include <getopt.h>

#include "app/nucleo/archivos/codigos_salida.h"
#include "app/nucleo/archivos/nombre_archivo.h"
#include "app/nucleo/archivos/salida_verificada.h"

#ifndef SIMULADOR_VERSION
#error "SIMULADOR_VERSION sale de project(VERSION) en CMake"
#endif

namespace app {
namespace {

// Valores de getopt_long para las opciones largas sin letra.
constexpr int Valor_version = 0x100;
// Both bases sit above any char, so an index never looks like a letter: with the modes guion and
// barrido, --guion returns 0x200 and --barrido 0x201. The mode range must end before 0x400, which
// leaves room for 512 modes.
constexpr int Valor_modo = 0x200;          // + índice del modo
constexpr int Valor_opcion_larga = 0x400;  // + índice en la lista de opciones de modos

// Todas las opciones de todos los modos, cada una con su modo.
struct Opcion_de_modo {
    const Modo_programa* modo;
    const Opcion_modo* opcion;
};

std::vector<Opcion_de_modo> Opciones_de_modos(std::span<const Modo_programa> modos) {
    std::vector<Opcion_de_modo> todas;
    for (const Modo_programa& m : modos)
        for (const Opcion_modo& o : m.opciones) todas.push_back({&m, &o});
    return todas;
}

// La forma corta si la tiene, como en "[-j HILOS]" del uso.
std::string Nombre_de_opcion(const Opcion_modo& o) {
    // An option without a letter must have a long name, since a null larga cannot be appended to a
    // string.
    if (o.corta != 0) return std::string("-") + o.corta;
    return std::string("--") + o.larga;
}

Pedido Error(std::string texto) {
    Pedido p;
    p.que = Pedido::Que::Error;
    p.error = std::move(texto);
    return p;
}

}  // namespace

Pedido Leer_linea_de_ordenes(int argc, char** argv, std::span<const Modo_programa> modos) {
    const std::vector<Opcion_de_modo> de_modos = Opciones_de_modos(modos);
    // ':' al principio: un argumento que falta se distingue de una opción desconocida.
    std::string cortas = ":h";
    std::vector<option> largas;
    largas.push_back({"help", no_argument, nullptr, 'h'});
    largas.push_back({"version", no_argument, nullptr, Valor_version});
    for (std::size_t i = 0; i < modos.size(); ++i)
        largas.push_back({modos[i].nombre, required_argument, nullptr, Valor_modo + int(i)});
    for (std::size_t i = 0; i < de_modos.size(); ++i) {
        const Opcion_modo& o = *de_modos[i].opcion;
        // The letter doubles as the value of the long form, so -j 4 and --hilos=4 both return 'j'.
        // Only an option without a letter needs its index: the third in the list would return
        // 0x402.
        const int valor = o.corta != 0 ? o.corta : Valor_opcion_larga + int(i);
        // Each letter takes a value, hence the colon: j, o and d turn ":h" into ":hj:o:d:".
        if (o.corta != 0) (cortas += o.corta) += ':';
        if (o.larga != nullptr) largas.push_back({o.larga, required_argument, nullptr, valor});
    }
    largas.push_back({nullptr, 0, nullptr, 0});

    Pedido pedido;
    std::vector<std::pair<int, const char*>> dadas;  // valor de getopt_long y argumento
    opterr = 0;  // los mensajes los da este programa, en español
    optind = 0;  // todo desde el principio, también en una segunda lectura
    for (;;) {
        int indice = -1;
        const int c = getopt_long(argc, argv, cortas.c_str(), largas.data(), &indice);
        if (c == -1) break;
        // Help and version end the reading at once: in --help -x the bad option is never reached,
        // while in -x --help the error comes first.
        if (c == 'h') {
            pedido.que = Pedido::Que::Ayuda;
            return pedido;
        }
        if (c == Valor_version) {
            pedido.que = Pedido::Que::Version;
            return pedido;
        }
        const char* escrita = argv[optind - 1];
        const bool larga = escrita[0] == '-' && escrita[1] == '-';
        if (c == '?') {
            if (!larga) return Error("opción desconocida: -" + std::string(1, char(optopt)));
            // optopt is 0 when the long name matched nothing or several; with a value given to an
            // option that takes none, as in --help=x, it holds the val of that option.
            if (optopt == 0) return Error("opción desconocida o ambigua: " + Nombre_citado(escrita));
            return Error("opción que no lleva argumento: " + Nombre_citado(escrita));
        }
        if (c == ':') {
            // Searching by val recovers the full name even when it was abbreviated: a final --sal
            // reports --salida.
            for (const option& o : largas)
                if (o.name != nullptr && o.val == optopt && larga)
                    return Error(std::string("a --") + o.name + " le falta su argumento");
            return Error("a -" + std::string(1, char(optopt)) + " le falta su argumento");
        }
        if (c >= Valor_modo && c < Valor_modo + int(modos.size())) {
            const Modo_programa* modo = &modos[std::size_t(c - Valor_modo)];
            // The pointers tell a repeated mode from a second one, as each mode is one element of
            // modos.
            if (pedido.modo != nullptr)
                return Error(pedido.modo == modo
                                 ? std::string("--") + modo->nombre + " va una sola vez"
                                 : std::string("--") + pedido.modo->nombre + " y --" +
                                       modo->nombre + " no van juntas");
            pedido.modo = modo;
            pedido.invocacion.argumento = optarg;
            continue;
        }
        // Una opción de algún modo; de cuál se sabe al final, con el modo elegido.
        dadas.emplace_back(c, optarg);
    }
    // getopt_long has moved the loose arguments to the end, so they fill argv from optind on.
    for (int i = optind; i < argc; ++i) pedido.invocacion.sueltos.push_back(argv[i]);

    // Cada opción dada, entre las del modo elegido (dos modos pueden usar la
    // misma letra); si no es de él, el error dice de qué modo es.
    for (const auto& [c, valor] : dadas) {
        const Opcion_de_modo* propia = nullptr;
        const Opcion_de_modo* ajena = nullptr;
        for (std::size_t i = 0; i < de_modos.size(); ++i) {
            const Opcion_modo& o = *de_modos[i].opcion;
            // Matches either the index code of this very option or its letter. A letter can match
            // options of several modes, so the search goes on through the list and lets the option
            // of the chosen mode win.
            if (c != Valor_opcion_larga + int(i) && (o.corta == 0 || c != o.corta)) continue;
            if (de_modos[i].modo == pedido.modo) propia = &de_modos[i];
            else if (ajena == nullptr) ajena = &de_modos[i];
        }
        if (propia != nullptr) {
            pedido.invocacion.opciones.emplace_back(propia->opcion, valor);
            continue;
        }
        // ajena is not null here: the values in dadas come from this same list, so one without
        // propia belongs to another mode. With --guion g -j 4 the text is "-j va con --barrido, no
        // con --guion".
        std::string texto = Nombre_de_opcion(*ajena->opcion) + " va con --" + ajena->modo->nombre;
        if (pedido.modo != nullptr) (texto += ", no con --") += pedido.modo->nombre;
        return Error(texto);
    }
    // No mode and nothing left over keeps the default, Escritorio.
    if (pedido.modo == nullptr) {
        if (!pedido.invocacion.sueltos.empty())
            return Error("sobra un argumento: " + Nombre_citado(pedido.invocacion.sueltos.front()));
        return pedido;
    }
    if (pedido.modo->sueltos == nullptr && !pedido.invocacion.sueltos.empty())
        return Error("sobra un argumento: " + Nombre_citado(pedido.invocacion.sueltos.front()));
    pedido.que = Pedido::Que::Modo;
    return pedido;
}

std::string Texto_uso(std::span<const Modo_programa> modos) {
    std::string uso =
        "Uso:\n"
        "  simulador\n"
        "      Abre las ventanas del simulador (hace falta una pantalla).\n";
    for (const Modo_programa& m : modos) {
        uso += "  simulador --";
        uso += m.nombre;
        uso += ' ';
        uso += m.argumento;
        if (m.sueltos != nullptr) (uso += ' ') += m.sueltos;
        for (const Opcion_modo& o : m.opciones) {
            uso += " [";
            uso += Nombre_de_opcion(o);
            (uso += ' ') += o.valor;
            uso += ']';
        }
        uso += '\n';
        // La descripción, con la sangría del uso en cada línea.
        std::string_view resto = m.descripcion;
        // For two lines, a and b, the first turn writes a and leaves b; the second finds no line
        // break, writes b and leaves nothing. A final line break adds no blank line.
        while (!resto.empty()) {
            const std::size_t salto = resto.find('\n');
            uso += "      ";
            uso += resto.substr(0, salto);
            uso += '\n';
            resto = salto == std::string_view::npos ? std::string_view() : resto.substr(salto + 1);
        }
        for (const Opcion_modo& o : m.opciones) {
            uso += "      ";
            if (o.corta != 0) (uso += '-') += o.corta;
            if (o.corta != 0 && o.larga != nullptr) uso += ", ";
            if (o.larga != nullptr) (uso += "--") += o.larga;
            (uso += ' ') += o.valor;
            (uso += ": ") += o.ayuda;
            uso += '\n';
        }
    }
    uso +=
        "  simulador --help, -h\n"
        "      Muestra este uso.\n"
        "  simulador --version\n"
        "      Muestra la versión.\n"
        "\n"
        "Códigos de salida:\n"
        "  0  todo corrió y todo se escribió\n"
        "  1  no hay pantalla donde abrir las ventanas; con --barrido, la tabla quedó\n"
        "     escrita pero alguna variante terminó con otro código\n"
        "  2  uso que no vale: una opción desconocida, un guion que no se puede leer o una\n"
        "     línea mal formada (también un archivo que el guion no pudo escribir)\n"
        "  3  no se pudo escribir la salida estándar o la de errores (disco lleno,\n"
        "     descriptor cerrado, tubería cerrada); gana sobre los demás\n"
        "  128+N  --barrido cancelado por la señal N (130 con SIGINT, 143 con SIGTERM),\n"
        "     sin escribir la tabla\n";
    return uso;
}

std::string Texto_version() { return "simulador " SIMULADOR_VERSION "\n"; }

int Responder(const Pedido& pedido, std::span<const Modo_programa> modos) {
    Salidas_verificadas salidas;
    std::string texto;
    int codigo = Codigo_bien;
    switch (pedido.que) {
        case Pedido::Que::Ayuda: texto = Texto_uso(modos); break;
        case Pedido::Que::Version: texto = Texto_version(); break;
        // Error lands here. Escritorio and Modo would too, as an error with no text, so the caller
        // must handle those itself.
        default:
            codigo = Codigo_uso;
            texto = "simulador: " + pedido.error + "\n\n" + Texto_uso(modos);
            break;
    }
    std::ostream& destino = codigo == Codigo_bien ? salidas.salida() : salidas.errores();
    destino.write(texto.data(), std::streamsize(texto.size()));
    return salidas.terminar(codigo);
}

}  // namespace app
