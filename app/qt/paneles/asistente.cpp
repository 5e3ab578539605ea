/*
 * Dock panel that leads the user through tuning a control loop: step test, model fit, candidate
 * rules, simulated verification and applying the result. The constructor builds the steps top to
 * bottom and wires each button to a method. Data moves from prueba_ to identificacion_, then
 * candidatos_, then verificacion_, and a change in one stage discards the results that came from
 * it. Verification runs on a background thread held by fondo_, which the timer vigia_ polls from
 * the interface thread. programa_ becomes null in soltar, so the methods that use the program
 * check it first.
 */
#include "app/qt/paneles/asistente.h"

#include <QColor>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QScrollBar>
#include <QScrollArea>
#include <QVBoxLayout>
#include <cmath>
#include <string>

#include "app/nucleo/asistente/robustez.h"
#include "app/sintonia/cifras.h"
#include "app/sintonia/datos_escalon.h"

namespace app::qt {
namespace {

// The length is passed explicitly because a string_view need not end in a null character.
QString Q(std::string_view texto) { return QString::fromUtf8(texto.data(), qsizetype(texto.size())); }
QString C(double x, int cifras = 4) { return QString::fromStdString(sintonia::Texto_cifras(x, cifras)); }

// Un título de paso y su explicación, en letra normal debajo.
QLabel* Paso(const QString& titulo, const QString& explicacion, QWidget* padre) {
    auto* l = new QLabel(QStringLiteral("<b>") + titulo + QStringLiteral("</b><br>") + explicacion,
                         padre);
    l->setWordWrap(true);
    l->setTextFormat(Qt::RichText);
    return l;
}

// The range is set before the value, since a spin box clamps setValue to its current range: with
// the default maximum of 99.99, the 600 of tope_ would be cut.
QDoubleSpinBox* Numero(double minimo, double maximo, double valor, int decimales,
                       const QString& sufijo, QWidget* padre) {
    auto* s = new QDoubleSpinBox(padre);
    s->setRange(minimo, maximo);
    s->setDecimals(decimales);
    s->setValue(valor);
    s->setSuffix(sufijo);
    return s;
}

// Las columnas de la robustez sobre el modelo, tras las de la verificación.
constexpr int Columna_mg = 9, Columna_mf = 10, Columna_ms = 11, Columnas_tabla = 12;

// Margins can be infinite, for instance when no gain increase destabilises the loop; those print
// as ∞ without a unit.
QString C_o_inf(double x, const QString& unidad) {
    return std::isfinite(x) ? C(x, 3) + unidad : QStringLiteral("∞");
}

// Tells three cases apart: no value gives a dash, an infinite one means that the response did not
// settle, and a finite one is printed with its unit.
QString Texto_indice(const std::optional<double>& x, const QString& unidad) {
    if (!x) return QStringLiteral("—");
    if (std::isinf(*x)) return QStringLiteral("sin asentar");
    return C(*x) + unidad;
}

}  // namespace

// Builds the whole panel and leaves it in its empty state. Widgets are created in the order in
// which they appear in the column, and several slots touch widgets created further down, so
// signals that could fire during construction are connected with care and the state is initialised
// last.
Panel_asistente::Panel_asistente(Programa& programa, const comun::Descriptor_ventana& d,
                                 const Anotador_lazos* anotador, QWidget* padre)
    : QDockWidget(QStringLiteral("Asistente de sintonía"), padre),
      programa_(&programa),
      descriptor_(d),
      anotador_(anotador) {
    setObjectName(QStringLiteral("Asistente_de_sintonia"));
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    auto* desplazable = new QScrollArea(this);
    // The content follows the width of the viewport, which is what makes the wrapped labels break
    // into lines now that the horizontal bar is switched off.
    desplazable->setWidgetResizable(true);
    // Los textos se parten en líneas: nunca hace falta desplazarse de lado.
    desplazable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setMinimumWidth(420);
    auto* contenido = new QWidget(desplazable);
    desplazable->setWidget(contenido);
    setWidget(desplazable);
    auto* columna = new QVBoxLayout(contenido);

    // 1. El lazo.
    columna->addWidget(Paso(
        QStringLiteral("1. Elija el lazo"),
        QStringLiteral("El asistente hace con usted la lección de siempre: mover la planta en "
                       "manual, ajustar un modelo, elegir una regla y comprobar el lazo antes de "
                       "tocarlo."),
        contenido));
    lazo_ = new QComboBox(contenido);
    lazo_->setObjectName(QStringLiteral("Lazo"));
    // Items go in the order of d.lazos, because lazo() uses the index of the combo box as an index
    // into the descriptor's loops.
    for (const comun::Lazo_control& l : d.lazos) lazo_->addItem(Q(l.titulo));
    columna->addWidget(lazo_);
    // Connected after the items are added: the first addItem moves the current index from -1 to 0,
    // and lazo_elegido would then run while tabla_, curva_ and the buttons do not exist yet.
    connect(lazo_, &QComboBox::currentIndexChanged, this, [this] { lazo_elegido(); });

    // 2. La prueba escalón.
    columna->addWidget(Paso(
        QStringLiteral("2. Prueba escalón en manual"),
        QStringLiteral("Con el lazo en manual nadie corrige: un salto de la salida muestra cómo "
                       "responde la planta sola. Espere antes a que la medición esté quieta. "
                       "Un escalón más grande se distingue mejor del ruido, pero saca más a la "
                       "planta de su punto de trabajo."),
        contenido));
    auto* formulario = new QFormLayout;
    tamano_ = Numero(-50, 50, 10, 1, QStringLiteral(" %"), contenido);
    tamano_->setObjectName(QStringLiteral("Tamano_escalon"));
    tope_ = Numero(10, 100000, 600, 0, QStringLiteral(" s"), contenido);
    formulario->addRow(QStringLiteral("Tamaño del escalón de la salida"), tamano_);
    formulario->addRow(QStringLiteral("Esperar a lo sumo"), tope_);
    columna->addLayout(formulario);
    boton_escalon_ = new QPushButton(QStringLiteral("Poner en manual y dar el escalón"), contenido);
    boton_escalon_->setObjectName(QStringLiteral("Dar_escalon"));
    columna->addWidget(boton_escalon_);
    connect(boton_escalon_, &QPushButton::clicked, this, [this] { dar_escalon(); });
    progreso_ = new QProgressBar(contenido);
    // Progress is kept in thousandths: poner_al_dia turns a fraction of 0.256 into 256.
    progreso_->setRange(0, 1000);
    progreso_->setValue(0);
    columna->addWidget(progreso_);
    estado_escalon_ = new QLabel(contenido);
    estado_escalon_->setWordWrap(true);
    columna->addWidget(estado_escalon_);

    // 3. Identificar.
    columna->addWidget(Paso(
        QStringLiteral("3. Identifique el modelo"),
        QStringLiteral("Se ajusta por mínimos cuadrados un modelo de primer orden con tiempo "
                       "muerto al tramo de la tendencia. La prueba guiada llena el tramo; para "
                       "un escalón que hizo usted, escriba el tramo (con Hasta en 0, la corrida "
                       "entera) y, si quiere, márquelo: con un clic sobre él en la curva de abajo "
                       "(que muestra el tramo tras identificar) o escribiendo su instante y su "
                       "tamaño. Debajo de la curva puede corregir K, τ y θ a mano antes de "
                       "calcular las reglas."),
        contenido));
    auto* tramo = new QFormLayout;
    desde_ = Numero(0, 1e7, 0, 0, QStringLiteral(" s"), contenido);
    // Zero is a meaningful value here: identificar takes a Hasta that is not above Desde as having
    // no upper limit.
    hasta_ = Numero(0, 1e7, 0, 0, QStringLiteral(" s"), contenido);
    desde_->setObjectName(QStringLiteral("Desde"));
    hasta_->setObjectName(QStringLiteral("Hasta"));
    tramo->addRow(QStringLiteral("Desde (tiempo de la corrida)"), desde_);
    tramo->addRow(QStringLiteral("Hasta"), hasta_);
    // The two fields below it are read only while this box is checked; otherwise identificar sends
    // no marked step.
    marcado_ = new QCheckBox(QStringLiteral("Escalón marcado a mano"), contenido);
    marca_instante_ = Numero(0, 1e7, 0, 0, QStringLiteral(" s"), contenido);
    marca_tamano_ = Numero(-100, 100, 10, 2, QStringLiteral(" %"), contenido);
    marca_instante_->setObjectName(QStringLiteral("Instante_marcado"));
    marca_tamano_->setObjectName(QStringLiteral("Tamano_marcado"));
    tramo->addRow(marcado_);
    tramo->addRow(QStringLiteral("en el instante"), marca_instante_);
    tramo->addRow(QStringLiteral("de tamaño"), marca_tamano_);
    columna->addLayout(tramo);
    auto* boton_identificar = new QPushButton(QStringLiteral("Identificar este tramo"), contenido);
    boton_identificar->setObjectName(QStringLiteral("Identificar"));
    columna->addWidget(boton_identificar);
    connect(boton_identificar, &QPushButton::clicked, this, [this] { identificar(); });
    modelo_ = new QLabel(contenido);
    modelo_->setWordWrap(true);
    modelo_->setTextFormat(Qt::RichText);
    modelo_->setObjectName(QStringLiteral("Modelo"));
    columna->addWidget(modelo_);
    advertencia_ = new QLabel(contenido);
    advertencia_->setWordWrap(true);
    advertencia_->setStyleSheet(QStringLiteral("color: #a05000"));
    columna->addWidget(advertencia_);
    curva_ = new Curva_modelo(contenido);
    curva_->setToolTip(QStringLiteral("Un clic en el escalón lo marca: su instante y su tamaño"));
    columna->addWidget(curva_);
    // The curve reports the time under the click, and marcar_en looks for the step near it.
    connect(curva_, &Curva_modelo::clic_en, this, [this](double t) { marcar_en(t); });

    // El modelo a mano: lo que dio el ajuste, para corregirlo antes de las reglas.
    auto* a_mano = new QFormLayout;
    // These three fields are just an editor: changing them has no effect until the button below
    // calls usar_modelo. identificar overwrites them with each new fit.
    mano_K_ = Numero(-1e4, 1e4, 0, 4, QStringLiteral(" %/%"), contenido);
    // The minimum above zero keeps the time constant positive, whereas the dead time may be zero.
    mano_tau_ = Numero(0.001, 1e7, 1, 3, QStringLiteral(" s"), contenido);
    mano_theta_ = Numero(0, 1e7, 0, 3, QStringLiteral(" s"), contenido);
    mano_K_->setObjectName(QStringLiteral("K_a_mano"));
    mano_tau_->setObjectName(QStringLiteral("Tau_a_mano"));
    mano_theta_->setObjectName(QStringLiteral("Theta_a_mano"));
    a_mano->addRow(QStringLiteral("K del modelo"), mano_K_);
    a_mano->addRow(QStringLiteral("τ del modelo"), mano_tau_);
    a_mano->addRow(QStringLiteral("θ del modelo"), mano_theta_);
    columna->addLayout(a_mano);
    boton_modelo_ = new QPushButton(QStringLiteral("Usar este modelo para las reglas"), contenido);
    boton_modelo_->setObjectName(QStringLiteral("Usar_modelo"));
    boton_modelo_->setToolTip(QStringLiteral("Cambie K, τ o θ (por ejemplo, un θ que el ruido "
                                             "achicó) y calcule las reglas con ellos"));
    // Enabled by the first successful identification. usar_modelo also checks that there is one,
    // so a click after changing loop does nothing.
    boton_modelo_->setEnabled(false);
    columna->addWidget(boton_modelo_);
    connect(boton_modelo_, &QPushButton::clicked, this,
            [this] { usar_modelo(mano_K_->value(), mano_tau_->value(), mano_theta_->value()); });

    // 4 y 5. Reglas y verificación.
    columna->addWidget(Paso(
        QStringLiteral("4. Reglas de sintonía"),
        QStringLiteral("Cada regla pasa de K, τ y θ a Kc, TI y TD, ya en las unidades de los "
                       "campos (Kc en % por %, TI y TD en minutos) y con la acción del "
                       "controlador. IMC y SIMC tienen una perilla, λ: la constante de tiempo "
                       "deseada del lazo cerrado; mayor es más lento y más robusto. Al final "
                       "de la tabla, MG, MF y Ms dicen, sin simular, cuánto aguanta cada una un "
                       "error del modelo: márgenes de ganancia y de fase y sensibilidad máxima; "
                       "una Ms mayor que 2 se marca con ⚠."),
        contenido));
    auto* perilla = new QFormLayout;
    lambda_ = Numero(0, 1e6, 0, 2, QStringLiteral(" s"), contenido);
    lambda_->setObjectName(QStringLiteral("Lambda"));
    // The special text replaces the number at the minimum, 0, which mostrar_candidatos takes as
    // "no λ from the user" and adds no extra candidates.
    lambda_->setSpecialValueText(QStringLiteral("solo las de la regla"));
    perilla->addRow(QStringLiteral("Su λ para IMC y SIMC"), lambda_);
    columna->addLayout(perilla);
    // editingFinished waits for Enter or for the field to lose focus, so the table is not rebuilt
    // at each keystroke. New candidates make the earlier verification meaningless, because its
    // results are matched to the table by row number.
    connect(lambda_, &QDoubleSpinBox::editingFinished, this, [this] {
        if (!identificacion_) return;
        descartar_verificacion();
        // verificar disables this button while it runs, and descartar_verificacion does not enable
        // it again, so it has to be done here.
        boton_verificar_->setEnabled(true);
        verificacion_.reset();
        conclusion_->clear();
        boton_aplicar_->setEnabled(false);
        mostrar_candidatos();
    });
    // Columns 0 to 3 hold the rule and its tuning, 4 to 8 the results of the simulation, and 9 to
    // 11 the robustness computed from the model.
    tabla_ = new QTableWidget(0, Columnas_tabla, contenido);
    tabla_->setObjectName(QStringLiteral("Candidatas"));
    tabla_->setHorizontalHeaderLabels(
        {QStringLiteral("Regla"), QStringLiteral("Kc"), QStringLiteral("TI"),
         QStringLiteral("TD"), QStringLiteral("IAE"), QStringLiteral("Sobreimpulso"),
         QStringLiteral("Asentamiento"), QStringLiteral("Recorrido"), QStringLiteral("Estable"),
         QStringLiteral("MG"), QStringLiteral("MF"), QStringLiteral("Ms")});
    tabla_->horizontalHeaderItem(Columna_mg)
        ->setToolTip(QStringLiteral("Margen de ganancia sobre el modelo: cuántas veces puede crecer "
                                    "la ganancia del proceso antes de que el lazo oscile"));
    tabla_->horizontalHeaderItem(Columna_mf)
        ->setToolTip(QStringLiteral("Margen de fase sobre el modelo: cuánto retraso más admite el "
                                    "lazo, en grados"));
    tabla_->horizontalHeaderItem(Columna_ms)
        ->setToolTip(QStringLiteral("Sensibilidad máxima sobre el modelo: la inversa de la menor "
                                    "distancia al punto crítico; más de 2 es poco robusta"));
    tabla_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Whole rows are selected one at a time, since "the chosen row" of the buttons below is the
    // table's currentRow.
    tabla_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabla_->setSelectionMode(QAbstractItemView::SingleSelection);
    tabla_->verticalHeader()->hide();
    tabla_->setMinimumHeight(220);
    columna->addWidget(tabla_);
    columna->addWidget(Paso(
        QStringLiteral("5. Verifique por simulación"),
        QStringLiteral("Un modelo de primer orden no tiene todo (la velocidad de la válvula, "
                       "su banda muerta, lo que no es lineal): una regla puede dar un lazo que "
                       "oscila. Cada candidata se prueba en una copia de la ventana tal como "
                       "está ahora, sin tocar su corrida: automático, un escalón de consigna y, "
                       "a la mitad, uno de carga. IAE es el error acumulado (menor es mejor); el "
                       "sobreimpulso, cuánto se pasa de la consigna nueva; el asentamiento, "
                       "cuánto tarda en quedar cerca; el recorrido, cuánto se gasta la válvula."),
        contenido));
    auto* prueba = new QFormLayout;
    consigna_ = Numero(0.1, 50, 10, 1, QStringLiteral(" % del rango"), contenido);
    carga_ = Numero(-50, 50, 10, 1, QStringLiteral(" % de la carga"), contenido);
    prueba->addRow(QStringLiteral("Escalón de consigna"), consigna_);
    prueba->addRow(QStringLiteral("Escalón de carga"), carga_);
    columna->addLayout(prueba);
    boton_verificar_ = new QPushButton(QStringLiteral("Verificar cada candidata"), contenido);
    boton_verificar_->setObjectName(QStringLiteral("Verificar"));
    boton_verificar_->setEnabled(false);
    boton_cancelar_ = new QPushButton(QStringLiteral("Cancelar"), contenido);
    boton_cancelar_->setObjectName(QStringLiteral("Cancelar_verificacion"));
    boton_cancelar_->setEnabled(false);
    auto* verificar_o_cancelar = new QHBoxLayout;
    verificar_o_cancelar->addWidget(boton_verificar_, 1);
    verificar_o_cancelar->addWidget(boton_cancelar_);
    columna->addLayout(verificar_o_cancelar);
    connect(boton_verificar_, &QPushButton::clicked, this, [this] { verificar(); });
    connect(boton_cancelar_, &QPushButton::clicked, this, [this] { cancelar_verificacion(); });
    progreso_verificacion_ = new QProgressBar(contenido);
    progreso_verificacion_->setObjectName(QStringLiteral("Avance_verificacion"));
    // Antes de verificar no hay candidatas que contar.
    progreso_verificacion_->setFormat(QStringLiteral("Sin verificar"));
    // A range of 0 to 0 would turn the bar into an endless busy animation, so it starts with 0 to
    // 1.
    progreso_verificacion_->setRange(0, 1);
    progreso_verificacion_->setValue(0);
    columna->addWidget(progreso_verificacion_);
    // Mira la verificación que corre en su hilo sin frenar la interfaz.
    vigia_.setInterval(100);
    // The timer lives in the interface thread, so vigilar_verificacion can touch widgets; the
    // background thread has no need to.
    connect(&vigia_, &QTimer::timeout, this, [this] { vigilar_verificacion(); });
    conclusion_ = new QLabel(contenido);
    conclusion_->setWordWrap(true);
    conclusion_->setObjectName(QStringLiteral("Conclusion"));
    columna->addWidget(conclusion_);
    respuestas_ = new Respuestas_candidatas(contenido);
    respuestas_->setToolTip(QStringLiteral("La medición de cada candidata en el primer escenario "
                                           "(el escalón chico de consigna), superpuestas; la "
                                           "consigna en gris"));
    columna->addWidget(respuestas_);
    boton_probar_ = new QPushButton(QStringLiteral("Probar esta sintonía (la fila elegida)"), contenido);
    boton_probar_->setObjectName(QStringLiteral("Probar_sintonia"));
    boton_probar_->setToolTip(QStringLiteral("Corre la misma prueba con esa sola sintonía en una copia "
                                             "de la ventana tal como está ahora y la archiva, con su "
                                             "regla y su sintonía, en «Análisis de corridas» para "
                                             "verla y superponerla"));
    boton_probar_->setEnabled(false);
    columna->addWidget(boton_probar_);
    // currentRow is -1 when no row is chosen; probar_fila rejects that and returns without doing
    // anything.
    connect(boton_probar_, &QPushButton::clicked, this, [this] { probar_fila(tabla_->currentRow()); });
    probado_ = new QLabel(contenido);
    probado_->setWordWrap(true);
    probado_->setObjectName(QStringLiteral("Probada"));
    columna->addWidget(probado_);

    // 6. Aplicar y comparar.
    columna->addWidget(Paso(
        QStringLiteral("6. Aplique y compare"),
        QStringLiteral("Aplicar teclea Kc, TI y TD en los campos del lazo, como si usted los "
                       "escribiera. Antes, guarde los indicadores de una corrida con la sintonía "
                       "anterior; después corra otra igual (RESET y RUN) y compárelas."),
        contenido));
    auto* botones = new QHBoxLayout;
    boton_aplicar_ = new QPushButton(QStringLiteral("Aplicar la verificada"), contenido);
    boton_aplicar_->setObjectName(QStringLiteral("Aplicar"));
    boton_aplicar_->setEnabled(false);
    boton_aplicar_fila_ = new QPushButton(QStringLiteral("Aplicar la fila elegida"), contenido);
    boton_aplicar_fila_->setEnabled(false);
    botones->addWidget(boton_aplicar_);
    botones->addWidget(boton_aplicar_fila_);
    columna->addLayout(botones);
    connect(boton_aplicar_, &QPushButton::clicked, this, [this] { aplicar_verificada(); });
    // Applies any row, verified or not. The index is checked against candidatos_ because the table
    // may have no current row.
    connect(boton_aplicar_fila_, &QPushButton::clicked, this, [this] {
        const int fila = tabla_->currentRow();
        if (fila >= 0 && std::size_t(fila) < candidatos_.size()) aplicar(candidatos_[std::size_t(fila)]);
    });
    aplicado_ = new QLabel(contenido);
    aplicado_->setWordWrap(true);
    columna->addWidget(aplicado_);
    auto* boton_guardar = new QPushButton(QStringLiteral("Guardar los indicadores de esta corrida"),
                                          contenido);
    boton_guardar->setObjectName(QStringLiteral("Guardar_para_comparar"));
    columna->addWidget(boton_guardar);
    connect(boton_guardar, &QPushButton::clicked, this, [this] { guardar_para_comparar(); });
    comparacion_ = new QLabel(contenido);
    comparacion_->setWordWrap(true);
    comparacion_->setTextFormat(Qt::RichText);
    columna->addWidget(comparacion_);
    columna->addStretch(1);

    // poner_al_dia does nothing while the panel is hidden, so showing it has to trigger a refresh.
    connect(this, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        if (visible) poner_al_dia();
    });
    // Must stay last: it clears widgets from the whole panel. It also stands in for the index
    // change that was not listened to while the combo box was being filled.
    lazo_elegido();
}

