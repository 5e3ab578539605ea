/*
 * Spreads a count of independent jobs over threads that draw indices from one shared counter. The
 * calling thread only watches, unless no thread could be created and it does the work itself.
 * Workers publish progress in hechas, while the first exception and the number of finished workers
 * stay under cerrojo. The caller sleeps on aviso, reports progress, joins the threads and only
 * then rethrows.
 */
#include "app/nucleo/barrido/hilos.h"

#include <sched.h>

#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace app {

unsigned Procesadores_disponibles() {
#if SIMULADOR_TIENE_SCHED_GETAFFINITY
    // Los que el proceso puede usar (taskset, cgroups), no los de la máquina.
    cpu_set_t conjunto;
    CPU_ZERO(&conjunto);
    // A failed call, or an empty set, falls through to the standard library's count, which may
    // itself be 0 when unknown.
    if (sched_getaffinity(0, sizeof conjunto, &conjunto) == 0) {
        const int n = CPU_COUNT(&conjunto);
        if (n > 0) return unsigned(n);
    }
#endif
    const unsigned n = std::thread::hardware_concurrency();
    return n > 0 ? n : 1;
}

void Repartir_en_hilos(std::size_t total, unsigned hilos,
                       const std::function<void(std::size_t)>& trabajo,
                       const std::atomic<bool>& cancelar, std::atomic<std::size_t>& hechas,
                       const std::function<void(std::size_t)>& vigilar) {
    if (total == 0) return;
    if (hilos == 0) hilos = Procesadores_disponibles();
    if (hilos > total) hilos = unsigned(total);

    std::atomic<std::size_t> siguiente{0};
    std::atomic<bool> fallo{false};
    std::exception_ptr primera_excepcion;
    std::mutex cerrojo;  // guarda primera_excepcion y terminados, y la espera
    std::condition_variable aviso;
    unsigned terminados = 0;

    const auto trabajar = [&] {
        for (;;) {
            if (cancelar.load(std::memory_order_relaxed) || fallo.load(std::memory_order_relaxed)) break;
            // The atomic add gives an index to one thread alone. Each worker may overshoot once:
            // with total 10 and 4 threads, siguiente can end at 14.
            const std::size_t i = siguiente.fetch_add(1, std::memory_order_relaxed);
            if (i >= total) break;
            try {
                trabajo(i);
            } catch (...) {
                std::lock_guard<std::mutex> l(cerrojo);
                if (!primera_excepcion) primera_excepcion = std::current_exception();
                fallo = true;
                break;
            }
            // It adds to whatever the caller left in hechas, and a job that throws is not counted.
            // The release pairs with the acquire loads, so a reader of the count also sees what
            // those jobs wrote.
            hechas.fetch_add(1, std::memory_order_release);
            aviso.notify_one();
        }
        {
            std::lock_guard<std::mutex> l(cerrojo);
            ++terminados;
        }
        aviso.notify_one();
    };

    std::vector<std::thread> trabajadores;
    // Reserving before any thread exists means emplace_back never has to reallocate while threads
    // are running.
    trabajadores.reserve(hilos);
    for (unsigned h = 0; h < hilos; ++h) {
        try {
            trabajadores.emplace_back(trabajar);
        } catch (const std::system_error&) {
            // El sistema no da más hilos (memoria, límites del usuario, o la
            // edición para el navegador, que no los tiene): se sigue con los
            // que hay.
            break;
        }
    }
    if (trabajadores.empty()) {
        // Ni uno: todo el trabajo en este hilo, en el mismo orden.
        trabajar();
        if (vigilar) vigilar(hechas.load(std::memory_order_acquire));
        if (primera_excepcion) std::rethrow_exception(primera_excepcion);
        return;
    }

    std::size_t vistas = 0;
    {
        std::unique_lock<std::mutex> l(cerrojo);
        while (terminados < trabajadores.size()) {
            // hechas changes outside cerrojo, so a notification can slip past; the 100 ms limit
            // bounds that delay.
            aviso.wait_for(l, std::chrono::milliseconds(100), [&] {
                return terminados == trabajadores.size() ||
                       hechas.load(std::memory_order_acquire) != vistas;
            });
            vistas = hechas.load(std::memory_order_acquire);
            if (!vigilar) continue;
            // Released so that a slow vigilar does not hold up workers that need cerrojo to
            // finish.
            l.unlock();
            vigilar(vistas);
            l.lock();
        }
    }
    // The workers use this function's locals, so they must end before it returns or rethrows.
    for (std::thread& t : trabajadores) t.join();
    if (vigilar) vigilar(hechas.load(std::memory_order_acquire));
    if (primera_excepcion) std::rethrow_exception(primera_excepcion);
}

}  // namespace app
