/*
 * A read-only viewer window: an unwrapped, fixed-pitch text box with Print and Accept buttons.
 * muestra stores the path and the text, replaces the box's content and brings the window to the
 * front. Printing sends the stored text, not the box's text, to the default printer under a
 * heading named after the current data file, then closes the window.
 */
#include "generator/editor/viewer/datos.h"

#include <QDate>
#include <QFileInfo>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QPushButton>

#include "generator/editor/viewer/impresion.h"
#include "generator/shared_state/mdkalp.h"
#include "generator/platform_qt/fixed_place.h"
#include "generator/platform_qt/message_box.h"
#include "generator/platform_qt/print_surface.h"
#include "generator/platform_qt/services.h"
#include "generator/platform_qt/twips.h"

namespace brelto {

using platform_qt::rect_in_twips;

Datos::Datos(QWidget* owner)
    : Form(owner, "Archivo de datos y resultados", ancho_twips, alto_twips), rtxtdatos(new QPlainTextEdit(this)),
      btprint(new QPushButton("&Imprimir", this)), btdaceptar(new QPushButton("&Aceptar", this)) {
  platform_qt::keep_in_place(*this);
  rtxtdatos->setObjectName("rtxtdatos");
  btprint->setObjectName("btprint");
  btdaceptar->setObjectName("btdaceptar");
  rtxtdatos->setGeometry(rect_in_twips(150, 60, 8895, 4455));
  rtxtdatos->setReadOnly(true);
  rtxtdatos->setLineWrapMode(QPlainTextEdit::NoWrap);
  // The system's fixed-pitch font at 9 points keeps characters in columns; lines are not wrapped.
  QFont fijo = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  fijo.setPointSize(9);
  rtxtdatos->setFont(fijo);
  btprint->setGeometry(rect_in_twips(6645, 4680, 1140, 375));
  btdaceptar->setGeometry(rect_in_twips(7905, 4680, 1140, 375));
  connect(btprint, &QPushButton::clicked, this, &Datos::btprint_Click);
  connect(btdaceptar, &QPushButton::clicked, this, &Datos::btdaceptar_Click);
}

// Each call replaces the previous file and text and raises the window again.
void Datos::muestra(const QString& archivo, const QString& texto) {
  archivo_ = archivo;
  texto_ = texto;
  rtxtdatos->setPlainText(texto);
  show();
  raise();
  activateWindow();
}

// Hiding keeps the window, so the next muestra reuses it.
void Datos::btdaceptar_Click() { hide(); }

// Printing forgets the text: the viewer closes.
void Datos::btprint_Click() {
  // The heading drops the last four characters of the data file's name: "caso.dat" gives "Archivo:
  // caso".
  const QString cabecera = "Archivo: " + mdkalp.caso.archivo_actual.left(mdkalp.caso.archivo_actual.size() - 4);
  const QFileInfo mostrado(archivo_);
  // The printer is given the folder and file name of the file being shown.
  const std::unique_ptr<platform_qt::PrintSurface> impresora =
      platform_qt::printers().default_printer(mostrado.path(), mostrado.fileName());
  const QString pdf = imprime_texto(*impresora, texto_, cabecera, QDate::currentDate());
  // A non-empty result means a PDF was written instead of printing; the window is closed before
  // this is reported.
  close();
  if (!pdf.isEmpty())
    muestra_mensaje("No hay ninguna impresora: el documento se ha guardado en " + pdf,
                    platform_qt::estilo::informacion);
}

}  // namespace brelto
