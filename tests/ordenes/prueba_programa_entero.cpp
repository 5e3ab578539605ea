// Los ejecutables de verdad, como los corre un usuario: los códigos de salida
// cuando la salida no se puede escribir, la línea de órdenes sin pantalla, el
// aviso de que no hay pantalla y la línea de progreso (solo en una terminal).
#include <gtest/gtest.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <utility>
#include <vector>

namespace {

enum class Destino { Tuberia, Dev_null, Dev_full, Cerrado, Tuberia_cerrada, Terminal };

struct Corrida {
    std::vector<std::string> argumentos;
    Destino salida = Destino::Tuberia;
    Destino errores = Destino::Tuberia;
    bool sigpipe_ignorada = false;
    // Variables que se ponen; DISPLAY, WAYLAND_DISPLAY y QT_QPA_PLATFORM se
    // quitan siempre antes, así que por omisión no hay pantalla.
    std::vector<std::pair<std::string, std::string>> entorno = {};
};

struct Resultado {
    int codigo = -1;  // si terminó por sí solo
    int senal = 0;    // si lo terminó una señal
    std::string salida, errores;
};

// El extremo del padre (para leer) y el del hijo de un destino; -1 si no hay.
struct Extremos {
    int padre = -1, hijo = -1;
};

Extremos Preparar(Destino d) {
    Extremos e;
    int tubo[2];
    switch (d) {
        case Destino::Tuberia:
            if (::pipe2(tubo, O_CLOEXEC) == 0) e = {tubo[0], tubo[1]};
            break;
        case Destino::Tuberia_cerrada:
            // Nadie lee: el primer write da EPIPE (o SIGPIPE).
            if (::pipe2(tubo, O_CLOEXEC) == 0) {
                ::close(tubo[0]);
                e.hijo = tubo[1];
            }
            break;
        case Destino::Dev_null: e.hijo = ::open("/dev/null", O_WRONLY | O_CLOEXEC); break;
        case Destino::Dev_full: e.hijo = ::open("/dev/full", O_WRONLY | O_CLOEXEC); break;
        case Destino::Terminal: {
            const int maestro = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
            if (maestro < 0 || ::grantpt(maestro) != 0 || ::unlockpt(maestro) != 0) break;
            e.padre = maestro;
            e.hijo = ::open(::ptsname(maestro), O_RDWR | O_NOCTTY | O_CLOEXEC);
            break;
        }
        case Destino::Cerrado: break;
    }
    return e;
}

Resultado Correr(const std::string& programa, const Corrida& corrida) {
    Resultado r;
    const Extremos salida = Preparar(corrida.salida), errores = Preparar(corrida.errores);
    const pid_t hijo = ::fork();
    if (hijo == 0) {
        const int nulo = ::open("/dev/null", O_RDONLY);
        ::dup2(nulo, STDIN_FILENO);
        for (const auto& [fd, extremos] : {std::pair{STDOUT_FILENO, salida}, std::pair{STDERR_FILENO, errores}}) {
            if (extremos.hijo >= 0) ::dup2(extremos.hijo, fd);
            else ::close(fd);
        }
        ::signal(SIGPIPE, corrida.sigpipe_ignorada ? SIG_IGN : SIG_DFL);
        for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) ::unsetenv(v);
        for (const auto& [variable, valor] : corrida.entorno) ::setenv(variable.c_str(), valor.c_str(), 1);
        std::vector<char*> argv{const_cast<char*>(programa.c_str())};
        for (const std::string& a : corrida.argumentos) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(programa.c_str(), argv.data());
        ::_exit(127);
    }
    for (const Extremos* e : {&salida, &errores})
        if (e->hijo >= 0) ::close(e->hijo);
    // Las dos a la vez: un hijo que llena una tubería no espera por la otra.
    std::vector<pollfd> abiertos;
    std::vector<std::string*> destinos;
    if (salida.padre >= 0) abiertos.push_back({salida.padre, POLLIN, 0}), destinos.push_back(&r.salida);
    if (errores.padre >= 0) abiertos.push_back({errores.padre, POLLIN, 0}), destinos.push_back(&r.errores);
    while (!abiertos.empty()) {
        ::poll(abiertos.data(), abiertos.size(), -1);
        for (std::size_t i = 0; i < abiertos.size();) {
            char trozo[65536];
            const ssize_t n = abiertos[i].revents ? ::read(abiertos[i].fd, trozo, sizeof trozo) : -2;
            if (n > 0) destinos[i]->append(trozo, std::size_t(n));
            // Fin: cero bytes, o EIO en el maestro de una terminal cuyo hijo terminó.
            if (n == 0 || (n == -1 && errno != EINTR)) {
                ::close(abiertos[i].fd);
                abiertos.erase(abiertos.begin() + std::ptrdiff_t(i));
                destinos.erase(destinos.begin() + std::ptrdiff_t(i));
                continue;
            }
            ++i;
        }
    }
    int fin = 0;
    ::waitpid(hijo, &fin, 0);
    if (WIFEXITED(fin)) r.codigo = WEXITSTATUS(fin);
    if (WIFSIGNALED(fin)) r.senal = WTERMSIG(fin);
    return r;
}

