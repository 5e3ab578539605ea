/*
 * Joins a list of runs, a list of variables, the plot and the table in one window over a run
 * archive. Ticking a run updates marcadas_ or en_curso_marcada_ and redraws; ticking a variable
 * sends the plot a new column mask. poner_al_dia copies the live run, rebuilds the list if the
 * archive changed, and calls dibujar when there is something new and the pause has passed. The
 * plot pulls its runs through corridas_dibujadas, so en_curso_ and desde_comienzo_ must be ready
 * before it draws.
 */
#include "app/qt/analisis/vista.h"

#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QSplitter>
#include <QVBoxLayout>
#include <algorithm>
#include <bit>
#include <cmath>
#include <string>

#include "app/nucleo/corridas/csv.h"
#include "app/nucleo/archivos/escritor_seguro.h"
#include "app/nucleo/corridas/figura_analisis.h"
#include "app/nucleo/corridas/tabla.h"
#include "app/nucleo/archivos/guardar_figura.h"
#include "app/qt/menus/dialecto_csv.h"
#include "comun/numeros.h"

namespace app::qt {
namespace {

// El número de la corrida en curso en la lista (las archivadas van desde 1).
constexpr std::uint64_t En_curso = 0;
// Both roles can share one value because they live in different lists: run numbers in
// lista_corridas_, column indexes in lista_variables_.
constexpr int Rol_numero = Qt::UserRole;
constexpr int Rol_columna = Qt::UserRole;
// Un respiro entre dibujos de tantas veces lo que tardó el último.
constexpr qint64 Respiro_por_costo = 3;
// Floor for the pause after a cheap draw: a cost of 4 ms would give 12 and is raised to 16, while
// a cost of 40 ms gives 120.
constexpr qint64 Intervalo_minimo_ms = 16;

// A string_view need not end in a null character, so the length is passed along.
QString Texto(std::string_view texto) { return QString::fromUtf8(texto.data(), qsizetype(texto.size())); }

// Un cuadradito del color de la variable (comun: 0x00BBGGRR).
QPixmap Muestra_de_color(std::uint32_t bgr) {
    QPixmap p(14, 14);
    // QColor takes red first, while the value keeps red in its low byte: 0x00FF8000 gives red 0,
    // green 128 and blue 255.
    p.fill(QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF)));
    return p;
}

std::string A_ruta(const QString& ruta) { return QFile::encodeName(ruta).toStdString(); }

}  // namespace

