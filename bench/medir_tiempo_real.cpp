// Medición de tiempo real de la interfaz: el programa de escritorio tal como
// lo arma el simulador (Programa, Escritorio, planificador y puesta al día),
// en la plataforma offscreen de Qt, con las dos ventanas corriendo a la vez a
// 1 ms por tic. Los campos se escriben y los botones se pulsan en los widgets,
// como lo haría el usuario. Mide:
//   - por ventana, los segundos simulados por segundo de pared (un tic de
//     proceso es un segundo simulado);
//   - el tiempo del manejador de cada temporizador (media, percentil 99,
//     máximo; el de proceso con su tendencia e indicadores), y el
//     de cada puesta al día y cada pintado, que son el trabajo de repintado
//     de los tics (un manejador no pinta: la vista se pone al día cada 16 ms);
//   - el uso de procesador del proceso entero y su memoria (pico y crecimiento).
//
//   tiempo_real [SEGUNDOS]     las dos ventanas corren SEGUNDOS de pared (10)
//   tiempo_real --larga        hasta que termina la corrida de pH de 30000 s
//   tiempo_real --arranque [N] del arranque a la primera ventana pintada (la
//                              primera del registro), N arranques (5) de un
//                              proceso nuevo
//   tiempo_real --reposo [S]   las ventanas en PAUSA durante S segundos
//                              de pared (10): el procesador del proceso en reposo
//
// La ventana de nivel corre con un límite de 30000 s (Limite_tiempo y RESET
// antes de RUN): con los 300 s de su texto por omisión terminaría a los 0,3 s.
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/nucleo/programa/programa.h"
#include "app/qt/escritorio/escritorio.h"
#include "app/qt/escritorio/ventana_principal.h"

extern char** environ;

