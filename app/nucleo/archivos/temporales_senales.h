// Los temporales con nombre que un escritor tiene a medio hacer, para que una
// señal que termina el programa no los deje en la carpeta del usuario. Con
// SIGINT, SIGTERM o SIGHUP en su acción por omisión, el manejador borra cada
// temporal anotado y vuelve a levantar la señal, así que el programa termina
// como sin él (quien lo lanzó ve la señal). Una señal ignorada sigue
// ignorada; si el programa tenía su propio manejador, se le pasa la señal y
// no se borra nada: el programa sigue y cada escritor termina lo suyo.
#pragma once

#include <string_view>

namespace app {

class Anotacion_temporal {
public:
    Anotacion_temporal() = default;
    ~Anotacion_temporal() { quitar(); }
    Anotacion_temporal(const Anotacion_temporal&) = delete;
    Anotacion_temporal& operator=(const Anotacion_temporal&) = delete;

    // Anota el temporal nombre (sin barras, a lo sumo 63 bytes) de la carpeta
    // abierta en el descriptor carpeta, que debe seguir abierto mientras dure
    // la anotación. La primera vez instala el manejador. false si ya hay
    // demasiados temporales anotados a la vez (256).
    bool anotar(int carpeta, std::string_view nombre);
    // Deja de proteger el temporal (ya se renombró o se borró).
    void quitar();

private:
    int ranura_ = -1;
};

}  // namespace app
