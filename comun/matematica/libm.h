/*
 * Lo que las funciones de este directorio esperan de la cabecera interna de
 * su biblioteca de origen, escrito para el proyecto: acceso a los bits de un
 * double, las barreras que impiden al compilador adelantar una operación con
 * excepciones de coma flotante, y los valores de los casos fuera de rango.
 *
 * SPDX-License-Identifier: MIT
 */
#ifndef SIMULADOR_MATEMATICA_LIBM_H
#define SIMULADOR_MATEMATICA_LIBM_H

#include <float.h>
#include <math.h>
#include <stdint.h>
#include <string.h>

#define WANT_ROUNDING 1
#define TOINT_INTRINSICS 0
#define issignaling_inline(x) 0
#define predict_true(x) __builtin_expect(!!(x), 1)
#define predict_false(x) __builtin_expect(x, 0)

static inline uint64_t asuint64(double x) {
    uint64_t u;
    memcpy(&u, &x, sizeof u);
    return u;
}

static inline double asdouble(uint64_t u) {
    double x;
    memcpy(&x, &u, sizeof x);
    return x;
}

static inline double eval_as_double(double x) { return x; }

static inline double fp_barrier(double x) {
    volatile double y = x;
    return y;
}

static inline void fp_force_eval(double x) {
    volatile double y;
    y = x;
    (void)y;
}

static inline double __math_xflow(uint32_t sign, double y) {
    return eval_as_double(fp_barrier(sign ? -y : y) * y);
}
static inline double __math_oflow(uint32_t sign) { return __math_xflow(sign, 0x1p769); }
static inline double __math_uflow(uint32_t sign) { return __math_xflow(sign, 0x1p-767); }
static inline double __math_divzero(uint32_t sign) { return fp_barrier(sign ? -1.0 : 1.0) / 0.0; }
static inline double __math_invalid(double x) { return (x - x) / (x - x); }

#endif