namespace {

using Reloj_pared = std::chrono::steady_clock;

double Segundos_desde(Reloj_pared::time_point t) {
    return std::chrono::duration<double>(Reloj_pared::now() - t).count();
}

// Duraciones en un histograma de cubos logarítmicos (1 % de ancho): memoria
// fija, para que medir no haga crecer la memoria que se mide. El percentil
// sale con un error menor del 1 %.
class Histograma {
public:
    void anotar(std::chrono::nanoseconds d) {
        const double ns = std::max<double>(double(d.count()), 1.0);
        const auto cubo = std::size_t(std::log(ns) / std::log(1.01));
        ++cubos_[std::min(cubo, cubos_.size() - 1)];
        ++cuenta_;
        suma_ns_ += ns;
        maximo_ns_ = std::max(maximo_ns_, ns);
    }
    std::uint64_t cuenta() const { return cuenta_; }
    double media_ms() const { return cuenta_ == 0 ? 0.0 : suma_ns_ / double(cuenta_) / 1e6; }
    double suma_ms() const { return suma_ns_ / 1e6; }
    double maximo_ms() const { return maximo_ns_ / 1e6; }
    // Borde superior del cubo donde cae el percentil p (0 a 1).
    double percentil_ms(double p) const {
        if (cuenta_ == 0) return 0.0;
        const auto objetivo = std::uint64_t(std::ceil(p * double(cuenta_)));
        std::uint64_t acumulado = 0;
        for (std::size_t i = 0; i < cubos_.size(); ++i) {
            acumulado += cubos_[i];
            if (acumulado >= objetivo) return std::min(std::pow(1.01, double(i + 1)), maximo_ns_) / 1e6;
        }
        return maximo_ns_ / 1e6;
    }

private:
    std::array<std::uint64_t, 2200> cubos_{};  // 1,01^2200 ns: más de una hora
    std::uint64_t cuenta_ = 0;
    double suma_ns_ = 0.0;
    double maximo_ns_ = 0.0;
};

// Un valor en kB de un archivo de /proc, en MB.
double Valor_proc_mb(const char* archivo, const char* clave) {
    std::ifstream estado(archivo);
    std::string linea;
    const std::size_t largo = std::strlen(clave);
    while (std::getline(estado, linea))
        if (linea.compare(0, largo, clave) == 0) return std::atof(linea.c_str() + largo + 1) / 1024.0;
    return 0.0;
}

// Memoria residente del proceso en MB. La de smaps_rollup se cuenta en el
// momento sobre las tablas de páginas; la de status (VmRSS) va por hilo y
// puede atrasarse unos cientos de kB.
double Residente_mb() { return Valor_proc_mb("/proc/self/smaps_rollup", "Rss:"); }
// Pico de memoria residente (VmHWM).
double Pico_mb() { return Valor_proc_mb("/proc/self/status", "VmHWM:"); }

// MB que ocupan las filas de las tendencias de las ventanas: crecen una fila
// por tic de proceso hasta su tope (Tendencia::Tope_filas), a propósito.
double Memoria_tendencias(const app::Programa& programa) {
    double bytes = 0.0;
    for (const comun::Descriptor_ventana* d : programa.registro())
        if (const app::Tendencia* t = programa.tendencia(*d))
            bytes += double(t->filas() * t->columnas() * sizeof(double));
    return bytes / 1048576.0;
}

double Procesador_s() {
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    const auto s = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return s(uso.ru_utime) + s(uso.ru_stime);
}

// Lo medido de una ventana: cada uno de sus temporizadores y su pintado.
struct Medida_ventana {
    const comun::Descriptor_ventana* descriptor = nullptr;
    std::vector<std::string> temporizadores;  // en el orden de la tabla
    std::vector<Histograma> tics;              // uno por temporizador
    Histograma pintado;
    std::uint64_t tics_proceso = 0;
    std::function<void()> tras_tic_proceso;
};

// QApplication que toma el tiempo de cada pintado (UpdateRequest de una
// ventana de primer nivel: ahí Qt pinta los widgets sucios y vuelca la
// imagen) y de cada puesta al día de las vistas (el QTimer "puesta_al_dia",
// a lo sumo cada 16 ms) y cada despertar del planificador (el QTimer
// "despertador", cada 1 ms con las ventanas a 1 ms por tic).
class Aplicacion_medida : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receptor, QEvent* evento) override {
        const QEvent::Type tipo = evento->type();
        if (tipo != QEvent::UpdateRequest && tipo != QEvent::Timer)
            return QApplication::notify(receptor, evento);
        // Qué es el receptor se mira antes: puede borrarse al atender el
        // evento (un singleShot, por ejemplo).
        Histograma* destino = nullptr;
        if (tipo == QEvent::UpdateRequest) {
            for (auto& [ventana, medida] : ventanas)
                if (ventana == receptor) destino = &medida->pintado;
        } else if (auto* t = qobject_cast<QTimer*>(receptor)) {
            if (t->objectName() == QLatin1String("puesta_al_dia"))
                destino = &puesta_al_dia;
            else if (t->objectName() == QLatin1String("despertador"))
                destino = &despertares;
        }
        const auto inicio = Reloj_pared::now();
        const bool atendido = QApplication::notify(receptor, evento);
        if (destino != nullptr) destino->anotar(Reloj_pared::now() - inicio);
        if (tipo == QEvent::UpdateRequest && al_pintar) al_pintar(receptor);
        return atendido;
    }

    std::vector<std::pair<QObject*, Medida_ventana*>> ventanas;
    Histograma puesta_al_dia;
    Histograma despertares;
    std::function<void(QObject*)> al_pintar;
};

// Envuelve los manejadores de los temporizadores de la ventana (el de
// proceso, con los avisos a la tendencia y los indicadores que ya le puso el
// programa).
void Medir_temporizadores(comun::Ventana& ventana, Medida_ventana& medida) {
    for (std::size_t fila = 0; fila < ventana.tabla().size(); ++fila) {
        if (ventana.tabla()[fila].clase != comun::Clase_control::Temporizador) continue;
        auto& t = static_cast<comun::Temporizador&>(ventana.control(fila));
        medida.temporizadores.emplace_back(t.nombre());
        medida.tics.emplace_back();
    }
    for (std::size_t i = 0; i < medida.temporizadores.size(); ++i) {
        comun::Temporizador& t = ventana.temporizador(medida.temporizadores[i]);
        const bool es_proceso = medida.temporizadores[i] == medida.descriptor->tic_proceso;
        t.al_vencer = [manejador = std::move(t.al_vencer), &medida, i, es_proceso] {
            const auto inicio = Reloj_pared::now();
            if (manejador) manejador();
            medida.tics[i].anotar(Reloj_pared::now() - inicio);
            if (es_proceso) {
                ++medida.tics_proceso;
                if (medida.tras_tic_proceso) medida.tras_tic_proceso();
            }
        };
    }
}

