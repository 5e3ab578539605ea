// Lo que hacen las órdenes del asistente de sintonía una vez leídas sus
// palabras, sobre una ventana dada del programa. La orden del guion
// (guion/ordenes_asistente.cpp) las corre sobre la ventana activa; el módulo de
// Python, sobre la ventana que se nombra. Los mensajes son los de la línea
// mala del guion, sin el "guion:N: " del comienzo, y lo que imprimirían va en
// impreso: las dos vías dicen y dan lo mismo.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/nucleo/programa/anotador.h"
#include "app/nucleo/asistente/candidatos.h"
#include "app/nucleo/asistente/verificacion.h"
#include "app/nucleo/asistente/memoria.h"
#include "app/nucleo/programa/programa.h"
#include "app/sintonia/robustez.h"
#include "comun/descriptor_ventana.h"

namespace app {

// "identificar [LAZO] …": el lazo de ese nombre o, sin nombre, el primero de
// la ventana; nullptr con el motivo.
const comun::Lazo_control* Lazo_a_identificar(const comun::Descriptor_ventana& d,
                                              std::optional<std::string_view> nombre,
                                              std::string& error);

// El tramo DESDE–HASTA (s) tiene sentido: HASTA mayor que DESDE.
bool Tramo_valido(double desde, double hasta, std::string& error);

// "identificar": el modelo del lazo ajustado a la corrida en curso entre
// desde y hasta queda en memoria.ultimo, y en impreso la línea "modelo …"
// (y la advertencia, si la hay). Solo lee.
bool Identificar_orden(const Programa& programa, const Anotador_lazos* anotador,
                       const comun::Descriptor_ventana& d, const comun::Lazo_control& lazo,
                       double desde, double hasta, Asistente_guion& memoria,
                       std::string& impreso, std::string& error);

// "modelo K TAU THETA": K, τ (s) y θ (s) del último modelo de memoria
// cambian por los dados, un modelo corregido a mano antes de las reglas; la
// base y el escalón quedan los del ajuste, y la incertidumbre del ajuste,
// que no es la de este modelo, se descarta. En impreso, la línea "modelo …
// a_mano" y el aviso de muestreo si τ o θ quedan bajo dos periodos.
bool Editar_modelo_orden(Asistente_guion& memoria, double K, double tau, double theta,
                         std::string& impreso, std::string& error);

struct Pedido_sintonia {
    bool verificada = false;
    Regla_y_forma regla;            // sin verificada
    std::optional<double> lambda;   // s, sin verificada
    Prueba_estandar prueba;         // con verificada
    bool aplicar = false;
};

// La palabra REGLA de "sintonizar": una regla del guion o "verificada".
bool Leer_regla_sintonia(std::string_view palabra, Pedido_sintonia& pedido, std::string& error);

struct Resultado_sintonia {
    std::optional<Candidato> candidato;        // con una regla
    std::optional<Verificacion> verificacion;  // con verificada
    std::size_t elegido = 0;  // verificada: el candidato de la línea "sintonia verificada"
    bool aplicada = false;    // se tecleó en los campos del lazo
    // La robustez sobre el modelo de cada candidato (el de la regla, o los de
    // la verificación en su orden); sin valor donde no se calcula.
    std::vector<std::optional<sintonia::Robustez>> robustez;
    std::string impreso;
};

// Lo que imprime "sintonizar verificada" de una verificación ya hecha: una
// línea "candidato" por candidata, las de cada escenario de la verificada (o
// de la actual), la prueba, "sintonia verificada" y la conclusión; en robustez,
// la de cada candidata sobre el modelo. false si la actual no corrió (quedan
// solo las líneas de los candidatos). La usan la orden y el asistente de la
// página, que verifica de a partes: las dos dicen lo mismo.
bool Imprimir_verificacion(const Verificacion& v, const comun::Lazo_control& lazo,
                           const sintonia::Modelo_fopdt& modelo, double periodo,
                           std::vector<std::optional<sintonia::Robustez>>& robustez, std::string& impreso);

// "sintonizar" sobre el último modelo de memoria; con aplicar, teclea la
// sintonía en el lazo (la verificada, solo si mejora la actual). false con el
// motivo; la verificación que no pudo correr la actual deja en impreso las
// líneas de los candidatos. La verificación corre sus copias con opciones
// (hilos, vigilar); si se la cancela (opciones.avance->cancelar), false sin
// teclear nada.
bool Sintonizar_orden(Programa& programa, const Asistente_guion& memoria,
                      const Pedido_sintonia& pedido, Resultado_sintonia& resultado,
                      std::string& error, const Opciones_barrido& opciones = {});

}  // namespace app
