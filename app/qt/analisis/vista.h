// La vista "Análisis de corridas" de una ventana ("Ver > Análisis de
// corridas"): el gráfico de análisis (analisis/grafico.h) con la corrida en
// curso en vivo y las archivadas que el usuario marca para superponer, la
// lista de variables que se trazan, la tabla de las corridas lado a lado
// (analisis/tabla_corridas.h) y las exportaciones: la figura como PNG, SVG o PDF y
// las corridas mostradas como CSV en el dialecto que elija.
//
// Todo sale del archivo de corridas de la ventana y de su descriptor: la
// vista no nombra ninguna ventana. Solo lee. Se pone al día con la interfaz,
// a lo sumo unas 60 veces por segundo y nunca por tic; oculta no hace nada, y
// el gráfico se vuelve a dibujar solo si llegó algo nuevo, con un respiro de
// tres veces lo que tardó el último dibujo para que una corrida larga no le
// quite tiempo a la simulación.
#pragma once

#include <QElapsedTimer>
#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QWidget>
#include <cstdint>
#include <set>
#include <vector>

#include "app/nucleo/corridas/archivo.h"
#include "app/nucleo/corridas/corrida.h"
#include "app/qt/menus/dialogos_archivo.h"
#include "app/qt/analisis/grafico.h"
#include "app/qt/analisis/tabla_corridas.h"

namespace app::qt {

class Vista_analisis : public QWidget {
    Q_OBJECT

public:
    // Una ventana propia (hija de padre: se cierra con ella). El archivo y
    // los diálogos deben vivir más que la vista.
    Vista_analisis(const Archivo_corridas& archivo, const Dialogos_archivo& dialogos, QWidget* padre);

    // La muestra (al frente) ya al día.
    void mostrar();
    // Si está a la vista, trae lo nuevo de la corrida en curso y del archivo.
    void poner_al_dia();

    // Marca o desmarca, como la casilla de la lista, la corrida en curso o
    // la archivada de ese número (si está en la lista).
    void superponer(std::uint64_t numero, bool marcada);
    // Las que muestran el gráfico y la tabla, en su orden: la en curso (si
    // está marcada) y las archivadas marcadas de la más vieja a la más nueva;
    // si no hay ninguna marcada, la en curso.
    std::vector<const Corrida*> corridas_mostradas() const;

    // Cada corrida con su tiempo desde su primera fila, para superponer las
    // que empezaron en tiempos distintos de la planta (la casilla "Cada
    // corrida desde su comienzo"); sin ella, el tiempo de la planta. Solo
    // cambia el gráfico y su figura exportada: la tabla y el CSV llevan los
    // tiempos de la planta.
    void fijar_desde_el_comienzo(bool si);
    bool desde_el_comienzo() const { return desde_el_comienzo_; }

    void exportar_figura();
    void exportar_csv();

    Grafico_analisis& grafico() { return *grafico_; }
    Tabla_corridas& tabla() { return *tabla_; }
    QListWidget& lista_corridas() { return *lista_corridas_; }
    QListWidget& lista_variables() { return *lista_variables_; }

private:
    // Lo visto en el último dibujo, para saber si hay algo nuevo.
    struct Visto {
        std::uint64_t numero = 0;
        std::size_t filas = 0;
        std::uint64_t hasta = 0;  // los bits de hasta_s(), que puede ser NaN
        std::size_t archivadas = 0;
        std::uint64_t ultima = 0;
        bool operator==(const Visto&) const = default;
    };

    void armar_lista_variables();
    // La lista de corridas de nuevo si el archivo cambió; true si cambió.
    bool poner_al_dia_lista();
    void elegidas_cambiaron();
    void dibujar();
    // Lo que dibuja el gráfico: las mostradas o sus copias desde su comienzo,
    // que se rehacen en cada dibujo de la vista (no con cada movimiento del
    // cursor, que vuelve a pedirlas).
    std::vector<const Corrida*> corridas_dibujadas() const;
    void preparar_desde_el_comienzo();
    QString nombre_sugerido(const QString& extension) const;
    // El archivo y la corrida en curso tal como están ahora.
    Visto visto_ahora() const;

    const Archivo_corridas& archivo_;
    const Dialogos_archivo& dialogos_;
    Corrida en_curso_;
    bool en_curso_marcada_ = true;
    std::set<std::uint64_t> marcadas_;  // archivadas a superponer
    bool desde_el_comienzo_ = false;
    // Las copias desde su comienzo del último dibujo de la vista: el gráfico
    // las vuelve a pedir al mover el cursor o acercar, y viven hasta el
    // siguiente (no se descartan aunque el archivo descarte su original).
    std::vector<Corrida> desde_comienzo_;

    Grafico_analisis* grafico_;
    Tabla_corridas* tabla_;
    QListWidget* lista_corridas_;
    QListWidget* lista_variables_;
    bool armando_lista_ = false;  // sin avisos de casillas mientras se arma

    Visto visto_dibujo_, visto_lista_{~std::uint64_t{0}};
    QElapsedTimer reloj_dibujo_;
    qint64 costo_dibujo_ms_ = 0;
};

}  // namespace app::qt
