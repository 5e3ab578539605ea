#include "app/nucleo/archivos/temporales_senales.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <mutex>

namespace app {
namespace {

constexpr int Ranuras = 256;
constexpr std::size_t Largo_nombre = 64;

// Estados de una ranura: libre, tomada mientras se llena, y lista (el
// manejador la mira). Un int atómico es libre de cerrojos: se puede leer
// desde el manejador.
enum : int { Libre = 0, Llenando = 1, Lista = 2 };

struct Ranura {
    std::atomic<int> estado{Libre};
    int carpeta = -1;
    char nombre[Largo_nombre] = {};
};

Ranura ranuras[Ranuras];

constexpr int Senales[] = {SIGINT, SIGTERM, SIGHUP};
constexpr int Cuantas_senales = int(sizeof Senales / sizeof Senales[0]);
struct sigaction anteriores[Cuantas_senales];
std::once_flag instalacion;

bool Es_funcion(const struct sigaction& a) {
    if (a.sa_flags & SA_SIGINFO) return a.sa_sigaction != nullptr;
    return a.sa_handler != SIG_DFL && a.sa_handler != SIG_IGN;
}

// Solo llama funciones seguras en un manejador (unlinkat, sigaction, raise).
extern "C" void Al_recibir(int senal, siginfo_t* info, void* contexto) {
    int i = 0;
    while (i < Cuantas_senales && Senales[i] != senal) ++i;
    if (i == Cuantas_senales) return;
    const struct sigaction& antes = anteriores[i];
    if (Es_funcion(antes)) {
        if (antes.sa_flags & SA_SIGINFO) antes.sa_sigaction(senal, info, contexto);
        else antes.sa_handler(senal);
        return;
    }
    const int guardado = errno;
    for (Ranura& r : ranuras)
        if (r.estado.load(std::memory_order_acquire) == Lista) ::unlinkat(r.carpeta, r.nombre, 0);
    struct sigaction por_omision {};
    por_omision.sa_handler = SIG_DFL;
    sigemptyset(&por_omision.sa_mask);
    ::sigaction(senal, &por_omision, nullptr);
    // La señal queda pendiente mientras corre este manejador; al volver, su
    // acción por omisión termina el programa.
    ::raise(senal);
    errno = guardado;
}

void Instalar() {
    for (int i = 0; i < Cuantas_senales; ++i) {
        if (::sigaction(Senales[i], nullptr, &anteriores[i]) != 0) continue;
        const bool ignorada =
            !(anteriores[i].sa_flags & SA_SIGINFO) && anteriores[i].sa_handler == SIG_IGN;
        if (ignorada) continue;
        struct sigaction nueva {};
        nueva.sa_sigaction = Al_recibir;
        nueva.sa_flags = SA_SIGINFO | SA_RESTART;
        // Ninguna otra de las tres interrumpe al manejador a medio borrar.
        sigemptyset(&nueva.sa_mask);
        for (int s : Senales) sigaddset(&nueva.sa_mask, s);
        ::sigaction(Senales[i], &nueva, nullptr);
    }
}

}  // namespace

bool Anotacion_temporal::anotar(int carpeta, std::string_view nombre) {
    quitar();
    if (nombre.empty() || nombre.size() >= Largo_nombre) return false;
    std::call_once(instalacion, Instalar);
    for (int i = 0; i < Ranuras; ++i) {
        int libre = Libre;
        if (!ranuras[i].estado.compare_exchange_strong(libre, Llenando, std::memory_order_acquire))
            continue;
        ranuras[i].carpeta = carpeta;
        std::memcpy(ranuras[i].nombre, nombre.data(), nombre.size());
        ranuras[i].nombre[nombre.size()] = '\0';
        ranuras[i].estado.store(Lista, std::memory_order_release);
        ranura_ = i;
        return true;
    }
    return false;
}

void Anotacion_temporal::quitar() {
    if (ranura_ < 0) return;
    ranuras[ranura_].estado.store(Libre, std::memory_order_release);
    ranura_ = -1;
}

}  // namespace app