// Returns a pointer into the descriptor's own list, or null when the combo box is empty (index -1)
// or its index has no loop behind it. Callers must check it.
const comun::Lazo_control* Panel_asistente::lazo() const {
    const int i = lazo_->currentIndex();
    if (i < 0 || std::size_t(i) >= descriptor_.lazos.size()) return nullptr;
    return &descriptor_.lazos[std::size_t(i)];
}

// Returns the panel to the state before any test, since a model and its candidates belong to a
// single loop. The background verification goes first, so that no result of the former loop can
// reach the emptied table. guardados_ is kept: those indicators are asked for by window, not by
// loop.
void Panel_asistente::lazo_elegido() {
    descartar_verificacion();
    prueba_ = {};
    identificacion_.reset();
    verificacion_.reset();
    candidatos_.clear();
    tabla_->setRowCount(0);
    modelo_->clear();
    advertencia_->clear();
    conclusion_->clear();
    // Empties the curve and, just below, the copies that marcar_en searches; with fewer than two
    // samples a click on it is ignored.
    curva_->fijar({}, {}, {}, 0, 0);
    curva_t_.clear();
    curva_op_.clear();
    boton_verificar_->setEnabled(false);
    boton_aplicar_->setEnabled(false);
    boton_aplicar_fila_->setEnabled(false);
    boton_probar_->setEnabled(false);
    progreso_->setValue(0);
    estado_escalon_->clear();
}

