# Un barrido por la edición para el navegador (sin hilos: todas las variantes
# en el hilo del programa) y por el programa nativo (con hilos): la misma
# tabla y la misma salida, byte a byte.
#   cmake -DNATIVO=programa -DWEB=programa -DCARPETA=carpeta -P barrido_igual.cmake
file(MAKE_DIRECTORY "${CARPETA}")
file(WRITE "${CARPETA}/nivel.guion" "escribir Ganancia \"{K}\"
escribir Tiempo_integral \"{TI}\"
clic Opcion_auto
escribir Setpoint \"60\"
esperar 12000
indicadores
mostrar
")
foreach(cual NATIVO WEB)
    execute_process(COMMAND "${${cual}}" --barrido "${CARPETA}/nivel.guion" K=0.2:3:6 TI=0.5,1,5
                            -j 4 -o "${CARPETA}/${cual}.csv"
        OUTPUT_FILE "${CARPETA}/${cual}.salida" ERROR_VARIABLE errores RESULT_VARIABLE codigo)
    if(NOT codigo EQUAL 0)
        message(FATAL_ERROR "${cual}: código ${codigo}\n${errores}")
    endif()
endforeach()
foreach(archivo csv salida)
    execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files
        "${CARPETA}/NATIVO.${archivo}" "${CARPETA}/WEB.${archivo}" RESULT_VARIABLE distintos)
    if(NOT distintos EQUAL 0)
        message(FATAL_ERROR "el ${archivo} del navegador difiere del nativo (${CARPETA})")
    endif()
endforeach()