// Escribe en el campo como si el usuario lo tecleara (textEdited llega al
// modelo) y pulsa botones por su nombre.
void Escribir(QWidget& ventana, const char* campo, const QString& texto) {
    auto* edicion = ventana.findChild<QLineEdit*>(QString::fromLatin1(campo));
    if (edicion == nullptr) {
        std::fprintf(stderr, "no está el campo %s\n", campo);
        std::exit(1);
    }
    edicion->selectAll();
    edicion->insert(texto);
}

void Pulsar(QWidget& ventana, const char* boton) {
    auto* b = ventana.findChild<QPushButton*>(QString::fromLatin1(boton));
    if (b == nullptr) {
        std::fprintf(stderr, "no está el botón %s\n", boton);
        std::exit(1);
    }
    b->click();
}

void Mostrar(const char* que, const Histograma& h) {
    std::printf("  %-28s %8llu veces  media %8.4f ms  p99 %8.4f ms  máx %8.3f ms\n", que,
                static_cast<unsigned long long>(h.cuenta()), h.media_ms(), h.percentil_ms(0.99),
                h.maximo_ms());
}

void Preparar_offscreen() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
}

int Correr(int argc, char** argv, double segundos, bool larga) {
    Preparar_offscreen();
    Aplicacion_medida aplicacion(argc, argv);
    aplicacion.setQuitOnLastWindowClosed(false);
    app::Programa programa;
    app::qt::Escritorio escritorio(programa);
    escritorio.arrancar();
    const comun::Descriptor_ventana* de_nivel = programa.registro().buscar("nivel");
    const comun::Descriptor_ventana* de_ph = programa.registro().buscar("ph");
    if (de_nivel == nullptr || de_ph == nullptr) {
        std::fprintf(stderr, "el registro no tiene las ventanas nivel y ph\n");
        return 1;
    }
    escritorio.ir_a(*de_ph);

    Medida_ventana nivel, ph;
    nivel.descriptor = de_nivel;
    ph.descriptor = de_ph;
    QWidget& vista_nivel = *escritorio.ventana(*de_nivel);
    QWidget& vista_ph = *escritorio.ventana(*de_ph);
    aplicacion.ventanas = {{&vista_nivel, &nivel}, {&vista_ph, &ph}};
    Medir_temporizadores(*programa.ventana(*de_nivel), nivel);
    Medir_temporizadores(*programa.ventana(*de_ph), ph);

    // Memoria al primer minuto simulado de pH y a los 60 s de pared.
    double memoria_minuto = 0.0, memoria_60_s = 0.0, tendencias_minuto = 0.0;
    std::function<void()> informar;
    // En la corrida larga, la memoria cada 5000 s simulados de pH y el fin
    // en cuanto la corrida de pH se detiene sola.
    std::vector<std::pair<std::uint64_t, double>> memoria_por_tramo;
    Reloj_pared::time_point fin_larga;
    ph.tras_tic_proceso = [&] {
        if (ph.tics_proceso == 60) {
            memoria_minuto = Residente_mb();
            tendencias_minuto = Memoria_tendencias(programa);
        }
        if (larga && ph.tics_proceso % 5000 == 0)
            memoria_por_tramo.emplace_back(ph.tics_proceso, Residente_mb());
        if (larga && fin_larga == Reloj_pared::time_point{} &&
            programa.ventana(*de_ph)->temporizador(de_ph->tic_proceso).intervalo() == 0) {
            fin_larga = Reloj_pared::now();
            QTimer::singleShot(0, &aplicacion, [&] {
                informar();
                QCoreApplication::quit();
            });
        }
    };

    Reloj_pared::time_point inicio;
    double procesador_inicio = 0.0;
    std::uint64_t tics_nivel_inicio = 0, tics_ph_inicio = 0;
    const auto arrancar = [&] {
        // Nivel: una corrida tan larga como la de pH, a 1 ms por tic.
        Escribir(vista_nivel, "Limite_tiempo", QStringLiteral("30000"));
        Pulsar(vista_nivel, "RESET");
        Escribir(vista_nivel, "Tiempo_simulacion", QStringLiteral("1"));
        Escribir(vista_ph, "Text2", QStringLiteral("1"));
        Pulsar(vista_nivel, "RUN");
        Pulsar(vista_ph, "Command1");
        inicio = Reloj_pared::now();
        procesador_inicio = Procesador_s();
        tics_nivel_inicio = nivel.tics_proceso;
        tics_ph_inicio = ph.tics_proceso;
    };

    informar = [&] {
        const double pared = std::chrono::duration<double>(
                                 (fin_larga != Reloj_pared::time_point{} ? fin_larga : Reloj_pared::now()) - inicio)
                                 .count();
        const double procesador = Procesador_s() - procesador_inicio;
        const double memoria_final = Residente_mb();
        std::printf("Interfaz en tiempo real (plataforma %s), las dos ventanas a 1 ms por tic\n",
                    qgetenv("QT_QPA_PLATFORM").constData());
        std::printf("Pared medida: %.2f s\n\n", pared);
        double peor_tic_con_repintado = 0.0;
        for (Medida_ventana* m : {&nivel, &ph}) {
            const std::uint64_t tics =
                m->tics_proceso - (m == &nivel ? tics_nivel_inicio : tics_ph_inicio);
            std::printf("%.*s: %.1f s simulados por segundo de pared\n",
                        int(m->descriptor->nombre.size()), m->descriptor->nombre.data(),
                        double(tics) / pared);
            std::uint64_t todos = 0;
            double p99 = 0.0;
            for (std::size_t i = 0; i < m->tics.size(); ++i) {
                Mostrar(("manejador de " + m->temporizadores[i]).c_str(), m->tics[i]);
                todos += m->tics[i].cuenta();
                p99 = std::max(p99, m->tics[i].percentil_ms(0.99));
            }
            Mostrar("pintado de la ventana", m->pintado);
            // El repintado de los tics se reparte entre ellos: la puesta al día
            // (de las dos ventanas, a medias) y el pintado de esta.
            const double repintado_por_tic =
                todos == 0 ? 0.0 : (aplicacion.puesta_al_dia.suma_ms() / 2.0 + m->pintado.suma_ms()) / double(todos);
            std::printf("  tic con su repintado: p99 del manejador %.4f ms + repintado por tic %.4f ms = %.4f ms\n\n",
                        p99, repintado_por_tic, p99 + repintado_por_tic);
            peor_tic_con_repintado = std::max(peor_tic_con_repintado, p99 + repintado_por_tic);
        }
        std::printf("Escritorio:\n");
        Mostrar("puesta al día (cada 16 ms)", aplicacion.puesta_al_dia);
        Mostrar("despertar del planificador", aplicacion.despertares);
        std::printf("\nProceso: %.3f núcleos (usuario + sistema / pared)\n", procesador / pared);
        std::printf("Memoria: pico %.1f MB; al final %.1f MB", Pico_mb(), memoria_final);
        double crecimiento = 0.0, resto = 0.0;
        if (memoria_minuto > 0.0) {
            crecimiento = memoria_final - memoria_minuto;
            const double de_tendencias = Memoria_tendencias(programa) - tendencias_minuto;
            std::printf("; al minuto simulado de pH %.1f MB\n  crecimiento desde el minuto simulado "
                        "%+.2f MB: %+.2f MB de filas de las tendencias y %+.2f MB el resto",
                        memoria_minuto, crecimiento, de_tendencias, crecimiento - de_tendencias);
            resto = crecimiento - de_tendencias;
        }
        if (memoria_60_s > 0.0)
            std::printf("; a los 60 s de pared %.1f MB (crecimiento %+.2f MB)", memoria_60_s,
                        memoria_final - memoria_60_s);
        std::printf("\n");
        for (auto [tics, mb] : memoria_por_tramo)
            std::printf("  memoria a los %llu s simulados de pH: %.1f MB\n", static_cast<unsigned long long>(tics), mb);
        std::printf("\nMetas: %s >= 990 s/s en las dos; %s < 0,5 núcleos; %s p99 tic < 0,2 ms; %s pico < 120 MB\n",
                    double(nivel.tics_proceso - tics_nivel_inicio) / pared >= 990 &&
                            double(ph.tics_proceso - tics_ph_inicio) / pared >= 990
                        ? "cumple"
                        : "NO cumple",
                    procesador / pared < 0.5 ? "cumple" : "NO cumple",
                    peor_tic_con_repintado < 0.2 ? "cumple" : "NO cumple",
                    Pico_mb() < 120.0 ? "cumple" : "NO cumple");
        if (larga)
            std::printf("       %s crecimiento < 2 MB tras el primer minuto (%s sin las filas de las tendencias)\n",
                        crecimiento < 2.0 ? "cumple" : "NO cumple", resto < 2.0 ? "cumple" : "NO cumple");
        std::fflush(stdout);
    };

    // Un momento para que las ventanas se muestren y pinten; después, a correr.
    QTimer::singleShot(300, &aplicacion, [&] {
        arrancar();
        if (!larga) {
            QTimer::singleShot(int(segundos * 1000.0), Qt::PreciseTimer, &aplicacion, [&] {
                informar();
                QCoreApplication::quit();
            });
        }
    });
    QTimer muestreo;
    muestreo.setInterval(1000);
    QObject::connect(&muestreo, &QTimer::timeout, &aplicacion, [&] {
        if (memoria_60_s == 0.0 && inicio != Reloj_pared::time_point{} && Segundos_desde(inicio) >= 60.0)
            memoria_60_s = Residente_mb();
    });
    muestreo.start();
    return aplicacion.exec();
}