// Cuts the panel off from the program. Once programa_ is null, the methods that need it return
// early; lazo_elegido then drops the test and waits for any background verification to end. After
// this call the panel stays disabled, and nothing here connects it again.
void Panel_asistente::soltar() {
    programa_ = nullptr;
    lazo_elegido();
    setEnabled(false);
}

// Starts the step test on the chosen loop. If empezar refuses, its reason is shown and the rest of
// the panel stays as it was. The test then advances as poner_al_dia asks prueba_ for its progress.
void Panel_asistente::dar_escalon() {
    if (programa_ == nullptr || lazo() == nullptr) return;
    std::string motivo;
    Pedido_escalon pedido{&descriptor_, lazo(), tamano_->value(), tope_->value(), 60.0};
    if (!prueba_.empezar(*programa_, anotador_, pedido, motivo)) {
        estado_escalon_->setText(QStringLiteral("No se puede: ") + QString::fromStdString(motivo));
        return;
    }
    // A mark left from an earlier step would otherwise be sent by identificar together with the
    // span of this new test.
    marcado_->setChecked(false);
    estado_escalon_->setText(QStringLiteral("Escalón dado en t = ") + C(prueba_.instante()) +
                             QStringLiteral(" s. Deje correr la ventana (RUN)."));
    poner_al_dia();
}

