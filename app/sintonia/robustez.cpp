#include "app/sintonia/robustez.h"

#include <gsl/gsl_errno.h>
#include <gsl/gsl_min.h>
#include <gsl/gsl_poly.h>
#include <gsl/gsl_roots.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <numbers>
#include <vector>

namespace sintonia {
namespace {

using Complejo = std::complex<double>;
constexpr double Pi = std::numbers::pi;
constexpr double Infinito = std::numeric_limits<double>::infinity();

// El modelo muestreado con la salida retenida entre tics (ver la cabecera).
struct Planta_discreta {
    int d = 0;  // tics enteros de tiempo muerto
    double a = 0.0, b1 = 0.0, b2 = 0.0;
};

Planta_discreta Muestrear(const Modelo_fopdt& m, double h) {
    Planta_discreta p;
    p.d = int(std::floor(m.theta / h));
    const double delta = m.theta - double(p.d) * h;
    p.a = std::exp(-h / m.tau);
    const double parte = std::exp(-(h - delta) / m.tau);
    p.b1 = m.K * (1.0 - parte);
    p.b2 = m.K * (parte - p.a);
    return p;
}

bool Con_integral(const Ley_discreta& ley) { return ley.TI > 0.0 && std::isfinite(ley.TI); }

// L en φ = ωh, con su fase seguida sin saltos de 0 a π. Con Kc·K > 0 el
// factor de ganancia es positivo y cada factor tiene su fase en un tramo
// conocido: la ley, parte real positiva (entre −90° y 90°); el numerador
// b1·z + b2 y el polo z − a, parte imaginaria no negativa (entre 0 y 180°);
// el retardo z^−(d+1), −(d+1)·φ.
struct Punto {
    Complejo L;
    double modulo = 0.0;
    double fase = 0.0;  // rad, seguida
};

class Lazo {
public:
    Lazo(const Modelo_fopdt& m, const Ley_discreta& ley)
        : ley_(ley), planta_(Muestrear(m, ley.periodo)) {}

    Punto En(double phi) const {
        const Complejo z = std::polar(1.0, phi);
        const double h = ley_.periodo;
        Complejo ley = 1.0;
        if (Con_integral(ley_)) ley += (h / ley_.TI) * z / (z - 1.0);
        ley += (ley_.TD / h) * (z - 1.0) / z;
        const Complejo numerador = std::abs(planta_.b1) * z + std::abs(planta_.b2);
        const Complejo polo = z - planta_.a;
        const double ganancia = std::abs(ley_.Kc);
        Punto p;
        p.L = ganancia * ley * numerador / (polo * std::pow(z, planta_.d + 1));
        p.modulo = std::abs(p.L);
        p.fase = std::arg(ley) + std::arg(numerador) - double(planta_.d + 1) * phi - std::arg(polo);
        return p;
    }

