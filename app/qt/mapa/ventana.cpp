/*
 * Turns the form into a tuning sweep, runs it on a single background thread and shows the outcome
 * as a heat map that can be clicked and exported. correr() reads the form and the live window on
 * the interface thread, sets the current map aside in anterior_ and starts hilo_. That thread
 * writes resultados_ and then raises listo_; it touches no widgets. The vigia_ timer notices the
 * flag and calls terminar(), which joins the thread and either draws the new map or restores the
 * previous one. A joinable hilo_ means a sweep is still to be collected, and hecho_ tells whether
 * the stored data describe a finished map.
 */
#include "app/qt/mapa/ventana.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <cmath>

#include <sys/resource.h>
#include <unistd.h>

#include "app/nucleo/archivos/escritor_seguro.h"
#include "app/nucleo/archivos/guardar_figura.h"
#include "app/nucleo/barrido/hilos.h"
#include "comun/controles.h"
#include "comun/numeros.h"

namespace app::qt {
namespace {

// The length is passed explicitly because a string_view need not end in a null byte.
QString Texto(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }
std::string Bytes(const QString& s) { return s.toUtf8().toStdString(); }

// Un número del formulario como lo leen los campos (punto decimal).
std::optional<double> Numero(const QLineEdit* e) {
    // Blank text and values that are not finite both come back as nullopt, so callers have a
    // single "no number" case to handle.
    const std::string t = Bytes(e->text().trimmed());
    if (t.empty()) return std::nullopt;
    const double x = comun::Leer_campo(t);
    if (!std::isfinite(x)) return std::nullopt;
    return x;
}

QLineEdit* Campo_numero(const char* nombre, QWidget* padre) {
    auto* e = new QLineEdit(padre);
    e->setObjectName(QString::fromLatin1(nombre));
    e->setMaximumWidth(110);
    return e;
}

QSpinBox* Caja_entera(const char* nombre, int desde, int hasta, int valor, QWidget* padre) {
    auto* s = new QSpinBox(padre);
    s->setObjectName(QString::fromLatin1(nombre));
    // The range goes before the value: a new QSpinBox only admits 0 to 99, so setting 240 first
    // would leave 99 in the box.
    s->setRange(desde, hasta);
    s->setValue(valor);
    return s;
}

}  // namespace

// The descriptor and the live window are kept as references, so both must outlive this window.
// Child widgets are filled before their signals are connected, and elegir_lazo() runs only once
// all of them exist.
Ventana_mapa::Ventana_mapa(const comun::Descriptor_ventana& d, comun::Ventana& viva,
                           std::function<void()> tecleado, QWidget* padre)
    : QWidget(padre, Qt::Window), descriptor_(d), viva_(viva), tecleado_(std::move(tecleado)) {
    setObjectName(QStringLiteral("Mapa_sintonia"));
    setWindowTitle(QStringLiteral("Mapa de sintonía · ") + Texto(d.titulo));

    auto* prueba_caja = new QGroupBox(QStringLiteral("Prueba"), this);
    auto* forma = new QFormLayout(prueba_caja);
    lazo = new QComboBox(prueba_caja);
    lazo->setObjectName(QStringLiteral("lazo"));
    // Only loops with a kc field are offered. The visible text is the title, while the item data
    // carries the name that elegir_lazo() and prueba() use to identify the loop.
    for (const comun::Lazo_control& l : d.lazos)
        if (!l.kc.empty()) lazo->addItem(Texto(l.titulo), Texto(l.nombre));
    forma->addRow(QStringLiteral("Lazo"), lazo);

    // Builds one axis row and stores the new widgets in the members passed by reference. The
    // suffix completes the object names: "x" gives campo_x, desde_x, hasta_x and n_x. Each axis
    // takes from 1 to 200 values and starts at 10.
    const auto fila_eje = [&](const char* rotulo, QComboBox*& campo, QLineEdit*& desde, QLineEdit*& hasta,
                              QSpinBox*& n, const char* sufijo) {
        auto* fila = new QHBoxLayout;
        campo = new QComboBox(prueba_caja);
        campo->setObjectName(QStringLiteral("campo_") + QLatin1String(sufijo));
        desde = Campo_numero((std::string("desde_") + sufijo).c_str(), prueba_caja);
        hasta = Campo_numero((std::string("hasta_") + sufijo).c_str(), prueba_caja);
        n = Caja_entera((std::string("n_") + sufijo).c_str(), 1, 200, 10, prueba_caja);
        fila->addWidget(campo);
        fila->addWidget(new QLabel(QStringLiteral("de"), prueba_caja));
        fila->addWidget(desde);
        fila->addWidget(new QLabel(QStringLiteral("a"), prueba_caja));
        fila->addWidget(hasta);
        fila->addWidget(new QLabel(QStringLiteral("valores"), prueba_caja));
        fila->addWidget(n);
        forma->addRow(QString::fromUtf8(rotulo), fila);
    };
    fila_eje("Eje horizontal", campo_x, desde_x, hasta_x, n_x, "x");
    fila_eje("Eje vertical", campo_y, desde_y, hasta_y, n_y, "y");

    auto* consigna = new QHBoxLayout;
    con_consigna = new QCheckBox(QStringLiteral("Escalón de consigna de"), prueba_caja);
    con_consigna->setObjectName(QStringLiteral("con_consigna"));
    con_consigna->setChecked(true);
    escalon_consigna = Campo_numero("escalon_consigna", prueba_caja);
    consigna->addWidget(con_consigna);
    consigna->addWidget(escalon_consigna);
    consigna->addStretch();
    forma->addRow(QString(), consigna);
    auto* carga = new QHBoxLayout;
    con_carga = new QCheckBox(QStringLiteral("Escalón de carga de"), prueba_caja);
    con_carga->setObjectName(QStringLiteral("con_carga"));
    escalon_carga = Campo_numero("escalon_carga", prueba_caja);
    carga->addWidget(con_carga);
    carga->addWidget(escalon_carga);
    carga->addStretch();
    forma->addRow(QString(), carga);

    auto* tiempos = new QHBoxLayout;
    previo = Caja_entera("previo", 0, 10000000, 60, prueba_caja);
    duracion = Caja_entera("duracion", 1, 10000000, 240, prueba_caja);
    previo->setSuffix(QStringLiteral(" s"));
    duracion->setSuffix(QStringLiteral(" s"));
    tiempos->addWidget(new QLabel(QStringLiteral("tras asentar"), prueba_caja));
    tiempos->addWidget(previo);
    tiempos->addWidget(new QLabel(QStringLiteral("y durante"), prueba_caja));
    tiempos->addWidget(duracion);
    tiempos->addStretch();
    forma->addRow(QStringLiteral("Escalón"), tiempos);

    indicador = new QComboBox(prueba_caja);
    indicador->setObjectName(QStringLiteral("indicador"));
    for (const comun::Indicador_lazo& i : d.indicadores)
        indicador->addItem(Texto(i.descripcion), Texto(i.nombre));
    forma->addRow(QStringLiteral("Indicador"), indicador);

    auto* botones = new QHBoxLayout;
    boton_correr = new QPushButton(QStringLiteral("Correr"), this);
    boton_correr->setObjectName(QStringLiteral("correr"));
    boton_cancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    boton_cancelar->setObjectName(QStringLiteral("cancelar"));
    boton_cancelar->setEnabled(false);
    progreso = new QProgressBar(this);
    progreso->setObjectName(QStringLiteral("progreso"));
    progreso->setValue(0);
    botones->addWidget(boton_correr);
    botones->addWidget(boton_cancelar);
    botones->addWidget(progreso, 1);

    estado = new QLabel(this);
    estado->setObjectName(QStringLiteral("estado"));
    estado->setWordWrap(true);
    vista_ = new Vista_mapa(this);
    vista_->setObjectName(QStringLiteral("vista_mapa"));
    bajo_el_raton = new QLabel(QStringLiteral(" "), this);
    bajo_el_raton->setObjectName(QStringLiteral("bajo_el_raton"));

    auto* exportar_fila = new QHBoxLayout;
    exportar_png = new QPushButton(QStringLiteral("Exportar PNG…"), this);
    exportar_svg = new QPushButton(QStringLiteral("Exportar SVG…"), this);
    exportar_csv = new QPushButton(QStringLiteral("Exportar CSV…"), this);
    exportar_guion = new QPushButton(QStringLiteral("Exportar plantilla…"), this);
    exportar_guion->setToolTip(
        QStringLiteral("La plantilla del barrido, para «simulador --barrido» desde la línea de órdenes"));
    for (QPushButton* b : {exportar_png, exportar_svg, exportar_csv, exportar_guion}) {
        b->setEnabled(false);
        exportar_fila->addWidget(b);
    }
    exportar_fila->addStretch();

    auto* todo = new QVBoxLayout(this);
    todo->addWidget(prueba_caja);
    todo->addLayout(botones);
    todo->addWidget(estado);
    // The stretch factor gives the map the spare height when the window grows; the other rows keep
    // their natural size.
    todo->addWidget(vista_, 1);
    todo->addWidget(bajo_el_raton);
    todo->addLayout(exportar_fila);

    // Connected after the combo was filled, since adding its first item already changes the index
    // and would have run elegir_lazo() while later widgets were still uninitialised pointers. The
    // direct call further down makes up for that missed signal.
    connect(lazo, &QComboBox::currentIndexChanged, this, [this] { elegir_lazo(); });
    connect(boton_correr, &QPushButton::clicked, this, [this] { correr(); });
    connect(boton_cancelar, &QPushButton::clicked, this, [this] { cancelar(); });
    connect(vista_, &Vista_mapa::senalada, this, [this](auto celda) { mostrar_senalada(celda); });
    connect(vista_, &Vista_mapa::elegida, this, [this](figuras::Celda c) { escribir_par(c); });
    connect(exportar_png, &QPushButton::clicked, this,
            [this] { pedir_exportar(QStringLiteral("png"), QStringLiteral("Imagen PNG (*.png)")); });
    connect(exportar_svg, &QPushButton::clicked, this,
            [this] { pedir_exportar(QStringLiteral("svg"), QStringLiteral("Dibujo SVG (*.svg)")); });
    connect(exportar_csv, &QPushButton::clicked, this,
            [this] { pedir_exportar(QStringLiteral("csv"), QStringLiteral("Tabla CSV (*.csv)")); });
    connect(exportar_guion, &QPushButton::clicked, this,
            [this] { pedir_exportar(QStringLiteral("guion"), QStringLiteral("Guion (*.guion)")); });
    // The sweep thread never calls into Qt; this timer polls its atomics every 50 ms on the
    // interface thread, where widgets may be touched.
    vigia_.setInterval(50);
    connect(&vigia_, &QTimer::timeout, this, [this] { vigilar(); });
    elegir_lazo();
    resize(900, 900);
}

Ventana_mapa::~Ventana_mapa() {
    // The request to stop comes before the join so that the wait is short. The join is required:
    // the thread uses members of this object, and destroying a joinable std::thread ends the
    // program. terminar() is not called, as there is nothing left to show.
    avance_.cancelar = true;
    if (hilo_.joinable()) hilo_.join();
}

// Refills both axis combos and the proposed values for the chosen loop. It overwrites whatever was
// typed in the ranges and steps. If the loop is not found, the axis combos stay empty and the
// other fields keep their contents.
void Ventana_mapa::elegir_lazo() {
    const comun::Lazo_control* l = comun::Buscar_lazo(descriptor_, Bytes(lazo->currentData().toString()));
    campo_x->clear();
    campo_y->clear();
    if (l == nullptr) return;
    // A loop may lack some parameters: one with kc and ti but an empty td offers two choices on
    // each axis.
    for (std::string_view campo : {l->kc, l->ti, l->td})
        if (!campo.empty()) {
            campo_x->addItem(Texto(comun::Rotulo_de_campo(descriptor_, campo)), Texto(campo));
            campo_y->addItem(Texto(comun::Rotulo_de_campo(descriptor_, campo)), Texto(campo));
        }
    // Lo que propone el mapa para este lazo, leído de la ventana viva.
    const Omision_mapa o = Omision_de_mapa(descriptor_, viva_, *l);
    // findData() gives -1 when the field is not in the list, and that index leaves the combo with
    // nothing selected.
    campo_x->setCurrentIndex(campo_x->findData(Texto(o.campo_x)));
    campo_y->setCurrentIndex(campo_y->findData(Texto(o.campo_y)));
    desde_x->setText(Texto(o.desde_x));
    hasta_x->setText(Texto(o.hasta_x));
    n_x->setValue(int(o.n_x));
    desde_y->setText(Texto(o.desde_y));
    hasta_y->setText(Texto(o.hasta_y));
    n_y->setValue(int(o.n_y));
    escalon_consigna->setText(Texto(o.escalon_consigna));
    con_carga->setEnabled(o.hay_carga);
    escalon_carga->setEnabled(o.hay_carga);
    // Disabling a check box does not uncheck it, and prueba() looks only at isChecked(); without
    // this, a load step ticked for the previous loop would slip into the test of one that has no
    // load.
    if (!o.hay_carga) con_carga->setChecked(false);
    escalon_carga->setText(Texto(o.escalon_carga));
    // Unlike the axes, an unknown indicator is ignored and the current selection stays.
    const int i = indicador->findData(Texto(o.indicador));
    if (i >= 0) indicador->setCurrentIndex(i);
}

// Reads the form without judging it. A number that is missing or unreadable travels as NaN, which
// keeps it distinct from an unticked step, whose member is left at its default. Validation is left
// to Preparar_mapa(), called from correr().
Prueba_mapa Ventana_mapa::prueba() const {
    Prueba_mapa p;
    p.lazo = Bytes(lazo->currentData().toString());
    const auto eje = [](const QComboBox* campo, const QLineEdit* desde, const QLineEdit* hasta,
                        const QSpinBox* n) {
        Eje_mapa e;
        e.campo = Bytes(campo->currentData().toString());
        e.desde = Numero(desde).value_or(std::nan(""));
        e.hasta = Numero(hasta).value_or(std::nan(""));
        e.n = n->value();
        return e;
    };
    p.x = eje(campo_x, desde_x, hasta_x, n_x);
    p.y = eje(campo_y, desde_y, hasta_y, n_y);
    if (con_consigna->isChecked()) p.escalon_consigna = Numero(escalon_consigna).value_or(std::nan(""));
    if (con_carga->isChecked()) p.escalon_carga = Numero(escalon_carga).value_or(std::nan(""));
    p.previo_s = previo->value();
    p.duracion_s = duracion->value();
    p.indicador = Bytes(indicador->currentData().toString());
    return p;
}

bool Ventana_mapa::correr() {
    // The thread stays joinable after its work ends, until terminar() joins it, so a finished
    // sweep that has not been collected also blocks a new one. Assigning to a joinable std::thread
    // would end the program.
    if (hilo_.joinable()) return false;
    const Prueba_mapa nueva = prueba();
    Mapa_preparado preparado;
    std::string error;
    // La ventana viva se lee aquí, en el hilo de la interfaz; el barrido solo
    // ve la plantilla. Una prueba que no vale deja el mapa anterior.
    if (!Preparar_mapa(descriptor_, Fotografiar(descriptor_, viva_), nueva, preparado, error)) {
        avisar(QStringLiteral("No se puede correr: ") + QString::fromStdString(error) + '.');
        return false;
    }
    // Done only once preparation has succeeded, so a rejected test disturbs nothing. The
    // moved-from members hold unspecified contents and are therefore all reassigned below before
    // the thread starts.
    anterior_ = {std::move(prueba_), std::move(preparado_), std::move(resultados_), std::move(valores_),
                 hecho_};
    hecho_ = false;
    for (QPushButton* b : {exportar_png, exportar_svg, exportar_csv, exportar_guion}) b->setEnabled(false);
    prueba_ = nueva;
    preparado_ = std::move(preparado);
    resultados_ = {};
    valores_.clear();
    avance_.hechas = 0;
    // Both flags must be lowered before the thread and the timer start. A leftover cancelar would
    // stop the new sweep at once, and a leftover listo_ would make the first tick call terminar()
    // and block the interface in its join.
    avance_.cancelar = false;
    listo_ = false;
    const std::size_t total = preparado_.plantilla.variantes();
    progreso->setRange(0, int(total));
    progreso->setValue(0);
    boton_correr->setEnabled(false);
    boton_cancelar->setEnabled(true);
    avisar(QStringLiteral("Corriendo %1 variantes…").arg(total));
    // Un procesador queda para la interfaz y las ventanas vivas.
    const unsigned hilos = std::max(1u, Procesadores_disponibles() - 1);
    hilo_ = std::thread([this, hilos] {
        // Prioridad baja para este hilo y los del barrido, que la heredan al
        // crearse (en Linux la prioridad es de cada hilo): la interfaz y sus
        // temporizadores pasan primero. Si no se puede, se corre igual.
        setpriority(PRIO_PROCESS, id_t(gettid()), 10);
        Opciones_barrido opciones;
        opciones.hilos = hilos;
        // avance_ is the channel shared during the run: vigilar() reads the count of finished
        // variants from it and cancelar() leaves its request there.
        opciones.avance = &avance_;
        resultados_ = Correr_barrido(preparado_.plantilla, opciones);
        // Raised last, when resultados_ is complete. Until the join, the interface thread must
        // leave resultados_ and preparado_ unmodified.
        listo_ = true;
    });
    vigia_.start();
    return true;
}

// Only leaves the request and returns; buttons and data change later, in terminar(). If the sweep
// had already finished, the request may come too late, and resultados_.cancelado decides which
// outcome is shown.
void Ventana_mapa::cancelar() {
    if (!hilo_.joinable()) return;
    avance_.cancelar = true;
}

void Ventana_mapa::vigilar() {
    progreso->setValue(int(avance_.hechas.load()));
    // Waiting for the flag means that the join inside terminar() has almost nothing left to wait
    // for, so the interface does not freeze.
    if (listo_) terminar();
}

// Blocks the calling thread until the sweep ends, without needing the event loop. terminar() then
// finds the thread already joined and skips its own join.
void Ventana_mapa::esperar() {
    if (!hilo_.joinable()) return;
    hilo_.join();
    terminar();
}

// Collects the sweep, from the timer or from esperar(). The timer stops first so that each sweep
// is collected once, and the join comes before resultados_ is read so that everything the thread
// wrote is visible here.
void Ventana_mapa::terminar() {
    vigia_.stop();
    if (hilo_.joinable()) hilo_.join();
    boton_correr->setEnabled(true);
    boton_cancelar->setEnabled(false);
    // The view was not touched during the run, so its picture matches the data moved back here. If
    // the first sweep is the one cancelled, anterior_.hecho is false and the export buttons stay
    // disabled.
    if (resultados_.cancelado) {
        // Vuelve el mapa anterior, el que sigue a la vista.
        prueba_ = std::move(anterior_.prueba);
        preparado_ = std::move(anterior_.preparado);
        resultados_ = std::move(anterior_.resultados);
        valores_ = std::move(anterior_.valores);
        hecho_ = anterior_.hecho;
        for (QPushButton* b : {exportar_png, exportar_svg, exportar_csv, exportar_guion}) b->setEnabled(hecho_);
        progreso->setValue(0);
        avisar(QStringLiteral("Cancelado: el mapa anterior queda como estaba."));
        return;
    }
    progreso->setValue(progreso->maximum());
    hecho_ = true;
    // Reduces the variants to the values the figure draws; they are kept because the CSV export
    // needs them too.
    valores_ = Valores_mapa(descriptor_, prueba_, preparado_, resultados_.variantes);
    vista_->fijar(Figura_mapa(descriptor_, prueba_, preparado_, valores_));
    for (QPushButton* b : {exportar_png, exportar_svg, exportar_csv, exportar_guion}) b->setEnabled(true);
    QString texto = QStringLiteral("Listo.");
    if (const auto mejor = figuras::Mejor_celda(vista_->mapa()))
        texto += QStringLiteral(" Mejor celda: ") + texto_de_celda(*mejor) +
                 QStringLiteral(". Un clic en una celda escribe su par en los campos del controlador.");
    else
        texto += QStringLiteral(" Ninguna celda tiene valor.");
    avisar(texto);
}

QString Ventana_mapa::texto_de_celda(figuras::Celda celda) const {
    return QString::fromStdString(Texto_celda_mapa(descriptor_, prueba_, preparado_, vista_->mapa(), celda));
}

void Ventana_mapa::mostrar_senalada(std::optional<figuras::Celda> celda) {
    // While a sweep runs, the view still shows the old map but prueba_ and preparado_ already
    // describe the new one, so a cell's text would mix the two. The label stays blank until hecho_
    // is true again.
    bajo_el_raton->setText(celda && hecho_ ? texto_de_celda(*celda) : QStringLiteral(" "));
}

void Ventana_mapa::escribir_par(figuras::Celda celda) {
    // Same reason as for the label: during a run, a click on the old picture would be translated
    // with the new test's ranges and write the wrong pair.
    if (!hecho_) return;
    const Par_sintonia par = Par_de(prueba_, preparado_, celda);
    // Como si el usuario los tecleara: rigen desde el próximo tic.
    viva_.campo(par.campo_x).fijar_texto(par.texto_x);
    viva_.campo(par.campo_y).fijar_texto(par.texto_y);
    avisar(QStringLiteral("Escrito en los campos: ") + Texto(comun::Rotulo_de_campo(descriptor_, par.campo_x)) + " = " +
           Texto(par.texto_x) + ", " + Texto(comun::Rotulo_de_campo(descriptor_, par.campo_y)) + " = " + Texto(par.texto_y) + '.');
    // Called after both fields are written, so the receiver sees the complete pair. The check
    // matters because calling an empty std::function throws.
    if (tecleado_) tecleado_();
}

// The extension picks the format, ignoring case: "MAPA.CSV" writes the table, ".guion" the
// template text, and any other ending goes to Guardar_figura() with the path. error is set only on
// failure.
bool Ventana_mapa::exportar(const QString& ruta, QString& error) const {
    if (!hecho_) {
        error = QStringLiteral("todavía no hay un mapa");
        return false;
    }
    std::string motivo;
    const std::string archivo = Bytes(ruta);
    bool bien;
    if (ruta.endsWith(QStringLiteral(".guion"), Qt::CaseInsensitive))
        bien = Escribir_archivo_entero(archivo, preparado_.texto, motivo);
    else if (ruta.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive))
        bien = Escribir_archivo_entero(archivo, Csv_mapa(prueba_, preparado_, valores_, resultados_.variantes),
                                       motivo);
    else
        bien = Guardar_figura(vista_->mapa(), archivo, figuras::Lienzo{}, motivo);
    if (!bien) error = QString::fromStdString(motivo);
    return bien;
}

void Ventana_mapa::pedir_exportar(const QString& sufijo, const QString& filtro) {
    if (!dialogos.guardar) return;
    const QString ruta = dialogos.guardar(this, QStringLiteral("Exportar el mapa"), filtro,
                                          QStringLiteral("mapa.") + sufijo, sufijo);
    // An empty path means that no file was chosen, so it ends quietly, without a message.
    if (ruta.isEmpty()) return;
    QString error;
    if (exportar(ruta, error)) avisar(QStringLiteral("Exportado: ") + ruta);
    else if (dialogos.avisar)
        dialogos.avisar(this, QStringLiteral("Exportar el mapa"), QStringLiteral("No se pudo: ") + error);
}

// The text is also kept in mensaje_, which mensaje() exposes without going through the label.
void Ventana_mapa::avisar(const QString& texto) {
    mensaje_ = texto;
    estado->setText(texto);
}

void Ventana_mapa::closeEvent(QCloseEvent* evento) {
    // Closing does not wait for the sweep. The timer goes on and collects it later, or the
    // destructor joins it if the window is destroyed first.
    cancelar();
    evento->accept();
}

}  // namespace app::qt