// Qt::Window gives it a window of its own even with a parent, which still deletes it. Only the
// variable list is filled here; the run list stays empty until poner_al_dia runs with the window
// visible.
Vista_analisis::Vista_analisis(const Archivo_corridas& archivo, const Dialogos_archivo& dialogos,
                               QWidget* padre)
    : QWidget(padre, Qt::Window),
      archivo_(archivo),
      dialogos_(dialogos),
      grafico_(new Grafico_analisis(this)),
      tabla_(new Tabla_corridas(this)),
      lista_corridas_(new QListWidget(this)),
      lista_variables_(new QListWidget(this)) {
    const comun::Descriptor_ventana& d = archivo_.ventana();
    setObjectName(QStringLiteral("Analisis_de_corridas"));
    setWindowTitle(QStringLiteral("Análisis de corridas · ") + Texto(d.titulo_menu));
    resize(1280, 820);

    auto* ver_todo = new QPushButton(QStringLiteral("Ver todo"), this);
    auto* comienzo = new QCheckBox(QStringLiteral("Cada corrida desde su comienzo"), this);
    comienzo->setObjectName(QStringLiteral("Desde_su_comienzo"));
    comienzo->setToolTip(QStringLiteral("El tiempo de cada corrida desde su primera fila, para superponer "
                                        "corridas que empezaron en distintos tiempos de la planta"));
    connect(comienzo, &QCheckBox::toggled, this, [this](bool si) { fijar_desde_el_comienzo(si); });
    auto* figura = new QPushButton(QStringLiteral("Exportar figura…"), this);
    auto* csv = new QPushButton(QStringLiteral("Exportar CSV…"), this);
    ver_todo->setToolTip(QStringLiteral("Todo el tiempo y todos los valores (la rueda acerca el tiempo; "
                                        "con Ctrl, los valores; arrastrar desplaza)"));
    figura->setToolTip(QStringLiteral("La figura como se ve, en PNG, SVG o PDF"));
    csv->setToolTip(QStringLiteral("Las corridas que se ven, como CSV"));
    connect(ver_todo, &QPushButton::clicked, this, [this] { grafico_->ver_todo(); });
    connect(figura, &QPushButton::clicked, this, &Vista_analisis::exportar_figura);
    connect(csv, &QPushButton::clicked, this, &Vista_analisis::exportar_csv);

    auto* caja_corridas = new QGroupBox(QStringLiteral("Corridas"), this);
    auto* en_corridas = new QVBoxLayout(caja_corridas);
    en_corridas->addWidget(new QLabel(QStringLiteral("Marque las que quiere superponer:"), caja_corridas));
    en_corridas->addWidget(lista_corridas_);
    auto* caja_variables = new QGroupBox(QStringLiteral("Variables"), this);
    auto* en_variables = new QVBoxLayout(caja_variables);
    en_variables->addWidget(lista_variables_);

    auto* lateral = new QWidget(this);
    auto* en_lateral = new QVBoxLayout(lateral);
    en_lateral->setContentsMargins(0, 0, 0, 0);
    en_lateral->addWidget(caja_corridas, 3);
    en_lateral->addWidget(caja_variables, 2);
    en_lateral->addWidget(comienzo);
    en_lateral->addWidget(ver_todo);
    en_lateral->addWidget(figura);
    en_lateral->addWidget(csv);

    auto* izquierda = new QSplitter(Qt::Vertical, this);
    izquierda->addWidget(grafico_);
    izquierda->addWidget(tabla_);
    izquierda->setStretchFactor(0, 3);
    izquierda->setStretchFactor(1, 1);
    auto* partes = new QSplitter(Qt::Horizontal, this);
    partes->addWidget(izquierda);
    partes->addWidget(lateral);
    partes->setStretchFactor(0, 4);
    partes->setStretchFactor(1, 1);
    auto* todo = new QHBoxLayout(this);
    todo->addWidget(partes);

    connect(lista_corridas_, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        // itemChanged also fires when code sets an item's data, flags or check state. Without this
        // guard, filling the list would alter marcadas_ and redraw once per item.
        if (armando_lista_) return;
        const std::uint64_t n = item->data(Rol_numero).toULongLong();
        const bool marcada = item->checkState() == Qt::Checked;
        if (n == En_curso) en_curso_marcada_ = marcada;
        else if (marcada) marcadas_.insert(n);
        else marcadas_.erase(n);
        elegidas_cambiaron();
    });
    connect(lista_variables_, &QListWidget::itemChanged, this, [this](QListWidgetItem*) {
        if (armando_lista_) return;
        // Rebuilt whole from the boxes, with one entry per descriptor column. Time has no row in
        // the list, so its entry stays false.
        std::vector<bool> columnas(archivo_.ventana().tendencia.size(), false);
        for (int i = 0; i < lista_variables_->count(); ++i) {
            const QListWidgetItem* it = lista_variables_->item(i);
            columnas[it->data(Rol_columna).toULongLong()] = it->checkState() == Qt::Checked;
        }
        grafico_->fijar_columnas(std::move(columnas));
    });

    // Copied before the plot receives its source, since corridas_dibujadas can hand out a pointer
    // to en_curso_.
    archivo_.copiar_en_curso(en_curso_);
    armar_lista_variables();
    grafico_->fijar_fuente([this] { return corridas_dibujadas(); });
}

void Vista_analisis::armar_lista_variables() {
    armando_lista_ = true;
    const comun::Descriptor_ventana& d = archivo_.ventana();
    for (std::size_t c = 0; c < d.tendencia.size(); ++c) {
        const comun::Columna_tendencia& col = d.tendencia[c];
        if (col.eje == comun::Eje_tendencia::Tiempo) continue;
        // La unidad como en la leyenda de la figura (m³/s), no como en el CSV.
        const std::string_view unidad = Unidad_de_eje(col.eje);
        QString texto = Texto(col.nombre);
        if (!unidad.empty()) texto += QStringLiteral(" (") + Texto(unidad) + ')';
        auto* item = new QListWidgetItem(QIcon(Muestra_de_color(col.color)), texto, lista_variables_);
        // List rows and columns do not line up once time is skipped: if time is column 0, row 0
        // stands for column 1. The real index therefore travels with the item.
        item->setData(Rol_columna, qulonglong(c));
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
    }
    armando_lista_ = false;
}

