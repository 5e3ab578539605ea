# Declaración de una planta del simulador, desde el CMakeLists.txt de su
# carpeta (la carpeta va en la lista SIMULADOR_PLANTAS de la raíz):
#
#   Simulador_planta(nivel
#       ENCABEZADO nivel/descriptor_nivel.h
#       DESCRIPTOR nivel::Descriptor_nivel)
#
# OBJETIVO es la biblioteca de la planta; ENCABEZADO, el que declara su
# descriptor, como se incluye desde la raíz del proyecto; DESCRIPTOR, el
# nombre completo del comun::Descriptor_ventana. app/plantas/CMakeLists.txt
# arma con lo declarado el registro de ventanas y enlaza las bibliotecas.
# Una carpeta que no está en la lista (el calefactor de las pruebas, en la
# construcción de siempre) arma su biblioteca pero no entra en el registro.
function(Simulador_planta objetivo)
    cmake_parse_arguments(PARSE_ARGV 1 planta "" "ENCABEZADO;DESCRIPTOR" "")
    if(NOT TARGET ${objetivo} OR NOT planta_ENCABEZADO OR NOT planta_DESCRIPTOR)
        message(FATAL_ERROR
            "Simulador_planta(${objetivo}): hace falta la biblioteca ya definida, ENCABEZADO y DESCRIPTOR")
    endif()
    file(RELATIVE_PATH carpeta ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    if(NOT carpeta IN_LIST SIMULADOR_PLANTAS)
        return()
    endif()
    set_property(GLOBAL APPEND PROPERTY SIMULADOR_PLANTAS_OBJETIVOS ${objetivo})
    set_property(GLOBAL APPEND PROPERTY SIMULADOR_PLANTAS_ENCABEZADOS ${planta_ENCABEZADO})
    set_property(GLOBAL APPEND PROPERTY SIMULADOR_PLANTAS_DESCRIPTORES ${planta_DESCRIPTOR})
endfunction()
