#include "app/qt/controles/constructor_widgets.h"

#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/qt/controles/area_cliente.h"
#include "app/qt/controles/campo_multilinea.h"
#include "app/qt/controles/campo_texto.h"
#include "app/qt/controles/escala.h"
#include "app/qt/controles/figura.h"
#include "app/qt/controles/grafico.h"
#include "app/qt/controles/linea.h"
#include "app/qt/controles/marco.h"
#include "app/qt/controles/opcion.h"

namespace app::qt {
namespace {

using comun::Clase_control;
using comun::Declaracion;

QString Texto(std::string_view texto) {
    return QString::fromUtf8(texto.data(), qsizetype(texto.size()));
}

// Globo de ayuda: como texto con formato, Qt lo parte en varias líneas en
// lugar de mostrar una sola línea que cruza la pantalla.
QString Globo_ayuda(std::string_view ayuda) {
    return QStringLiteral("<p>") + Texto(ayuda).toHtmlEscaped() + QStringLiteral("</p>");
}

QRect Lugar(const Declaracion& d) { return Rectangulo_pixeles(d.x, d.y, d.ancho, d.alto); }

// Orden de apilado dentro de cada contenedor, de abajo arriba: el dibujo del
// esquema (figuras y líneas) queda debajo de los títulos, y todo lo que el
// usuario toca queda encima. Dentro de una capa manda el orden de la tabla.
enum class Capa { Dibujo, Titulo, Control };

Capa Capa_de(Clase_control clase) {
    switch (clase) {
        case Clase_control::Figura:
        case Clase_control::Linea: return Capa::Dibujo;
        case Clase_control::Etiqueta: return Capa::Titulo;
        default: return Capa::Control;
    }
}

QLabel* Crear_etiqueta(const Declaracion& d, QWidget* padre) {
    auto* etiqueta = new QLabel(Texto(d.texto), padre);
    etiqueta->setTextFormat(Qt::PlainText);
    etiqueta->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    etiqueta->setGeometry(Lugar(d));  // el área lo agranda si no cabe (controles/ajuste_titulos.h)
    return etiqueta;
}

QWidget* Crear_control(const Declaracion& d, comun::Control& control, QWidget* padre,
                       Area_cliente& area) {
    switch (d.clase) {
        case Clase_control::Marco: return nullptr;  // ya creados
        case Clase_control::Temporizador: return nullptr;
        case Clase_control::Etiqueta: return Crear_etiqueta(d, padre);
        case Clase_control::Campo: {
            auto* campo = new Campo_texto(static_cast<comun::Campo&>(control), padre);
            campo->setGeometry(Lugar(d));
            area.agregar(campo);
            return campo;
        }
        case Clase_control::Campo_multilinea: {
            auto* campo = new Campo_multilinea(static_cast<comun::Campo&>(control), padre);
            campo->setGeometry(Lugar(d));
            area.agregar(campo);
            return campo;
        }
        case Clase_control::Opcion: {
            auto* opcion = new Opcion(static_cast<comun::Opcion&>(control), Texto(d.texto), padre);
            opcion->setGeometry(Lugar(d));
            area.agregar(opcion);
            // Elegir una opción es una acción del usuario: la vista se pone al
            // día en el acto (la otra opción del marco se apaga en el modelo).
            QObject::connect(opcion, &QAbstractButton::clicked, &area, [&area] { area.poner_al_dia(); });
            return opcion;
        }
        case Clase_control::Boton: {
            auto* boton = new QPushButton(Texto(d.texto), padre);
            boton->setAutoDefault(false);
            boton->setGeometry(Lugar(d));
            auto& modelo = static_cast<comun::Boton&>(control);
            QObject::connect(boton, &QPushButton::clicked, &area, [&modelo, &area] {
                modelo.pulsar();
                area.poner_al_dia();
            });
            return boton;
        }
        case Clase_control::Superficie: {
            auto* grafico = new Grafico(static_cast<comun::Superficie&>(control), padre);
            grafico->setGeometry(Lugar(d));
            area.agregar(grafico);
            return grafico;
        }
        case Clase_control::Figura: {
            auto* figura = new Figura(static_cast<comun::Figura&>(control), padre);
            area.agregar(figura);
            return figura;
        }
        case Clase_control::Linea: return new Linea(d, padre);
    }
    return nullptr;
}

}  // namespace

void Construir_controles(comun::Ventana& ventana, Area_cliente& area) {
    const auto tabla = ventana.tabla();
    std::vector<std::pair<QWidget*, Capa>> creados;
    creados.reserve(tabla.size());

    // Los marcos se crean al pedirlos, cada uno dentro del suyo, para que un
    // control pueda nombrar un marco que la tabla declara después de él.
    std::map<std::string_view, const Declaracion*> filas_marco;
    for (const Declaracion& d : tabla)
        if (d.clase == Clase_control::Marco) filas_marco.emplace(d.nombre, &d);
    std::map<std::string_view, QGroupBox*> marcos;
    std::set<std::string_view> en_construccion;  // una tabla con marcos en ciclo no cuelga
    std::function<QWidget*(std::string_view)> contenedor = [&](std::string_view nombre) -> QWidget* {
        if (nombre.empty() || en_construccion.count(nombre) != 0) return &area;
        if (auto hecho = marcos.find(nombre); hecho != marcos.end()) return hecho->second;
        auto fila = filas_marco.find(nombre);
        if (fila == filas_marco.end()) return &area;
        en_construccion.insert(nombre);
        auto* marco = new Marco(Texto(fila->second->texto), contenedor(fila->second->marco));
        en_construccion.erase(nombre);
        marcos.emplace(nombre, marco);
        return marco;
    };

    for (std::size_t i = 0; i < tabla.size(); ++i) {
        const Declaracion& d = tabla[i];
        QWidget* widget = nullptr;
        if (d.clase == Clase_control::Marco) {
            if (d.nombre.empty()) {  // marco sin nombre: nada puede ir dentro
                widget = new Marco(Texto(d.texto), contenedor(d.marco));
            } else {
                widget = contenedor(d.nombre);
            }
            widget->setGeometry(Lugar(d));
        } else {
            widget = Crear_control(d, ventana.control(i), contenedor(d.marco), area);
        }
        if (widget == nullptr) continue;
        area.colocado(widget, d);
        if (!d.nombre.empty()) widget->setObjectName(Texto(d.nombre));
        if (!d.ayuda.empty()) widget->setToolTip(Globo_ayuda(d.ayuda));
        creados.emplace_back(widget, Capa_de(d.clase));
    }

    std::stable_sort(creados.begin(), creados.end(),
                     [](const auto& a, const auto& b) { return a.second < b.second; });
    for (auto& [widget, capa] : creados) widget->raise();
}

}  // namespace app::qt
