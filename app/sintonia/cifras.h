// Números escritos como los teclearía una persona: pocas cifras
// significativas, punto decimal, sin exponente y sin ceros de más.
#pragma once

#include <string>

namespace sintonia {

// x redondeado a `cifras` cifras significativas (1 a 15) y escrito en notación
// fija: 1.2345 → "1.23", 0.066667 → "0.0667", 12345 → "12300", 2.50 → "2.5",
// 0 → "0". Un valor no finito da "".
std::string Texto_cifras(double x, int cifras = 3);

}  // namespace sintonia
