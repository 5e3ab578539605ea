// El anfitrión de las órdenes del guion sobre un programa sin pantalla: la
// orden "ventana" activa una ventana de su registro, las demás actúan sobre
// la activa, "corridas" lista el archivo de corridas de la activa, y
// "exportar", "grafico" e "informe" escriben con el mismo escritor que el
// programa de escritorio. Las órdenes del asistente de sintonía leen el
// programa entero y, si se pidió, lo que el asistente anotó de cada lazo; el
// último modelo identificado vive en el anfitrión, así que dura lo que él. Lo
// usan el ejecutor de guiones, sobre un programa recién arrancado; el módulo
// de Python, sobre un programa vivo; y las variantes que parten de una copia
// del programa (barrido/copias.h).
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "app/nucleo/programa/anotador.h"
#include "app/nucleo/asistente/memoria.h"
#include "app/nucleo/guion/ejecutor.h"
#include "app/nucleo/guion/ordenes.h"
#include "app/nucleo/programa/programa.h"

namespace app {

class Anfitrion_programa : public Anfitrion_guion {
public:
    // El programa debe vivir más que el anfitrión. Con anotar, el asistente
    // anota cada lazo desde ahora (programa/anotador.h): solo lee, la
    // corrida es la misma.
    explicit Anfitrion_programa(Programa& programa, bool anotar = false);
    ~Anfitrion_programa() override;

    bool activar(std::string_view nombre) override;
    comun::Ventana& activa() override { return *programa_.activa(); }
    comun::Reloj& reloj() override { return programa_.reloj(); }
    comun::Registro_dibujos& registro_dibujos() override { return programa_.registro_dibujos(); }
    const Indicadores_lazo* indicadores() override;
    bool exportar_tendencia(const std::string& ruta, Dialecto_csv dialecto, std::string& error) override;
    bool guardar_grafico(const std::string& ruta, std::string& error) override;
    Programa* programa() override { return &programa_; }
    const Anotador_lazos* anotador() override { return anotador_.get(); }
    Asistente_guion* asistente() override { return &asistente_; }
    const Archivo_corridas* archivo_corridas() override;
    bool informe(const std::string& ruta, std::span<const std::uint64_t> corridas,
                 bool desde_su_comienzo, std::string& error) override;

    // Con true, "exportar", "grafico" e "informe" no escriben: cada uno es
    // una línea mala.
    bool sin_archivos = false;

private:
    bool escribe_archivos(std::string& error) const;

    Programa& programa_;
    std::unique_ptr<Anotador_lazos> anotador_;
    Asistente_guion asistente_;
};

// Alguna línea del guion empieza con una de las órdenes dadas ("exportar",
// "identificar"): una sola pasada por el guion, aunque sean varias.
bool Usa_orden(std::string_view contenido, std::initializer_list<std::string_view> ordenes);
// Alguna línea del guion empieza con una orden que tiene ese atributo de la
// tabla de órdenes (guion/ordenes.h), por ejemplo &Orden_guion::lee_tendencia.
bool Usa_orden_que(std::string_view contenido, bool Orden_guion::*atributo);

}  // namespace app
