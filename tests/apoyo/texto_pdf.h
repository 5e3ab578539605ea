// El texto de un PDF como lo lee pdftotext (poppler-utils): las figuras en
// PDF llevan sus rótulos como texto, y así se comprueba que están sin mirar
// píxeles.
#pragma once

#include <string>

namespace prueba {

// pdftotext está en el PATH. Sin él, las pruebas que lo usan se saltan.
bool Hay_pdftotext();

// El texto del PDF en ruta, en UTF-8; con disposicion, conservando la
// disposición de la página (-layout), para leer una línea de marcas. Si
// pdftotext falla, la prueba falla con lo que dijo.
std::string Texto_de_pdf(const std::string& ruta, bool disposicion = false);

}  // namespace prueba