// Un guion en un archivo temporal que dura lo que la prueba.
class Guion {
public:
    explicit Guion(const std::string& texto) {
        char plantilla[] = "/tmp/prueba_programa_XXXXXX";
        const int fd = ::mkstemp(plantilla);
        if (fd >= 0) {
            if (::write(fd, texto.data(), texto.size()) == ssize_t(texto.size())) ruta_ = plantilla;
            ::close(fd);
        }
    }
    ~Guion() { ::unlink(ruta_.c_str()); }
    const std::string& ruta() const { return ruta_; }

private:
    std::string ruta_;
};

const std::string Simulador = SIMULADOR_PROGRAMA;

std::vector<std::string> Programas() {
#ifdef SIMULADOR_ESCRITORIO
    return {SIMULADOR_PROGRAMA, SIMULADOR_ESCRITORIO};
#else
    return {SIMULADOR_PROGRAMA};
#endif
}

// --- Salidas que no se pueden escribir ------------------------------------------

TEST(Programa_entero, UnaSalidaQueNoSePuedeEscribirTerminaConCodigo3) {
    const Guion bueno("mostrar\n");
    const Guion malo("mostrar\nnada\n");
    struct Caso {
        const char* nombre;
        std::vector<std::string> argumentos;
        Destino salida, errores;
        bool sigpipe_ignorada;
        int codigo, senal;
        std::string errores_esperados;  // exactos
    };
    const std::string aviso = "simulador: no se pudo escribir la salida estándar: ";
    const Caso casos[] = {
        {"todo_bien", {"--guion", bueno.ruta()}, Destino::Dev_null, Destino::Tuberia, false, 0, 0, ""},
        {"salida_en_dev_full", {"--guion", bueno.ruta()}, Destino::Dev_full, Destino::Tuberia, false,
         3, 0, aviso + "no queda espacio en el disco\n"},
        {"salida_cerrada", {"--guion", bueno.ruta()}, Destino::Cerrado, Destino::Tuberia, false, 3, 0,
         aviso + "el descriptor está cerrado\n"},
        {"tuberia_cerrada_con_sigpipe_ignorada", {"--guion", bueno.ruta()}, Destino::Tuberia_cerrada,
         Destino::Tuberia, true, 3, 0, aviso + "quien leía cerró la tubería\n"},
        // Como cualquier orden de la terminal: SIGPIPE la termina en silencio.
        {"tuberia_cerrada", {"--guion", bueno.ruta()}, Destino::Tuberia_cerrada, Destino::Tuberia,
         false, -1, SIGPIPE, ""},
        {"errores_en_dev_full_con_linea_mala", {"--guion", malo.ruta()}, Destino::Dev_null,
         Destino::Dev_full, false, 3, 0, ""},
        {"errores_cerrados_con_linea_mala", {"--guion", malo.ruta()}, Destino::Dev_null,
         Destino::Cerrado, false, 3, 0, ""},
        // Nada que escribir en la de errores: nada falla.
        {"errores_en_dev_full_sin_errores", {"--guion", bueno.ruta()}, Destino::Dev_null,
         Destino::Dev_full, false, 0, 0, ""},
        {"uso_en_dev_full", {"--help"}, Destino::Dev_full, Destino::Tuberia, false, 3, 0,
         aviso + "no queda espacio en el disco\n"},
    };
    for (const Caso& c : casos) {
        Corrida corrida{c.argumentos, c.salida, c.errores, c.sigpipe_ignorada, {}};
        const Resultado r = Correr(Simulador, corrida);
        EXPECT_EQ(r.codigo, c.codigo) << c.nombre << ": " << r.errores;
        EXPECT_EQ(r.senal, c.senal) << c.nombre;
        if (c.errores == Destino::Tuberia) {
            EXPECT_EQ(r.errores, c.errores_esperados) << c.nombre;
        }
    }
}

// --- Línea de órdenes -----------------------------------------------------------

