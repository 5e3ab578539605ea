// Correr una parte de una prueba en un proceso hijo: para lo que cambia el
// proceso (límites, usuario, montajes, descriptores estándar) y para lo que,
// si fallara, se quedaría bloqueado (una FIFO): el hijo tiene un plazo y, si
// no termina en él, la alarma lo mata y la prueba lo dice.
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

namespace prueba {

struct Fin_hijo {
    int codigo = -1;      // el del hijo si terminó por sí solo
    int senal = 0;        // la que lo terminó, si fue una (SIGALRM: se pasó del plazo)
    std::string informe;  // lo que el hijo dejó en informe
};

// Corre trabajo en un hijo con segundos de plazo. trabajo devuelve el código
// de salida del hijo y puede dejar un texto en informe.
inline Fin_hijo En_un_hijo(const std::function<int(std::string& informe)>& trabajo,
                           unsigned segundos = 20) {
    Fin_hijo fin;
    int tubo[2];
    if (::pipe(tubo) != 0) return fin;
    const pid_t hijo = ::fork();
    if (hijo < 0) return fin;
    if (hijo == 0) {
        ::close(tubo[0]);
        ::alarm(segundos);
        std::string informe;
        const int codigo = trabajo(informe);
        if (::write(tubo[1], informe.data(), informe.size()) < 0) ::_exit(100);
        ::_exit(codigo);
    }
    ::close(tubo[1]);
    char trozo[4096];
    for (ssize_t n; (n = ::read(tubo[0], trozo, sizeof trozo)) > 0;)
        fin.informe.append(trozo, std::size_t(n));
    ::close(tubo[0]);
    int estado = 0;
    ::waitpid(hijo, &estado, 0);
    if (WIFEXITED(estado)) fin.codigo = WEXITSTATUS(estado);
    if (WIFSIGNALED(estado)) fin.senal = WTERMSIG(estado);
    return fin;
}

}  // namespace prueba
