// Una corrida de una ventana: lo que mostró su gráfico entre dos
// inicializaciones (la activación, un botón de los cierres de su descriptor o
// el cierre de la ventana), con todo lo necesario para volver a verla y
// compararla: su tendencia (las columnas del CSV, con los mismos números),
// sus indicadores del lazo, los campos de entrada y las opciones con que
// corrió, cuándo empezó y terminó, y cómo se cerró. No guarda punteros a la
// ventana: sigue valiendo después de descargarla.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/nucleo/indicadores/lazo.h"
#include "comun/descriptor_ventana.h"

namespace app {

// Cómo se cierra una corrida, además del "como" de cada cierre del
// descriptor ("reset", "cls"): la activación de la ventana, su cierre (se
// descarga) y, la que todavía corre, en curso.
inline constexpr std::string_view Como_activacion = "activacion";
inline constexpr std::string_view Como_cierre = "cierre";
inline constexpr std::string_view Como_en_curso = "en_curso";
// Una prueba de sintonía corrida en una copia del programa y archivada junto
// a las de la ventana (asistente/probar_sintonia.h): nunca fue la corrida viva.
inline constexpr std::string_view Como_prueba = "prueba";

using Reloj_de_pared = std::chrono::system_clock;

// Un campo de entrada del descriptor: su texto exacto en el primer tic de la
// corrida (con lo que arrancó) y al cerrarse (si el usuario lo cambió en el
// medio, o la simulación lo sobrescribe, los dos difieren).
struct Entrada_corrida {
    std::string_view nombre;
    std::string al_empezar;
    std::string al_terminar;
};

// Un grupo de opciones (las de un marco): la elegida en el primer tic y al
// cerrarse; vacía si ninguna lo estaba.
struct Opcion_corrida {
    std::string_view grupo;
    std::string_view al_empezar;
    std::string_view al_terminar;
};

class Corrida {
public:
    Corrida() = default;
    // Vacía, con las columnas de la tendencia del descriptor (que debe vivir
    // más que la corrida).
    Corrida(const comun::Descriptor_ventana& ventana, std::uint64_t numero);

    const comun::Descriptor_ventana* ventana() const { return ventana_; }
    // Número de la corrida en su ventana: 1 la primera; nunca se reutiliza.
    std::uint64_t numero() const { return numero_; }
    // "reset", "cls", "activacion", "cierre", "en_curso" o "prueba".
    std::string_view como() const { return como_; }
    // Qué fue, en palabras, si alguien lo dijo al archivarla: la regla y la
    // sintonía de una prueba. Vacía en las corridas de la ventana.
    const std::string& etiqueta() const { return etiqueta_; }

    // Tiempo de la planta (s) de su primera y de su última fila: los valores
    // de la columna de tiempo de la tendencia, los mismos del CSV. NaN si no
    // tiene filas o la ventana no tiene columna de tiempo.
    double desde_s() const;
    double hasta_s() const;
    // Fecha y hora de pared del comienzo y del cierre (del último vistazo si
    // sigue en curso).
    Reloj_de_pared::time_point empezo() const { return empezo_; }
    Reloj_de_pared::time_point termino() const { return termino_; }

    // La tendencia, con la misma interfaz que Tendencia (la del CSV): filas
    // de la más vieja a la más nueva, NaN donde el campo estaba en blanco.
    std::size_t filas() const { return columnas_.empty() ? 0 : columnas_[0].size() - inicio_; }
    std::size_t columnas() const { return columnas_.size(); }
    std::string cabecera(std::size_t c) const;
    const comun::Columna_tendencia& declaracion(std::size_t c) const;
    double valor(std::size_t f, std::size_t c) const { return columnas_[c][inicio_ + f]; }
    // Toda la columna c, contigua (para graficarla sin copiarla).
    std::span<const double> columna(std::size_t c) const {
        return std::span<const double>(columnas_[c]).subspan(inicio_);
    }
    // La columna de tiempo de la tendencia (la primera con eje Tiempo), o
    // columnas() si no tiene.
    std::size_t columna_tiempo() const;

    const std::vector<Valor_indicador>& indicadores() const { return indicadores_; }
    const std::vector<Entrada_corrida>& entradas() const { return entradas_; }
    const std::vector<Opcion_corrida>& opciones() const { return opciones_; }
    // El valor de un indicador por su nombre, o NaN si no lo tiene.
    double indicador(std::string_view nombre) const;
    // La entrada de ese campo, o nullptr.
    const Entrada_corrida* entrada(std::string_view nombre) const;

    // Memoria que ocupa, en bytes: el objeto y todo lo que reserva.
    std::size_t bytes() const;

    // Una copia con el tiempo contado desde su primera fila (0 en ella), para
    // superponer corridas que empezaron en tiempos distintos de la planta (en
    // la ventana de pH, ni Cls ni RESET vuelven el tiempo a 0). Los demás
    // valores, tal cual. Sin filas, sin columna de tiempo o con la primera
    // fila sin tiempo, una copia sin cambios.
    Corrida desde_su_comienzo() const;

private:
    friend class Archivo_corridas;

    // Agrega una fila (un valor por columna).
    void agregar_fila(std::span<const double> fila);
    // Descarta las n filas más viejas sin mover las demás cada vez.
    void descartar_viejas(std::size_t n);
    // Sin filas ni nada de lo demás; conserva la ventana y las columnas.
    void vaciar();
    // La memoria justa para lo que tiene (al archivarla).
    void ajustar();

    const comun::Descriptor_ventana* ventana_ = nullptr;
    std::uint64_t numero_ = 0;
    std::string_view como_ = Como_en_curso;
    std::string etiqueta_;
    Reloj_de_pared::time_point empezo_{}, termino_{};
    std::vector<std::vector<double>> columnas_;  // una por columna de la tendencia
    std::size_t inicio_ = 0;                     // filas ya descartadas al principio
    std::vector<Valor_indicador> indicadores_;
    std::vector<Entrada_corrida> entradas_;
    std::vector<Opcion_corrida> opciones_;
    // Para la copia en vivo de la corrida en curso: de qué corrida es y
    // cuántas filas anotadas de la tendencia ya tiene, contando desde la primera.
    std::uint64_t serie_ = 0;
    std::uint64_t anotadas_hasta_ = 0;
};

// La sintonía con que corrió, para nombrarla en listas y leyendas: la
// etiqueta si la tiene (una prueba: "IMC (PI) · Kc 0.195 · TI 0.0893 · TD
// 0"); si no, Kc, TI y TD de cada lazo como quedaron al cerrarse ("a→b" si
// cambiaron en la corrida), con el nombre del lazo delante si la ventana
// tiene más de uno. Vacía si no tiene esos campos.
std::string Texto_sintonia_corrida(const Corrida& c);

}  // namespace app