// The live run goes first if ticked, then the ticked runs that the archive still finds. The result
// is never empty: with nothing to show it falls back to the live run. The pointers are borrowed
// from en_curso_ and the archive, so callers ask again each time and do not keep them.
std::vector<const Corrida*> Vista_analisis::corridas_mostradas() const {
    std::vector<const Corrida*> corridas;
    if (en_curso_marcada_) corridas.push_back(&en_curso_);
    for (std::uint64_t n : marcadas_)
        if (const Corrida* c = archivo_.buscar(n)) corridas.push_back(c);
    if (corridas.empty()) corridas.push_back(&en_curso_);
    return corridas;
}

// With the option on, the pointers lead into desde_comienzo_ and hold only until
// preparar_desde_el_comienzo clears it.
std::vector<const Corrida*> Vista_analisis::corridas_dibujadas() const {
    if (!desde_el_comienzo_) return corridas_mostradas();
    std::vector<const Corrida*> corridas;
    for (const Corrida& c : desde_comienzo_) corridas.push_back(&c);
    return corridas;
}

// Has to run after the choice of runs or the live data change and before the plot draws, because
// corridas_dibujadas only reads these copies and does not refresh them.
void Vista_analisis::preparar_desde_el_comienzo() {
    desde_comienzo_.clear();
    if (!desde_el_comienzo_) return;
    for (const Corrida* c : corridas_mostradas()) desde_comienzo_.push_back(c->desde_su_comienzo());
}

void Vista_analisis::fijar_desde_el_comienzo(bool si) {
    if (si == desde_el_comienzo_) return;
    // Stored before touching the box: setChecked emits toggled, which calls this method again, and
    // that second call must end at the comparison above.
    desde_el_comienzo_ = si;
    if (auto* casilla = findChild<QCheckBox*>(QStringLiteral("Desde_su_comienzo"))) casilla->setChecked(si);
    // The copies must exist before ver_todo, which makes the plot ask for them at once. The table
    // needs no refresh, as it reads corridas_mostradas, which this option does not change.
    preparar_desde_el_comienzo();
    // Otros tiempos: el encuadre de antes no dice nada de los nuevos (y
    // ver_todo dibuja).
    grafico_->ver_todo();
}

// A cheap fingerprint of what there is to show, compared with the one kept from the last list or
// the last draw. The count and the last number are both needed: an archive that drops its oldest
// run as it adds another may go from 5 runs ending in 7 to 5 ending in 8.
Vista_analisis::Visto Vista_analisis::visto_ahora() const {
    const auto& archivadas = archivo_.corridas();
    Visto v;
    v.numero = archivo_.numero_en_curso();
    v.archivadas = archivadas.size();
    v.ultima = archivadas.empty() ? 0 : archivadas.back().numero();
    v.filas = en_curso_.filas();
    // Kept as bits so that a NaN would equal itself; compared as a double it would look new on
    // each call.
    v.hasta = std::bit_cast<std::uint64_t>(en_curso_.hasta_s());
    return v;
}

bool Vista_analisis::poner_al_dia_lista() {
    const auto& archivadas = archivo_.corridas();
    Visto ahora = visto_ahora();
    // Rows and end time are left out here, so the list is rebuilt when runs come or go and not
    // with each new row of the live one. Rebuilding clears the list, and with it the selection and
    // current item.
    ahora.filas = 0;
    ahora.hasta = 0;
    if (ahora == visto_lista_) return false;
    visto_lista_ = ahora;
    // Las marcadas que el archivo descartó se olvidan.
    std::erase_if(marcadas_, [this](std::uint64_t n) { return archivo_.buscar(n) == nullptr; });
    armando_lista_ = true;
    lista_corridas_->clear();
    auto agregar = [this](const Corrida& c, std::uint64_t n, bool marcada) {
        auto* item = new QListWidgetItem(QString::fromStdString(Texto_lista_corrida(c)), lista_corridas_);
        item->setData(Rol_numero, qulonglong(n));
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(marcada ? Qt::Checked : Qt::Unchecked);
    };
    // La en curso arriba y las archivadas de la más nueva a la más vieja.
    agregar(en_curso_, En_curso, en_curso_marcada_);
    for (auto c = archivadas.rbegin(); c != archivadas.rend(); ++c)
        agregar(*c, c->numero(), marcadas_.count(c->numero()) > 0);
    armando_lista_ = false;
    return true;
}