// Fits a model to the span in the fields and rebuilds what depends on it. Earlier results are
// dropped whether or not the fit succeeds, so the table never shows candidates from a model that
// has been replaced.
void Panel_asistente::identificar() {
    if (programa_ == nullptr || lazo() == nullptr) return;
    // The upper limit is opened whenever Hasta is not above Desde: 0 and 0 give the entire run,
    // while 300 and 0 give everything from 300 s on, because the limit becomes 1e12.
    Pedido_identificacion pedido{&descriptor_, lazo(), desde_->value(), hasta_->value(), std::nullopt};
    // Sin tramo (Hasta en 0), la corrida entera: el escalón se busca en la salida.
    if (!(pedido.hasta > pedido.desde)) pedido.hasta = 1e12;
    if (marcado_->isChecked())
        pedido.marcado = sintonia::Escalon_marcado{marca_instante_->value(), marca_tamano_->value()};
    auto r = Identificar_lazo(*programa_, anotador_, pedido);
    // The verification in progress is dropped before candidatos_ is emptied, as its results refer
    // to those rows.
    descartar_verificacion();
    identificacion_.reset();
    verificacion_.reset();
    candidatos_.clear();
    boton_aplicar_->setEnabled(false);
    conclusion_->clear();
    if (!r) {
        // The label shows rich text, so the message is escaped; a "<" in it would otherwise be
        // read as a tag.
        modelo_->setText(QStringLiteral("<b>No hay modelo:</b> ") + QString::fromStdString(r.mensaje).toHtmlEscaped());
        advertencia_->clear();
        // Sin modelo, la medición del tramo igual, para marcar en ella el escalón.
        Datos_lazo datos;
        // This second read only serves to draw the curve. If it fails too, its reason is not
        // shown, since the label already explains why there is no model, and the curve is emptied.
        // There is no step or dead time to point at, hence NAN for both.
        std::string motivo;
        if (Leer_datos_lazo(*programa_, descriptor_, *pedido.lazo, anotador_, pedido.desde, pedido.hasta,
                            datos, motivo))
            mostrar_curva(datos, {}, NAN, NAN);
        else
            mostrar_curva({}, {}, NAN, NAN);
        tabla_->setRowCount(0);
        boton_verificar_->setEnabled(false);
        return;
    }
    identificacion_ = std::move(*r.valor);
    // The fit is kept apart from identificacion_, whose model usar_modelo overwrites.
    // modelo_a_mano compares against this copy, and the uncertainty can be restored from it.
    ajustado_ = identificacion_->ajuste.modelo;
    incertidumbre_ajuste_ = identificacion_->ajuste.incertidumbre;
    // Filling the fields does not call usar_modelo, which is wired to its button and not to their
    // changes.
    mano_K_->setValue(ajustado_.K);
    mano_tau_->setValue(ajustado_.tau);
    mano_theta_->setValue(ajustado_.theta);
    boton_modelo_->setEnabled(true);
    mostrar_modelo();
    mostrar_candidatos();
}

