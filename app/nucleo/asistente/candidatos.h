// Las sintonías candidatas del asistente para un lazo: cada regla en PI y en
// PID, convertida a los textos que se teclearían en los campos del lazo, y la
// sintonía que el lazo tiene ahora, como referencia.
//
// En el guion una regla se nombra con su nombre corto para el PI (imc, simc,
// zn, cohen_coon, amigo) y con "_pid" al final para el PID (imc_pid, zn_pid,
// cohen_coon_pid, amigo_pid); SIMC solo da PI para un modelo de primer orden.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/nucleo/asistente/tecleo.h"
#include "app/sintonia/campos.h"
#include "app/sintonia/reglas.h"
#include "app/sintonia/resultado.h"
#include "comun/descriptor_ventana.h"
#include "comun/ventana.h"

namespace app {

struct Regla_y_forma {
    sintonia::Regla regla{};
    sintonia::Forma forma{};
};

// La palabra del guion: "imc", "imc_pid"...; false si no es una regla.
bool Leer_regla(std::string_view palabra, Regla_y_forma& regla);
std::string Palabra_regla(const Regla_y_forma& regla);
// Para mostrar: "SIMC (PI)", "Ziegler–Nichols (PID)".
std::string Titulo_regla(const Regla_y_forma& regla);

struct Candidato {
    std::string nombre;  // la palabra del guion, o "actual"
    std::string titulo;  // para mostrar
    std::optional<sintonia::Sintonia> sintonia;  // vacía en la actual
    // Los textos que se teclearían en Kc, TI y TD (los de los campos en la actual).
    std::string kc, ti, td;

    bool es_actual() const { return !sintonia.has_value(); }
};

using Candidato_o_motivo = sintonia::Resultado<Candidato, int>;

// La regla sobre el modelo, convertida a los campos del lazo con su acción.
// Sin lambda, la de omisión de la regla (si la usa).
Candidato_o_motivo Candidato_de_regla(const sintonia::Modelo_fopdt& modelo,
                                      const comun::Lazo_control& lazo, const Regla_y_forma& regla,
                                      std::optional<double> lambda = std::nullopt);

// La sintonía que el lazo tiene ahora: los textos de sus campos.
Candidato Candidato_actual(const comun::Ventana& ventana, const comun::Lazo_control& lazo);

// Todos los que el asistente prueba: cada regla que da un resultado, en PI y
// en PID, con su λ de omisión; las de λ (IMC y SIMC) también con λ tres y
// diez veces mayor, más lentas y más robustas (la perilla que la regla deja
// al usuario); al final la actual.
std::vector<Candidato> Candidatos(const sintonia::Modelo_fopdt& modelo,
                                  const comun::Ventana& ventana, const comun::Lazo_control& lazo);

// Teclear el candidato en el lazo: Kc, TI y TD (los que el lazo tenga).
std::vector<Tecleo> Tecleo_de(const Candidato& c, const comun::Lazo_control& lazo);

// "lambda=4.25 Kc=… TI=… TD=…": λ (si la hay) con cuatro cifras y los textos.
std::string Texto_sintonia(const Candidato& c);

}  // namespace app
