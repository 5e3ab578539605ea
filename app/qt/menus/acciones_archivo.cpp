/*
 * Carries out the file menu's actions by joining three parts: the dialogs ask for a path, the core
 * functions or the local PNG helper do the work, and the dialogs report a failure. A cancelled
 * dialog gives an empty path and ends the action silently. Failing calls leave their reason in a
 * string that becomes the text of the warning. Only opening a practice can make the result true.
 */
#include "app/qt/menus/acciones_archivo.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <string>

#include "app/nucleo/archivos/escritor_seguro.h"
#include "app/nucleo/programa/exportar.h"
#include "app/nucleo/practicas/practica.h"
#include "app/qt/menus/dialecto_csv.h"

namespace app::qt {
namespace {

const QString Filtro_practica = QStringLiteral("Prácticas del simulador (*.guion);;Todos los archivos (*)");
const QString Filtro_png = QStringLiteral("Imagen PNG (*.png);;Todos los archivos (*)");

// La ruta como la quiere el sistema de archivos (bytes locales).
std::string A_ruta(const QString& ruta) { return QFile::encodeName(ruta).toStdString(); }
// The length is passed explicitly, so the conversion does not depend on a terminating zero.
QString De_texto(const std::string& texto) { return QString::fromUtf8(texto.data(), qsizetype(texto.size())); }

// El nombre que sugieren los diálogos: "tendencia_nivel.csv".
QString Nombre_corto(const comun::Descriptor_ventana& d) {
    return QString::fromUtf8(d.nombre_en_guion.data(), qsizetype(d.nombre_en_guion.size()));
}

// La imagen como PNG, escrita por el escritor seguro (entera o nada).
bool Guardar_imagen(const QImage& imagen, const std::string& ruta, std::string& error) {
    // A null image has nothing to encode, so it gets its own message before any file is touched.
    if (imagen.isNull()) {
        error = "la ventana no tiene un gráfico a la vista";
        return false;
    }
    // The PNG is encoded in memory first. If encoding fails, the function returns before the
    // writer is called, and a file already at that path stays as it was.
    QByteArray bytes;
    QBuffer destino(&bytes);
    destino.open(QIODevice::WriteOnly);
    if (!imagen.save(&destino, "PNG")) {
        error = "no se pudo codificar el PNG";
        return false;
    }
    return Escribir_archivo_entero(ruta, std::string(bytes.constData(), std::size_t(bytes.size())), error);
}

}  // namespace

// Reads the instructions into a local string and hands them over only on success, so after a
// failure the caller's text is unchanged. The warning shows the path, the reason and a closing
// line, separated by blank lines.
bool Abrir_practica_de(Programa& programa, const QString& ruta, QWidget* padre,
                       const Dialogos_archivo& dialogos, QString* instrucciones) {
    Error_practica fallo;
    std::string leidas;
    if (Abrir_practica(programa, A_ruta(ruta), fallo, &leidas)) {
        if (instrucciones != nullptr) *instrucciones = De_texto(leidas);
        return true;
    }
    dialogos.avisar(padre, QStringLiteral("No se pudo abrir la práctica"),
                    QStringLiteral("%1\n\n%2\n\nNo se cambió nada.").arg(ruta, De_texto(fallo.texto())));
    return false;
}

// The result means that a practice was opened, not that the action succeeded: a successful save or
// export also returns false.
bool Atender_archivo(Programa& programa, const comun::Descriptor_ventana& ventana,
                     Accion_archivo accion, QWidget* padre, const Dialogos_archivo& dialogos,
                     const std::function<QImage()>& en_pantalla, QString* instrucciones) {
    std::string error;
    switch (accion) {
        case Accion_archivo::Abrir_practica: {
            const QString ruta = dialogos.abrir(padre, QStringLiteral("Abrir práctica"), Filtro_practica);
            // The empty check comes first, so cancelling neither tries to open anything nor shows
            // a warning.
            return !ruta.isEmpty() && Abrir_practica_de(programa, ruta, padre, dialogos, instrucciones);
        }
        case Accion_archivo::Guardar_practica: {
            const QString ruta = dialogos.guardar(padre, QStringLiteral("Guardar práctica"),
                                                  Filtro_practica, QStringLiteral("practica.guion"),
                                                  QStringLiteral("guion"));
            // Cancelling and saving correctly leave by the same return; only a failed save goes on
            // to the warning.
            if (ruta.isEmpty() || Guardar_practica(programa, A_ruta(ruta), error)) return false;
            dialogos.avisar(padre, QStringLiteral("No se pudo guardar la práctica"), De_texto(error));
            return false;
        }
        case Accion_archivo::Exportar_tendencia: {
            const Eleccion_csv e = Preguntar_csv(dialogos, padre, QStringLiteral("Exportar tendencia (CSV)"),
                                                 QStringLiteral("tendencia_%1.csv").arg(Nombre_corto(ventana)));
            // The dialect chosen in the dialog travels with the path, so the exported file matches
            // the filter the user picked.
            if (e.ruta.isEmpty() || Exportar_tendencia(programa, ventana, A_ruta(e.ruta), error, e.dialecto))
                return false;
            dialogos.avisar(padre, QStringLiteral("No se pudo exportar la tendencia"), De_texto(error));
            return false;
        }
        case Accion_archivo::Guardar_grafico:
        case Accion_archivo::Guardar_grafico_original: {
            // Without a function that supplies the on-screen image, the plain graph action also
            // takes the 1:1 route, and the dialog title says so.
            const bool original = accion == Accion_archivo::Guardar_grafico_original || !en_pantalla;
            const QString ruta = dialogos.guardar(
                padre,
                original ? QStringLiteral("Guardar gráfico a escala 1:1 (PNG)")
                         : QStringLiteral("Guardar gráfico (PNG)"),
                Filtro_png, QStringLiteral("grafico_%1.png").arg(Nombre_corto(ventana)),
                QStringLiteral("png"));
            if (ruta.isEmpty()) return false;
            // en_pantalla is called only after a path was chosen, and only on the branch where it
            // is known to be set.
            if (original ? Guardar_grafico(programa, ventana, A_ruta(ruta), error)
                         : Guardar_imagen(en_pantalla(), A_ruta(ruta), error))
                return false;
            dialogos.avisar(padre, QStringLiteral("No se pudo guardar el gráfico"), De_texto(error));
            return false;
        }
        case Accion_archivo::Salir: return false;
    }
    return false;
}

}  // namespace app::qt
