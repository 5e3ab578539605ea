/*
 * Supplies text to type into fields, from two sources. Corpus_hostil hands out a fixed list, built
 * once on first use and then shared as a view, while Valor_sensato makes a new string per call
 * from the caller's random engine. That engine is the state both sides share, so the same seed and
 * order of calls repeat the same values under the same standard library.
 */
#include "tests/estres/corpus.h"

#include <vector>

#include "comun/numeros.h"

namespace estres {
namespace {

std::vector<std::string> Construir_corpus() {
    // Two of these literals are split because of how escapes are read: joined up, "\0" and "5"
    // would become the single octal escape \05, and \xA0 would swallow the 5 as another hex digit.
    // The explicit length 3 keeps the text going past its null byte.
    std::vector<std::string> c = {
        "", " ", "  ", "\t", "abc", "1,5", "--1", "+", "-", ".", "-.", "e5", "E", "2e", "2e+",
        "0x10", "0b1", "nan", "NaN", "-nan", "inf", "-inf", "infinity", "1e309", "-1e309",
        "1e-320", "-1e-320", "1e-310", "2.2250738585072014e-308", "4.9e-324", "-0", "0", "0.0",
        "-0.0", "0e0", "1e300", "-1e300", "1E+300", "1.79769313486232E+308",
        "1.7976931348623157e308", "-1.7976931348623157e308", "3.4028235e38", "3.5e38",
        "-3.5e38", "1e38", "1e39", "1e15", "1e-15", "1e-300", "-1e-300", "-1", "-50",
        "-100", "-1e-5", "-0.5", "1e5", "99999999999999999999", "2147483647", "2147483648",
        "-2147483648", "9223372036854775808", "0.5.7", "12abc", " 1.00", "1 000",
        "1\t2", "1e", "1e+", "1e-", "+.5", "-.5e-2", "..5", "5..", "\xC3\xB1",        // ñ
        "\xEF\xBC\x91\xEF\xBC\x92",                                                 // "12" de ancho completo
        "\xD9\xA3",                                                                 // cifra arábiga 3
        "\xC2\xBD", "\xE2\x88\x9E", "\xFF\xFE", "\x80", "1\xC2\xA0" "5",             // ½, ∞, bytes sueltos
        std::string("1\0" "5", 3), std::string("\0", 1), "\r\n", "1\n2", "\"", "\\",
    };
    // Un número de 100000 cifras (fuera del rango: lee 0), una fracción de
    // 100000 cifras por debajo del menor normal y un 1 seguido de 100000
    // decimales, que sí es un número.
    c.push_back(std::string(100000, '9'));
    c.push_back("0." + std::string(99998, '0') + "1");
    c.push_back("1." + std::string(100000, '3'));
    c.push_back("-" + std::string(400, '1'));
    c.push_back(std::string(5000, ' ') + "7");
    return c;
}

}  // namespace

std::span<const std::string> Corpus_hostil() {
    static const std::vector<std::string> corpus = Construir_corpus();
    return corpus;
}

std::string Valor_sensato(std::string_view por_omision, std::mt19937_64& azar) {
    std::uniform_int_distribution<int> forma(0, 2);
    switch (forma(azar)) {
        case 0: {
            // El valor por omisión por un factor de 0 a 2 (0 si no hay número).
            const double base = comun::Leer_campo(por_omision);
            // The factor lies in [0, 2), so a default of 50 gives values from 0 to about 100, and
            // a negative default does not turn positive.
            const double factor = std::uniform_real_distribution<double>(0.0, 2.0)(azar);
            return comun::Texto_numero(comun::Redondear(base * factor, 3));
        }
        case 1: return std::to_string(std::uniform_int_distribution<int>(-10, 110)(azar));
        default: {
            // Drawing whole hundredths gives two decimals without rounding: 507 yields "5." and a
            // remainder of 7, written as '0' and '7', so "5.07"; 10000 yields "100.00".
            const int centesimas = std::uniform_int_distribution<int>(0, 10000)(azar);
            std::string t = std::to_string(centesimas / 100) + ".";
            const int resto = centesimas % 100;
            t += char('0' + resto / 10);
            t += char('0' + resto % 10);
            return t;
        }
    }
}

}  // namespace estres
