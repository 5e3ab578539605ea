// Los ejecutables de verdad, como los corre un usuario: los códigos de salida
// cuando la salida no se puede escribir, la línea de órdenes sin pantalla, el
// aviso de que no hay pantalla y la línea de progreso (solo en una terminal).
#include <gtest/gtest.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <iterator>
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
    // Si no está vacío, la salida estándar va a este archivo (la de
    // errores, a una tubería), con tope_archivo bytes a lo sumo si no es 0
    // (RLIMIT_FSIZE, con SIGXFSZ ignorada: pasarlo es un EFBIG).
    std::string archivo_salida = {};
    rlim_t tope_archivo = 0;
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
        if (!corrida.archivo_salida.empty()) {
            const int archivo = ::open(corrida.archivo_salida.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (archivo < 0 || ::dup2(archivo, STDOUT_FILENO) < 0) ::_exit(126);
            if (corrida.tope_archivo > 0) {
                ::signal(SIGXFSZ, SIG_IGN);
                const rlimit tope{corrida.tope_archivo, corrida.tope_archivo};
                ::setrlimit(RLIMIT_FSIZE, &tope);
            }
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

// Una salida que deja de escribir corta la corrida en la orden que lo nota:
// la exportación de la línea siguiente no se hace y la línea mala del final
// no llega a leerse. Cerrada desde el comienzo, llena (/dev/full) o un
// archivo que a media corrida pasa del tamaño permitido.
TEST(Programa_entero, UnaSalidaQueFallaParaLaCorridaEnLaOrdenQueLoNota) {
    char carpeta[] = "/tmp/prueba_salida_XXXXXX";
    ASSERT_NE(::mkdtemp(carpeta), nullptr);
    const std::string csv = std::string(carpeta) + "/f.csv", salida = std::string(carpeta) + "/salida.txt";
    // estado imprime 858 bytes y mostrar 1153: el tope de 1000 cae en mostrar.
    const Guion guion("estado\nmostrar\nesperar 1200\nexportar \"" + csv + "\"\nnada\n");
    const std::string aviso = "simulador: no se pudo escribir la salida estándar: ";
    struct Caso {
        const char* nombre;
        Destino salida;
        rlim_t tope;
        std::string errores;
    };
    const Caso casos[] = {
        {"cerrada", Destino::Cerrado, 0, aviso + "el descriptor está cerrado\n"},
        {"dev_full", Destino::Dev_full, 0, aviso + "no queda espacio en el disco\n"},
        {"archivo_que_se_llena_a_media_corrida", Destino::Dev_null, 1000,
         aviso + "el archivo pasa del tamaño máximo permitido\n"},
    };
    for (const Caso& c : casos) {
        Corrida corrida{{"--guion", guion.ruta()}, c.salida, Destino::Tuberia, false, {}};
        if (c.tope > 0) corrida.archivo_salida = salida, corrida.tope_archivo = c.tope;
        const Resultado r = Correr(Simulador, corrida);
        EXPECT_EQ(r.codigo, 3) << c.nombre << ": " << r.errores;
        EXPECT_EQ(r.errores, c.errores) << c.nombre;
        EXPECT_NE(::access(csv.c_str(), F_OK), 0) << c.nombre << ": la corrida siguió y exportó";
    }
    ::unlink(salida.c_str());
    ::rmdir(carpeta);
}

// Escribir en la salida del programa por un nombre se rechaza (la línea es
// mala, código 2) y lo impreso antes queda entero: /dev/stdout, el
// descriptor por /proc o /dev/fd, o el nombre del archivo al que va.
TEST(Programa_entero, EscribirEnLaPropiaSalidaPorSuNombreSeRechazaSinPerderLoImpreso) {
    char carpeta[] = "/tmp/prueba_propia_XXXXXX";
    ASSERT_NE(::mkdtemp(carpeta), nullptr);
    // Con la extensión de una figura, para que informe llegue al escritor.
    const std::string salida = std::string(carpeta) + "/salida.svg";
    const Guion solo_mostrar("mostrar\n");
    const std::string impreso = Correr(Simulador, {{"--guion", solo_mostrar.ruta()}}).salida;
    ASSERT_FALSE(impreso.empty());
    const std::pair<const char*, std::string> casos[] = {
        {"exportar", "/dev/stdout"}, {"grafico", "/proc/self/fd/1"}, {"exportar", "/dev/fd/1"},
        {"exportar", salida},        {"informe", salida},
    };
    for (const auto& [orden, ruta] : casos) {
        const Guion guion("mostrar\n" + std::string(orden) + " \"" + ruta + "\"\nestado\n");
        Corrida corrida{{"--guion", guion.ruta()}, Destino::Dev_null, Destino::Tuberia, false, {}};
        corrida.archivo_salida = salida;
        const Resultado r = Correr(Simulador, corrida);
        const std::string que = std::string(orden) + " " + ruta;
        EXPECT_EQ(r.codigo, 2) << que << ": " << r.errores;
        // La línea entera y primera (con sanitizadores, el informe que carga
        // las letras deja después el resumen de las fugas suprimidas).
        const std::string esperado = "guion:2: no se puede escribir \"" + ruta +
                                     "\": es la salida estándar del programa: reemplazarlo perdería "
                                     "lo que ya se imprimió en ella; guárdelo con otro nombre\n";
        EXPECT_EQ(r.errores.substr(0, esperado.size()), esperado) << que;
        std::ifstream leido(salida, std::ios::binary);
        const std::string contenido((std::istreambuf_iterator<char>(leido)), std::istreambuf_iterator<char>());
        EXPECT_EQ(contenido, impreso) << que;
    }
    ::unlink(salida.c_str());
    ::rmdir(carpeta);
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
