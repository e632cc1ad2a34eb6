// The main window's reads: a data file into the editor, and the occupations
// and coefficients of a result file into the data set. Each file is read
// whole before anything changes, so a file that fails leaves the editor as
// it was.
#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QRadioButton>
#include <optional>
#include <string>

#include "generator/editor/files/carga_caso.h"
#include "generator/editor/main_window/frmportada.h"
#include "generator/editor/main_window/salida.h"
#include "generator/editor/pages/general/marco_ocupaciones.h"
#include "generator/editor/pages/general/pagina_general.h"
#include "generator/shared_state/mdkalp.h"
#include "generator/lectura/archivo_datos.h"
#include "generator/lectura/resultado.h"
#include "generator/platform_qt/file_chooser.h"
#include "generator/platform_qt/message_box.h"
#include "generator/platform_qt/services.h"

namespace brelto {

namespace {

const QString error_al_abrir = "Se ha producido un error al abrir el archivo";
const QString seleccion_cancelada = "Seleccion cancelada";
const QString funciones_distintas =
    QString::fromUtf8("El número de funciones de base del archivo no se corresponde con el actual");

// The whole file as bytes, or nullopt when it cannot be opened or a read error occurs; an empty
// file gives an empty string.
std::optional<std::string> contenido(const QString& archivo) {
  QFile fichero(archivo);
  if (!fichero.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray bytes = fichero.readAll();
  if (fichero.error() != QFileDevice::NoError) return std::nullopt;
  return bytes.toStdString();
}

// True when the shared case's arrays match num_fb: with num_fb 3, both occupation lists hold 3
// entries and both coefficient tables hold 3 rows of 4 entries each.
bool del_tamano(const DatosCaso& caso) {
  const auto n = static_cast<std::size_t>(caso.num_fb);
  for (const auto* noc : {&caso.noc_alfa, &caso.noc_beta})
    if (noc->size() != n) return false;
  for (const auto* coef : {&caso.coef_alfa, &caso.coef_beta}) {
    if (coef->size() != n) return false;
    for (const std::vector<QString>& fila : *coef)
      if (fila.size() != n + 1) return false;
  }
  return true;
}

}  // namespace

void frmportada::abrefich_Click() {
  if (!salida_->deja_datos_actuales()) return;
  const std::optional<QString> elegido =
      platform_qt::file_chooser().choose(mdkalp.dir_datos, "Archivos de datos (*.dat);;Todos los archivos (*.*)");
  // An empty message means success; a cancelled chooser shows "Seleccion cancelada".
  const QString mensaje = elegido ? lee_archivo(*elegido) : seleccion_cancelada;
  if (!mensaje.isEmpty()) {
    muestra_mensaje(mensaje, platform_qt::estilo::informacion);
    return;
  }
  guardafich_->setEnabled(true);
  permite_ejecutar();
}

QString frmportada::lee_archivo(const QString& archivo) {
  const std::optional<std::string> texto = contenido(archivo);
  if (!texto) return error_al_abrir;
  CasoArchivo leido;
  try {
    // The parser's own message is appended to the generic one.
    leido = lee_caso(*texto);
  } catch (const ErrorLectura& error) {
    return error_al_abrir + "\n" + QString::fromUtf8(error.what());
  }
  // Reset, then named, then filled; setText also fires textfichdat_Change.
  nuevo_caso();
  const QString nombre_archivo = QFileInfo(archivo).fileName();
  mdkalp.caso.archivo_actual = nombre_archivo;
  textfichdat_->setText(nombre_archivo);
  carga_caso(paginas(), leido);
  cambia_titulo();
  return {};
}

void frmportada::btleeres_Click() {
  const std::optional<QString> elegido =
      platform_qt::file_chooser().choose(mdkalp.dir_result, "Archivos de datos (*.res)");
  const QString mensaje = elegido ? leeres(*elegido) : seleccion_cancelada;
  if (!mensaje.isEmpty()) {
    muestra_mensaje(mensaje, platform_qt::estilo::informacion);
    return;
  }
  // The read values are edits of the data set: they must be saved to count.
  mdkalp.modificado = true;
  cambia_titulo();
}

QString frmportada::leeres(const QString& archivo) {
  DatosCaso& caso = mdkalp.caso;
  const std::optional<std::string> texto = contenido(archivo);
  // Sizes are checked before parsing, so the row copy below stays inside each row.
  if (!texto || !del_tamano(caso)) return error_al_abrir;
  OrbitalesLeidos leidos;
  try {
    leidos = lee_orbitales(*texto, caso.num_fb);
  } catch (const FuncionesDistintas&) {
    return funciones_distintas;
  } catch (const ErrorLectura&) {
    return error_al_abrir;
  }
  pon_espin(leidos.noc_alfa, leidos.coef_alfa, caso.noc_alfa, caso.coef_alfa);
  pon_espin(leidos.noc_beta, leidos.coef_beta, caso.noc_beta, caso.coef_beta);
  // Closed shell: each beta row takes alpha's entries from column 1 on, and column 0 of the beta
  // row stays as it was.
  if (leidos.capa_cerrada)
    for (std::size_t k = 0; k < caso.coef_alfa.size(); ++k)
      std::copy(caso.coef_alfa[k].begin() + 1, caso.coef_alfa[k].end(), caso.coef_beta[k].begin() + 1);
  // Shows the newly read spin in the occupations frame.
  pagina_general_->ocupaciones().refresca_espin_elegido();
  return {};
}

}  // namespace brelto
