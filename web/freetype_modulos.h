/* Los módulos de FreeType de la edición para el navegador (reemplaza a
 * include/freetype/config/ftmodule.h de su fuente, web/dependencias.sh): las
 * figuras solo leen DejaVu Sans, una letra TrueType, y toman sus contornos
 * sin pintarlos, así que bastan el lector de TrueType y el de tablas SFNT.
 * Los otros lectores, los pintores y el ajuste automático sumarían unos
 * 380 KB al módulo sin usarse. */
FT_USE_MODULE( FT_Driver_ClassRec, tt_driver_class )
FT_USE_MODULE( FT_Module_Class, sfnt_module_class )
