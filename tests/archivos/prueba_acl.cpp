// Reemplazar un archivo con una ACL y atributos extendidos: cada orden que
// escribe (exportar, grafico, informe, guardar una práctica) deja el archivo
// nuevo con la misma ACL y los mismos atributos user.* que el viejo. La ACL y
// los atributos se ponen y se leen con setfacl/getfacl y setfattr/getfattr,
// no con la biblioteca que usa el escritor.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "app/nucleo/archivos/escritor_seguro.h"
#include "app/nucleo/practicas/practica.h"
#include "app/nucleo/programa/programa.h"
#include "tests/apoyo/carpeta_temporal.h"
#include "tests/apoyo/correr_guion.h"
#include "proceso_hijo.h"

namespace {

// Lo que imprime una orden de la terminal (vacío si no corrió).
std::string Salida_de(const std::string& orden) {
    std::string salida;
    FILE* tubo = ::popen(orden.c_str(), "r");
    if (tubo == nullptr) return salida;
    char trozo[4096];
    std::size_t n = 0;
    while ((n = std::fread(trozo, 1, sizeof trozo, tubo)) > 0) salida.append(trozo, n);
    ::pclose(tubo);
    return salida;
}

bool Hay_herramientas() {
    return std::system("command -v setfacl getfacl setfattr getfattr >/dev/null 2>&1") == 0;
}

// La ruta entre comillas simples para la terminal (las de prueba no llevan).
std::string Citada(const std::string& ruta) { return "'" + ruta + "'"; }

// La ACL y los atributos de un archivo como los cuentan las herramientas.
std::string Acl(const std::string& ruta) {
    return Salida_de("getfacl --omit-header --numeric " + Citada(ruta) + " 2>&1");
}
std::string Atributos(const std::string& ruta) {
    return Salida_de("getfattr --absolute-names --dump --match=- " + Citada(ruta) + " 2>&1");
}

// Un archivo 640 con una ACL: el dueño lee y escribe, nobody también, el
// grupo dueño solo lee y la máscara deja leer y escribir. Con dos atributos
// user.*, uno de ellos con bytes que no son texto.
bool Preparar(const std::string& ruta, std::string& informe) {
    prueba::Escribir_archivo(ruta, "contenido viejo\n");
    ::chmod(ruta.c_str(), 0640);
    const std::string orden = "setfacl -m u:nobody:rw,g::r,m::rw " + Citada(ruta) +
                              " && setfattr -n user.nota -v 'hola, ACL' " + Citada(ruta) +
                              " && setfattr -n user.binario -v 0x00ff0a " + Citada(ruta) +
                              " 2>&1";
    informe = Salida_de(orden + "; echo fin=$?");
    return informe.find("fin=0") != std::string::npos;
}

struct Caso_acl {
    const char* nombre;
    const char* archivo;
    // Escribe ruta; false con el motivo en error.
    std::function<bool(const std::string& ruta, std::string& error)> escribir;
};

bool Por_guion(const std::string& orden, std::string& error) {
    const prueba::Corrida r = prueba::Correr_guion("esperar 3000\n" + orden + "\n");
    error = r.errores;
    return r.codigo == 0;
}

class Acl_conservada : public testing::TestWithParam<Caso_acl> {};

TEST_P(Acl_conservada, ElArchivoNuevoTieneLaMismaAclYLosMismosAtributos) {
    if (!Hay_herramientas()) GTEST_SKIP() << "faltan setfacl/setfattr (paquetes acl y attr)";
    prueba::Carpeta_temporal carpeta;
    const std::string ruta = carpeta / GetParam().archivo;
    std::string informe;
    if (!Preparar(ruta, informe)) GTEST_SKIP() << "el sistema de archivos no tiene ACL: " << informe;
    const std::string acl = Acl(ruta), atributos = Atributos(ruta);
    ASSERT_NE(acl.find("user:65534:rw-"), std::string::npos) << acl;
    ASSERT_NE(atributos.find("user.nota=\"hola, ACL\""), std::string::npos) << atributos;

    std::string error;
    ASSERT_TRUE(GetParam().escribir(ruta, error)) << error;
    EXPECT_NE(prueba::Leer_archivo(ruta), "contenido viejo\n");
    EXPECT_EQ(Acl(ruta), acl);
    EXPECT_EQ(Atributos(ruta), atributos);
    // Con una ACL, los bits del grupo en el modo son la máscara.
    struct stat datos {};
    ASSERT_EQ(::stat(ruta.c_str(), &datos), 0);
    EXPECT_EQ(datos.st_mode & 07777, 0660u);
    EXPECT_EQ(carpeta.contenido(), std::vector<std::string>{GetParam().archivo});
}

INSTANTIATE_TEST_SUITE_P(
    Cada_orden, Acl_conservada,
    testing::Values(
        Caso_acl{"exportar", "t.csv",
                 [](const std::string& r, std::string& e) { return Por_guion("exportar \"" + r + "\"", e); }},
        Caso_acl{"grafico", "g.png",
                 [](const std::string& r, std::string& e) { return Por_guion("grafico \"" + r + "\"", e); }},
        Caso_acl{"informe", "i.svg",
                 [](const std::string& r, std::string& e) { return Por_guion("informe \"" + r + "\"", e); }},
        Caso_acl{"practica", "p.guion",
                 [](const std::string& r, std::string& e) {
                     app::Programa p;
                     return app::Guardar_practica(p, r, e);
                 }},
        // El temporal con nombre, el camino de los sistemas sin O_TMPFILE.
        Caso_acl{"temporal_con_nombre", "n.csv",
                 [](const std::string& r, std::string& e) {
                     return app::Escribir_archivo_entero(r, "nuevo\n", e, {.temporal_sin_nombre = false});
                 }}),
    [](const testing::TestParamInfo<Caso_acl>& info) { return std::string(info.param.nombre); });

// Un archivo nuevo en una carpeta con ACL por omisión la hereda; uno que se
// reemplaza sin ACL no toma la de la carpeta: queda como estaba.
TEST(Acl_conservada, ReemplazarEnUnaCarpetaConAclPorOmisionNoLeAgregaLaDeLaCarpeta) {
    if (!Hay_herramientas()) GTEST_SKIP() << "faltan setfacl/setfattr (paquetes acl y attr)";
    prueba::Carpeta_temporal carpeta;
    const std::string ruta = carpeta / "sin_acl.csv";
    prueba::Escribir_archivo(ruta, "contenido viejo\n");
    ::chmod(ruta.c_str(), 0640);
    const std::string puesta =
        Salida_de("setfacl -d -m u:nobody:rwx " + Citada(carpeta.ruta()) + " 2>&1; echo fin=$?");
    if (puesta.find("fin=0") == std::string::npos) GTEST_SKIP() << puesta;
    const std::string acl = Acl(ruta);
    std::string error;
    ASSERT_TRUE(app::Escribir_archivo_entero(ruta, "nuevo\n", error)) << error;
    EXPECT_EQ(Acl(ruta), acl);
    EXPECT_EQ(Acl(ruta).find("nobody"), std::string::npos);
    EXPECT_EQ(Acl(ruta).find("65534"), std::string::npos);
}

// Un archivo que el usuario puede escribir pero no leer (0200) con atributos
// user.*: sin leerlos no se pueden copiar, y reemplazarlo los perdería. Se
// rechaza y el archivo queda como estaba.
TEST(Acl_conservada, AtributosQueNoSePuedenLeerNoSePierdenEnSilencio) {
    if (::geteuid() != 0) GTEST_SKIP() << "hace falta root para correr la prueba como otro usuario";
    if (!Hay_herramientas()) GTEST_SKIP() << "faltan setfacl/setfattr (paquetes acl y attr)";
    constexpr uid_t Nadie = 65534;
    prueba::Carpeta_temporal carpeta;
    ASSERT_EQ(::chmod(carpeta.ruta().c_str(), 0777), 0);
    const std::string ruta = carpeta / "solo_escritura.csv";
    prueba::Escribir_archivo(ruta, "contenido viejo\n");
    const std::string puesta = Salida_de("setfattr -n user.nota -v hola " + Citada(ruta) +
                                         " 2>&1; echo fin=$?");
    if (puesta.find("fin=0") == std::string::npos) GTEST_SKIP() << puesta;
    ASSERT_EQ(::chown(ruta.c_str(), Nadie, Nadie), 0);
    ASSERT_EQ(::chmod(ruta.c_str(), 0200), 0);
    const prueba::Fin_hijo fin = prueba::En_un_hijo([&](std::string& informe) {
        if (::setgid(Nadie) != 0 || ::setuid(Nadie) != 0) return 10;
        return app::Escribir_archivo_entero(ruta, "nuevo\n", informe) ? 1 : 0;
    });
    EXPECT_EQ(fin.codigo, 0) << fin.informe;
    EXPECT_NE(fin.informe.find("no se puede leer su atributo extendido \"user.nota\""),
              std::string::npos)
        << fin.informe;
    EXPECT_EQ(prueba::Leer_archivo(ruta), "contenido viejo\n");
    EXPECT_EQ(carpeta.contenido(), std::vector<std::string>{"solo_escritura.csv"});
}

}  // namespace
