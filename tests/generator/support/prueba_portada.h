#pragma once
// The set-up of the tests that open data files through the main window's
// menu: the main window in a fresh current directory with the scripted
// services, and the files it is to open written there. A test class derives
// from it and calls abre_portada from its init and cierra_portada from its
// cleanup.
#include <QByteArray>
#include <QFile>
#include <QObject>
#include <QString>
#include <memory>

#include "generator/editor/main_window/frmportada.h"
#include "generator/shared_state/mdkalp.h"
#include "tests/generator/support/scripted_services.h"

namespace brelto::generator_test {

inline const QString filtro_datos = "Archivos de datos (*.dat);;Todos los archivos (*.*)";

// The bytes as the whole file at ruta, which is given back.
inline QString escribe(const QString& ruta, const QByteArray& bytes) {
  QFile file(ruta);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
    qFatal("cannot write %s", qPrintable(ruta));
  return ruta;
}

class PruebaPortada : public QObject {
 protected:
  void abre_portada() {
    banco.start();
    portada = std::make_unique<frmportada>();
  }
  // Closes the window: what its fakes saw that the test did not announce.
  QString cierra_portada() {
    portada.reset();
    return banco.finish();
  }

  ScriptedServices& servicios() { return banco.services(); }
  // A file of the data folder, written there.
  QString en_datos(const QString& nombre, const QByteArray& bytes) { return escribe(mdkalp.dir_datos + nombre, bytes); }
  // Opens a file through the menu command, as the user does.
  void abre(const QString& ruta) {
    servicios().file_chooser.script.expect(mdkalp.dir_datos + " " + filtro_datos, ruta);
    portada->abrefich_Click();
  }

  TestBench banco;
  std::unique_ptr<frmportada> portada;
};

}  // namespace brelto::generator_test