// Replaces the model inside identificacion_, not in a separate place, so the rules, the
// robustness, the verification and the test of a single row all work with the edited values from
// then on.
void Panel_asistente::usar_modelo(double K, double tau, double theta) {
    if (!identificacion_) return;
    sintonia::Identificacion& a = identificacion_->ajuste;
    sintonia::Modelo_fopdt& m = a.modelo;
    // An identical model returns before anything is discarded, so a verification that still holds
    // is not lost.
    if (K == m.K && tau == m.tau && theta == m.theta) return;
    descartar_verificacion();
    verificacion_.reset();
    conclusion_->clear();
    boton_aplicar_->setEnabled(false);
    m.K = K;
    m.tau = tau;
    m.theta = theta;
    // El modelo ya no es el del ajuste: su curva se redibuja y su
    // incertidumbre, que era la del ajuste, no vale para él.
    for (std::size_t k = 0; k < a.curva.size() && k < identificacion_->datos.t.size(); ++k)
        a.curva[k] = m.Valor(identificacion_->datos.t[k]);
    // Cleared first and put back only if the three values match the fit again. If the fit gave K =
    // 1.2, editing it to 1.5 removes the ± figures, and returning to 1.2 with the same τ and θ
    // brings them back.
    a.incertidumbre.reset();
    if (!modelo_a_mano()) a.incertidumbre = incertidumbre_ajuste_;
    // The sampling warning depends on the model as well as on the period, so it has to be worked
    // out again for the edited values.
    a.aviso_muestreo = sintonia::Aviso_muestreo(m, a.periodo);
    mostrar_modelo();
    mostrar_candidatos();
}

// Compares exactly, with no tolerance: any difference in one of the three parameters counts as an
// edit. Without an identification there is nothing edited.
bool Panel_asistente::modelo_a_mano() const {
    if (!identificacion_) return false;
    const sintonia::Modelo_fopdt& m = identificacion_->ajuste.modelo;
    return m.K != ajustado_.K || m.tau != ajustado_.tau || m.theta != ajustado_.theta;
}

// Writes the explanation of the model, its warnings and its curve. It dereferences identificacion_
// without checking, so it must be called only when there is one, as identificar and usar_modelo
// do.
void Panel_asistente::mostrar_modelo() {
    const Identificacion_lazo& id = *identificacion_;
    const sintonia::Modelo_fopdt& m = id.ajuste.modelo;
    // La desviación estándar del ajuste, con dos cifras, tras cada parámetro.
    const auto& u = id.ajuste.incertidumbre;
    // Gives an empty text when there is no uncertainty. The calls below pass 0.0 in that case just
    // to avoid reading an empty optional; that zero is not shown.
    const auto mas_menos = [&](double d) { return u ? QStringLiteral(" ± ") + C(d, 2) : QString(); };
    QString t;
    if (modelo_a_mano())
        t += QStringLiteral("<b>Modelo editado a mano</b> (el ajuste daba K = ") + C(ajustado_.K) +
             QStringLiteral(", τ = ") + C(ajustado_.tau) + QStringLiteral(" s, θ = ") +
             C(ajustado_.theta) + QStringLiteral(" s).<br>");
    t += QStringLiteral("<b>K = ") + C(m.K) + mas_menos(u ? u->K : 0.0) +
         QStringLiteral(" %/%</b>: cuánto cambia la medición "
         "(en % de su rango) por cada % de salida, con su signo");
    t += m.K < 0 ? QStringLiteral(" (negativo: la medición baja cuando la salida sube)") : QString();
    t += QStringLiteral(".<br><b>τ = ") + C(m.tau) + mas_menos(u ? u->tau : 0.0) +
         QStringLiteral(" s</b>: la constante de "
         "tiempo, lo que tarda en hacer el 63 % del cambio una vez que empezó.");
    t += QStringLiteral("<br><b>θ = ") + C(m.theta) + mas_menos(u ? u->theta : 0.0) +
         QStringLiteral(" s</b>: el tiempo muerto, "
         "lo que tarda en empezar a responder. Cuanto mayor θ/τ, más difícil el lazo.");
    if (u)
        t += QStringLiteral("<br>El ± es una desviación estándar, de la covarianza del ajuste: "
                            "con otro sorteo del ruido el ajuste daría otro valor en ese entorno.");
    // Rounded down to four decimals so that an imperfect fit is not raised to 1: 0.99996 times 1e4
    // is 9999.6, its floor is 9999, and 0.9999 is shown.
    t += QStringLiteral("<br><b>r² = ") + C(std::floor(id.ajuste.r2 * 1e4) / 1e4) +
         QStringLiteral("</b>: la fracción de la variación de los datos que explica la curva (1 "
                        "es todo); el ruido de la medición es ") +
         C(id.ajuste.ruido, 3) + QStringLiteral(" % del rango.");
    t += QStringLiteral("<br>Datos de ") + QString::fromStdString(id.datos.origen) +
         QStringLiteral(", escalón de ") + C(m.tamano_escalon, 3) + QStringLiteral(" % en t = ") +
         C(m.instante_escalon) + QStringLiteral(" s.");
    modelo_->setText(t);
    QString avisos = QString::fromStdString(id.advertencia);
    if (!id.ajuste.aviso_muestreo.empty()) {
        QString muestreo = QString::fromStdString(id.ajuste.aviso_muestreo);
        // Indexing the first character is valid because the condition above rules out an empty
        // warning.
        muestreo[0] = muestreo[0].toUpper();
        avisos += (avisos.isEmpty() ? QString() : QStringLiteral("\n")) + muestreo + QStringLiteral(".");
    }
    advertencia_->setText(avisos);
    // The second mark is where the response should begin: with the step at t = 100 s and θ = 12 s,
    // it falls at 112 s.
    mostrar_curva(id.datos, id.ajuste.curva, m.instante_escalon, m.instante_escalon + m.theta);
}

// Draws the measurement and the model, and keeps the time and the controller output. The curve
// receives only the measurement, yet marcar_en needs the output to find the jump, so both copies
// must be renewed together with the drawing.
void Panel_asistente::mostrar_curva(const Datos_lazo& datos, std::vector<double> modelo, double escalon,
                                    double fin_tiempo_muerto) {
    curva_t_ = datos.t;
    curva_op_ = datos.op;
    curva_->fijar(datos.t, datos.pv, std::move(modelo), escalon, fin_tiempo_muerto);
}

