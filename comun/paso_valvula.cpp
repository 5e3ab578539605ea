#include "comun/paso_valvula.h"

#include <cmath>

#include "comun/numeros.h"

namespace comun {

namespace {

// Un paso de velocidad hacia el mando si falta más de medio paso; llegada si
// lo que queda cabe en un paso.
void Acercar_al_mando(Numero& posicion, double mando, double velocidad) {
    if (std::fabs(mando - posicion) > velocidad * 0.5)
        posicion = posicion + Signo(mando - posicion) * velocidad;
    if (std::fabs(mando - posicion) <= velocidad) posicion = mando;
}

}  // namespace

bool Paso_valvula(const Memoria_valvula& v, const Lectura_valvula& l, Tope_en_cero tope) {
    v.Comando = l.mando;
    v.Rozamiento = l.rozamiento;
    // Se compara con lo que quedó en el registro: un rozamiento sin valor deja
    // el del paso anterior.
    if (std::fabs(v.Comando - v.Posicion) < v.Rozamiento) return false;

    Fijar_tiempo_reaccion(v, l.tiempo_reaccion);
    v.Velocidad = 100.0 / v.Tiempo_reaccion;
    Acercar_al_mando(v.Posicion, v.Comando, v.Velocidad);
    switch (tope) {
        case Tope_en_cero::Hasta_cero:
            if (v.Posicion <= 0.0) v.Posicion = 0.0;
            break;
        case Tope_en_cero::Bajo_cero:
            if (v.Posicion < 0.0) v.Posicion = 0.0;
            break;
    }
    Aplicar_banda_muerta(v, l.banda_muerta);
    return true;
}

void Fijar_tiempo_reaccion(const Memoria_valvula& v, double tiempo_reaccion) {
    v.Tiempo_reaccion = tiempo_reaccion;
    if (v.Tiempo_reaccion <= 0.0) v.Tiempo_reaccion = 1.0;
}

void Aplicar_banda_muerta(const Memoria_valvula& v, double banda_muerta) {
    v.Posicion = v.Posicion - banda_muerta * Signo(v.Comando - v.Comando_anterior);
    v.Comando_anterior = v.Comando;
}

}  // namespace comun
