// Las letras subrayadas de los menús (Alt+A abre "Archivo"): cada título de
// la barra y cada entrada de un menú lleva una letra propia, distinta de las
// de sus vecinos, para que el teclado llegue a todo sin el ratón. Las
// entradas que ya la traen escrita ("&Archivo") la conservan; a las que se
// arman con textos de fuera (las ventanas del registro, las prácticas de
// ejemplo) se les elige aquí la primera letra libre de sus palabras.
#pragma once

#include <QChar>
#include <QMenu>
#include <QMenuBar>
#include <QString>

namespace app::qt {

// La letra subrayada de un texto de menú ("Ve&ntana" → 'n'), en minúscula;
// nula si no tiene.
QChar Letra_mnemonica(const QString& texto);

// Pone una letra libre a cada entrada del menú que no la tiene.
void Poner_mnemonicos(QMenu& menu);

// Lo mismo para los títulos de la barra y cada uno de sus menús; los menús
// que se rellenan al abrirse (las prácticas de ejemplo) la reciben cada vez.
void Poner_mnemonicos(QMenuBar& barra);

}  // namespace app::qt
