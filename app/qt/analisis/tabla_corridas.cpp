#include "app/qt/analisis/tabla_corridas.h"

#include <QHeaderView>
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "app/nucleo/corridas/figura_analisis.h"
#include "app/qt/paneles/indicadores.h"
#include "comun/numeros.h"
#include "comun/texto_decimal.h"

namespace app::qt {
namespace {

QString Texto(std::string_view texto) { return QString::fromUtf8(texto.data(), qsizetype(texto.size())); }

QString Texto_tiempo(double s) {
    return std::isfinite(s) ? QString::fromStdString(comun::Texto_numero(s)) : QStringLiteral("—");
}

// El texto de un campo para la tabla: si es un número entero con más cifras
// de las que se leen (la consigna que en manual copia la medición, con sus
// 15 cifras), con seis significativas, como los indicadores; si no, tal cual.
QString Texto_campo(const std::string& texto) {
    double x = 0;
    const char* fin = texto.data() + texto.size();
    const comun::Decimal_leido r = comun::Leer_decimal(texto.data(), fin, x);
    std::size_t cifras = 0;
    for (char c : texto) cifras += c >= '0' && c <= '9';
    if (r.estado != comun::Lectura_decimal::bien || r.fin != fin || cifras <= 6) return Texto(texto);
    return Panel_indicadores::Texto_valor(x);
}

// "0.5", o "0.5 → 2" si cambió durante la corrida.
QString Texto_entrada(const Entrada_corrida* e) {
    if (e == nullptr) return {};
    if (e->al_empezar == e->al_terminar) return Texto_campo(e->al_empezar);
    return Texto_campo(e->al_empezar) + QStringLiteral(" → ") + Texto_campo(e->al_terminar);
}

// El título en la tabla de controles de un marco o de una opción.
QString Titulo_en_tabla(const comun::Descriptor_ventana& d, std::string_view nombre) {
    const comun::Declaracion* fila = comun::Buscar_en_tabla(d, nombre);
    return fila != nullptr && !fila->texto.empty() ? Texto(fila->texto) : Texto(nombre);
}

struct Fila {
    QString titulo;
    std::function<QString(const Corrida&)> valor;
};

std::vector<Fila> Filas_de(const comun::Descriptor_ventana& d, std::span<const Corrida* const> corridas) {
    std::vector<Fila> filas;
    filas.push_back({QStringLiteral("Tiempo (s)"), [](const Corrida& c) {
                         return Texto_tiempo(c.desde_s()) + QStringLiteral(" – ") + Texto_tiempo(c.hasta_s());
                     }});
    filas.push_back({QStringLiteral("Empezó"), [](const Corrida& c) {
                         return QString::fromStdString(Texto_fecha_hora(c.empezo()));
                     }});
    filas.push_back({QStringLiteral("Se cerró con"), [](const Corrida& c) {
                         return c.como() == Como_en_curso ? QStringLiteral("en curso") : Texto(c.como());
                     }});
    for (const comun::Indicador_lazo& i : d.indicadores) {
        const QString unidad = i.unidad.empty() ? QString() : QStringLiteral(" (") + Texto(i.unidad) + ')';
        filas.push_back({Texto(comun::Etiqueta_indicador(i)) + unidad, [nombre = i.nombre](const Corrida& c) {
                             const double v = c.indicador(nombre);
                             return std::isnan(v) ? QString() : Panel_indicadores::Texto_valor(v);
                         }});
    }
    // La sintonía de cada lazo, siempre; los demás campos, si cambian.
    std::vector<std::string_view> ya;
    for (const comun::Lazo_control& lazo : d.lazos) {
        const struct {
            const char* que;
            std::string_view campo;
        } parametros[] = {{"Kc", lazo.kc}, {"Ti (min)", lazo.ti}, {"Td (min)", lazo.td}, {"Consigna", lazo.sp}};
        for (const auto& p : parametros) {
            if (p.campo.empty()) continue;
            ya.push_back(p.campo);
            filas.push_back({QString::fromUtf8(p.que) + QStringLiteral(" · ") + Texto(lazo.titulo),
                             [campo = p.campo](const Corrida& c) { return Texto_entrada(c.entrada(campo)); }});
        }
    }
    for (std::string_view campo : d.entradas) {
        if (std::find(ya.begin(), ya.end(), campo) != ya.end()) continue;
        bool distinto = false;
        for (const Corrida* c : corridas) {
            const Entrada_corrida* e = c->entrada(campo);
            const Entrada_corrida* primera = corridas[0]->entrada(campo);
            distinto = distinto || (e != nullptr && (e->al_empezar != e->al_terminar ||
                                                     (primera != nullptr && e->al_empezar != primera->al_empezar)));
        }
        if (distinto)
            filas.push_back({Texto(comun::Rotulo_de_campo(d, campo)),
                             [campo](const Corrida& c) { return Texto_entrada(c.entrada(campo)); }});
    }
    // Cada grupo de opciones por el título de su marco.
    if (!corridas.empty())
        for (const Opcion_corrida& o : corridas[0]->opciones()) {
            filas.push_back({Titulo_en_tabla(d, o.grupo), [&d, grupo = o.grupo](const Corrida& c) {
                                 for (const Opcion_corrida& x : c.opciones()) {
                                     if (x.grupo != grupo) continue;
                                     QString t = Titulo_en_tabla(d, x.al_empezar);
                                     if (x.al_terminar != x.al_empezar)
                                         t += QStringLiteral(" → ") + Titulo_en_tabla(d, x.al_terminar);
                                     return t;
                                 }
                                 return QString();
                             }});
        }
    return filas;
}

}  // namespace

Tabla_corridas::Tabla_corridas(QWidget* padre) : QTableWidget(padre) {
    setObjectName(QStringLiteral("Tabla_corridas"));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    // Sin el foco al abrir la vista: la primera celda no aparece elegida.
    setFocusPolicy(Qt::ClickFocus);
    verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
}

void Tabla_corridas::mostrar(std::span<const Corrida* const> corridas) {
    if (corridas.empty()) {
        setRowCount(0);
        setColumnCount(0);
        return;
    }
    const comun::Descriptor_ventana& d = *corridas[0]->ventana();
    const std::vector<Fila> filas = Filas_de(d, corridas);
    setRowCount(int(filas.size()));
    setColumnCount(int(corridas.size()));
    for (int c = 0; c < int(corridas.size()); ++c) {
        const Corrida& corrida = *corridas[std::size_t(c)];
        QString titulo = QStringLiteral("Corrida %1").arg(corrida.numero());
        if (corrida.como() == Como_en_curso) titulo += QStringLiteral(" (en curso)");
        if (horizontalHeaderItem(c) == nullptr || horizontalHeaderItem(c)->text() != titulo)
            setHorizontalHeaderItem(c, new QTableWidgetItem(titulo));
    }
    for (int f = 0; f < int(filas.size()); ++f) {
        const QString& titulo = filas[std::size_t(f)].titulo;
        if (verticalHeaderItem(f) == nullptr || verticalHeaderItem(f)->text() != titulo)
            setVerticalHeaderItem(f, new QTableWidgetItem(titulo));
        for (int c = 0; c < int(corridas.size()); ++c) {
            const QString texto = filas[std::size_t(f)].valor(*corridas[std::size_t(c)]);
            QTableWidgetItem* celda = item(f, c);
            if (celda == nullptr) setItem(f, c, celda = new QTableWidgetItem);
            if (celda->text() != texto) celda->setText(texto);
            celda->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
    }
}

QString Tabla_corridas::valor(const QString& fila, int c) const {
    for (int f = 0; f < rowCount(); ++f)
        if (verticalHeaderItem(f) != nullptr && verticalHeaderItem(f)->text() == fila && item(f, c) != nullptr)
            return item(f, c)->text();
    return {};
}

}  // namespace app::qt
