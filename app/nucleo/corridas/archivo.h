// Archivo de corridas de una ventana: cada inicialización que borra su
// gráfico (la activación y los botones de los cierres del descriptor) y el
// cierre de la ventana terminan la corrida en curso, y el archivo la guarda
// (corridas/corrida.h) antes de que se borre. Vive en el programa, una por ventana del
// registro, así que sobrevive a la ventana: al volver a abrirla, las
// corridas de antes siguen ahí y la numeración sigue.
//
// Solo lee la ventana, su tendencia y sus indicadores: no escribe ningún
// campo, no saca nada del generador, no mueve temporizadores ni dibuja. Una
// corrida con el archivo funcionando es la misma que sin él.
//
// Numeración: la primera corrida de la ventana es la 1 y cada una archivada
// se lleva su número para siempre; cuando las más viejas se descartan, sus
// números no vuelven a usarse. Una corrida sin filas (ningún tic de proceso
// desde que empezó, como la que va de la carga a la activación) no se
// archiva: no hay nada que ver ni que comparar, y su número pasa a la
// siguiente.
//
// Memoria acotada: a lo sumo Tope_corridas corridas y Tope_bytes bytes por
// ventana (contando todo lo que reservan, bytes()); al pasar cualquiera de
// los dos se descartan las más viejas. Una corrida no pasa de
// Tendencia::Tope_filas filas (5,6 MB con las siete columnas de las dos
// ventanas), así que las últimas 20 siempre caben.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <string_view>
#include <vector>

#include "app/nucleo/corridas/corrida.h"
#include "app/nucleo/indicadores/lazo.h"
#include "app/nucleo/tendencia/tendencia.h"
#include "comun/descriptor_ventana.h"
#include "comun/ventana.h"

namespace app {

class Archivo_corridas {
public:
    static constexpr std::size_t Tope_corridas = 50;
    static constexpr std::size_t Tope_bytes = std::size_t{128} << 20;  // 128 MiB

    // El descriptor debe vivir más que el archivo.
    explicit Archivo_corridas(const comun::Descriptor_ventana& ventana,
                              std::size_t tope_corridas = Tope_corridas,
                              std::size_t tope_bytes = Tope_bytes);
    Archivo_corridas(const Archivo_corridas&) = delete;
    Archivo_corridas& operator=(const Archivo_corridas&) = delete;

    // --- Lo que avisa el programa (programa/programa.h) ---
    // La ventana se cargó: su primera corrida empieza ahora. La ventana, la
    // tendencia y los indicadores (nullptr si no los lleva) deben vivir hasta
    // soltar().
    void enganchar(comun::Ventana& ventana, const Tendencia* tendencia,
                   const Indicadores_lazo* indicadores);
    // Antes de una inicialización o de descargar la ventana: la corrida en
    // curso se cierra así y, si tiene filas, se archiva.
    void cerrar_en_curso(std::string_view como);
    // Después de la inicialización: empieza la corrida siguiente.
    void empezar();
    // Tras cada tic de proceso (después de la tendencia): el primero de la
    // corrida toma los campos de entrada y las opciones con que arranca.
    void tras_tic_proceso();
    // La ventana se descarga (su corrida ya se cerró).
    void soltar();

    // Archiva una corrida hecha fuera de la ventana (una prueba de sintonía en
    // una copia del programa, con el mismo descriptor) con el número que iba
    // a llevar la en curso, que pasa al siguiente; se cierra como "prueba" y
    // lleva la etiqueta. Nada de la ventana ni de su corrida en curso cambia
    // salvo ese número. Devuelve la archivada.
    const Corrida& archivar_prueba(Corrida corrida, std::string etiqueta);

    // --- Lectura ---
    const comun::Descriptor_ventana& ventana() const { return descriptor_; }
    // Las archivadas, de la más vieja a la más nueva.
    const std::deque<Corrida>& corridas() const { return corridas_; }
    // La archivada con ese número, o nullptr (nunca existió o ya se descartó).
    const Corrida* buscar(std::uint64_t numero) const;
    // Si la ventana está cargada (y tiene, entonces, una corrida en curso).
    bool hay_en_curso() const { return ventana_ != nullptr; }
    // El número que lleva la corrida en curso (el de la próxima archivada).
    std::uint64_t numero_en_curso() const { return proximo_numero_; }
    // Tiempo de la planta de la primera y la última fila de la corrida en
    // curso, como en Corrida; NaN si todavía no tiene filas.
    double desde_en_curso_s() const { return tiempo_de_fila(0); }
    double hasta_en_curso_s() const;
    // Pone copia al día con la corrida en curso: si ya era una copia de ella,
    // solo agrega las filas nuevas y quita las que la tendencia descartó, así
    // que copiar a ritmo de pantalla cuesta lo que llegó desde la vez
    // anterior. Sin la ventana cargada, la deja sin filas.
    void copiar_en_curso(Corrida& copia) const;

    // Memoria de las corridas archivadas, en bytes.
    std::size_t bytes() const { return bytes_; }
    std::size_t tope_corridas() const { return tope_corridas_; }
    std::size_t tope_bytes() const { return tope_bytes_; }

    // Fecha y hora de pared (las pruebas fijan la suya).
    std::function<Reloj_de_pared::time_point()> reloj_de_pared = [] { return Reloj_de_pared::now(); };

private:
    struct Grupo_opciones {
        std::string_view marco;
        std::vector<const comun::Opcion*> opciones;
        std::string_view al_empezar;
    };

    std::string_view opcion_elegida(const Grupo_opciones& g) const;
    // El tiempo de la planta en la fila f de la tendencia, o NaN si no la hay.
    double tiempo_de_fila(std::size_t f) const;
    void tomar_entradas_al_empezar();
    // Lo de la corrida en curso que no es la tendencia, en copia.
    void completar(Corrida& copia) const;
    void descartar_sobrantes();

    const comun::Descriptor_ventana& descriptor_;
    const std::size_t tope_corridas_;
    const std::size_t tope_bytes_;
    std::deque<Corrida> corridas_;
    std::size_t bytes_ = 0;
    std::uint64_t proximo_numero_ = 1;

    // La corrida en curso, mientras la ventana está cargada.
    comun::Ventana* ventana_ = nullptr;
    const Tendencia* tendencia_ = nullptr;
    const Indicadores_lazo* indicadores_ = nullptr;
    std::size_t columna_tiempo_ = 0;  // en la tendencia; columnas() si no tiene
    std::vector<const comun::Campo*> campos_entrada_;  // en el orden del descriptor
    std::vector<Grupo_opciones> grupos_;
    std::uint64_t serie_ = 0;  // sube con cada corrida que empieza
    Reloj_de_pared::time_point empezo_{};
    bool tomadas_entradas_ = false;
    std::vector<std::string> entradas_al_empezar_;
};

}  // namespace app
