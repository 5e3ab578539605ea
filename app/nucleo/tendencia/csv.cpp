/*
 * Turns a whole trend into CSV by instantiating Texto_csv_de for Tendencia.
 */
#include "app/nucleo/tendencia/csv.h"

namespace app {

std::string Texto_csv(const Tendencia& t, Dialecto_csv dialecto) { return Texto_csv_de(t, dialecto); }

}  // namespace app
