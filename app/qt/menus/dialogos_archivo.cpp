/*
 * Supplies the desktop version of the file dialogs as a set of functions. Each file dialog derives
 * a key from its title, starts in the folder remembered under that key and runs through one shared
 * helper, which stores the folder again when the user accepts. The two save dialogs also tie the
 * chosen file type to something else: the general one to the default suffix, the CSV one to the
 * dialect.
 */
#include "app/qt/menus/dialogos_archivo.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>

#include "app/qt/menus/carpetas_recordadas.h"

#include "app/qt/menus/dialecto_csv.h"

namespace app::qt {
namespace {

// El diálogo nativo trae los textos del escritorio; el propio de Qt, que se
// usa donde no hay uno nativo, los recibe aquí en español. Cada diálogo abre
// en la última carpeta que usó, también en sesiones anteriores.
QString Elegir(QFileDialog& dialogo, QFileDialog::AcceptMode modo, const QString& clave) {
    dialogo.setAcceptMode(modo);
    // Opening requires a file that exists, while saving must also accept a name that does not
    // exist yet.
    dialogo.setFileMode(modo == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                        : QFileDialog::AnyFile);
    dialogo.setLabelText(QFileDialog::Accept, modo == QFileDialog::AcceptOpen
                                                  ? QStringLiteral("Abrir")
                                                  : QStringLiteral("Guardar"));
    dialogo.setLabelText(QFileDialog::Reject, QStringLiteral("Cancelar"));
    dialogo.setLabelText(QFileDialog::FileName, QStringLiteral("Nombre:"));
    dialogo.setLabelText(QFileDialog::FileType, QStringLiteral("Tipo:"));
    dialogo.setLabelText(QFileDialog::LookIn, QStringLiteral("Buscar en:"));
    // exec blocks until the dialog closes. Cancelling returns an empty path before the folder is
    // stored, so the remembered one does not change.
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return QString();
    const QString ruta = dialogo.selectedFiles().first();
    Recordar_carpeta(clave, ruta);
    return ruta;
}

}  // namespace

QString Sufijo_de_filtro(const QString& filtro) {
    static const QRegularExpression Patron(QStringLiteral("\\*\\.([^\\s;)]+)"));
    const QRegularExpressionMatch m = Patron.match(filtro);
    return m.hasMatch() ? m.captured(1) : QString();
}

Dialogos_archivo Dialogos_del_escritorio() {
    Dialogos_archivo d;
    d.abrir = [](QWidget* padre, const QString& titulo, const QString& filtro) {
        const QString clave = Clave_de_dialogo(titulo);
        QFileDialog dialogo(padre, titulo, Carpeta_recordada(clave), filtro);
        return Elegir(dialogo, QFileDialog::AcceptOpen, clave);
    };
    d.guardar = [](QWidget* padre, const QString& titulo, const QString& filtro,
                   const QString& sugerido, const QString& sufijo) {
        const QString clave = Clave_de_dialogo(titulo);
        // Joining the folder and the suggested name makes the dialog open there with the name
        // already filled in.
        QFileDialog dialogo(padre, titulo, QDir(Carpeta_recordada(clave)).filePath(sugerido), filtro);
        dialogo.setDefaultSuffix(sufijo);  // "corrida" se guarda como "corrida.csv"
        // Y sigue al tipo que elija el usuario: "figura" con el tipo SVG se
        // guarda como "figura.svg", no con el sufijo del primer tipo.
        QObject::connect(&dialogo, &QFileDialog::filterSelected, &dialogo, [&dialogo](const QString& f) {
            const QString s = Sufijo_de_filtro(f);
            // A filter for all files has no suffix, so the previous default stays in force.
            if (!s.isEmpty()) dialogo.setDefaultSuffix(s);
        });
        return Elegir(dialogo, QFileDialog::AcceptSave, clave);
    };
    d.guardar_csv = [](QWidget* padre, const QString& titulo, const QString& sugerido,
                       Dialecto_csv propuesto) {
        const QString coma = Filtro_dialecto(Dialecto_csv::Coma);
        const QString planilla = Filtro_dialecto(Dialecto_csv::Punto_y_coma);
        const QString clave = Clave_de_dialogo(titulo);
        QFileDialog dialogo(padre, titulo, QDir(Carpeta_recordada(clave)).filePath(sugerido),
                            coma + ";;" + planilla);
        dialogo.setDefaultSuffix(QStringLiteral("csv"));
        // The text must equal one of the two entries above, which holds because both come from
        // Filtro_dialecto.
        dialogo.selectNameFilter(Filtro_dialecto(propuesto));
        Eleccion_csv e;
        e.ruta = Elegir(dialogo, QFileDialog::AcceptSave, clave);
        // The dialog is still alive after exec, so its filter can be read here. Both filters end
        // in *.csv, so the file name cannot tell the dialects apart; only the selected filter
        // does. After a cancel the dialect is filled in too, but the empty path tells the caller
        // to ignore it.
        e.dialecto = dialogo.selectedNameFilter() == planilla ? Dialecto_csv::Punto_y_coma : Dialecto_csv::Coma;
        return e;
    };
    d.avisar = [](QWidget* padre, const QString& titulo, const QString& texto) {
        // No standard button is requested, so the only one shown is the button added below, with
        // its Spanish text.
        QMessageBox aviso(QMessageBox::Warning, titulo, texto, QMessageBox::NoButton, padre);
        aviso.addButton(QStringLiteral("Aceptar"), QMessageBox::AcceptRole);
        aviso.exec();
    };
    return d;
}

}  // namespace app::qt
