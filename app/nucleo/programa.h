// El programa sin interfaz: el único generador aleatorio, el reloj virtual de
// todos los temporizadores y las dos ventanas, cargadas y activadas como en el
// programa de escritorio. El guion y la interfaz Qt trabajan sobre este objeto.
#pragma once

#include <functional>
#include <memory>

#include "app/nucleo/indicadores_lazo.h"
#include "app/nucleo/tendencia.h"
#include "comun/aleatorio.h"
#include "comun/registro_dibujos.h"
#include "comun/reloj.h"
#include "comun/ventana.h"
#include "nivel/ventana_nivel.h"
#include "ph/ventana_ph.h"

namespace app {

enum class Cual { Nivel, PH };

struct Opciones_programa {
    // La tendencia de cada ventana (lo que se exporta como CSV). Solo lee los
    // campos tras cada tic: sin ella nada de lo simulado ni de lo impreso
    // cambia, y cada una son 5,6 MB escritos al cargar la ventana. Un barrido
    // la quita en las variantes que no exportan.
    bool tendencias = true;
};

class Programa {
public:
    // Arranque: generador en su estado fijo, tiempo 0, Ventana_nivel cargada y
    // activada (su Activate corre antes que cualquier tic).
    explicit Programa(const Opciones_programa& opciones = {});
    ~Programa();

    comun::Reloj& reloj() { return reloj_; }
    comun::Generador& generador() { return generador_; }
    // Eco de dibujos de las dos ventanas (apagado al arrancar).
    comun::Registro_dibujos& registro_dibujos() { return registro_; }

    // La ventana si está cargada, o nullptr.
    comun::Ventana* ventana(Cual cual);
    nivel::Ventana_nivel* nivel() { return nivel_.get(); }
    ph::Ventana_pH* ph() { return ph_.get(); }

    // Carga la ventana si no lo está (textos por omisión, estado nuevo,
    // temporizadores contando desde ahora); no la activa.
    comun::Ventana& cargar(Cual cual);
    // La hace activa, cargándola antes si hace falta; su Activate corre solo
    // si no era ya la ventana activa.
    comun::Ventana& activar(Cual cual);
    // Descarga la ventana: se detienen sus temporizadores y se pierde su estado.
    void cerrar(Cual cual);

    comun::Ventana* activa() { return activa_; }
    Cual cual(const comun::Ventana& v) const;

    // Lo que trazó el gráfico de la ventana desde que se borró por última vez
    // (una fila por tic de proceso), o nullptr si no está cargada o el
    // programa no lleva tendencias.
    const Tendencia* tendencia(Cual cual) const;
    // Indicadores del lazo de la ventana en la corrida en curso, o nullptr si
    // no está cargada.
    const Indicadores_lazo* indicadores(Cual cual) const;

    // Avisa de cada ventana recién cargada (la interfaz construye sus widgets).
    std::function<void(Cual, comun::Ventana&)> al_cargar;
    // Avisa justo antes de descargar una ventana.
    std::function<void(Cual, comun::Ventana&)> al_cerrar;

private:
    // Tras cada tic de proceso de la ventana recién cargada se anota una fila.
    void enganchar_tendencia(Cual cual);
    // Y después los indicadores del lazo toman la suya.
    void enganchar_indicadores(Cual cual);

    Opciones_programa opciones_;
    comun::Generador generador_;
    comun::Reloj reloj_;
    comun::Registro_dibujos registro_;
    std::unique_ptr<nivel::Ventana_nivel> nivel_;
    std::unique_ptr<ph::Ventana_pH> ph_;
    std::unique_ptr<Tendencia> tendencia_nivel_;
    std::unique_ptr<Tendencia> tendencia_ph_;
    std::unique_ptr<Indicadores_lazo> indicadores_nivel_;
    std::unique_ptr<Indicadores_lazo> indicadores_ph_;
    comun::Ventana* activa_ = nullptr;
};

}  // namespace app
