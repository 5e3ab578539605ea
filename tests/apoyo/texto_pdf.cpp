/*
 * Runs pdftotext through the shell and gathers its output, reporting failures to the current
 * GoogleTest test.
 */
#include "tests/apoyo/texto_pdf.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace prueba {

bool Hay_pdftotext() { return std::system("command -v pdftotext >/dev/null 2>&1") == 0; }

std::string Texto_de_pdf(const std::string& ruta, bool disposicion) {
    // "-" sends the text to stdout, and 2>&1 joins error messages to it for the check at pclose.
    const std::string orden =
        std::string("pdftotext ") + (disposicion ? "-layout " : "") + "-enc UTF-8 '" + ruta + "' - 2>&1";
    FILE* tubo = popen(orden.c_str(), "r");
    if (tubo == nullptr) {
        ADD_FAILURE() << "no se pudo correr " << orden;
        return {};
    }
    std::string texto;
    char bloque[4096];
    for (std::size_t n; (n = std::fread(bloque, 1, sizeof bloque, tubo)) > 0;) texto.append(bloque, n);
    // Non-fatal, so the text is returned even after a failure.
    EXPECT_EQ(pclose(tubo), 0) << orden << ":\n" << texto;
    return texto;
}

}  // namespace prueba