// show goes first because poner_al_dia returns at once while hidden and the plot draws nothing
// either. The last call draws even if poner_al_dia found nothing new or was still within its
// pause.
void Vista_analisis::mostrar() {
    show();
    raise();
    activateWindow();
    poner_al_dia();
    dibujar();
}

// Goes through the check box so that the itemChanged handler updates the marks and redraws. A
// number that is not in the list does nothing, a box already in that state emits nothing, and 0
// stands for the live run.
void Vista_analisis::superponer(std::uint64_t numero, bool marcada) {
    for (int i = 0; i < lista_corridas_->count(); ++i) {
        QListWidgetItem* item = lista_corridas_->item(i);
        if (item->data(Rol_numero).toULongLong() == numero)
            item->setCheckState(marcada ? Qt::Checked : Qt::Unchecked);  // avisa a itemChanged
    }
}

void Vista_analisis::elegidas_cambiaron() { dibujar(); }

void Vista_analisis::poner_al_dia() {
    if (!isVisible()) return;
    archivo_.copiar_en_curso(en_curso_);
    const bool lista = poner_al_dia_lista();
    // A rebuilt list is reason enough to draw; otherwise the rows, end time or archive must differ
    // from those of the last draw.
    if (!lista && visto_ahora() == visto_dibujo_) return;
    // Lo nuevo se dibuja después de un respiro proporcional al último dibujo.
    const qint64 respiro = std::max(Intervalo_minimo_ms, Respiro_por_costo * costo_dibujo_ms_);
    // After a draw that took 20 ms, new rows wait until 60 ms have passed since it ended. A call
    // that comes sooner is dropped without loss: visto_dibujo_ keeps its old value, so a later
    // call still sees the difference. A change in the list does not wait.
    if (!lista && reloj_dibujo_.isValid() && reloj_dibujo_.elapsed() < respiro) return;
    dibujar();
}

// The shifted copies are prepared first because redibujar reads them. The cost covers both plot
// and table, and the clock starts after them, so the pause counts from the end of the work. The
// fingerprint taken last describes the data just drawn.
void Vista_analisis::dibujar() {
    QElapsedTimer costo;
    costo.start();
    preparar_desde_el_comienzo();
    grafico_->redibujar();
    tabla_->mostrar(corridas_mostradas());
    costo_dibujo_ms_ = costo.elapsed();
    reloj_dibujo_.start();
    visto_dibujo_ = visto_ahora();
}

// For the window called "nivel" in scripts and the extension png this gives analisis_nivel.png.
QString Vista_analisis::nombre_sugerido(const QString& extension) const {
    const std::string_view nombre = archivo_.ventana().nombre_en_guion;
    return QStringLiteral("analisis_%1.%2").arg(Texto(nombre), extension);
}

void Vista_analisis::exportar_figura() {
    const QString ruta = dialogos_.guardar(
        this, QStringLiteral("Exportar figura"),
        QStringLiteral("Imagen PNG (*.png);;Dibujo SVG (*.svg);;Documento PDF (*.pdf)"),
        nombre_sugerido(QStringLiteral("png")), QStringLiteral("png"));
    // No path means no file was chosen, so it leaves without a message.
    if (ruta.isEmpty()) return;
    std::string error;
    // La figura tal como se ve (corridas, variables, tiempo y ejes), sin el
    // cursor, en el lienzo de los informes: 1600 × 900.
    if (!Guardar_figura(grafico_->figura(), A_ruta(ruta), figuras::Lienzo{}, error))
        dialogos_.avisar(this, QStringLiteral("No se pudo exportar la figura"), QString::fromStdString(error));
}

void Vista_analisis::exportar_csv() {
    const Eleccion_csv e =
        Preguntar_csv(dialogos_, this, QStringLiteral("Exportar corridas (CSV)"), nombre_sugerido(QStringLiteral("csv")));
    if (e.ruta.isEmpty()) return;
    std::string error;
    // Copied again after the dialog, so the file includes the rows that arrived while it was open.
    // The runs come from corridas_mostradas and so keep their own times, even with the plot
    // showing each one from its start.
    archivo_.copiar_en_curso(en_curso_);
    if (!Escribir_archivo_entero(A_ruta(e.ruta), Texto_csv_corridas(corridas_mostradas(), e.dialecto), error))
        dialogos_.avisar(this, QStringLiteral("No se pudieron exportar las corridas"), QString::fromStdString(error));
}

}  // namespace app::qt
