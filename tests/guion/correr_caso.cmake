# Corre un caso dorado del guion con el programa de verdad y compara.
#   cmake -DSIMULADOR=programa -DCASOS=carpeta -DCASO=nombre -DSALIDA=carpeta
#         [-DENTRADA_ESTANDAR=ON] [-DARCHIVO=ruta] -P correr_caso.cmake
# CASOS/NOMBRE.guion    el guion (con ENTRADA_ESTANDAR llega por "--guion -")
# CASOS/NOMBRE.esperado la salida estándar exacta, byte a byte
# CASOS/NOMBRE.codigo   el código de salida, si no es 0
# CASOS/NOMBRE.error    el comienzo de la única línea de errores ("guion:N:"),
#                       si se quiere comprobar el número de línea
# ARCHIVO sustituye al guion (un archivo que no se puede leer, por ejemplo).
cmake_minimum_required(VERSION 3.25)

foreach(variable SIMULADOR CASOS CASO SALIDA)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "falta -D${variable}")
    endif()
endforeach()

set(base "${CASOS}/${CASO}")
set(guion "${base}.guion")
if(DEFINED ARCHIVO)
    set(guion "${ARCHIVO}")
endif()
set(modo "archivo")
if(ENTRADA_ESTANDAR)
    set(modo "entrada")
endif()
file(MAKE_DIRECTORY "${SALIDA}")
set(salida "${SALIDA}/${CASO}.${modo}.salida")
set(errores "${SALIDA}/${CASO}.${modo}.errores")

if(ENTRADA_ESTANDAR)
    execute_process(COMMAND "${SIMULADOR}" --guion -
        INPUT_FILE "${guion}" OUTPUT_FILE "${salida}" ERROR_FILE "${errores}"
        RESULT_VARIABLE codigo)
else()
    execute_process(COMMAND "${SIMULADOR}" --guion "${guion}"
        OUTPUT_FILE "${salida}" ERROR_FILE "${errores}"
        RESULT_VARIABLE codigo)
endif()

set(codigo_esperado 0)
if(EXISTS "${base}.codigo")
    file(READ "${base}.codigo" codigo_esperado)
    string(STRIP "${codigo_esperado}" codigo_esperado)
endif()
file(READ "${errores}" texto_errores)

set(fallos "")
if(NOT "${codigo}" STREQUAL "${codigo_esperado}")
    string(APPEND fallos "código ${codigo}, se esperaba ${codigo_esperado}\n")
endif()

# Salida estándar, byte a byte.
execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${salida}" "${base}.esperado"
    RESULT_VARIABLE distintas)
if(NOT distintas EQUAL 0)
    string(APPEND fallos "la salida estándar difiere de ${base}.esperado\n")
    find_program(DIFF diff)
    if(DIFF)
        execute_process(COMMAND "${DIFF}" -u "${base}.esperado" "${salida}"
            OUTPUT_VARIABLE diferencias)
        string(SUBSTRING "${diferencias}" 0 20000 diferencias)
        string(APPEND fallos "${diferencias}")
    endif()
endif()

# Salida de errores: vacía en una corrida buena; si no, una sola línea "guion:N: ...".
if(codigo_esperado EQUAL 0)
    if(NOT texto_errores STREQUAL "")
        string(APPEND fallos "una corrida buena no debe escribir errores:\n${texto_errores}")
    endif()
else()
    string(REGEX MATCHALL "\n" saltos "${texto_errores}")
    list(LENGTH saltos cuantos)
    if(NOT cuantos EQUAL 1 OR NOT texto_errores MATCHES "^guion:[0-9]+: .+\n$")
        string(APPEND fallos "se esperaba una sola línea \"guion:N: motivo\":\n${texto_errores}")
    endif()
    if(EXISTS "${base}.error")
        file(READ "${base}.error" prefijo)
        string(STRIP "${prefijo}" prefijo)
        string(LENGTH "${prefijo}" largo)
        string(SUBSTRING "${texto_errores}" 0 ${largo} comienzo)
        if(NOT comienzo STREQUAL prefijo)
            string(APPEND fallos "el error debe empezar por \"${prefijo}\":\n${texto_errores}")
        endif()
    endif()
endif()

if(NOT fallos STREQUAL "")
    message(FATAL_ERROR "caso ${CASO} (${modo}):\n${fallos}")
endif()
