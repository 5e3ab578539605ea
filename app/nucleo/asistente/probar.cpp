#include "app/nucleo/asistente/probar.h"

#include <memory>
#include <sstream>

#include "app/nucleo/guion/anfitrion.h"
#include "app/nucleo/guion/ejecutor.h"
#include "app/nucleo/programa/copia.h"

namespace app {

std::string Etiqueta_prueba(const Candidato& c) {
    std::string t = c.titulo + " · Kc " + c.kc + " · TI " + c.ti;
    if (!c.td.empty()) t += " · TD " + c.td;
    return t;
}

const Corrida* Probar_sintonia(Programa& vivo, const comun::Descriptor_ventana& d,
                               const comun::Lazo_control& lazo,
                               const sintonia::Modelo_fopdt& modelo, const Prueba_estandar& prueba,
                               const Candidato& candidato, std::string& error) {
    // Con tendencia: de ella sale la corrida que se archiva. Sin tramas: nadie
    // mira lo que dibuja la copia.
    Opciones_programa opciones;
    opciones.tramas = false;
    const std::unique_ptr<Programa> copia = Copiar_programa(vivo, opciones, error, &d);
    if (copia == nullptr) return nullptr;
    Plan_prueba plan;
    if (!Planear_prueba(*copia, d, lazo, modelo, prueba, plan, error)) return nullptr;
    {
        Anfitrion_programa anfitrion(*copia);
        anfitrion.sin_archivos = true;
        std::ostringstream salida, errores;
        if (Ejecutar_lineas(Guion_candidato(plan, lazo, candidato), anfitrion, salida, errores) != 0) {
            error = errores.str();
            return nullptr;
        }
    }
    Corrida corrida;
    copia->archivo(d).copiar_en_curso(corrida);
    const double pedida = plan.duracion;
    if (double(corrida.filas()) < pedida) {
        error = "la prueba se detuvo a los " + std::to_string(corrida.filas()) + " s de " +
                std::to_string(std::int64_t(pedida)) +
                " (llegó al fin de la corrida o a una pausa): alargue la corrida (Limite_tiempo y "
                "RESET) o acorte la prueba";
        return nullptr;
    }
    return &vivo.archivo(d).archivar_prueba(std::move(corrida), Etiqueta_prueba(candidato));
}

}  // namespace app