// Todas las ventanas del registro abiertas y detenidas (sus temporizadores en
// 0, lo que hace PAUSA), como las deja el usuario que se fue a leer: el
// procesador del proceso entero y los despertares del planificador durante
// "segundos" de pared, tras un segundo para asentarse.
int Reposo(int argc, char** argv, double segundos) {
    Preparar_offscreen();
    QApplication aplicacion(argc, argv);
    aplicacion.setQuitOnLastWindowClosed(false);
    app::Programa programa;
    app::qt::Escritorio escritorio(programa);
    escritorio.arrancar();
    for (const comun::Descriptor_ventana* d : programa.registro()) {
        escritorio.ir_a(*d);
        comun::Ventana& v = *programa.ventana(*d);
        for (std::size_t i = 0; i < v.tabla().size(); ++i)
            if (v.tabla()[i].clase == comun::Clase_control::Temporizador)
                static_cast<comun::Temporizador&>(v.control(i)).fijar_intervalo(0);
    }
    Reloj_pared::time_point inicio;
    double procesador_inicio = 0.0;
    std::uint64_t despertares_inicio = 0;
    QTimer::singleShot(1000, &aplicacion, [&] {
        inicio = Reloj_pared::now();
        procesador_inicio = Procesador_s();
        despertares_inicio = escritorio.planificador().despertares();
        QTimer::singleShot(int(segundos * 1000.0), Qt::PreciseTimer, &aplicacion, [&] {
            const double pared = Segundos_desde(inicio);
            const double nucleos = (Procesador_s() - procesador_inicio) / pared;
            std::printf("Interfaz en reposo (plataforma %s), las dos ventanas en PAUSA\n",
                        qgetenv("QT_QPA_PLATFORM").constData());
            std::printf("Pared medida: %.2f s; despertares del planificador: %llu\n", pared,
                        static_cast<unsigned long long>(escritorio.planificador().despertares() -
                                                        despertares_inicio));
            std::printf("Proceso: %.3f %% de un núcleo (usuario + sistema / pared)\n", 100.0 * nucleos);
            std::printf("Meta: %s < 0,5 %% de un núcleo\n", nucleos < 0.005 ? "cumple" : "NO cumple");
            std::fflush(stdout);
            QCoreApplication::quit();
        });
    });
    return aplicacion.exec();
}

