# Cadena de herramientas de la edición para el navegador: la de emscripten de
# Debian (paquete emscripten), y las bibliotecas que web/dependencias.sh
# construye para WebAssembly en build-web/dependencias/instalado.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

get_filename_component(_simulador_raiz "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
set(SIMULADOR_DEPENDENCIAS_WEB "${_simulador_raiz}/build-web/dependencias/instalado"
    CACHE PATH "Bibliotecas de Debian construidas para WebAssembly")
list(APPEND CMAKE_FIND_ROOT_PATH "${SIMULADOR_DEPENDENCIAS_WEB}")
list(APPEND CMAKE_PREFIX_PATH "${SIMULADOR_DEPENDENCIAS_WEB}")
# pkg-config (GSL) solo mira las de WebAssembly, nunca las del sistema.
set(ENV{PKG_CONFIG_LIBDIR} "${SIMULADOR_DEPENDENCIAS_WEB}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")
