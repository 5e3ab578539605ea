#include "app/nucleo/archivos/escritor_seguro.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#if SIMULADOR_CONSERVA_ATRIBUTOS
#include <sys/acl.h>
#include <sys/xattr.h>
#endif

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#if SIMULADOR_CONSERVA_ATRIBUTOS
#include <acl/libacl.h>
#endif

#include "app/nucleo/archivos/motivo_sistema.h"
#include "app/nucleo/archivos/nombre_archivo.h"

namespace app {
namespace {

// Lo que se junta antes de escribir en el temporal.
constexpr std::size_t Trozo = std::size_t(1) << 16;  // bytes

// Carpeta ("." si la ruta no tiene) y nombre final de una ruta sin barra final.
void Partir(const std::string& ruta, std::string& carpeta, std::string& nombre) {
    const std::size_t barra = ruta.rfind('/');
    if (barra == std::string::npos) {
        carpeta = ".";
        nombre = ruta;
    } else {
        carpeta = barra == 0 ? std::string("/") : ruta.substr(0, barra);
        nombre = ruta.substr(barra + 1);
    }
}

// Nombre oculto sorteado para un temporal: 64 bits al azar del sistema
// (getentropy: el núcleo en Linux, el generador criptográfico en el
// navegador), que nadie puede adivinar para adelantarse a crearlo.
bool Sortear_nombre(std::string& nombre) {
    unsigned char azar[8];
    if (::getentropy(azar, sizeof azar) != 0) return false;
    static constexpr char cifras[] = "0123456789abcdef";
    nombre = ".simulador-";
    for (unsigned char c : azar) {
        nombre += cifras[c >> 4];
        nombre += cifras[c & 0xF];
    }
    nombre += ".tmp";
    return true;
}

// Ruta por la que el núcleo da el archivo abierto en fd, para linkat.
std::string Ruta_de_descriptor(int fd) { return "/proc/self/fd/" + std::to_string(fd); }

bool Escribir_todo(int fd, const char* p, std::size_t resto, int& error) {
    while (resto > 0) {
        const ssize_t n = ::write(fd, p, resto);
        if (n < 0) {
            if (errno == EINTR) continue;
            error = errno;
            return false;
        }
        p += n;
        resto -= std::size_t(n);
    }
    return true;
}

#if SIMULADOR_CONSERVA_ATRIBUTOS
// Una ACL de libacl que se libera sola.
struct Liberar_acl {
    void operator()(void* acl) const { ::acl_free(acl); }
};
using Acl = std::unique_ptr<std::remove_pointer_t<acl_t>, Liberar_acl>;

// La ACL de acceso es más que los bits del modo (tiene usuarios o grupos
// nombrados, y entonces una máscara).
bool Acl_extendida(acl_t acl) { return ::acl_equiv_mode(acl, nullptr) == 1; }

// Los nombres de los atributos extendidos de ruta (sin seguir un enlace),
// separados por el byte nulo como los da el núcleo. false con errno.
bool Nombres_de_atributos(const std::string& ruta, std::string& nombres) {
    for (;;) {
        const ssize_t largo = ::llistxattr(ruta.c_str(), nullptr, 0);
        if (largo < 0) return false;
        nombres.assign(std::size_t(largo), '\0');
        if (largo == 0) return true;
        const ssize_t leido = ::llistxattr(ruta.c_str(), nombres.data(), nombres.size());
        // Si otro agregó un atributo entre las dos llamadas, se pide otra vez.
        if (leido >= 0) {
            nombres.resize(std::size_t(leido));
            return true;
        }
        if (errno != ERANGE) return false;
    }
}

// El valor de un atributo de ruta. false con errno.
bool Valor_de_atributo(const std::string& ruta, const char* nombre, std::string& valor) {
    for (;;) {
        const ssize_t largo = ::lgetxattr(ruta.c_str(), nombre, nullptr, 0);
        if (largo < 0) return false;
        valor.assign(std::size_t(largo), '\0');
        if (largo == 0) return true;
        const ssize_t leido = ::lgetxattr(ruta.c_str(), nombre, valor.data(), valor.size());
        if (leido >= 0) {
            valor.resize(std::size_t(leido));
            return true;
        }
        if (errno != ERANGE) return false;
    }
}

// El valor de un atributo del archivo abierto en fd. false con errno.
bool Valor_de_atributo(int fd, const char* nombre, std::string& valor) {
    const ssize_t largo = ::fgetxattr(fd, nombre, nullptr, 0);
    if (largo < 0) return false;
    valor.assign(std::size_t(largo), '\0');
    const ssize_t leido = largo == 0 ? 0 : ::fgetxattr(fd, nombre, valor.data(), valor.size());
    if (leido < 0) return false;
    valor.resize(std::size_t(leido));
    return true;
}

// El sistema de archivos no tiene atributos extendidos (o no esa clase).
bool Sin_atributos(int motivo) { return motivo == ENOTSUP || motivo == EOPNOTSUPP; }
#endif

}  // namespace

bool Escritor_seguro::fallar(std::string& error, const std::string& motivo) {
    error = "no se puede escribir " + Nombre_citado(ruta_) + ": " + motivo;
    descartar();
    return false;
}

bool Escritor_seguro::abrir(const std::string& ruta, std::string& error,
                            Opciones_escritura opciones) {
    descartar();
    ruta_ = ruta;
    if (ruta.empty()) return fallar(error, "falta el nombre del archivo");
    if (ruta.find('\0') != std::string::npos)
        return fallar(error, "el nombre tiene un byte nulo");
    if (ruta.back() == '/') return fallar(error, "termina en /: es el nombre de una carpeta");
    if (!revisar_destino(error)) return false;
    return crear_temporal(opciones.temporal_sin_nombre, error);
}

bool Escritor_seguro::revisar_destino(std::string& error) {
    std::string destino = ruta_;
    struct stat datos {};
    const bool hay = ::lstat(destino.c_str(), &datos) == 0;
    // Sin el destino, la carpeta dirá si la ruta vale (se mira abajo).
    if (!hay && errno != ENOENT) return fallar(error, Motivo_sistema(errno));
    if (hay && S_ISLNK(datos.st_mode)) {
        // El núcleo sigue el enlace con sus reglas (enlaces protegidos en
        // carpetas compartidas, por ejemplo): si él no lo sigue, no se sigue.
        const int visto = ::open(ruta_.c_str(), O_PATH | O_CLOEXEC);
        if (visto < 0) {
            if (errno != ENOENT) return fallar(error, Motivo_sistema(errno));
            std::string apunta(PATH_MAX, '\0');
            const ssize_t largo = ::readlink(ruta_.c_str(), apunta.data(), apunta.size());
            apunta.resize(largo > 0 ? std::size_t(largo) : 0);
            return fallar(error, "es un enlace simbólico a " + Nombre_citado(apunta) +
                                     ", que no existe; no se crea un archivo en otro lugar");
        }
        struct stat seguido {};
        const bool visto_bien = ::fstat(visto, &seguido) == 0;
        ::close(visto);
        const std::unique_ptr<char, decltype(&std::free)> real(::realpath(ruta_.c_str(), nullptr),
                                                               &std::free);
        if (!visto_bien || real == nullptr) return fallar(error, Motivo_sistema(errno));
        destino = real.get();
        if (::lstat(destino.c_str(), &datos) != 0 || datos.st_dev != seguido.st_dev ||
            datos.st_ino != seguido.st_ino)
            return fallar(error, "el enlace simbólico cambió mientras se revisaba");
    }
    existia_ = hay;
    Partir(destino, carpeta_, nombre_);

    if (existia_) {
        if (!S_ISREG(datos.st_mode)) return fallar(error, Clase_de_archivo(datos.st_mode));
        if ((datos.st_mode & 0222) == 0)
            return fallar(error, "está protegido contra escritura (no tiene ningún permiso de "
                                 "escritura)");
        if (::faccessat(AT_FDCWD, destino.c_str(), W_OK, AT_EACCESS) != 0)
            return fallar(error, errno == EACCES ? "no tiene permiso para escribir en él"
                                                 : Motivo_sistema(errno));
        // La salida estándar o la de errores del programa (/dev/stdout,
        // /proc/self/fd/1 o el nombre del archivo al que van): reemplazarla
        // borraría lo que ya se imprimió y lo que siga iría a un archivo sin
        // nombre. Se rechaza; para eso está imprimir.
        for (const auto& [fd, cual] : {std::pair{STDOUT_FILENO, "la salida estándar"},
                                       std::pair{STDERR_FILENO, "la salida de errores"}}) {
            struct stat estandar {};
            if (::fstat(fd, &estandar) == 0 && estandar.st_dev == datos.st_dev &&
                estandar.st_ino == datos.st_ino)
                return fallar(error, std::string("es ") + cual +
                                         " del programa: reemplazarlo perdería lo que ya se "
                                         "imprimió en ella; guárdelo con otro nombre");
        }
        if (datos.st_nlink > 1)
            return fallar(error, "tiene " + std::to_string(datos.st_nlink) +
                                     " enlaces duros: reemplazarlo los separaría y escribirlo "
                                     "en el lugar podría dejarlo a medias; guárdelo con otro "
                                     "nombre");
        dispositivo_ = datos.st_dev;
        nodo_ = datos.st_ino;
        dueno_ = datos.st_uid;
        grupo_ = datos.st_gid;
        modo_ = datos.st_mode & 07777;
    }
    carpeta_fd_ = ::open(carpeta_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (carpeta_fd_ < 0) {
        if (errno == ENOENT) return fallar(error, "la carpeta " + Nombre_citado(carpeta_) + " no existe");
        return fallar(error, "la carpeta " + Nombre_citado(carpeta_) + ": " + Motivo_sistema(errno));
    }
    // En una carpeta compartida (con el bit sticky, como /tmp) solo el dueño
    // del archivo o de la carpeta lo puede reemplazar: se dice antes de
    // escribir, no al final con un "operación no permitida".
    struct stat carpeta {};
    const uid_t yo = ::geteuid();
    if (existia_ && yo != 0 && ::fstat(carpeta_fd_, &carpeta) == 0 &&
        (carpeta.st_mode & S_ISVTX) && dueno_ != yo && carpeta.st_uid != yo)
        return fallar(error, "es de otro usuario y está en una carpeta compartida (con el bit "
                             "sticky), donde solo su dueño puede reemplazarlo");
    return true;
}

bool Escritor_seguro::crear_temporal(bool sin_nombre, std::string& error) {
    // Sin nombre, nada queda en la carpeta si el programa muere a mitad de
    // camino, ni siquiera por SIGKILL o un corte de luz. Hace falta /proc
    // para darle nombre después. El que reemplaza a uno que existe recibe al
    // terminar los permisos y la ACL del viejo: hasta entonces es solo del
    // dueño, para que nadie que no podía leer el viejo lea el nuevo mientras
    // se escribe.
    const mode_t modo_temporal = existia_ ? 0600 : 0666;
    if (sin_nombre && ::access("/proc/self/fd", X_OK) == 0) {
        fd_ = ::openat(carpeta_fd_, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, modo_temporal);
        if (fd_ >= 0) {
            sin_nombre_ = true;
            return true;
        }
    }
    // Con nombre: 0666 pasa por la umask como en cualquier archivo nuevo;
    // O_EXCL y O_NOFOLLOW no abren nada que otro haya puesto con ese nombre.
    return con_nombre_sorteado(
        [&](const std::string& nombre) {
            fd_ = ::openat(carpeta_fd_, nombre.c_str(),
                           O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, modo_temporal);
            return fd_ >= 0 ? 0 : errno;
        },
        "no se puede crear un archivo en la carpeta " + Nombre_citado(carpeta_) + ": ", error);
}

bool Escritor_seguro::con_nombre_sorteado(const std::function<int(const std::string&)>& crear,
                                          const std::string& si_falla, std::string& error) {
    for (int intento = 0; intento < 16; ++intento) {
        std::string nombre;
        if (!Sortear_nombre(nombre))
            return fallar(error, "no se pudo sortear el nombre del temporal: " + Motivo_sistema(errno));
        // Anotado antes de existir: una señal entre crearlo y anotarlo no lo deja atrás.
        if (!anotacion_.anotar(carpeta_fd_, nombre))
            return fallar(error, "hay demasiadas escrituras a la vez");
        const int motivo = crear(nombre);
        if (motivo == 0) {
            temporal_ = nombre;
            return true;
        }
        anotacion_.quitar();
        if (motivo != EEXIST) return fallar(error, si_falla + Motivo_sistema(motivo));
    }
    return fallar(error, "no se encontró un nombre libre para el temporal");
}

bool Escritor_seguro::vaciar() {
    if (error_escritura_ != 0) return false;
    if (bufer_.empty()) return true;
    const bool bien = Escribir_todo(fd_, bufer_.data(), bufer_.size(), error_escritura_);
    bufer_.clear();
    return bien;
}

bool Escritor_seguro::escribir(std::string_view bytes) {
    if (fd_ < 0) {
        if (error_escritura_ == 0) error_escritura_ = EBADF;
        return false;
    }
    if (error_escritura_ != 0) return false;
    if (bufer_.size() + bytes.size() < Trozo) {
        bufer_.append(bytes.data(), bytes.size());
        return true;
    }
    // Un trozo grande va directo, sin copiarlo al búfer.
    return vaciar() && Escribir_todo(fd_, bytes.data(), bytes.size(), error_escritura_);
}

// El destino sigue siendo el archivo que se revisó al abrir (o sigue sin
// existir): nadie lo cambió por otra cosa mientras se escribía.
bool Escritor_seguro::sigue_igual() const {
    struct stat datos {};
    if (::fstatat(carpeta_fd_, nombre_.c_str(), &datos, AT_SYMLINK_NOFOLLOW) != 0)
        return !existia_ && errno == ENOENT;
    return existia_ && S_ISREG(datos.st_mode) && datos.st_dev == dispositivo_ &&
           datos.st_ino == nodo_;
}

// Da un nombre oculto sorteado al temporal sin nombre (para reemplazar con
// él un archivo que existe: linkat no pisa nada).
bool Escritor_seguro::dar_nombre_temporal(std::string& error) {
    const std::string origen = Ruta_de_descriptor(fd_);
    return con_nombre_sorteado(
        [&](const std::string& nombre) {
            return ::linkat(AT_FDCWD, origen.c_str(), carpeta_fd_, nombre.c_str(),
                            AT_SYMLINK_FOLLOW) == 0
                       ? 0
                       : errno;
        },
        "", error);
}

bool Escritor_seguro::poner_en_lugar(std::string& error) {
    if (!sigue_igual())
        return fallar(error, existia_ ? "el archivo cambió mientras se escribía; no se reemplazó"
                                      : "apareció un archivo con ese nombre mientras se escribía; "
                                        "no se reemplazó");
    if (sin_nombre_ && !existia_) {
        // Un archivo nuevo recibe su nombre de una vez; si otro apareció con
        // ese nombre entre tanto, linkat no lo pisa.
        if (::linkat(AT_FDCWD, Ruta_de_descriptor(fd_).c_str(), carpeta_fd_, nombre_.c_str(),
                     AT_SYMLINK_FOLLOW) != 0)
            return fallar(error, errno == EEXIST ? "apareció un archivo con ese nombre mientras "
                                                   "se escribía; no se reemplazó"
                                                 : Motivo_sistema(errno));
        return true;
    }
    if (sin_nombre_ && !dar_nombre_temporal(error)) return false;
    int hecho = -1;
    if (!existia_) {
#if SIMULADOR_TIENE_RENAMEAT2
        hecho = ::renameat2(carpeta_fd_, temporal_.c_str(), carpeta_fd_, nombre_.c_str(),
                            RENAME_NOREPLACE);
        // Un sistema de archivos sin RENAME_NOREPLACE: el cambio de nombre de siempre.
        if (hecho != 0 && errno == EINVAL)
            hecho = ::renameat(carpeta_fd_, temporal_.c_str(), carpeta_fd_, nombre_.c_str());
#else
        // Sin renameat2 (el sistema de archivos en memoria del navegador, al
        // que nadie más escribe): el cambio de nombre de siempre.
        hecho = ::renameat(carpeta_fd_, temporal_.c_str(), carpeta_fd_, nombre_.c_str());
#endif
    } else {
        hecho = ::renameat(carpeta_fd_, temporal_.c_str(), carpeta_fd_, nombre_.c_str());
    }
    if (hecho != 0)
        return fallar(error, errno == EEXIST ? "apareció un archivo con ese nombre mientras se "
                                               "escribía; no se reemplazó"
                                             : Motivo_sistema(errno));
    temporal_.clear();
    anotacion_.quitar();
    return true;
}

bool Escritor_seguro::terminar(std::string& error) {
    if (fd_ < 0) return fallar(error, "no hay ninguna escritura abierta");
    if (!vaciar()) return fallar(error, Motivo_sistema(error_escritura_));
    if (existia_) {
        // Primero el dueño: cambiarlo borra los bits de ejecutar como el dueño.
        // Quien no es root solo puede dar el grupo, y si no es del grupo,
        // tampoco: el archivo queda suyo.
        if (::fchown(fd_, dueno_, grupo_) != 0 && ::fchown(fd_, uid_t(-1), grupo_) != 0) {
        }
        if (::fchmod(fd_, modo_) != 0) return fallar(error, Motivo_sistema(errno));
        if (!conservar_acl(error) || !conservar_atributos(error)) return false;
    }
    if (::fsync(fd_) != 0) return fallar(error, Motivo_sistema(errno));
    // Con nombre, se cierra antes del cambio de nombre: un error al cerrar
    // (en una carpeta de red) deja el destino como estaba.
    if (!sin_nombre_) {
        const int fd = fd_;
        fd_ = -1;
        if (::close(fd) != 0) return fallar(error, Motivo_sistema(errno));
    }
    if (!poner_en_lugar(error)) return false;
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    // El cambio de nombre también a disco: tras un corte de luz el destino
    // tiene el contenido nuevo, no el viejo ni ninguno.
    const bool carpeta_en_disco = ::fsync(carpeta_fd_) == 0 || errno == EINVAL;
    const int motivo = errno;
    ::close(carpeta_fd_);
    carpeta_fd_ = -1;
    if (!carpeta_en_disco) {
        error = "no se puede escribir " + Nombre_citado(ruta_) +
                ": el archivo quedó escrito, pero su carpeta no se pudo llevar a disco: " +
                Motivo_sistema(motivo);
        descartar();
        return false;
    }
    descartar();
    return true;
}

// Con una ACL, los bits del grupo en el modo son su máscara: copiar el modo
// no basta, y daría al grupo lo que la máscara daba a los nombrados. La ACL
// del viejo va entera al temporal, también la mínima, que quita la que el
// temporal heredara de la carpeta.
bool Escritor_seguro::conservar_acl(std::string& error) {
#if !SIMULADOR_CONSERVA_ATRIBUTOS
    // El sistema de archivos del navegador (en memoria) no tiene ACL.
    (void)error;
    return true;
#else
    const std::string viejo = carpeta_ + "/" + nombre_;
    const Acl del_viejo(::acl_get_file(viejo.c_str(), ACL_TYPE_ACCESS));
    if (del_viejo == nullptr) {
        // Sin ACL en el sistema de archivos, el modo lo dice todo.
        if (Sin_atributos(errno)) return true;
        return fallar(error, "no se puede leer su lista de control de acceso (ACL): " +
                                 Motivo_sistema(errno));
    }
    if (!Acl_extendida(del_viejo.get())) {
        const Acl del_temporal(::acl_get_fd(fd_));
        if (del_temporal == nullptr && Sin_atributos(errno)) return true;
        if (del_temporal != nullptr && !Acl_extendida(del_temporal.get())) return true;
    }
    if (::acl_set_fd(fd_, del_viejo.get()) != 0)
        return fallar(error, "no se puede conservar su lista de control de acceso (ACL): " +
                                 Motivo_sistema(errno) + "; no se reemplazó, para no cambiar "
                                 "quién puede leerlo o escribirlo");
    return true;
#endif
}

// Los atributos extendidos del viejo (user.*, y los demás que el usuario
// pueda ver) pasan al temporal con su valor. Uno que no se puede copiar
// detiene la escritura: el archivo nuevo no pierde en silencio lo que el
// viejo llevaba. Las ACL ya las copió conservar_acl.
bool Escritor_seguro::conservar_atributos(std::string& error) {
#if !SIMULADOR_CONSERVA_ATRIBUTOS
    // Ni atributos extendidos.
    (void)error;
    return true;
#else
    const std::string viejo = carpeta_ + "/" + nombre_;
    std::string nombres;
    if (!Nombres_de_atributos(viejo, nombres)) {
        if (Sin_atributos(errno)) return true;
        return fallar(error, "no se pueden leer sus atributos extendidos: " + Motivo_sistema(errno));
    }
    for (std::size_t i = 0; i < nombres.size(); i += std::char_traits<char>::length(&nombres[i]) + 1) {
        const char* nombre = &nombres[i];
        const std::string_view visto(nombre);
        if (visto == "system.posix_acl_access" || visto == "system.posix_acl_default") continue;
        std::string valor, ya;
        if (!Valor_de_atributo(viejo, nombre, valor)) {
            // Se borró entre la lista y la lectura: no hay nada que conservar.
            if (errno == ENODATA) continue;
            return fallar(error, "no se puede leer su atributo extendido " + Nombre_citado(nombre) +
                                     ": " + Motivo_sistema(errno));
        }
        // El que el sistema ya puso igual al crear el temporal (una etiqueta
        // de seguridad, por ejemplo) no se vuelve a escribir.
        if (Valor_de_atributo(fd_, nombre, ya) && ya == valor) continue;
        if (::fsetxattr(fd_, nombre, valor.data(), valor.size(), 0) != 0)
            return fallar(error, "no se puede conservar su atributo extendido " +
                                     Nombre_citado(nombre) + ": " + Motivo_sistema(errno) +
                                     "; no se reemplazó");
    }
    return true;
#endif
}

void Escritor_seguro::descartar() {
    if (!temporal_.empty() && carpeta_fd_ >= 0) ::unlinkat(carpeta_fd_, temporal_.c_str(), 0);
    temporal_.clear();
    anotacion_.quitar();
    if (fd_ >= 0) ::close(fd_);
    if (carpeta_fd_ >= 0) ::close(carpeta_fd_);
    fd_ = carpeta_fd_ = -1;
    sin_nombre_ = existia_ = false;
    bufer_.clear();
    error_escritura_ = 0;
}

bool Escribir_archivo_entero(const std::string& ruta, std::string_view contenido,
                             std::string& error, Opciones_escritura opciones) {
    Escritor_seguro escritor;
    if (!escritor.abrir(ruta, error, opciones)) return false;
    // Un fallo al escribir lo informa terminar, con su motivo.
    escritor.escribir(contenido);
    return escritor.terminar(error);
}

}  // namespace app
