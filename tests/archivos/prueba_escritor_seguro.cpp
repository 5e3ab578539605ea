// El escritor seguro ante cada clase de destino, por los dos caminos del
// temporal (sin nombre y con nombre), y ante lo que puede pasar mientras
// escribe: otro que cambia el destino, una señal que termina el programa, el
// disco lleno.
#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "app/nucleo/archivos/escritor_seguro.h"
#include "tests/apoyo/carpeta_temporal.h"
#include "proceso_hijo.h"

namespace {

namespace fs = std::filesystem;
using app::Opciones_escritura;

const std::string Nuevo = "contenido nuevo\n";
const std::string Viejo = "contenido viejo\n";

struct stat Datos_de(const std::string& ruta) {
    struct stat d {};
    ::lstat(ruta.c_str(), &d);
    return d;
}

mode_t Umask_actual() {
    const mode_t m = ::umask(0);
    ::umask(m);
    return m;
}

std::vector<std::string> Ordenados(std::vector<std::string> v) {
    std::sort(v.begin(), v.end());
    return v;
}

bool Es_root() { return ::geteuid() == 0; }

// --- La tabla de destinos -------------------------------------------------------

struct Caso_destino {
    const char* nombre;
    // Deja el destino en la carpeta y devuelve la ruta a escribir; "" si el
    // caso no se puede preparar aquí (y saltar dice por qué).
    std::function<std::string(prueba::Carpeta_temporal&, std::string& saltar)> preparar;
    const char* motivo;  // nullptr: la escritura debe salir bien; si no, parte del error
    // Lo que debe quedar en la carpeta, además de lo que preparar dejó.
    std::vector<std::string> contenido;
    // Comprobaciones del caso tras escribir.
    std::function<void(prueba::Carpeta_temporal&)> comprobar;
};

std::string Archivo(prueba::Carpeta_temporal& c, const std::string& nombre, mode_t modo) {
    prueba::Escribir_archivo(c / nombre, Viejo);
    ::chmod((c / nombre).c_str(), modo);
    return c / nombre;
}

void Sigue_viejo(prueba::Carpeta_temporal& c, const std::string& nombre, mode_t modo) {
    EXPECT_EQ(prueba::Leer_archivo(c / nombre), Viejo);
    EXPECT_EQ(Datos_de(c / nombre).st_mode & 07777, modo);
}

// Un archivo común que el usuario puede escribir: se reemplaza y el nuevo
// tiene los permisos del viejo.
Caso_destino Se_reemplaza_con_sus_permisos(const char* caso, std::string nombre, mode_t modo) {
    return {caso,
            [=](prueba::Carpeta_temporal& c, std::string&) { return Archivo(c, nombre, modo); },
            nullptr,
            {nombre},
            [=](prueba::Carpeta_temporal& c) {
                EXPECT_EQ(prueba::Leer_archivo(c / nombre), Nuevo);
                EXPECT_EQ(Datos_de(c / nombre).st_mode & 07777, modo);
            }};
}

std::vector<Caso_destino> Casos_destino() {
    return {
        {"carpeta_inexistente",
         [](prueba::Carpeta_temporal& c, std::string&) { return c / "no_existe/t.csv"; },
         "la carpeta", {}, nullptr},
        {"carpeta",
         [](prueba::Carpeta_temporal& c, std::string&) {
             fs::create_directory(c / "d");
             return c / "d";
         },
         "es una carpeta", {"d"},
         [](prueba::Carpeta_temporal& c) { EXPECT_TRUE(fs::is_empty(c / "d")); }},
        {"nodo_de_dispositivo",
         [](prueba::Carpeta_temporal& c, std::string& saltar) {
             // El mismo dispositivo que /dev/null, hecho en la carpeta de la prueba.
             if (::mknod((c / "nulo").c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0) {
                 saltar = "mknod no está permitido (hace falta ser root): " +
                          std::string(std::strerror(errno));
                 return std::string();
             }
             return c / "nulo";
         },
         "dispositivo de caracteres", {"nulo"},
         [](prueba::Carpeta_temporal& c) {
             const struct stat d = Datos_de(c / "nulo");
             EXPECT_TRUE(S_ISCHR(d.st_mode));
             EXPECT_EQ(d.st_rdev, makedev(1, 3));
         }},
        {"fifo",
         [](prueba::Carpeta_temporal& c, std::string&) {
             ::mkfifo((c / "tubo").c_str(), 0644);
             return c / "tubo";
         },
         "FIFO", {"tubo"},
         [](prueba::Carpeta_temporal& c) { EXPECT_TRUE(S_ISFIFO(Datos_de(c / "tubo").st_mode)); }},
        {"socket",
         [](prueba::Carpeta_temporal& c, std::string& saltar) {
             sockaddr_un direccion{};
             direccion.sun_family = AF_UNIX;
             const std::string ruta = c / "enchufe";
             if (ruta.size() >= sizeof direccion.sun_path) {
                 saltar = "la ruta de la carpeta temporal es demasiado larga para un socket";
                 return std::string();
             }
             std::strcpy(direccion.sun_path, ruta.c_str());
             const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
             ::bind(s, reinterpret_cast<sockaddr*>(&direccion), sizeof direccion);
             ::close(s);
             return ruta;
         },
         "socket", {"enchufe"},
         [](prueba::Carpeta_temporal& c) {
             EXPECT_TRUE(S_ISSOCK(Datos_de(c / "enchufe").st_mode));
         }},
        {"enlace_vivo_a_otra_carpeta",
         [](prueba::Carpeta_temporal& c, std::string&) {
             fs::create_directory(c / "otra");
             Archivo(c, "otra/real.csv", 0640);
             fs::create_symlink("otra/real.csv", c / "enlace.csv");
             return c / "enlace.csv";
         },
         nullptr, {"enlace.csv", "otra"},
         [](prueba::Carpeta_temporal& c) {
             // El enlace sigue siendo el mismo enlace; el archivo al que apunta
             // tiene lo nuevo, con sus permisos, y en su carpeta no queda nada más.
             EXPECT_TRUE(fs::is_symlink(c / "enlace.csv"));
             EXPECT_EQ(fs::read_symlink(c / "enlace.csv"), "otra/real.csv");
             EXPECT_EQ(prueba::Leer_archivo(c / "otra/real.csv"), Nuevo);
             EXPECT_EQ(Datos_de(c / "otra/real.csv").st_mode & 07777, 0640u);
             EXPECT_EQ(prueba::Nombres(c / "otra"),
                       std::vector<std::string>{"real.csv"});
         }},
        {"enlace_colgante",
         [](prueba::Carpeta_temporal& c, std::string&) {
             fs::create_symlink("falta.csv", c / "colgante.csv");
             return c / "colgante.csv";
         },
         "que no existe", {"colgante.csv"},
         [](prueba::Carpeta_temporal& c) {
             EXPECT_EQ(fs::read_symlink(c / "colgante.csv"), "falta.csv");
             EXPECT_FALSE(fs::exists(c / "falta.csv"));
         }},
        {"enlace_duro",
         [](prueba::Carpeta_temporal& c, std::string&) {
             Archivo(c, "uno.csv", 0644);
             fs::create_hard_link(c / "uno.csv", c / "dos.csv");
             return c / "uno.csv";
         },
         "2 enlaces duros", {"uno.csv", "dos.csv"},
         [](prueba::Carpeta_temporal& c) {
             Sigue_viejo(c, "uno.csv", 0644);
             EXPECT_EQ(Datos_de(c / "uno.csv").st_ino, Datos_de(c / "dos.csv").st_ino);
         }},
        {"solo_lectura",
         // Sin ningún permiso de escritura: protegido también para root.
         [](prueba::Carpeta_temporal& c, std::string&) { return Archivo(c, "ro.csv", 0444); },
         "protegido contra escritura", {"ro.csv"},
         [](prueba::Carpeta_temporal& c) { Sigue_viejo(c, "ro.csv", 0444); }},
        Se_reemplaza_con_sus_permisos("archivo_0600", "p.csv", 0600),
        // Los bits especiales también se conservan.
        Se_reemplaza_con_sus_permisos("archivo_2751", "x.csv", 02751),
        {"archivo_nuevo",
         [](prueba::Carpeta_temporal& c, std::string&) { return c / "nuevo.csv"; }, nullptr,
         {"nuevo.csv"},
         [](prueba::Carpeta_temporal& c) {
             EXPECT_EQ(prueba::Leer_archivo(c / "nuevo.csv"), Nuevo);
             EXPECT_EQ(Datos_de(c / "nuevo.csv").st_mode & 07777, 0666u & ~Umask_actual());
         }},
        {"ruta_vacia", [](prueba::Carpeta_temporal&, std::string&) { return std::string(); },
         "falta el nombre", {}, nullptr},
        {"byte_nulo",
         [](prueba::Carpeta_temporal& c, std::string&) { return c / std::string("a\0b.csv", 7); },
         "byte nulo", {}, nullptr},
        {"barra_final",
         [](prueba::Carpeta_temporal& c, std::string&) { return c / "d/"; }, "carpeta", {},
         nullptr},
    };
}

class Destinos : public ::testing::TestWithParam<std::tuple<Caso_destino, bool>> {};

TEST_P(Destinos, CadaDestinoTieneSuResultadoYNoQuedaNingunTemporal) {
    const auto& [caso, sin_nombre] = GetParam();
    prueba::Carpeta_temporal carpeta;
    std::string saltar;
    const std::string ruta = caso.preparar(carpeta, saltar);
    if (!saltar.empty()) GTEST_SKIP() << saltar;

    std::string error;
    const bool bien = app::Escribir_archivo_entero(ruta, Nuevo, error, Opciones_escritura{sin_nombre});
    if (caso.motivo == nullptr) {
        EXPECT_TRUE(bien) << error;
        EXPECT_EQ(error, "");
    } else {
        EXPECT_FALSE(bien);
        EXPECT_EQ(error.rfind("no se puede escribir \"", 0), 0u) << error;
        EXPECT_NE(error.find(caso.motivo), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
    EXPECT_EQ(Ordenados(carpeta.contenido()), Ordenados(caso.contenido));
    if (caso.comprobar) caso.comprobar(carpeta);
}

INSTANTIATE_TEST_SUITE_P(
    Tabla, Destinos, ::testing::Combine(::testing::ValuesIn(Casos_destino()), ::testing::Bool()),
    [](const ::testing::TestParamInfo<Destinos::ParamType>& info) {
        return std::string(std::get<0>(info.param).nombre) +
               (std::get<1>(info.param) ? "_sin_nombre" : "_con_nombre");
    });

// --- Dueño, otro usuario y escritura por partes -------------------------------

constexpr uid_t Nadie = 65534;

TEST(Escritor_seguro, ElArchivoReemplazadoConservaDuenoYGrupo) {
    if (!Es_root()) GTEST_SKIP() << "solo root puede dar un archivo a otro dueño";
    prueba::Carpeta_temporal carpeta;
    const std::string ruta = Archivo(carpeta, "ajeno.csv", 0664);
    ASSERT_EQ(::chown(ruta.c_str(), Nadie, Nadie), 0);
    std::string error;
    ASSERT_TRUE(app::Escribir_archivo_entero(ruta, Nuevo, error)) << error;
    const struct stat d = Datos_de(ruta);
    EXPECT_EQ(d.st_uid, Nadie);
    EXPECT_EQ(d.st_gid, Nadie);
    EXPECT_EQ(d.st_mode & 07777, 0664u);
    EXPECT_EQ(prueba::Leer_archivo(ruta), Nuevo);
}

// Como otro usuario en una carpeta que todos pueden escribir: un archivo
// ajeno sin permiso de escritura para él se rechaza aunque la carpeta deje
// reemplazarlo; el suyo se escribe.
TEST(Escritor_seguro, UnArchivoQueElUsuarioNoPuedeEscribirSeRechazaAunqueLaCarpetaLoPermita) {
    if (!Es_root()) GTEST_SKIP() << "hace falta root para correr la prueba como otro usuario";
    prueba::Carpeta_temporal carpeta;
    ASSERT_EQ(::chmod(carpeta.ruta().c_str(), 0777), 0);
    const std::string ajeno = Archivo(carpeta, "de_root.csv", 0644);
    const std::string propio = Archivo(carpeta, "propio.csv", 0600);
    ASSERT_EQ(::chown(propio.c_str(), Nadie, Nadie), 0);
    // En una carpeta compartida como /tmp, uno ajeno que todos pueden escribir
    // tampoco se reemplaza: el núcleo no deja, y se dice antes de escribir.
    std::filesystem::create_directory(carpeta / "compartida");
    ASSERT_EQ(::chmod((carpeta / "compartida").c_str(), 01777), 0);
    const std::string compartido = Archivo(carpeta, "compartida/de_todos.csv", 0666);
    const prueba::Fin_hijo fin = prueba::En_un_hijo([&](std::string& informe) {
        if (::setgid(Nadie) != 0 || ::setuid(Nadie) != 0) return 10;
        std::string error_ajeno, error_propio, error_compartido;
        const bool ajeno_bien = app::Escribir_archivo_entero(ajeno, Nuevo, error_ajeno);
        const bool propio_bien = app::Escribir_archivo_entero(propio, Nuevo, error_propio);
        const bool compartido_bien =
            app::Escribir_archivo_entero(compartido, Nuevo, error_compartido);
        informe = error_ajeno + "\n" + error_propio + "\n" + error_compartido;
        return !ajeno_bien && propio_bien && !compartido_bien ? 0 : 1;
    });
    EXPECT_EQ(fin.codigo, 0) << fin.informe;
    EXPECT_NE(fin.informe.find("no tiene permiso para escribir en él"), std::string::npos)
        << fin.informe;
    EXPECT_NE(fin.informe.find("carpeta compartida"), std::string::npos) << fin.informe;
    EXPECT_EQ(prueba::Leer_archivo(compartido), Viejo);
    EXPECT_EQ(prueba::Nombres(carpeta / "compartida"), std::vector<std::string>{"de_todos.csv"});
    Sigue_viejo(carpeta, "de_root.csv", 0644);
    EXPECT_EQ(prueba::Leer_archivo(propio), Nuevo);
    EXPECT_EQ(Datos_de(propio).st_uid, Nadie);
    EXPECT_EQ(Ordenados(carpeta.contenido()), Ordenados({"compartida", "de_root.csv", "propio.csv"}));
}

TEST(Escritor_seguro, PorPartesEsLoMismoYSinTerminarNoCambiaNada) {
    for (const bool sin_nombre : {true, false}) {
        prueba::Carpeta_temporal carpeta;
        const std::string ruta = Archivo(carpeta, "filas.csv", 0644);
        std::string esperado, error;
        {
            app::Escritor_seguro escritor;
            ASSERT_TRUE(escritor.abrir(ruta, error, Opciones_escritura{sin_nombre})) << error;
            // Trozos chicos y uno grande, que va directo sin pasar por el búfer.
            for (int i = 0; i < 20000; ++i) {
                const std::string fila = std::to_string(i) + ",x\n";
                esperado += fila;
                ASSERT_TRUE(escritor.escribir(fila));
            }
            const std::string grande(300000, 'g');
            esperado += grande;
            ASSERT_TRUE(escritor.escribir(grande));
            // Mientras se escribe, el destino sigue como estaba.
            EXPECT_EQ(prueba::Leer_archivo(ruta), Viejo);
            ASSERT_TRUE(escritor.terminar(error)) << error;
        }
        EXPECT_EQ(prueba::Leer_archivo(ruta), esperado);
        {
            app::Escritor_seguro abandonado;
            ASSERT_TRUE(abandonado.abrir(ruta, error, Opciones_escritura{sin_nombre})) << error;
            ASSERT_TRUE(abandonado.escribir("a medias"));
        }
        EXPECT_EQ(prueba::Leer_archivo(ruta), esperado);
        EXPECT_EQ(carpeta.contenido(), std::vector<std::string>{"filas.csv"});
    }
}

// Otro cambia el destino mientras se escribe: lo suyo queda, lo nuestro no se
// pone encima.
TEST(Escritor_seguro, UnDestinoQueCambiaMientrasSeEscribeNoSePisa) {
    for (const bool sin_nombre : {true, false}) {
        prueba::Carpeta_temporal carpeta;
        std::string error;
        const std::string existente = Archivo(carpeta, "e.csv", 0644);
        app::Escritor_seguro sobre_existente;
        ASSERT_TRUE(sobre_existente.abrir(existente, error, Opciones_escritura{sin_nombre}));
        sobre_existente.escribir(Nuevo);
        prueba::Escribir_archivo(carpeta / "otro", "de otro\n");
        fs::rename(carpeta / "otro", existente);
        EXPECT_FALSE(sobre_existente.terminar(error));
        EXPECT_NE(error.find("cambió mientras se escribía"), std::string::npos) << error;
        EXPECT_EQ(prueba::Leer_archivo(existente), "de otro\n");

        const std::string nuevo = carpeta / "n.csv";
        app::Escritor_seguro sobre_nuevo;
        ASSERT_TRUE(sobre_nuevo.abrir(nuevo, error, Opciones_escritura{sin_nombre}));
        sobre_nuevo.escribir(Nuevo);
        prueba::Escribir_archivo(nuevo, "de otro\n");
        EXPECT_FALSE(sobre_nuevo.terminar(error));
        EXPECT_NE(error.find("apareció un archivo"), std::string::npos) << error;
        EXPECT_EQ(prueba::Leer_archivo(nuevo), "de otro\n");
        EXPECT_EQ(Ordenados(carpeta.contenido()), Ordenados({"e.csv", "n.csv"}));
    }
}

// --- Señales ---------------------------------------------------------------------

// Una carpeta en memoria si la hay: cientos de escrituras de varios MiB no
// tienen por qué ir al disco.
std::string Carpeta_rapida() {
    return ::access("/dev/shm", W_OK | X_OK) == 0 ? std::string("/dev/shm") : std::string();
}

// Un proceso hijo reescribe el destino sin parar con dos contenidos grandes
// alternados y recibe la señal en un momento al azar: muere por ella (el
// manejador la vuelve a levantar), el destino tiene uno de los contenidos
// enteros (el viejo si ninguna escritura llegó a terminar) y no queda ningún
// temporal.
TEST(Escritor_seguro, UnaSenalEnCualquierMomentoDejaElDestinoEnteroYNingunTemporal) {
    const std::string a(std::size_t(3) << 20, 'a'), b(std::size_t(3) << 20, 'b');
    std::mt19937 azar(20240611);
    std::uniform_int_distribution<int> espera_us(0, 12000);
    int muertes = 0;
    for (const int senal : {SIGTERM, SIGINT, SIGHUP}) {
        for (const bool sin_nombre : {true, false}) {
            prueba::Carpeta_temporal carpeta(Carpeta_rapida());
            const std::string ruta = Archivo(carpeta, "destino.csv", 0644);
            for (int vez = 0; vez < 25; ++vez) {
                const pid_t hijo = ::fork();
                ASSERT_GE(hijo, 0);
                if (hijo == 0) {
                    std::string error;
                    for (int i = 0;; ++i)
                        app::Escribir_archivo_entero(ruta, i % 2 ? a : b, error,
                                                     Opciones_escritura{sin_nombre});
                }
                std::this_thread::sleep_for(std::chrono::microseconds(espera_us(azar)));
                ::kill(hijo, senal);
                int fin = 0;
                ::waitpid(hijo, &fin, 0);
                ASSERT_TRUE(WIFSIGNALED(fin)) << "señal " << senal << ", vez " << vez;
                EXPECT_EQ(WTERMSIG(fin), senal);
                ++muertes;
                const std::string queda = prueba::Leer_archivo(ruta);
                EXPECT_TRUE(queda == a || queda == b || queda == Viejo)
                    << "el destino quedó con " << queda.size() << " bytes";
                ASSERT_EQ(carpeta.contenido(), std::vector<std::string>{"destino.csv"})
                    << "señal " << senal << ", vez " << vez << (sin_nombre ? ", sin nombre" : "");
            }
        }
    }
    EXPECT_EQ(muertes, 150);
}

// --- Disco lleno -----------------------------------------------------------------

// Con el tamaño de archivo limitado (RLIMIT_FSIZE, y SIGXFSZ ignorada para
// que write devuelva EFBIG), como cuando el disco no da más.
TEST(Escritor_seguro, UnaEscrituraQueNoCabeFallaYDejaElArchivoViejo) {
    for (const bool sin_nombre : {true, false}) {
        prueba::Carpeta_temporal carpeta;
        const std::string ruta = Archivo(carpeta, "t.csv", 0644);
        const prueba::Fin_hijo fin = prueba::En_un_hijo(
            [&](std::string& informe) {
                ::signal(SIGXFSZ, SIG_IGN);
                const rlimit tope{64 << 10, 64 << 10};
                if (::setrlimit(RLIMIT_FSIZE, &tope) != 0) return 1;
                return app::Escribir_archivo_entero(ruta, std::string(1 << 20, 'x'), informe,
                                                    Opciones_escritura{sin_nombre})
                           ? 2
                           : 0;
            });
        EXPECT_EQ(fin.codigo, 0) << fin.informe;
        EXPECT_NE(fin.informe.find("pasa del tamaño máximo permitido"), std::string::npos)
            << fin.informe;
        EXPECT_EQ(prueba::Leer_archivo(ruta), Viejo);
        EXPECT_EQ(carpeta.contenido(), std::vector<std::string>{"t.csv"});
    }
}

// Un sistema de archivos lleno de verdad: un tmpfs de 256 KiB montado en un
// espacio de montajes propio del hijo (desaparece con él). Las comprobaciones
// se hacen dentro, mientras el montaje existe.
TEST(Escritor_seguro, EnUnSistemaDeArchivosLlenoFallaYDejaElArchivoViejo) {
    if (!Es_root()) GTEST_SKIP() << "montar un sistema de archivos pequeño requiere root";
    prueba::Carpeta_temporal carpeta;
    const prueba::Fin_hijo fin = prueba::En_un_hijo(
        [&](std::string& informe) {
            if (::unshare(CLONE_NEWNS) != 0 ||
                ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
                ::mount("tmpfs", carpeta.ruta().c_str(), "tmpfs", 0, "size=256k") != 0) {
                informe = std::string("no se pudo montar un tmpfs: ") + std::strerror(errno);
                return 77;
            }
            for (const bool sin_nombre : {true, false}) {
                const std::string ruta = Archivo(carpeta, "t.csv", 0644);
                std::string error;
                if (app::Escribir_archivo_entero(ruta, std::string(1 << 20, 'x'), error,
                                                 Opciones_escritura{sin_nombre})) {
                    informe = "escribió 1 MiB en 256 KiB";
                    return 1;
                }
                if (error.find("no queda espacio en el disco") == std::string::npos) {
                    informe = error;
                    return 2;
                }
                if (prueba::Leer_archivo(ruta) != Viejo ||
                    carpeta.contenido() != std::vector<std::string>{"t.csv"}) {
                    informe = "quedó algo distinto del archivo viejo";
                    return 3;
                }
                informe += error + "\n";
            }
            return 0;
        });
    if (fin.codigo == 77) GTEST_SKIP() << fin.informe;
    EXPECT_EQ(fin.codigo, 0) << fin.informe;
}

// La salida estándar o la de errores del proceso, cuando van a un archivo
// común, no se reemplazan por ninguno de sus nombres: lo impreso se perdería.
TEST(Escritor_seguro, LaPropiaSalidaNoSeReemplazaPorNingunoDeSusNombres) {
    prueba::Carpeta_temporal carpeta;
    const std::string archivo = Archivo(carpeta, "salida.txt", 0644);
    const prueba::Fin_hijo fin = prueba::En_un_hijo([&](std::string& informe) {
        const int fd = ::open(archivo.c_str(), O_WRONLY | O_APPEND);
        if (fd < 0 || ::dup2(fd, STDOUT_FILENO) < 0 || ::dup2(fd, STDERR_FILENO) < 0) return 10;
        int aceptadas = 0;
        for (const char* ruta : {"/dev/stdout", "/proc/self/fd/1", "/dev/fd/2", "/dev/stderr"}) {
            std::string error;
            if (app::Escribir_archivo_entero(ruta, Nuevo, error)) ++aceptadas;
            informe += error + "\n";
        }
        std::string error;
        if (app::Escribir_archivo_entero(archivo, Nuevo, error)) ++aceptadas;
        informe += error + "\n";
        return aceptadas;
    });
    EXPECT_EQ(fin.codigo, 0) << fin.informe;
    EXPECT_NE(fin.informe.find("\"/dev/stdout\": es la salida estándar del programa"), std::string::npos)
        << fin.informe;
    EXPECT_NE(fin.informe.find("\"/dev/fd/2\": es la salida"), std::string::npos) << fin.informe;
    EXPECT_NE(fin.informe.find("salida.txt\": es la salida estándar del programa"), std::string::npos)
        << fin.informe;
    Sigue_viejo(carpeta, "salida.txt", 0644);
}

// Mientras se escribe, el temporal que reemplazará a un archivo que existe
// es solo de su dueño: quien no podía leer el viejo (0640, u otro con una
// ACL) no lee el nuevo a medio escribir. Al terminar tiene los permisos del viejo.
TEST(Escritor_seguro, ElTemporalDeUnReemplazoEsSoloDelDuenoMientrasSeEscribe) {
    prueba::Carpeta_temporal carpeta;
    const std::string ruta = Archivo(carpeta, "datos.csv", 0640);
    app::Escritor_seguro escritor;
    std::string error;
    ASSERT_TRUE(escritor.abrir(ruta, error, {.temporal_sin_nombre = false})) << error;
    ASSERT_TRUE(escritor.escribir(Nuevo));
    std::vector<std::string> temporales;
    for (const std::string& nombre : carpeta.contenido())
        if (nombre != "datos.csv") temporales.push_back(nombre);
    ASSERT_EQ(temporales.size(), 1u);
    EXPECT_EQ(Datos_de(carpeta / temporales[0]).st_mode & 07777, 0600u);
    ASSERT_TRUE(escritor.terminar(error)) << error;
    EXPECT_EQ(Datos_de(ruta).st_mode & 07777, 0640u);
    EXPECT_EQ(prueba::Leer_archivo(ruta), Nuevo);
}

}  // namespace