// Hijo de --arranque: arma el escritorio y sale al terminar de pintar la
// primera vez la ventana que abre al arrancar, con el tiempo desde inicio_ns
// (reloj monótono del padre justo antes de crear este proceso) en la salida
// estándar.
int Primer_pintado(int argc, char** argv, long long inicio_ns) {
    Preparar_offscreen();
    Aplicacion_medida aplicacion(argc, argv);
    aplicacion.setQuitOnLastWindowClosed(false);
    app::Programa programa;
    app::qt::Escritorio escritorio(programa);
    QObject* primera = escritorio.ventana(programa.registro()[0]);
    aplicacion.al_pintar = [&](QObject* ventana) {
        if (ventana != primera) return;
        const long long ahora = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                    Reloj_pared::now().time_since_epoch())
                                    .count();
        std::printf("%.3f\n", double(ahora - inicio_ns) / 1e6);
        std::fflush(stdout);
        std::_Exit(0);
    };
    escritorio.arrancar();
    return aplicacion.exec();
}

int Arranques(int veces) {
    // Un proceso nuevo de este mismo ejecutable.
    const char* yo = "/proc/self/exe";
    std::vector<double> tiempos;
    for (int i = 0; i < veces; ++i) {
        int tubo[2];
        if (pipe(tubo) != 0) return 1;
        posix_spawn_file_actions_t acciones;
        posix_spawn_file_actions_init(&acciones);
        posix_spawn_file_actions_adddup2(&acciones, tubo[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&acciones, tubo[0]);
        const long long inicio = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                     Reloj_pared::now().time_since_epoch())
                                     .count();
        std::string inicio_texto = std::to_string(inicio);
        char* args[] = {const_cast<char*>(yo), const_cast<char*>("--primer-pintado"),
                        inicio_texto.data(), nullptr};
        pid_t hijo = 0;
        if (posix_spawn(&hijo, yo, &acciones, nullptr, args, environ) != 0) return 1;
        posix_spawn_file_actions_destroy(&acciones);
        close(tubo[1]);
        char texto[64] = {};
        const ssize_t leidos = read(tubo[0], texto, sizeof texto - 1);
        close(tubo[0]);
        int estado = 0;
        waitpid(hijo, &estado, 0);
        if (leidos <= 0) {
            std::fprintf(stderr, "el arranque %d no pintó la primera ventana\n", i + 1);
            return 1;
        }
        tiempos.push_back(std::atof(texto));
    }
    std::sort(tiempos.begin(), tiempos.end());
    std::printf("Del arranque a la primera ventana pintada (%d arranques): mediana %.1f ms, "
                "máximo %.1f ms; meta < 300 ms: %s\n",
                veces, tiempos[tiempos.size() / 2], tiempos.back(),
                tiempos.back() < 300.0 ? "cumple" : "NO cumple");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 3 && std::strcmp(argv[1], "--primer-pintado") == 0)
        return Primer_pintado(argc, argv, std::atoll(argv[2]));
    if (argc >= 2 && std::strcmp(argv[1], "--arranque") == 0)
        return Arranques(argc >= 3 ? std::max(1, std::atoi(argv[2])) : 5);
    if (argc >= 2 && std::strcmp(argv[1], "--larga") == 0) return Correr(argc, argv, 0.0, true);
    if (argc >= 2 && std::strcmp(argv[1], "--reposo") == 0)
        return Reposo(argc, argv, argc >= 3 && std::atof(argv[2]) > 0.0 ? std::atof(argv[2]) : 10.0);
    const double segundos = argc >= 2 ? std::atof(argv[1]) : 10.0;
    if (!(segundos > 0.0)) {
        std::fprintf(stderr, "uso: tiempo_real [SEGUNDOS] | --larga | --arranque [N] | --reposo [SEGUNDOS]\n");
        return 2;
    }
    return Correr(argc, argv, segundos, false);
}
