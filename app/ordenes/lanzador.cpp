#include "app/ordenes/lanzador.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "app/nucleo/archivos/nombre_archivo.h"

namespace app {

int Lanzar_escritorio(char** argv) {
    // La carpeta del ejecutable que corre (no la de argv[0], que puede ser
    // solo un nombre buscado en el PATH o un enlace).
    std::string ruta(4096, '\0');
    const ssize_t largo = readlink("/proc/self/exe", ruta.data(), ruta.size());
    if (largo <= 0 || std::size_t(largo) >= ruta.size()) {
        std::fprintf(stderr, "simulador: no se encuentra la carpeta del programa: %s\n",
                     std::strerror(largo < 0 ? errno : ENAMETOOLONG));
        return 2;
    }
    ruta.resize(std::size_t(largo));
    ruta.resize(ruta.rfind('/') + 1);
    ruta += Nombre_escritorio;
    execv(ruta.c_str(), argv);
    std::fprintf(stderr, "simulador: no se pudo abrir la interfaz %s: %s\n",
                 Nombre_citado(ruta).c_str(), std::strerror(errno));
    return 2;
}

}  // namespace app
