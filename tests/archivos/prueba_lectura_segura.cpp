// El lector seguro: qué acepta por nombre y por la entrada estándar, el tope
// contado sobre cada byte, y las prácticas que lo usan (una FIFO se rechaza
// sin esperar; un archivo enorme de saltos de línea, sin leerlo entero).
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "app/nucleo/archivos/lectura_segura.h"
#include "app/nucleo/practicas/practica.h"
#include "app/nucleo/programa/programa.h"
#include "nivel/descriptor_nivel.h"
#include "tests/apoyo/carpeta_temporal.h"
#include "proceso_hijo.h"

namespace {

namespace fs = std::filesystem;
using app::Lectura_archivo;

const std::string Texto = "ventana nivel\nescribir Ganancia \"0.5\"\n";

struct Caso_origen {
    const char* nombre;
    std::function<std::string(prueba::Carpeta_temporal&)> preparar;  // la ruta a leer
    const char* motivo;  // nullptr: se lee Texto
};

std::string Socket_en(const std::string& ruta) {
    sockaddr_un direccion{};
    direccion.sun_family = AF_UNIX;
    std::strncpy(direccion.sun_path, ruta.c_str(), sizeof direccion.sun_path - 1);
    const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ::bind(s, reinterpret_cast<sockaddr*>(&direccion), sizeof direccion);
    ::close(s);
    return ruta;
}

// /proc/kmsg si este proceso lo puede leer (root, y un núcleo que lo da); si
// no, vacío. Es un archivo común de tamaño 0 que da los mensajes del núcleo a
// medida que llegan: leerlo con bloqueo espera para siempre.
std::string Kmsg_si_se_puede() {
    if (::geteuid() != 0) return {};
    const int fd = ::open("/proc/kmsg", O_RDONLY | O_NONBLOCK);
    if (fd < 0) return {};
    ::close(fd);
    return "/proc/kmsg";
}

class Origenes : public ::testing::TestWithParam<Caso_origen> {};

// Cada caso corre en un hijo con plazo: abrir una FIFO sin quien escriba
// bloquearía para siempre, y entonces la alarma lo delata.
TEST_P(Origenes, SoloUnArchivoComunSeLeeYNadaEspera) {
    const Caso_origen& caso = GetParam();
    prueba::Carpeta_temporal carpeta;
    const std::string ruta = caso.preparar(carpeta);
    if (ruta.empty()) GTEST_SKIP() << "el caso necesita root y /proc/kmsg";
    const prueba::Fin_hijo fin = prueba::En_un_hijo(
        [&](std::string& informe) {
            std::string contenido;
            const Lectura_archivo r = app::Leer_archivo_acotado(ruta, 1 << 20, contenido, informe);
            if (r == Lectura_archivo::Leido) {
                informe = contenido;
                return 0;
            }
            return r == Lectura_archivo::Fallo ? 1 : 2;
        },
        10);
    ASSERT_EQ(fin.senal, 0) << "la lectura se quedó esperando";
    if (caso.motivo == nullptr) {
        EXPECT_EQ(fin.codigo, 0) << fin.informe;
        EXPECT_EQ(fin.informe, Texto);
    } else {
        EXPECT_EQ(fin.codigo, 1);
        EXPECT_NE(fin.informe.find(caso.motivo), std::string::npos) << fin.informe;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tabla, Origenes,
    ::testing::Values(
        Caso_origen{"archivo_comun",
                    [](prueba::Carpeta_temporal& c) {
                        prueba::Escribir_archivo(c / "p.guion", Texto);
                        return c / "p.guion";
                    },
                    nullptr},
        Caso_origen{"enlace_a_un_archivo",
                    [](prueba::Carpeta_temporal& c) {
                        prueba::Escribir_archivo(c / "p.guion", Texto);
                        fs::create_symlink("p.guion", c / "enlace");
                        return c / "enlace";
                    },
                    nullptr},
        Caso_origen{"no_existe", [](prueba::Carpeta_temporal& c) { return c / "falta"; },
                    "no existe"},
        Caso_origen{"carpeta", [](prueba::Carpeta_temporal& c) { return c.ruta(); },
                    "es una carpeta"},
        Caso_origen{"fifo_sin_quien_escriba",
                    [](prueba::Carpeta_temporal& c) {
                        ::mkfifo((c / "tubo").c_str(), 0644);
                        return c / "tubo";
                    },
                    "FIFO"},
        Caso_origen{"enlace_a_una_fifo",
                    [](prueba::Carpeta_temporal& c) {
                        ::mkfifo((c / "tubo").c_str(), 0644);
                        fs::create_symlink("tubo", c / "enlace");
                        return c / "enlace";
                    },
                    "FIFO"},
        Caso_origen{"dispositivo", [](prueba::Carpeta_temporal&) { return std::string("/dev/zero"); },
                    "dispositivo de caracteres"},
        Caso_origen{"socket",
                    [](prueba::Carpeta_temporal& c) { return Socket_en(c / "enchufe"); },
                    "socket"},
        // Un archivo común cuya lectura espera a que lleguen los mensajes del
        // núcleo: se rechaza como una FIFO. Solo root lo puede abrir.
        Caso_origen{"archivo_comun_que_haria_esperar",
                    [](prueba::Carpeta_temporal&) { return Kmsg_si_se_puede(); },
                    "leerlo haría esperar a que llegue algo"},
        Caso_origen{"byte_nulo",
                    [](prueba::Carpeta_temporal& c) { return c / std::string("a\0b", 3); },
                    "byte nulo"}),
    [](const ::testing::TestParamInfo<Caso_origen>& info) { return std::string(info.param.nombre); });

// El tope cuenta cada byte, también los saltos de línea: un archivo de solo
// saltos se corta igual que cualquier otro.
TEST(Lectura_segura, ElTopeCuentaCadaByteTambienLosSaltos) {
    prueba::Carpeta_temporal carpeta;
    constexpr std::size_t Tope = 100000;
    for (const char byte : {'\n', 'x'}) {
        std::string contenido, motivo;
        prueba::Escribir_archivo(carpeta / "justo", std::string(Tope, byte));
        EXPECT_EQ(app::Leer_archivo_acotado(carpeta / "justo", Tope, contenido, motivo),
                  Lectura_archivo::Leido);
        EXPECT_EQ(contenido.size(), Tope);
        prueba::Escribir_archivo(carpeta / "de_mas", std::string(Tope + 1, byte));
        EXPECT_EQ(app::Leer_archivo_acotado(carpeta / "de_mas", Tope, contenido, motivo),
                  Lectura_archivo::Pasa_el_tope);
        EXPECT_EQ(contenido, std::string(Tope, byte));
    }
}

// Pico de memoria del proceso desde la última vez que se puso a cero, en
// bytes; -1 si el sistema no deja medirlo.
long long Pico_de_memoria() {
    std::ifstream estado("/proc/self/status");
    for (std::string linea; std::getline(estado, linea);)
        if (linea.rfind("VmHWM:", 0) == 0) return std::stoll(linea.substr(6)) * 1024;
    return -1;
}

bool Poner_pico_a_cero() {
    std::ofstream borrar("/proc/self/clear_refs");
    borrar << "5";
    borrar.flush();
    return bool(borrar);
}

// 100 MB de saltos de línea como práctica: se rechaza en la línea en que pasa
// los 16 MiB, sin leer el resto y sin que la memoria crezca como el archivo.
TEST(Lectura_segura, CienMegabytesDeSaltosDeLineaSeRechazanConLaMemoriaAcotada) {
    prueba::Carpeta_temporal carpeta;
    const std::string ruta = carpeta / "saltos.guion";
    {
        std::ofstream f(ruta, std::ios::binary);
        const std::string mega(std::size_t(1) << 20, '\n');
        for (int i = 0; i < 100; ++i) f.write(mega.data(), std::streamsize(mega.size()));
    }
    app::Programa programa;
    const std::string antes = programa.ventana(nivel::Descriptor_nivel)->campo("Ganancia").texto();
    const bool se_mide = Poner_pico_a_cero();
    const long long base = Pico_de_memoria();
    app::Error_practica error;
    EXPECT_FALSE(app::Abrir_practica(programa, ruta, error));
    const long long pico = Pico_de_memoria();
    EXPECT_EQ(error.linea, (std::size_t(16) << 20) + 1);
    EXPECT_NE(error.motivo.find("16 MiB"), std::string::npos) << error.motivo;
    EXPECT_EQ(programa.ventana(nivel::Descriptor_nivel)->campo("Ganancia").texto(), antes);
    if (!se_mide || base < 0) GTEST_SKIP() << "el sistema no deja poner a cero el pico de memoria";
    // Los 16 MiB leídos y poco más; nunca los 100 MB del archivo.
    EXPECT_LT(pico - base, 40ll << 20) << "creció " << (pico - base) << " bytes";
}

TEST(Lectura_segura, AbrirUnaPracticaSobreUnaFifoSeRechazaSinEsperar) {
    prueba::Carpeta_temporal carpeta;
    const std::string ruta = carpeta / "tubo.guion";
    ASSERT_EQ(::mkfifo(ruta.c_str(), 0644), 0);
    const prueba::Fin_hijo fin = prueba::En_un_hijo(
        [&](std::string& informe) {
            app::Programa programa;
            app::Error_practica error;
            const bool abierta = app::Abrir_practica(programa, ruta, error);
            informe = error.texto();
            return abierta ? 1 : 0;
        },
        10);
    ASSERT_EQ(fin.senal, 0) << "Abrir práctica se quedó esperando a quien escriba en la FIFO";
    EXPECT_EQ(fin.codigo, 0);
    EXPECT_EQ(fin.informe.rfind("no se puede leer \"" + ruta + "\": es una tubería con nombre", 0),
              0u)
        << fin.informe;
}

// La entrada estándar sí puede ser una tubería o /dev/null; una carpeta no.
TEST(Lectura_segura, LaEntradaEstandarAceptaTuberiasYTerminalesPeroNoCarpetas) {
    struct Caso {
        const char* nombre;
        std::function<int()> abrir;  // el descriptor que será la entrada estándar
        Lectura_archivo esperado;
        std::string contenido;
    };
    prueba::Carpeta_temporal carpeta;
    const auto tuberia_con = [](std::string texto) {
        return [texto] {
            int tubo[2];
            if (::pipe(tubo) != 0) return -1;
            if (::write(tubo[1], texto.data(), texto.size()) < 0) return -1;
            ::close(tubo[1]);
            return tubo[0];
        };
    };
    const Caso casos[] = {
        {"tuberia", tuberia_con(Texto), Lectura_archivo::Leido, Texto},
        {"tuberia_de_mas", tuberia_con(std::string(1001, '\n')), Lectura_archivo::Pasa_el_tope,
         std::string(1000, '\n')},
        {"dev_null", [] { return ::open("/dev/null", O_RDONLY); }, Lectura_archivo::Leido, ""},
        {"carpeta", [&] { return ::open(carpeta.ruta().c_str(), O_RDONLY | O_DIRECTORY); },
         Lectura_archivo::Fallo, "es una carpeta"},
        // Abierta, pero solo para escribir: no es un descriptor cerrado.
        {"solo_para_escribir", [] { return ::open("/dev/null", O_WRONLY); }, Lectura_archivo::Fallo,
         "está abierta solo para escribir"},
        // Un archivo común que haría esperar, abierto con bloqueo (como lo
        // deja "< /proc/kmsg"): se rechaza sin esperar.
        {"archivo_comun_que_haria_esperar",
         [] { return Kmsg_si_se_puede().empty() ? -2 : ::open("/proc/kmsg", O_RDONLY); },
         Lectura_archivo::Fallo, "leerlo haría esperar a que llegue algo"},
    };
    for (const Caso& caso : casos) {
        const prueba::Fin_hijo fin = prueba::En_un_hijo(
            [&](std::string& informe) {
                const int fd = caso.abrir();
                if (fd == -2) return 77;  // el caso necesita root y /proc/kmsg
                if (fd < 0 || ::dup2(fd, STDIN_FILENO) < 0) return 50;
                std::string contenido, motivo;
                const Lectura_archivo r = app::Leer_entrada_estandar_acotada(1000, contenido, motivo);
                informe = r == Lectura_archivo::Fallo ? motivo : contenido;
                return int(r);
            },
            10);
        if (fin.codigo == 77) continue;
        EXPECT_EQ(fin.senal, 0) << caso.nombre << ": la lectura se quedó esperando";
        EXPECT_EQ(fin.codigo, int(caso.esperado)) << caso.nombre;
        if (caso.esperado == Lectura_archivo::Fallo)
            EXPECT_NE(fin.informe.find(caso.contenido), std::string::npos) << caso.nombre;
        else
            EXPECT_EQ(fin.informe, caso.contenido) << caso.nombre;
    }
}

}  // namespace
