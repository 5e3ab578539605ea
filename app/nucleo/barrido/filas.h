// La tabla de un barrido de la línea de órdenes, con la memoria acotada: lo
// que imprime cada variante se reduce a su fila en cuanto termina (el texto
// de cada celda y el número de su nombre en un diccionario común) y la fila
// va a un archivo temporal sin nombre; en memoria quedan solo dónde está cada
// fila (16 bytes por variante) y el diccionario de nombres, que no crece con
// las variantes. Al final se arma el CSV leyendo las filas en orden, el mismo
// byte a byte que Csv_barrido (barrido/resultados.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "app/nucleo/barrido/resultados.h"
#include "app/nucleo/tendencia/dialecto_csv.h"

namespace app {

class Filas_barrido {
public:
    // Para variantes variantes. Las filas van a un temporal sin nombre en la
    // carpeta temporal del sistema (TMPDIR o /tmp); si no se puede crear,
    // quedan en memoria, ya reducidas.
    explicit Filas_barrido(std::size_t variantes);
    ~Filas_barrido();
    Filas_barrido(const Filas_barrido&) = delete;
    Filas_barrido& operator=(const Filas_barrido&) = delete;

    // La variante terminó: se queda con su fila y su código (y su salida de
    // errores si el código no es 0). Se puede llamar desde varios hilos a la
    // vez, una vez por variante. Lanza std::runtime_error si no puede
    // guardar la fila (el disco de los temporales lleno).
    void agregar(std::size_t variante, const Resultado_variante& resultado);

    // El CSV de las variantes, en trozos a escribir: false si escribir
    // devolvió false (y ahí para) o si una fila no se pudo leer. textos(v) da
    // los textos de los parámetros de la variante v.
    bool escribir_csv(const std::vector<std::string>& nombres_parametros,
                      const std::function<std::vector<std::string>(std::size_t)>& textos,
                      Dialecto_csv dialecto,
                      const std::function<bool(std::string_view)>& escribir) const;

    // Por cada variante con código distinto de 0, en orden: su número (desde
    // 0), su código y su salida de errores.
    void por_cada_falla(
        const std::function<void(std::size_t, int, std::string_view)>& falla) const;

private:
    struct Lugar {
        std::uint64_t desde = 0;
        std::uint32_t largo = 0;
        bool hay = false;
    };
    struct Fila {
        int codigo = 0;
        std::vector<std::pair<std::uint32_t, std::string>> celdas;  // nombre y texto
        std::string errores;
    };
    bool leer(std::size_t variante, Fila& fila) const;

    std::vector<Lugar> lugares_;
    std::vector<std::string> en_memoria_;  // si no hay temporal
    int fd_ = -1;
    std::uint64_t fin_ = 0;  // bytes escritos en el temporal
    std::unordered_map<std::string, std::uint32_t> numero_de_;
    std::vector<std::string> nombres_;  // por número
    mutable std::mutex cerrojo_;
};

}  // namespace app
