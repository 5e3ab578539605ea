// La bitácora de la corrida viva de la página: cada cosa que cambió el
// programa del trabajador de la página, en su orden, para que otro programa
// recién arrancado (el del asistente de sintonía, en su propio trabajador) que
// la repite llegue exactamente al mismo estado: los mismos campos, registros
// de estado, reloj y generador. Dos trabajadores no comparten memoria, y el
// asistente corre sus copias (programa/copia.h) a partir de ese estado.
//
// Lo que cambia el programa vivo es poco y todo pasa por el trabajador: las
// órdenes del guion que manda la página (teclear, clic, ventana, esperar…),
// las prácticas que se abren (su texto entero), los pasos que el planificador
// de tiempo real da al reloj (comun/planificador_pared.h: avanzar hasta un instante,
// entregar un vencimiento, desplazar tras una parada) y lo que el asistente
// hace en la corrida viva (la prueba escalón guiada y "Probar esta sintonía",
// web/pagina/operaciones.h). Nada de eso depende de la planta: la bitácora
// sirve a cualquier ventana del registro.
//
// Se manda de a tramos: cada entrega lleva las entradas desde la última, y
// una entrada ya entregada no cambia más (los pasos del reloj seguidos se
// juntan en uno solo mientras nadie los haya pedido).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "comun/planificador_pared.h"

namespace web {

struct Entrada_bitacora {
    // 'o' orden del guion, 'p' práctica (ruta, texto), 'a' avanzar hasta t,
    // 'e' n entregas hasta t, 'd' desplazar ms, 'x' prueba escalón, 'r' probar
    // una sintonía (los campos de estas dos, en operaciones.h).
    char tipo = 'o';
    std::vector<std::string> campos;
};

// El texto de las entradas, una tras otra: el tipo, cada campo como
// " LARGO:BYTES" y un salto de línea.
std::string Escribir_entradas(const std::vector<Entrada_bitacora>& entradas, std::size_t desde);
// false con el motivo si el texto no es de Escribir_entradas.
bool Leer_entradas(std::string_view texto, std::vector<Entrada_bitacora>& entradas, std::string& error);

std::string Texto_numero(double x);        // "%.17g": vuelve al mismo double
std::string Texto_entero(std::int64_t x);
bool Leer_numero(const std::string& texto, double& x);
bool Leer_entero(const std::string& texto, std::int64_t& x);

// Repite en reloj un paso del reloj de la bitácora ('a', 'e' o 'd'): true si
// la entrada era uno (y se repitió); false con error vacío si es de otro
// tipo, o con el motivo si no se pudo repetir (una entrega sin vencimiento).
bool Repetir_paso_reloj(comun::Reloj& reloj, const Entrada_bitacora& e, std::string& error);

class Bitacora : public comun::Pasos_reloj {
public:
    void orden(std::string_view linea) { agregar('o', {std::string(linea)}); }
    void practica(std::string ruta, std::string texto) { agregar('p', {std::move(ruta), std::move(texto)}); }
    void operacion(Entrada_bitacora e) { agregar(e.tipo, std::move(e.campos)); }

    void avanzado_hasta(std::int64_t t) override;
    void entregado(std::int64_t t) override;
    void desplazado(std::int64_t ms) override;

    // Las entradas desde la número desde (las anteriores ya las tiene quien
    // pide); desde ahora no cambia ninguna de las entregadas.
    std::string entregar(std::size_t desde);
    std::size_t tamano() const { return entradas_.size(); }

private:
    void agregar(char tipo, std::vector<std::string> campos);
    // La última entrada, si es de ese tipo y nadie la pidió todavía.
    Entrada_bitacora* ultima_abierta(char tipo);

    std::vector<Entrada_bitacora> entradas_;
    std::size_t entregadas_ = 0;  // las primeras entregadas_ ya no cambian
};

}  // namespace web