// Turns a click on the curve into a marked step. It looks for the largest jump of the output near
// the click; if none is big enough, it takes the nearest sample and leaves the size for the user
// to write.
void Panel_asistente::marcar_en(double t) {
    const std::size_t n = curva_t_.size();
    if (n < 2) return;
    // A unos píxeles del clic: un salto de la salida se ve de una muestra a la otra.
    const double cerca = 8.0 * curva_->segundos_por_pixel();
    // Zero means "no jump found". No real jump can have that index, since the search compares each
    // sample with the one before it and starts at 1.
    std::size_t salto = 0;
    double mayor = 0.0;
    if (curva_op_.size() == n)
        for (std::size_t i = 1; i < n; ++i)
            if (std::fabs(curva_t_[i] - t) <= cerca && std::fabs(curva_op_[i] - curva_op_[i - 1]) > mayor) {
                // The strict comparison keeps the first of two equal jumps. With outputs 40, 40,
                // 50 at t = 10, 11, 12 s, a click at 11.5 s and a tolerance of 4 s, the
                // differences are 0 and 10, so salto ends as 2.
                mayor = std::fabs(curva_op_[i] - curva_op_[i - 1]);
                salto = i;
            }
    QString texto;
    // Small movements of the output are not taken for a step; the threshold is the escalon_minimo
    // of a default-built Umbrales.
    if (salto > 0 && mayor >= sintonia::Umbrales{}.escalon_minimo) {
        // El instante del escalón es el de la primera muestra con la salida nueva.
        marca_instante_->setValue(curva_t_[salto]);
        // The size keeps its sign, unlike the search, which used absolute values: an output going
        // from 50 to 40 is marked as -10.
        marca_tamano_->setValue(curva_op_[salto] - curva_op_[salto - 1]);
        texto = QStringLiteral("Escalón marcado en t = ") + C(curva_t_[salto]) + QStringLiteral(" s, de ") +
                C(curva_op_[salto] - curva_op_[salto - 1], 3) +
                QStringLiteral(" % (el salto de la salida junto al clic). Pulse «Identificar este tramo».");
    } else {
        // Without a usable jump, the mark goes to the sample closest in time to the click. The
        // size field is not touched, so it still holds its earlier value until the user changes
        // it.
        std::size_t k = 0;
        for (std::size_t i = 1; i < n; ++i)
            if (std::fabs(curva_t_[i] - t) < std::fabs(curva_t_[k] - t)) k = i;
        marca_instante_->setValue(curva_t_[k]);
        texto = QStringLiteral("Escalón marcado en t = ") + C(curva_t_[k]) +
                QStringLiteral(" s; la salida no salta cerca del clic: escriba su tamaño.");
    }
    // Checking the box is what makes identificar send the mark; the model itself does not change
    // until the user presses that button.
    marcado_->setChecked(true);
    estado_escalon_->setText(texto);
}

// Rebuilds the candidates and the table from the current model. It also needs the live window,
// which Candidatos receives, and leaves everything untouched if there is none. Callers drop the
// earlier verification beforehand, because the rows may change in number and order.
void Panel_asistente::mostrar_candidatos() {
    const comun::Ventana* v = programa_ != nullptr ? programa_->ventana(descriptor_) : nullptr;
    if (v == nullptr || !identificacion_) return;
    const sintonia::Modelo_fopdt& modelo = identificacion_->ajuste.modelo;
    const comun::Lazo_control& lazo = *identificacion_->lazo;
    candidatos_ = Candidatos(modelo, *v, lazo);
    // La λ del usuario, antes de la actual (que queda al final).
    if (lambda_->value() > 0.0)
        for (sintonia::Regla regla : {sintonia::Regla::imc, sintonia::Regla::simc})
            if (auto c = Candidato_de_regla(modelo, lazo, {regla, sintonia::Forma::pi}, lambda_->value()))
                candidatos_.insert(candidatos_.end() - 1, std::move(*c.valor));
    // Rows and candidatos_ share the same index from here on; the buttons for the chosen row and
    // mostrar_verificacion rely on it.
    tabla_->setRowCount(int(candidatos_.size()));
    for (std::size_t i = 0; i < candidatos_.size(); ++i) {
        const Candidato& c = candidatos_[i];
        const QString celdas[] = {QString::fromStdString(c.titulo), QString::fromStdString(c.kc),
                                  QString::fromStdString(c.ti), QString::fromStdString(c.td)};
        // New items replace the old ones, which also removes the bold type, colours and tooltips
        // left by an earlier model.
        for (int k = 0; k < 4; ++k) tabla_->setItem(int(i), k, new QTableWidgetItem(celdas[k]));
        // The remaining cells are created empty because mostrar_robustez and mostrar_verificacion
        // use item() without checking for null, which is what a cell with no item returns.
        for (int k = 4; k < Columnas_tabla; ++k) tabla_->setItem(int(i), k, new QTableWidgetItem(QString()));
        mostrar_robustez(int(i), Robustez_de(c, lazo, modelo, identificacion_->ajuste.periodo));
    }
    tabla_->resizeColumnsToContents();
    ajustar_alto_tabla();
    boton_verificar_->setEnabled(true);
    boton_aplicar_fila_->setEnabled(true);
    boton_probar_->setEnabled(true);
}

// Runs the standard test for one row and returns the numbers of the archived runs. The list is
// empty if the row is not valid, if there is no model, or if the test failed, and only this last
// case leaves a message.
std::vector<std::uint64_t> Panel_asistente::probar_fila(int fila) {
    if (programa_ == nullptr || !identificacion_ || fila < 0 || std::size_t(fila) >= candidatos_.size())
        return {};
    Prueba_estandar prueba;
    prueba.escalon_consigna = consigna_->value();
    prueba.escalon_carga = carga_->value();
    std::string error;
    const Candidato& c = candidatos_[std::size_t(fila)];
    const std::vector<std::uint64_t> numeros = Probar_sintonia(
        *programa_, descriptor_, *identificacion_->lazo, identificacion_->ajuste.modelo, prueba, c, error);
    if (numeros.empty()) {
        probado_->setText(QStringLiteral("No se pudo probar: ") + QString::fromStdString(error));
        return {};
    }
    // Only the ends of the range are named: runs 7, 8 and 9 read as "de la 7 a la 9". front() and
    // back() are valid because the empty list has already returned.
    probado_->setText(QStringLiteral("%1: cada escenario archivado como corrida, de la %2 a la %3; "
                                     "ábralas en Ver → Análisis de corridas y superpóngalas.")
                          .arg(QString::fromStdString(c.titulo))
                          .arg(numeros.front())
                          .arg(numeros.back()));
    return numeros;
}

void Panel_asistente::ajustar_alto_tabla() {
    // Todas las candidatas a la vista, sin barra vertical: el panel entero
    // ya se desplaza, y una tabla que muestra 6 de 16 filas esconde las
    // reglas que el estudiante quiere comparar.
    tabla_->resizeRowsToContents();
    // Adds up the header, both edges of the frame and the real height of each row. With a header
    // of 25, a frame of 1 and a scroll bar of 15, sixteen rows of 24 need 25 + 2 + 384 + 15 = 426
    // pixels.
    int alto = tabla_->horizontalHeader()->sizeHint().height() + 2 * tabla_->frameWidth();
    for (int f = 0; f < tabla_->rowCount(); ++f) alto += tabla_->rowHeight(f);
    // Space for the horizontal bar is reserved even if it is not showing, so that it does not
    // cover the last row when it appears.
    alto += tabla_->horizontalScrollBar()->sizeHint().height();
    // Short tables keep the minimum of 220 given in the constructor; with the figures above, four
    // rows would need only 138.
    tabla_->setMinimumHeight(std::max(220, alto));
}

