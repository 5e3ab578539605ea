// El anfitrión de las órdenes del guion sobre un programa sin pantalla: la
// orden "ventana" activa una ventana de su registro, las demás actúan sobre
// la activa y "exportar" y "grafico" escriben con el mismo escritor que el
// programa de escritorio. Lo usan el ejecutor de guiones, sobre un programa
// recién arrancado, y el módulo de Python, sobre un programa vivo.
#pragma once

#include <string>
#include <string_view>

#include "app/nucleo/guion_ejecutor.h"
#include "app/nucleo/programa.h"

namespace app {

class Anfitrion_programa : public Anfitrion_guion {
public:
    // El programa debe vivir más que el anfitrión.
    explicit Anfitrion_programa(Programa& programa) : programa_(programa) {}

    bool activar(std::string_view nombre) override;
    comun::Ventana& activa() override { return *programa_.activa(); }
    comun::Reloj& reloj() override { return programa_.reloj(); }
    comun::Registro_dibujos& registro_dibujos() override { return programa_.registro_dibujos(); }
    const Indicadores_lazo* indicadores() override;
    bool exportar_tendencia(const std::string& ruta, std::string& error) override;
    bool guardar_grafico(const std::string& ruta, std::string& error) override;

    // Con true, "exportar" y "grafico" no escriben: cada uno es una línea mala.
    bool sin_archivos = false;

private:
    bool escribe_archivos(std::string& error) const;

    Programa& programa_;
};

}  // namespace app
