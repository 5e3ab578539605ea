# Versión y fecha de la última entrada del changelog ${changelog}.
#
# El changelog es la historia de las versiones del paquete (nativo: el mismo
# proyecto lo arma). Su primera entrada tiene que ser la versión de
# project(); de ella salen también la fecha de las páginas de manual y la
# de la versión en el metainfo: deja SIMULADOR_FECHA_VERSION (AAAA-MM-DD).
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${changelog})
file(STRINGS ${changelog} lineas_changelog ENCODING UTF-8)
list(GET lineas_changelog 0 cabecera)
if(NOT cabecera MATCHES "^simulador \\(([^)]+)\\) ")
    message(FATAL_ERROR "changelog: la primera línea no es «simulador (VERSIÓN) …»: ${cabecera}")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
    message(FATAL_ERROR "changelog: la última entrada es ${CMAKE_MATCH_1} y project() dice "
        "${PROJECT_VERSION}; agregue la entrada de la versión nueva en empaquetado/changelog")
endif()
list(FILTER lineas_changelog INCLUDE REGEX "^ -- ")
list(GET lineas_changelog 0 firma)
if(NOT firma MATCHES "  [A-Z][a-z][a-z], ([0-9][0-9]?) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
    message(FATAL_ERROR "changelog: la firma de la última entrada no tiene fecha: ${firma}")
endif()
set(dia ${CMAKE_MATCH_1})
set(nombre_mes ${CMAKE_MATCH_2})
set(anio ${CMAKE_MATCH_3})
set(meses Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND meses ${nombre_mes} mes)
if(mes LESS 0)
    message(FATAL_ERROR "changelog: mes desconocido en la firma de la última entrada: ${firma}")
endif()
math(EXPR mes "${mes} + 1")
string(REGEX REPLACE "^([0-9])$" "0\\1" mes ${mes})
string(REGEX REPLACE "^([0-9])$" "0\\1" dia ${dia})
set(SIMULADOR_FECHA_VERSION "${anio}-${mes}-${dia}")