// Fills the three robustness cells of a row, whose items must already exist. Without a result, MG
// gets a dash with the reason in its tooltip and the other two stay blank.
void Panel_asistente::mostrar_robustez(int fila, const std::optional<sintonia::Robustez>& r) {
    QTableWidgetItem* mg = tabla_->item(fila, Columna_mg);
    QTableWidgetItem* mf = tabla_->item(fila, Columna_mf);
    QTableWidgetItem* ms = tabla_->item(fila, Columna_ms);
    if (!r) {
        mg->setText(QStringLiteral("—"));
        mg->setToolTip(QStringLiteral("Estos Kc, TI y TD no dan una ley con sentido para el modelo"));
        return;
    }
    mg->setText(C_o_inf(r->margen_ganancia, QString()));
    // The gain margin has already been written and stays visible in this case too; only the other
    // two cells are replaced.
    if (r->estable == false) {
        // Con el lazo del modelo inestable, MF y Ms no dicen nada.
        mf->setText(QStringLiteral("—"));
        ms->setText(QStringLiteral("inestable"));
        ms->setToolTip(QStringLiteral("El lazo cerrado del modelo ya es inestable con esta sintonía"));
    } else {
        mf->setText(C_o_inf(r->margen_fase, QStringLiteral("°")));
        ms->setText(C(r->Ms, 3));
    }
    // This can also hold for an unstable loop. The inner check then keeps the word "inestable"
    // instead of writing a number over it, and only the red colour is added.
    if (sintonia::Poco_robusta(*r)) {
        if (r->estable != false) {
            ms->setText(C(r->Ms, 3) + QStringLiteral(" ⚠"));
            ms->setToolTip(QStringLiteral("Ms mayor que 2: poco robusta, un error modesto del "
                                          "modelo la lleva a oscilar"));
        }
        ms->setForeground(QColor(170, 0, 0));
    }
}

// Launches the verification of the whole table in the background. It refuses to start while
// another is in progress, which is what a non-null fondo_ means. From here the result arrives
// through vigia_ and vigilar_verificacion, unless descartar_verificacion drops it first.
void Panel_asistente::verificar() {
    if (programa_ == nullptr || !identificacion_ || candidatos_.empty() || fondo_ != nullptr) return;
    const Identificacion_lazo& id = *identificacion_;
    Prueba_estandar prueba;
    prueba.escalon_consigna = consigna_->value();
    prueba.escalon_carga = carga_->value();
    std::string motivo;
    // La copia de partida se toma aquí, entre dos tics de la ventana viva; el
    // hilo corre sobre ella y la viva sigue.
    fondo_ = Verificacion_de_fondo::Lanzar(*programa_, descriptor_, *id.lazo, id.ajuste.modelo, prueba,
                                           {id.ajuste.ruido}, candidatos_, motivo);
    // On failure the timer has not started and the buttons have not changed, so the user can
    // correct the values and try again.
    if (fondo_ == nullptr) {
        conclusion_->setText(QStringLiteral("No se puede verificar: ") + QString::fromStdString(motivo));
        return;
    }
    verificacion_.reset();
    boton_aplicar_->setEnabled(false);
    boton_verificar_->setEnabled(false);
    boton_cancelar_->setEnabled(true);
    // The bar counts candidates, not time; in its format, Qt replaces %v with the value and %m
    // with the maximum.
    progreso_verificacion_->setRange(0, int(fondo_->total()));
    progreso_verificacion_->setValue(0);
    progreso_verificacion_->setFormat(QStringLiteral("%v de %m candidatas"));
    // mostrar_verificacion leaves this label in rich text, so a second verification has to return
    // it to plain text.
    conclusion_->setTextFormat(Qt::PlainText);
    conclusion_->setText(QStringLiteral("Verificando en copias de la ventana; ella sigue corriendo…"));
    vigia_.start();
}

// Only asks the thread to stop and does not wait for it. fondo_ stays alive until
// vigilar_verificacion finds it ready, and whatever was finished by then is still shown. To throw
// the results away, use descartar_verificacion.
void Panel_asistente::cancelar_verificacion() {
    if (fondo_ == nullptr) return;
    fondo_->cancelar();
    boton_cancelar_->setEnabled(false);
    conclusion_->setText(QStringLiteral("Cancelando…"));
}

// Drops the verification without showing anything. It blocks the interface until the thread ends,
// so that its results cannot arrive after the model or the rows have changed. It leaves the verify
// button as it is: each caller decides whether there is still something to verify.
void Panel_asistente::descartar_verificacion() {
    if (fondo_ == nullptr) return;
    vigia_.stop();
    fondo_.reset();  // cancela y espera al hilo
    boton_cancelar_->setEnabled(false);
    progreso_verificacion_->setValue(0);
    progreso_verificacion_->setFormat(QStringLiteral("Sin verificar"));
}

// Runs at each tick of the timer: it updates the count and, once the thread is ready, collects the
// result and shows it.
void Panel_asistente::vigilar_verificacion() {
    if (fondo_ == nullptr) {
        vigia_.stop();
        return;
    }
    progreso_verificacion_->setValue(int(fondo_->hechas()));
    if (!fondo_->lista()) return;
    vigia_.stop();
    // The result has to be taken out before fondo_ is released on the next line. The timer is
    // already stopped, so this happens once per verification.
    verificacion_ = fondo_->tomar();
    fondo_.reset();
    boton_cancelar_->setEnabled(false);
    // verificar disabled this button at the start; it comes back only if there is still a model
    // with candidates.
    boton_verificar_->setEnabled(identificacion_.has_value() && !candidatos_.empty());
    mostrar_verificacion();
}

