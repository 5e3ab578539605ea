/*
 * Fills a read-only grid with one column per run and one row per entry of Tabla_de_corridas,
 * reusing the cells already there. Headers and texts are replaced only where they differ, so
 * refreshing a run that is still growing touches few cells. valor finds a cell again through the
 * row title that mostrar wrote.
 */
#include "app/qt/analisis/tabla_corridas.h"

#include <QHeaderView>
#include <string>
#include <vector>

#include "app/nucleo/corridas/tabla.h"

namespace app::qt {
namespace {

QString Texto(const std::string& texto) { return QString::fromStdString(texto); }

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
    const std::vector<Fila_tabla_corridas> filas = Tabla_de_corridas(corridas);
    setRowCount(int(filas.size()));
    setColumnCount(int(corridas.size()));
    for (int c = 0; c < int(corridas.size()); ++c) {
        const QString titulo = Texto(Titulo_columna_corrida(*corridas[std::size_t(c)]));
        // The table owns its header items and deletes the one being replaced, so an unchanged
        // title keeps its item.
        if (horizontalHeaderItem(c) == nullptr || horizontalHeaderItem(c)->text() != titulo)
            setHorizontalHeaderItem(c, new QTableWidgetItem(titulo));
    }
    for (int f = 0; f < int(filas.size()); ++f) {
        const QString titulo = Texto(filas[std::size_t(f)].titulo);
        if (verticalHeaderItem(f) == nullptr || verticalHeaderItem(f)->text() != titulo)
            setVerticalHeaderItem(f, new QTableWidgetItem(titulo));
        for (int c = 0; c < int(corridas.size()); ++c) {
            // Each row must bring one text per run, in the order of corridas, because c indexes
            // both.
            const QString texto = Texto(filas[std::size_t(f)].valores[std::size_t(c)]);
            QTableWidgetItem* celda = item(f, c);
            if (celda == nullptr) setItem(f, c, celda = new QTableWidgetItem);
            if (celda->text() != texto) celda->setText(texto);
            celda->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
    }
}

QString Tabla_corridas::valor(const QString& fila, int c) const {
    // The title must match exactly, and the first matching row that has an item in column c wins.
    for (int f = 0; f < rowCount(); ++f)
        if (verticalHeaderItem(f) != nullptr && verticalHeaderItem(f)->text() == fila && item(f, c) != nullptr)
            return item(f, c)->text();
    return {};
}

}  // namespace app::qt
