// El único camino por el que el programa escribe un archivo (la tendencia,
// el gráfico, una práctica y todo lo que venga), con lo que se espera al
// guardar en un editor:
//   - el contenido va primero a un temporal de la carpeta del destino (sin
//     nombre, con O_TMPFILE, donde el sistema de archivos lo tiene; si no, con
//     un nombre oculto sorteado) y, ya entero y en disco, pasa a ser el
//     destino de una vez; después se lleva a disco también la carpeta. O el
//     destino tiene el contenido nuevo entero, o sigue como estaba;
//   - un destino que existe y no es un archivo común (carpeta, dispositivo,
//     FIFO, socket) se rechaza sin crear ni cambiar nada;
//   - un enlace simbólico se sigue: se reemplaza el archivo al que apunta, en
//     su propia carpeta, y el enlace queda como estaba. Un enlace que apunta a
//     algo que no existe se rechaza: no se crea un archivo en otro lugar;
//   - la salida estándar o la de errores del proceso (por /dev/stdout o por
//     el nombre del archivo al que van) se rechazan: lo impreso se perdería;
//   - un archivo con más de un enlace duro se rechaza: reemplazarlo separaría
//     sus nombres y escribirlo en el lugar podría dejarlo a medias;
//   - un archivo que el usuario no puede escribir se rechaza aunque la carpeta
//     lo permita, y uno sin ningún permiso de escritura también para root;
//   - el archivo nuevo conserva los permisos del que reemplaza (y su dueño y
//     grupo donde se puede), con su ACL y sus atributos extendidos; si no se
//     pueden conservar, no se reemplaza. Uno que no existía recibe 0666
//     menos la umask;
//   - SIGINT, SIGTERM o SIGHUP a mitad de camino no dejan temporales (ver
//     archivos/temporales_senales.h).
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <string_view>

#include "app/nucleo/archivos/temporales_senales.h"

namespace app {

struct Opciones_escritura {
    // Con false se usa siempre un temporal con nombre, el camino de los
    // sistemas de archivos sin O_TMPFILE (las pruebas recorren los dos).
    bool temporal_sin_nombre = true;
};

// Escritura por partes, para quien produce el contenido de a poco (filas de
// resultados, por ejemplo): abrir, escribir cuantas veces haga falta y
// terminar. Si no se llega a terminar (un error, una excepción, el
// destructor), el destino queda como estaba y el temporal se borra.
class Escritor_seguro {
public:
    Escritor_seguro() = default;
    ~Escritor_seguro() { descartar(); }
    Escritor_seguro(const Escritor_seguro&) = delete;
    Escritor_seguro& operator=(const Escritor_seguro&) = delete;

    // Revisa el destino y prepara el temporal. false con el motivo en error
    // ("no se puede escribir "RUTA": …", una sola línea); nada queda creado.
    bool abrir(const std::string& ruta, std::string& error, Opciones_escritura opciones = {});
    // Agrega bytes al temporal. false si la escritura ya falló (el motivo lo
    // da terminar).
    bool escribir(std::string_view bytes);
    // Lleva el temporal a disco y lo pone en lugar del destino. false con el
    // motivo; entonces el destino sigue como estaba.
    bool terminar(std::string& error);
    // Abandona la escritura: el destino no cambia y el temporal se borra.
    void descartar();

private:
    bool fallar(std::string& error, const std::string& motivo);
    bool revisar_destino(std::string& error);
    bool crear_temporal(bool sin_nombre, std::string& error);
    bool vaciar();
    bool sigue_igual() const;
    bool poner_en_lugar(std::string& error);
    bool conservar_acl(std::string& error);
    bool conservar_atributos(std::string& error);
    bool dar_nombre_temporal(std::string& error);
    // Sortea un nombre oculto libre, lo anota para las señales y crea con él
    // (crear devuelve 0 o el errno; con EEXIST se sortea otro).
    bool con_nombre_sorteado(const std::function<int(const std::string&)>& crear,
                             const std::string& si_falla, std::string& error);

    std::string ruta_;     // como la dio quien llama, para los mensajes
    std::string carpeta_;  // carpeta del archivo que se reemplaza o se crea
    std::string nombre_;   // su nombre dentro de ella
    int carpeta_fd_ = -1;
    int fd_ = -1;
    bool sin_nombre_ = false;
    std::string temporal_;  // nombre del temporal en la carpeta, si lo tiene
    Anotacion_temporal anotacion_;
    bool existia_ = false;
    dev_t dispositivo_ = 0;
    ino_t nodo_ = 0;
    uid_t dueno_ = 0;
    gid_t grupo_ = 0;
    mode_t modo_ = 0;
    std::string bufer_;
    int error_escritura_ = 0;
};

// Escribe contenido en ruta de una vez. false con el motivo en error.
bool Escribir_archivo_entero(const std::string& ruta, std::string_view contenido,
                             std::string& error, Opciones_escritura opciones = {});

}  // namespace app