    const Planta_discreta& Planta() const { return planta_; }

private:
    Ley_discreta ley_;
    Planta_discreta planta_;
};

// La raíz de f entre a y b (f(a), f(b) de signos opuestos) por Brent, GSL.
double Raiz(const std::function<double(double)>& f, double a, double b) {
    gsl_function funcion{[](double x, void* p) { return (*static_cast<decltype(&f)>(p))(x); },
                         const_cast<std::function<double(double)>*>(&f)};
    std::unique_ptr<gsl_root_fsolver, void (*)(gsl_root_fsolver*)> brent(
        gsl_root_fsolver_alloc(gsl_root_fsolver_brent), gsl_root_fsolver_free);
    if (gsl_root_fsolver_set(brent.get(), &funcion, a, b) != GSL_SUCCESS) return 0.5 * (a + b);
    for (int i = 0; i < 200; ++i) {
        if (gsl_root_fsolver_iterate(brent.get()) != GSL_SUCCESS) break;
        if (gsl_root_test_interval(gsl_root_fsolver_x_lower(brent.get()),
                                   gsl_root_fsolver_x_upper(brent.get()), 0.0, 1e-13) ==
            GSL_SUCCESS)
            break;
    }
    return gsl_root_fsolver_root(brent.get());
}

// El mínimo de f entre a y b con un punto interior m (f(m) menor que en
// los bordes) por Brent, GSL.
double Minimo(const std::function<double(double)>& f, double a, double m, double b) {
    gsl_function funcion{[](double x, void* p) { return (*static_cast<decltype(&f)>(p))(x); },
                         const_cast<std::function<double(double)>*>(&f)};
    std::unique_ptr<gsl_min_fminimizer, void (*)(gsl_min_fminimizer*)> brent(
        gsl_min_fminimizer_alloc(gsl_min_fminimizer_brent), gsl_min_fminimizer_free);
    if (gsl_min_fminimizer_set_with_values(brent.get(), &funcion, m, f(m), a, f(a), b, f(b)) !=
        GSL_SUCCESS)
        return m;
    for (int i = 0; i < 200; ++i) {
        if (gsl_min_fminimizer_iterate(brent.get()) != GSL_SUCCESS) break;
        if (gsl_min_test_interval(gsl_min_fminimizer_x_lower(brent.get()),
                                  gsl_min_fminimizer_x_upper(brent.get()), 0.0, 1e-12) ==
            GSL_SUCCESS)
            break;
    }
    return gsl_min_fminimizer_x_minimum(brent.get());
}

// Coeficientes, del término independiente al de mayor grado.
using Polinomio = std::vector<double>;

Polinomio Producto(const Polinomio& p, const Polinomio& q) {
    Polinomio r(p.size() + q.size() - 1, 0.0);
    for (std::size_t i = 0; i < p.size(); ++i)
        for (std::size_t j = 0; j < q.size(); ++j) r[i + j] += p[i] * q[j];
    return r;
}

Polinomio Suma(Polinomio p, const Polinomio& q) {
    if (q.size() > p.size()) p.resize(q.size(), 0.0);
    for (std::size_t i = 0; i < q.size(); ++i) p[i] += q[i];
    return p;
}

// 1 + C·G = 0 con C = Nc/Dc y G = (b1·z + b2)/(z^(d+1)·(z − a)):
// Dc·z^(d+1)·(z − a) + Nc·(b1·z + b2) = 0. Sin integral, Dc = z (la ley no
// tiene el polo en 1, que si no se cancelaría con un cero en 1 y dejaría una
// raíz falsa sobre el círculo).
std::optional<bool> Estable(const Ley_discreta& ley, const Planta_discreta& p) {
    if (p.d > Tope_pasos_muertos) return std::nullopt;
    const double h = ley.periodo;
    const double q = ley.TD / h;
    Polinomio nc, dc;
    if (Con_integral(ley)) {
        // Kc·(z(z − 1) + (h/TI)·z² + q·(z − 1)²) / (z(z − 1))
        const double i = h / ley.TI;
        nc = {ley.Kc * q, ley.Kc * (-1.0 - 2.0 * q), ley.Kc * (1.0 + i + q)};
        dc = {0.0, -1.0, 1.0};
    } else {
        // Kc·(z + q·(z − 1)) / z
        nc = {-ley.Kc * q, ley.Kc * (1.0 + q)};
        dc = {0.0, 1.0};
    }
    Polinomio retardo(std::size_t(p.d) + 3, 0.0);  // z^(d+1)·(z − a)
    retardo[std::size_t(p.d) + 1] = -p.a;
    retardo[std::size_t(p.d) + 2] = 1.0;
    const Polinomio c = Suma(Producto(dc, retardo), Producto(nc, {p.b2, p.b1}));
    // Las raíces en 0 (los factores z de Dc y del retardo que Nc·(b1·z + b2)
    // no toca) se sacan antes: son estables y solo agrandan el problema.
    std::size_t cero = 0;
    while (cero + 1 < c.size() && c[cero] == 0.0) ++cero;
    const Polinomio r(c.begin() + std::ptrdiff_t(cero), c.end());
    if (r.size() < 2) return true;
    std::vector<double> raices(2 * (r.size() - 1));
    std::unique_ptr<gsl_poly_complex_workspace, void (*)(gsl_poly_complex_workspace*)> trabajo(
        gsl_poly_complex_workspace_alloc(r.size()), gsl_poly_complex_workspace_free);
    if (gsl_poly_complex_solve(r.data(), r.size(), trabajo.get(), raices.data()) != GSL_SUCCESS)
        return std::nullopt;
    for (std::size_t k = 0; k + 1 < raices.size(); k += 2)
        if (std::hypot(raices[k], raices[k + 1]) >= 1.0) return false;
    return true;
}

}  // namespace

std::complex<double> Lazo_abierto(const Modelo_fopdt& m, const Ley_discreta& ley, double omega) {
    const Punto p = Lazo(m, ley).En(omega * ley.periodo);
    // En() usa |Kc| y |b|: con Kc·K < 0 el lazo real es el opuesto.
    return ley.Kc * m.K > 0.0 ? p.L : -p.L;
}

bool Poco_robusta(const Robustez& r) { return r.Ms > Ms_tope || r.estable == false; }

Robustez_o_motivo Calcular_robustez(const Modelo_fopdt& m, const Ley_discreta& ley) {
    using R = Robustez_o_motivo;
    gsl_set_error_handler_off();
    if (!(std::isfinite(m.K) && m.K != 0.0 && std::isfinite(m.tau) && m.tau > 0.0 &&
          std::isfinite(m.theta) && m.theta >= 0.0))
        return R::Negado(Motivo_robustez::modelo_invalido,
                         "modelo inválido: hace falta K distinta de 0, τ > 0 y θ ≥ 0");
    if (!(std::isfinite(ley.Kc) && ley.Kc * m.K > 0.0 && ley.TI >= 0.0 && std::isfinite(ley.TD) &&
          ley.TD >= 0.0 && std::isfinite(ley.periodo) && ley.periodo > 0.0))
        return R::Negado(Motivo_robustez::ley_invalida,
                         "sin márgenes: la ley necesita una ganancia que realimente en contra del "
                         "proceso y tiempos integral y derivativo no negativos");

    const Lazo lazo(m, ley);
    const double h = ley.periodo;

    // Grilla logarítmica en φ = ωh, de tres décadas por debajo de la
    // frecuencia de corte del modelo hasta Nyquist (φ = π, incluida).
    const double phi_min = std::min(1e-3 * h / (m.tau + m.theta + h), 1e-3);
    constexpr int Puntos = 20000;
    std::vector<double> phi(Puntos + 1);
    std::vector<Punto> L(Puntos + 1);
    for (int i = 0; i <= Puntos; ++i) {
        phi[i] = i == Puntos ? Pi : phi_min * std::pow(Pi / phi_min, double(i) / Puntos);
        L[i] = lazo.En(phi[i]);
    }

    Robustez r;
    r.margen_ganancia = Infinito;
    r.margen_fase = Infinito;

    // Cruces de fase: −180°, −540°… (fase + (2n+1)π = 0). El del extremo φ = π
    // cuenta: un lazo sin tiempo muerto llega justo ahí a −180°.
    const auto nivel_fase = [](double fase) { return (-fase - Pi) / (2.0 * Pi); };
    const auto cruce_fase = [&](double x) {
        const Punto p = lazo.En(x);
        const double g = p.modulo > 0.0 ? 1.0 / p.modulo : Infinito;
        if (g < r.margen_ganancia) {
            r.margen_ganancia = g;
            r.frecuencia_fase = x / h;
        }
    };
    for (int i = 0; i < Puntos; ++i) {
        // La fase puede volver a subir (la derivada adelanta): se cuentan los
        // cruces en los dos sentidos.
        const double n0 = std::floor(nivel_fase(L[i].fase));
        const double n1 = std::floor(nivel_fase(L[i + 1].fase));
        for (double n = std::max(std::min(n0, n1) + 1.0, 0.0); n <= std::max(n0, n1); n += 1.0) {
            const auto f = [&, n](double x) { return lazo.En(x).fase + (2.0 * n + 1.0) * Pi; };
            cruce_fase(Raiz(f, phi[i], phi[i + 1]));
        }
    }
    const double al_final = nivel_fase(L[Puntos].fase);
    if (std::abs(al_final - std::round(al_final)) < 1e-9 && std::round(al_final) >= 0.0)
        cruce_fase(Pi);

    // Cruces de ganancia: |L| = 1.
    for (int i = 0; i < Puntos; ++i) {
        if ((L[i].modulo >= 1.0) == (L[i + 1].modulo >= 1.0)) continue;
        const auto f = [&](double x) { return std::log(lazo.En(x).modulo); };
        const double x = Raiz(f, phi[i], phi[i + 1]);
        const double margen = std::remainder(lazo.En(x).fase + Pi, 2.0 * Pi) * 180.0 / Pi;
        if (margen < r.margen_fase) {
            r.margen_fase = margen;
            r.frecuencia_ganancia = x / h;
        }
    }

    // Ms: la menor distancia |1 + L| en la grilla, afinada por Brent entre
    // sus vecinos.
    const auto distancia = [&](double x) { return std::abs(1.0 + lazo.En(x).L); };
    int mejor = 0;
    for (int i = 1; i <= Puntos; ++i)
        if (std::abs(1.0 + L[i].L) < std::abs(1.0 + L[mejor].L)) mejor = i;
    double x = phi[mejor];
    if (mejor > 0 && mejor < Puntos) x = Minimo(distancia, phi[mejor - 1], x, phi[mejor + 1]);
    r.Ms = 1.0 / distancia(x);
    r.frecuencia_Ms = x / h;

    r.estable = Estable(ley, lazo.Planta());
    return R::Bien(r);
}

}  // namespace sintonia
