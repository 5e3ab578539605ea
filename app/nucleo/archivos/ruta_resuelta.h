// El archivo que el escritor seguro escribiría con un nombre, como una ruta
// absoluta sin "." ni ".." ni enlaces en la carpeta: dos nombres que dan la
// misma son el mismo archivo ("./t.csv", "././t.csv", "sub/../t.csv", un
// enlace a él). Lo usa el barrido para que dos variantes no escriban el mismo
// archivo a la vez.
#pragma once

#include <string>
#include <unordered_map>

namespace app {

class Rutas_resueltas {
public:
    // La ruta resuelta de nombre: la carpeta real (realpath, relativa a la
    // carpeta de trabajo) más el nombre final; si ese nombre es un enlace
    // simbólico que lleva a algo, el archivo al que lleva, como lo sigue el
    // escritor. Si la carpeta no existe, el nombre tal cual: el escritor lo
    // rechazará de todos modos. Las carpetas ya vistas no se vuelven a
    // resolver.
    std::string resolver(const std::string& nombre);

private:
    std::unordered_map<std::string, std::string> carpetas_;
};

}  // namespace app