// Puts the results into the curves, the table and the conclusion. It requires verificacion_ to
// hold a value, as vigilar_verificacion has just ensured. It also serves for a cancelled
// verification, whose bar is left where it stopped.
void Panel_asistente::mostrar_verificacion() {
    const Verificacion& ver = *verificacion_;
    if (!ver.cancelada) progreso_verificacion_->setValue(progreso_verificacion_->maximum());
    // Las respuestas, superpuestas, cada una con su regla y su sintonía.
    std::vector<Respuestas_candidatas::Respuesta> respuestas;
    std::vector<double> sp;
    for (std::size_t i = 0; i < ver.indices.size() && i < ver.candidatos.size(); ++i) {
        const Indices_candidato& r = ver.indices[i];
        if (!r.corrio || r.t.empty()) continue;
        // One setpoint curve is enough, as the candidates go through the same test; it comes from
        // the first one that has a response.
        if (sp.empty()) sp = r.sp;
        respuestas.push_back({QString::fromStdString(Etiqueta_prueba(ver.candidatos[i])), r.t, r.pv});
    }
    respuestas_->fijar(std::move(respuestas), std::move(sp));
    // Result i belongs to row i. That holds because the methods that rebuild the table discard the
    // verification first.
    for (std::size_t i = 0; i < ver.indices.size() && int(i) < tabla_->rowCount(); ++i) {
        const Indices_candidato& r = ver.indices[i];
        // A candidate that did not run has no figures to show, so its other cells stay as
        // mostrar_candidatos left them.
        if (!r.corrio) {
            tabla_->item(int(i), 4)->setText(QStringLiteral("no corrió"));
            continue;
        }
        tabla_->item(int(i), 4)->setText(C(r.iae));
        tabla_->item(int(i), 5)->setText(Texto_indice(r.sobreimpulso, QStringLiteral(" %")));
        tabla_->item(int(i), 6)->setText(Texto_indice(r.asentamiento, QStringLiteral(" s")));
        // The travel is a plain number, not an optional, so a value that is not finite is what
        // marks it as unavailable.
        tabla_->item(int(i), 7)->setText(std::isfinite(r.recorrido) ? C(r.recorrido) + QStringLiteral(" %")
                                                                  : QStringLiteral("—"));
        tabla_->item(int(i), 8)->setText(r.estable ? QStringLiteral("sí") : QStringLiteral("no"));
        if (!r.estable) tabla_->item(int(i), 8)->setToolTip(QString::fromStdString(r.inestable));
        const bool elegida = ver.elegido && *ver.elegido == i;
        for (int k = 0; k < Columnas_tabla; ++k) {
            QFont f = tabla_->item(int(i), k)->font();
            // Two rows can stand out in bold: the chosen one and the tuning now in use, so that
            // they can be compared. The font is read, changed and set again because item fonts are
            // handled by value.
            f.setBold(elegida || i == ver.actual);
            tabla_->item(int(i), k)->setFont(f);
        }
    }
    tabla_->resizeColumnsToContents();
    QString texto = QString::fromStdString(ver.conclusion);
    if (!texto.isEmpty()) texto[0] = texto[0].toUpper();
    // Debajo, el punto de partida y los escenarios de la prueba: lo mismo
    // que corre el mapa de sintonía.
    QString prueba = QString::fromStdString(ver.plan.protocolo);
    if (!prueba.isEmpty()) prueba[0] = prueba[0].toUpper();
    // Both texts are escaped separately and the tags are added around them, since escaping the
    // finished string would show the tags as text.
    conclusion_->setText(QStringLiteral("<b>") + texto.toHtmlEscaped() + QStringLiteral(".</b>") +
                         (prueba.isEmpty() ? QString() : QStringLiteral("<br>") + prueba.toHtmlEscaped() + QStringLiteral(".")));
    conclusion_->setTextFormat(Qt::RichText);
    // There may be no chosen candidate, and then only the button for the selected row can apply a
    // tuning.
    boton_aplicar_->setEnabled(ver.elegido.has_value());
}

// Types the tuning into the live window, so it acts on the running simulation. The loop comes from
// the identification, not from the combo box, which ties the values to the loop whose model
// produced them. If there is no window or no model, it does nothing.
void Panel_asistente::aplicar(const Candidato& c) {
    comun::Ventana* v = programa_ != nullptr ? programa_->ventana(descriptor_) : nullptr;
    if (v == nullptr || !identificacion_) return;
    Teclear(*v, Tecleo_de(c, *identificacion_->lazo));
    aplicado_->setText(QStringLiteral("Tecleado: Kc = ") + QString::fromStdString(c.kc) +
                       QStringLiteral(", TI = ") + QString::fromStdString(c.ti) +
                       QStringLiteral(" min, TD = ") + QString::fromStdString(c.td) +
                       QStringLiteral(" min (") + QString::fromStdString(c.titulo) +
                       QStringLiteral(")."));
}

// Reads the candidate from the list inside verificacion_, because elegido is an index into that
// list.
void Panel_asistente::aplicar_verificada() {
    if (!verificacion_ || !verificacion_->elegido) return;
    aplicar(verificacion_->candidatos[*verificacion_->elegido]);
}

// Returns a copy of the values, which is what lets guardar_para_comparar keep them while the
// window goes on changing its own. Without a program or indicators the list is empty.
std::vector<Valor_indicador> Panel_asistente::indicadores_ahora() const {
    if (programa_ == nullptr) return {};
    const Indicadores_lazo* ind = programa_->indicadores(descriptor_);
    return ind != nullptr ? ind->valores() : std::vector<Valor_indicador>{};
}

// Each save replaces the former one, and the refresh shows the comparison at once. If there were
// no indicators to save, guardados_ is empty and poner_al_dia leaves the comparison as it was.
void Panel_asistente::guardar_para_comparar() {
    guardados_ = indicadores_ahora();
    poner_al_dia();
}

// Refreshes what changes while the window runs: the progress of the step test and the comparison
// table. It has to be called repeatedly for the test to reach its end on screen. When hidden it
// returns at once, so a finished test is collected the next time the panel is visible.
void Panel_asistente::poner_al_dia() {
    if (programa_ == nullptr || !isVisible()) return;
    if (prueba_.en_curso()) {
        const Prueba_escalon::Avance a = prueba_.avance(*programa_, anotador_);
        progreso_->setValue(int(std::lround(1000.0 * a.fraccion)));
        estado_escalon_->setText(QString::fromStdString(a.texto));
        if (a.terminada) {
            // The span must be requested before prueba_ is reset two lines further down, because
            // it comes from the test itself.
            const Pedido_identificacion p = prueba_.pedido_identificacion(*programa_, anotador_);
            desde_->setValue(p.desde);
            hasta_->setValue(p.hasta);
            // Back to an empty test, so later refreshes do not write over a Desde or Hasta that
            // the user has since edited.
            prueba_ = {};
            progreso_->setValue(1000);
        }
    }
    if (!guardados_.empty()) {
        const std::vector<Valor_indicador> ahora = indicadores_ahora();
        QString t = QStringLiteral("<table><tr><th></th><th>guardada</th><th>en curso</th></tr>");
        // Saved and current values are paired by position and not by name; the double limit covers
        // lists of different length, such as an empty current one.
        for (std::size_t i = 0; i < guardados_.size() && i < ahora.size(); ++i)
            t += QStringLiteral("<tr><td>") + Q(guardados_[i].nombre) +
                 QStringLiteral("</td><td align=right>") + C(guardados_[i].valor) +
                 QStringLiteral("</td><td align=right>") + C(ahora[i].valor) +
                 QStringLiteral("</td></tr>");
        t += QStringLiteral("</table>");
        // The label is written only when the text differs, which avoids laying it out again at
        // each refresh.
        if (comparacion_->text() != t) comparacion_->setText(t);
    }
}

}  // namespace app::qt