TEST(Programa_entero, AyudaVersionYOpcionesDesconocidasSinPantalla) {
    for (const std::string& programa : Programas()) {
        for (const char* ayuda : {"--help", "-h"}) {
            const Resultado r = Correr(programa, {{ayuda}});
            EXPECT_EQ(r.codigo, 0) << programa << " " << ayuda;
            EXPECT_EQ(r.salida.rfind("Uso:\n", 0), 0u) << r.salida;
            EXPECT_NE(r.salida.find("simulador --guion ARCHIVO|-"), std::string::npos);
            EXPECT_NE(r.salida.find("Códigos de salida:"), std::string::npos);
            EXPECT_EQ(r.errores, "") << programa;
        }
        const Resultado version = Correr(programa, {{"--version"}});
        EXPECT_EQ(version.codigo, 0);
        EXPECT_EQ(version.salida, "simulador " PROYECTO_VERSION "\n");
        EXPECT_EQ(version.errores, "");

        for (const auto& [argumentos, comienzo] :
             std::vector<std::pair<std::vector<std::string>, std::string>>{
                 {{"--nada"}, "simulador: opción desconocida o ambigua: \"--nada\"\n\nUso:\n"},
                 {{"-z"}, "simulador: opción desconocida: -z\n\nUso:\n"},
                 {{"practica.guion"}, "simulador: sobra un argumento: \"practica.guion\"\n\nUso:\n"},
                 {{"--guion"}, "simulador: a --guion le falta su argumento\n\nUso:\n"}}) {
            const Resultado r = Correr(programa, {argumentos});
            EXPECT_EQ(r.codigo, 2) << programa << " " << argumentos[0];
            EXPECT_EQ(r.salida, "");
            EXPECT_EQ(r.errores.rfind(comienzo, 0), 0u) << r.errores;
        }
    }
}

// Sin pantalla, una línea en español y el código 1; también con una pantalla
// nombrada que no responde, que solo Qt descubre al intentar abrirla.
TEST(Programa_entero, SinPantallaUnaLineaYCodigo1) {
#ifndef SIMULADOR_ESCRITORIO
    // Construido sin interfaz: sin opciones no hay nada que abrir.
    const Resultado sin_interfaz = Correr(Simulador, {});
    EXPECT_EQ(sin_interfaz.codigo, 2);
    EXPECT_EQ(sin_interfaz.errores.rfind("simulador: este programa se construyó sin interfaz", 0), 0u)
        << sin_interfaz.errores;
#else
    for (const std::string& programa : Programas()) {
        const Resultado r = Correr(programa, {});
        EXPECT_EQ(r.codigo, 1) << programa << ": " << r.errores;
        EXPECT_EQ(r.errores, "simulador: no hay pantalla; use --guion para correr sin ella\n");
        EXPECT_EQ(r.salida, "");
    }
    if (::access("/tmp/.X11-unix/X987", F_OK) == 0) GTEST_SKIP() << "hay una pantalla :987";
    for (const std::string& programa : Programas()) {
        Corrida corrida;
        corrida.entorno = {{"DISPLAY", ":987"}, {"XDG_RUNTIME_DIR", "/tmp"}};
        const Resultado r = Correr(programa, corrida);
        EXPECT_EQ(r.codigo, 1) << programa << ": " << r.errores;
        EXPECT_EQ(r.errores,
                  "simulador: no se pudo abrir la pantalla \":987\"; use --guion para correr sin ella\n");
    }
#endif
}

// --- Progreso ----------------------------------------------------------------------

// Cuándo aparece la línea lo prueba prueba_progreso_terminal.cpp con un reloj
// falso. Aquí, con el programa de verdad, solo lo que vale en cualquier
// máquina, rápida o lenta: en una tubería nunca sale nada; en una terminal
// sale o no según cuánto tarde la corrida, pero si sale es la línea de
// progreso y al final queda borrada, sin un salto de línea.
std::string Guion_largo() {
    std::string guion = "ventana ph\nescribir Text2 \"1\"\n";
    for (int i = 0; i < 25; ++i) guion += "clic Command4\nclic Command1\nesperar 30100\n";
    return guion + "estado\n";
}

TEST(Programa_entero, LaLineaDeProgresoSoloSaleEnUnaTerminal) {
    const Guion largo(Guion_largo());
    const Resultado en_tuberia = Correr(Simulador, {{"--guion", largo.ruta()}, Destino::Dev_null});
    EXPECT_EQ(en_tuberia.codigo, 0);
    EXPECT_EQ(en_tuberia.errores, "");

    const Resultado en_terminal =
        Correr(Simulador, {{"--guion", largo.ruta()}, Destino::Dev_null, Destino::Terminal});
    EXPECT_EQ(en_terminal.codigo, 0);
    if (en_terminal.errores.empty()) return;  // la corrida terminó antes del umbral
    EXPECT_EQ(en_terminal.errores.rfind("\rsimulador: línea ", 0), 0u) << en_terminal.errores;
    EXPECT_NE(en_terminal.errores.find(" de 78, tiempo virtual "), std::string::npos)
        << en_terminal.errores;
    // Al terminar, la línea se borra: la terminal queda como estaba.
    const std::string borrado = "\r\x1b[K";
    ASSERT_GE(en_terminal.errores.size(), borrado.size());
    EXPECT_EQ(en_terminal.errores.substr(en_terminal.errores.size() - borrado.size()), borrado);
    EXPECT_EQ(en_terminal.errores.find('\n'), std::string::npos);
}

}  // namespace
