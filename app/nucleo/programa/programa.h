// El programa sin interfaz: el único generador aleatorio, el reloj virtual de
// todos los temporizadores y las ventanas de su registro, cargadas y
// activadas como en el programa de escritorio. El guion y la interfaz Qt
// trabajan sobre este objeto. Cada ventana se nombra por su descriptor, que es
// también su identidad: programa.ventana(descriptor).
//
// Tras cada tic de proceso de una ventana (el temporizador que nombra su
// descriptor, lo entregue el reloj o la orden "tic" del guion) el programa
// avisa, en este orden:
//   1. a la tendencia de la ventana, que anota una fila;
//   2. a sus indicadores del lazo, que toman su muestra;
//   3. a su archivo de corridas, que toma las entradas del primer tic;
//   4. a los observadores de observar_tic_proceso, en el orden en que se
//      agregaron (la interfaz...).
// Todos solo leen la ventana: la corrida es la misma con ellos o sin ellos.
// Para eso el programa envuelve una sola vez el manejador del tic de proceso
// al cargar la ventana; quien reemplace después ese manejador se lleva
// también los avisos.
//
// Cada inicialización que borra el gráfico de una ventana cierra su corrida
// en curso: la activación (Activate), cada botón de los cierres de su
// descriptor (RESET, Cls...) y el cierre de la ventana (descargarla). Justo
// ANTES de la inicialización, con la tendencia y los indicadores todavía
// intactos, el programa avisa, en este orden:
//   1. al archivo de corridas de la ventana, que la guarda;
//   2. a los observadores de observar_cierre_corrida, con cómo se cerró
//      ("activacion", el "como" del cierre del descriptor, "cierre").
// Justo DESPUÉS (salvo al descargar) el archivo empieza la corrida
// siguiente. Para los botones, el programa envuelve al cargar la ventana el
// manejador de cada botón de los cierres, como el del tic de proceso: el
// aviso corre pulse quien pulse el botón (la interfaz, el guion, una prueba).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/nucleo/corridas/archivo.h"
#include "app/nucleo/indicadores/lazo.h"
#include "app/plantas/registro.h"
#include "app/nucleo/tendencia/tendencia.h"
#include "comun/aleatorio.h"
#include "comun/descriptor_ventana.h"
#include "comun/registro_dibujos.h"
#include "comun/reloj.h"
#include "comun/ventana.h"

namespace app {

struct Opciones_programa {
    // La tendencia de cada ventana (lo que se exporta como CSV). Solo lee los
    // campos tras cada tic: sin ella nada de lo simulado ni de lo impreso
    // cambia, y cada una son 5,6 MB escritos al cargar la ventana. Un barrido
    // la quita en las variantes que no la leen (ni "exportar", ni "corridas",
    // ni "informe"); sin ella, el archivo de corridas no archiva ninguna.
    bool tendencias = true;
    // Las tramas de las superficies de cada ventana. Sin ellas los dibujos
    // se anuncian al registro de dibujos pero no se rasterizan
    // (Superficie::dejar_de_rasterizar): para un guion sin "grafico" y sin
    // vista, que nunca las lee; lo simulado y lo impreso son lo mismo.
    bool tramas = true;
};

class Programa {
public:
    using Descriptor = comun::Descriptor_ventana;

    // Arranque: generador en su estado fijo, tiempo 0 y la primera ventana del
    // registro cargada y activada (su Activate corre antes que cualquier tic).
    // El registro (no vacío) debe vivir más que el programa.
    explicit Programa(const Registro_ventanas& registro = Ventanas_del_simulador(),
                      const Opciones_programa& opciones = {});
    ~Programa();
    Programa(const Programa&) = delete;
    Programa& operator=(const Programa&) = delete;

    const Registro_ventanas& registro() const { return registro_; }
    comun::Reloj& reloj() { return reloj_; }
    const comun::Reloj& reloj() const { return reloj_; }
    comun::Generador& generador() { return generador_; }
    const comun::Generador& generador() const { return generador_; }
    // Eco de dibujos de todas las ventanas (apagado al arrancar).
    comun::Registro_dibujos& registro_dibujos() { return registro_dibujos_; }

    // La ventana si está cargada, o nullptr (también si no es del registro).
    comun::Ventana* ventana(const Descriptor& d);
    const comun::Ventana* ventana(const Descriptor& d) const;

