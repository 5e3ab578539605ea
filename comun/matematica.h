// Exponencial, logaritmos y potencia con los mismos dígitos en todas las
// plataformas. Las de la biblioteca de C cambian de una biblioteca a otra (y
// la de Debian, según el procesador) en el último bit de algunos resultados;
// la planta y las válvulas usan estas, así que una corrida da los mismos
// números en el escritorio y en el navegador. Ver comun/matematica/LEEME.md.
#pragma once

namespace comun {

// e^x, ln x y x^y: error menor que 0,52 unidades del último lugar, con los
// casos especiales de C (pow(0, y), infinitos, NaN, desbordes).
double Exp(double x);
double Log(double x);
double Pow(double x, double y);

// log10 x sobre Log: x = 2^k · z con z en [1, 2) (o [1/2, 1) si k < 0, para
// que k · log10(2) y log10(z) no se cancelen), y
// log10 x = k · log10(2) + log10(e) · ln z, con log10(2) partido en dos
// partes para que k · parte_alta sea exacto.
double Log10(double x);

}  // namespace comun
