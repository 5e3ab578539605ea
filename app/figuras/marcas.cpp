/*
 * Chooses round marks for linear and logarithmic axes, and rounds the limits of a range.
 * Paso_marcas picks a step of 1, 2 or 5 times a power of ten, and Marcas lists its multiples
 * within the range. Rango_bonito widens the limits to a fraction of that step. The 1e-9 tolerances
 * keep marks that rounding would push just outside a limit.
 */
#include "app/figuras/marcas.h"

#include <algorithm>
#include <cmath>

#include "comun/matematica.h"

namespace figuras {
namespace {

bool Valido(Rango r) { return std::isfinite(r.desde) && std::isfinite(r.hasta) && r.desde < r.hasta; }

// Cuántas marcas caben en el rango con ese paso.
long Cuantas(Rango r, double paso) {
    // In double precision 0.3 / 0.1 falls just below 3, and without the tolerance the last mark
    // would be lost.
    const double primera = std::ceil(r.desde / paso - 1e-9);
    const double ultima = std::floor(r.hasta / paso + 1e-9);
    return long(ultima - primera) + 1;
}

}  // namespace

// From 0 to 100 with at most 6 marks, the exact step is 100 / 5 = 20; 10 is too small and 20 gives
// exactly 6 marks. An invalid range returns 1.
double Paso_marcas(Rango r, int maximo) {
    if (!Valido(r)) return 1.0;
    maximo = std::max(maximo, 2);
    // El paso justo con maximo - 1 intervalos, subido al siguiente 1-2-5.
    const double justo = (r.hasta - r.desde) / double(maximo - 1);
    double potencia = comun::Pow(10.0, std::floor(comun::Log10(justo)));
    for (int vuelta = 0; vuelta < 4; ++vuelta, potencia *= 10.0) {
        for (double m : {1.0, 2.0, 5.0}) {
            const double paso = m * potencia;
            if (paso >= justo * (1 - 1e-12) && Cuantas(r, paso) <= maximo) return paso;
        }
    }
    return 10.0 * potencia;
}

std::vector<double> Marcas(Rango r, double paso) {
    std::vector<double> marcas;
    if (!Valido(r) || !(paso > 0) || !std::isfinite(paso)) return marcas;
    const double primera = std::ceil(r.desde / paso - 1e-9);
    const double ultima = std::floor(r.hasta / paso + 1e-9);
    if (ultima - primera > 10000) return marcas;  // paso absurdo para el rango
    for (double k = primera; k <= ultima; k += 1.0) {
        // Multiplying the index instead of adding the step keeps errors from piling up. The next
        // line also turns -0 into 0.
        double v = k * paso;
        if (std::abs(v) < paso * 1e-9) v = 0.0;
        marcas.push_back(v);
    }
    return marcas;
}

// Gives round fractions: 5 is split into steps of 1, 20 into steps of 5, and 10 into steps of 2.5.
double Fraccion_de_paso(double paso) {
    const double potencia = comun::Pow(10.0, std::floor(comun::Log10(paso) + 1e-9));
    return std::round(paso / potencia) == 5 ? paso / 5 : paso / 4;
}

Rango Rango_bonito(double minimo, double maximo, int maximo_marcas) {
    if (!std::isfinite(minimo) || !std::isfinite(maximo) || minimo > maximo) return {0.0, 1.0};
    // Ancho mínimo: un valor solo, o variaciones por debajo de lo que la
    // doble precisión distingue con marcas, se abren alrededor del centro.
    const double centro = minimo / 2 + maximo / 2;
    const double minimo_ancho = std::max(std::abs(centro) * 1e-9, 1e-300);
    if (maximo - minimo < minimo_ancho) {
        if (minimo == maximo && centro == 0) {
            minimo = -1.0;
            maximo = 1.0;
        } else {
            const double medio = minimo == maximo ? std::max(std::abs(centro) * 0.05, minimo_ancho)
                                                  : minimo_ancho / 2;
            minimo = centro - medio;
            maximo = centro + medio;
        }
    }
    Rango r{minimo, maximo};
    // Extender puede pedir un paso mayor: se repite hasta que quede.
    for (int vuelta = 0; vuelta < 4; ++vuelta) {
        const double paso = Paso_marcas(r, maximo_marcas);
        const double cuarto = Fraccion_de_paso(paso);
        // Starts from the original limits in each round, so the widening does not accumulate. From
        // 3 to 97 with 6 marks, the step is 20, its quarter 5, and the result 0 to 100.
        const Rango extendido{std::floor(minimo / cuarto + 1e-9) * cuarto,
                              std::ceil(maximo / cuarto - 1e-9) * cuarto};
        if (extendido.desde == r.desde && extendido.hasta == r.hasta) break;
        r = extendido;
        if (!(r.desde < r.hasta)) r.hasta = r.desde + paso;
    }
    return r;
}

std::vector<double> Marcas_logaritmicas(Rango r, int maximo) {
    if (!Valido(r) || r.desde <= 0) return {};
    const double d0 = std::floor(comun::Log10(r.desde) + 1e-9);
    const double d1 = std::floor(comun::Log10(r.hasta) + 1e-9);
    // Within a single decade, such as 2 to 9, there would be too few powers of ten, so linear
    // marks are used.
    if (d1 - d0 < 1) return Marcas(r, Paso_marcas(r, maximo));
    // Décadas de a una, o de a varias si son muchas; con pocas décadas,
    // también 2 y 5 de cada una.
    const double cada = std::max(1.0, std::ceil((d1 - d0 + 1) / double(std::max(maximo, 2))));
    const auto marcas_con = [&](bool intermedias) {
        std::vector<double> marcas;
        for (double d = d0; d <= d1; d += 1.0) {
            const double decada = comun::Pow(10.0, d);
            for (double m : {1.0, 2.0, 5.0}) {
                if (m != 1.0 && !intermedias) continue;
                if (m == 1.0 && std::fmod(d - d0, cada) != 0) continue;
                const double v = m * decada;
                if (v >= r.desde * (1 - 1e-9) && v <= r.hasta * (1 + 1e-9)) marcas.push_back(v);
            }
        }
        return marcas;
    };
    std::vector<double> marcas = cada == 1.0 ? marcas_con(true) : std::vector<double>();
    // From 1 to 1000 with at most 5 marks, adding 2 and 5 gives 10, too many, and 1, 10, 100 and
    // 1000 remain.
    if (marcas.empty() || long(marcas.size()) > maximo) marcas = marcas_con(false);
    return marcas;
}

// Exactly three hours still goes in seconds.
Unidad_tiempo Unidad_para(double duracion) {
    if (duracion > 3 * 3600.0) return {"h", 3600.0};
    return {"s", 1.0};
}

}  // namespace figuras