    // Carga la ventana si no lo está (textos por omisión, estado nuevo,
    // temporizadores contando desde ahora); no la activa. Debe ser del registro.
    comun::Ventana& cargar(const Descriptor& d);
    // La hace activa, cargándola antes si hace falta; su Activate corre solo
    // si no era ya la ventana activa.
    comun::Ventana& activar(const Descriptor& d);
    // Descarga la ventana: se detienen sus temporizadores y se pierde su estado.
    void cerrar(const Descriptor& d);

    comun::Ventana* activa() { return activa_; }
    // El descriptor de la ventana activa, o nullptr si no hay ninguna.
    const Descriptor* descriptor_activa() const;
    // El descriptor de una ventana cargada de este programa, o nullptr.
    const Descriptor* descriptor_de(const comun::Ventana& v) const;

    // Lo que trazó el gráfico de la ventana desde que se borró por última vez
    // (una fila por tic de proceso), o nullptr si no está cargada o el
    // programa no lleva tendencias.
    const Tendencia* tendencia(const Descriptor& d) const;
    // Indicadores del lazo de la ventana en la corrida en curso, o nullptr si
    // no está cargada o su descriptor no declara ninguno.
    const Indicadores_lazo* indicadores(const Descriptor& d) const;
    // El archivo de corridas de la ventana, cargada o no: vive tanto como el
    // programa. Debe ser del registro.
    const Archivo_corridas& archivo(const Descriptor& d) const;
    Archivo_corridas& archivo(const Descriptor& d);

    // Avisa de cada ventana recién cargada (la interfaz construye sus widgets).
    std::function<void(const Descriptor&, comun::Ventana&)> al_cargar;
    // Avisa justo antes de descargar una ventana.
    std::function<void(const Descriptor&, comun::Ventana&)> al_cerrar;

    // Tras cada tic de proceso de cualquier ventana, después de la tendencia y
    // los indicadores. Devuelve con qué dejar de observar. Un observador no
    // agrega ni quita observadores desde su aviso.
    using Observador_tic = std::function<void(const Descriptor&, comun::Ventana&)>;
    std::uint64_t observar_tic_proceso(Observador_tic observador);
    // Antes de cada inicialización que cierra la corrida en curso de una
    // ventana, después de que el archivo la guardó; como dice cómo se cerró.
    // Un observador no pulsa botones ni activa ventanas desde su aviso.
    using Observador_cierre =
        std::function<void(const Descriptor&, comun::Ventana&, std::string_view como)>;
    std::uint64_t observar_cierre_corrida(Observador_cierre observador);
    // Deja de avisar a un observador de cualquiera de las dos clases.
    void dejar_de_observar(std::uint64_t id);

private:
    friend std::unique_ptr<Programa> Copiar_programa(const Programa& original,
                                                     const Opciones_programa& opciones,
                                                     std::string& error,
                                                     const Descriptor* activa);
    // Una copia vacía: el registro sin ninguna ventana cargada (programa/copia.cpp).
    struct Sin_ventanas {};
    Programa(Sin_ventanas, const Registro_ventanas& registro, const Opciones_programa& opciones);

    // Lo que el programa lleva de cada ventana del registro, en su orden.
    struct Cargada {
        std::unique_ptr<comun::Ventana> ventana;
        std::unique_ptr<Tendencia> tendencia;
        std::unique_ptr<Indicadores_lazo> indicadores;
    };
    struct Observador {
        std::uint64_t id;
        Observador_tic avisar;
    };
    struct Observador_de_cierre {
        std::uint64_t id;
        Observador_cierre avisar;
    };

    // La entrada de la ventana; aborta si no es del registro.
    Cargada& entrada(const Descriptor& d);
    const Cargada* entrada_si_hay(const Descriptor& d) const;
    void tras_tic_proceso(std::size_t i);
    // Antes y después de una inicialización que empieza otra corrida.
    void antes_de_inicializar(std::size_t i, std::string_view como);
    void tras_inicializar(std::size_t i);
    // Cada botón de los cierres del descriptor avisa antes y después.
    void envolver_cierres(std::size_t i);

    const Registro_ventanas& registro_;
    Opciones_programa opciones_;
    comun::Generador generador_;
    comun::Reloj reloj_;
    comun::Registro_dibujos registro_dibujos_;
    std::vector<Cargada> cargadas_;  // una por ventana del registro, en su orden
    // Uno por ventana del registro, en su orden.
    std::vector<std::unique_ptr<Archivo_corridas>> archivos_;
    std::vector<Observador> observadores_;
    std::vector<Observador_de_cierre> observadores_cierre_;
    std::uint64_t proximo_observador_ = 1;
    comun::Ventana* activa_ = nullptr;
};

}  // namespace app
