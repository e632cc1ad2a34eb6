#pragma once
// A case typed into the main window's controls as a user would: boxes,
// options, arrows and the basis-function editor; and the data file the menu
// save then writes.
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "generator/editor/pages/funciones/frmfbase.h"
#include "generator/editor/pages/general/marco_ocupaciones.h"
#include "generator/editor/pages/funciones/pagina_funciones.h"
#include "generator/editor/pages/general/pagina_general.h"
#include "generator/editor/pages/nucleos/pagina_nucleos.h"
#include "platform/codepage.h"
#include "tests/generator/support/nuevo_caso.h"
#include "tests/generator/support/controles_funciones.h"
#include "tests/generator/support/controles_general.h"
#include "tests/generator/support/controles_nucleos.h"
#include "tests/generator/support/controles_portada.h"

namespace brelto::generator_test {

enum Metodo { LEE, HAS, HAL, HAM, RND, ANL, GSS };

struct Funcion {
  QStringList nab;  // n, a, b; or one typed expression for kind "G"
  int angular = 0;  // option 0..15 of the editor
  int centro = 0;   // nucleus 1..5, 0 for a free function
};

// The lines of a file as written by hand (UTF-8 here), as the file's bytes:
// code page 1252, each line ended by CR LF.
inline QByteArray lineas(const std::vector<std::string>& escritas) {
  std::string bytes;
  for (const std::string& linea : escritas) bytes += platform::utf8_to_cp1252(linea) + "\r\n";
  return QByteArray::fromStdString(bytes);
}

inline QByteArray contenido(const QString& ruta) {
  QFile archivo(ruta);
  return archivo.open(QIODevice::ReadOnly) ? archivo.readAll() : QByteArray();
}

struct Formulario : NuevoCaso {
  PaginaGeneral& general() { return generator_test::pagina_general_de(*portada); }
  PaginaNucleos& nucleos() { return generator_test::nucleos_de(*portada); }
  PaginaFunciones& funciones() { return generator_test::funciones_de(*portada); }
  MarcoOcupaciones& ocupaciones() { return *controles(general()).frmnoc; }
  ControlesNucleos en_nucleos() { return controles_nucleos(nucleos()); }
  ControlesFunciones en_funciones() { return controles_funciones(funciones()); }

  void nombre(const QString& texto) { generator_test::textfichdat_de(*portada).setText(texto); }
  void metodo(Metodo elegido) { controles(general()).optint[elegido]->setChecked(true); }
  // Criterion 0 on screen, 1 energy, 2 coefficients; damping when a factor is given.
  void criterio(int indice, const QString& nivel = {}, const QString& factor = {}, const QString& inicio = {}) {
    controles(general()).optitmet[indice]->setChecked(true);
    if (!nivel.isEmpty()) controles(general()).textnivconverg->setText(nivel);
    if (factor.isEmpty()) return;
    controles(general()).chkamort->setChecked(true);
    controles(general()).txtfactor->setText(factor);
    controles(general()).txtini->setText(inicio);
  }
  void carga(int k, const QString& texto) { en_nucleos().atomo(k).Textcnuclear->setText(texto); }
  void sin_nucleos() {
    while (nucleos().numero_de_nucleos() > 0) en_nucleos().sbnnuc->step_down();
  }
  void funciones_hasta(int n) {
    while (funciones().num_filas() < n) en_funciones().sbfb->step_up();
  }
  void exponenciales(bool si) { en_funciones().datos.opttipofb[si ? 0 : 1]->setChecked(true); }
  // Row k through its "Definir" and the editor's "Aceptar".
  void funcion(int k, const Funcion& definida) {
    en_funciones().filas->fila(k).btrada1->click();
    frmfbase& editor = editor_de_funciones(*portada);
    const ControlesFbase en_editor(editor);
    if (definida.nab.size() == 3)
      for (int i = 0; i < 3; ++i) en_editor.txtfbexp[i]->setText(definida.nab[i]);
    else
      en_editor.textpantalla->setText(definida.nab.front());
    en_editor.optangular[definida.angular]->setChecked(true);
    if (definida.centro > 0) en_editor.optcentro[definida.centro]->setChecked(true);
    editor.btaceptar_Click();
  }
  void origen(int k, const QStringList& xyz) {
    const auto cajas = en_funciones().filas->fila(k).origen();
    for (int eje = 0; eje < 3; ++eje) cajas[eje]->setText(xyz[eje]);
  }
  void recorte(int tipo, const std::vector<QStringList>& r0_d = {}) {
    const ControlesFunciones controles = controles_funciones(funciones());
    controles.datos.chkrc[tipo - 1]->setChecked(true);
    for (std::size_t k = 0; k < r0_d.size(); ++k) {
      FilaFb& fila = controles.filas->fila(static_cast<int>(k) + 1);
      fila.textra1->setText(r0_d[k][0]);
      fila.textda1->setText(r0_d[k][1]);
    }
  }
  void centradas(bool abajo) { en_funciones().tabla.btcentrafb->setChecked(abajo); }
  // Occupations of one spin typed into the grid, then its coefficient rows.
  void ocupacion(int espin, const QStringList& ocupados, const std::vector<QStringList>& filas = {}) {
    MarcoOcupaciones& marco = ocupaciones();
    const ControlesOcupaciones controles(marco);
    controles.optnoc[espin]->setChecked(true);
    for (int i = 0; i < ocupados.size(); ++i) controles.gridnoc->set_text(1, i + 1, ocupados[i]);
    marco.lee_grid_noc(static_cast<std::int16_t>(espin));
    for (std::size_t r = 0; r < filas.size(); ++r)
      for (int j = 0; j < filas[r].size(); ++j)
        controles.gridcoc->set_text(static_cast<int>(r) + 1, j + 1, filas[r][j]);
    marco.lee_grid_coc(static_cast<std::int16_t>(espin));
  }
  // Single integral: the letter and its indices (two or four).
  void una_integral(const QString& letra, const QStringList& indices) {
    controles(general()).chkunasola->setChecked(true);
    controles(general()).opttipoint[indices.size() == 4 ? 1 : 0]->setChecked(true);
    controles(general()).Cmbtipoint->setEditText(letra);
    const std::vector<int> cajas = indices.size() == 4 ? std::vector<int>{1, 2, 3, 4} : std::vector<int>{1, 3};
    for (std::size_t i = 0; i < cajas.size(); ++i)
      controles(general()).txtint[cajas[i]]->setText(indices[static_cast<int>(i)]);
  }

  QString datos(const QString& archivo) const { return mdkalp.dir_datos + archivo; }
};

// Ends a test's form: what its fakes saw that the test did not announce.
inline QString termina(std::unique_ptr<Formulario>& formulario) {
  const QString problemas = formulario->problems();
  formulario.reset();
  return problemas;
}

}  // namespace brelto::generator_test

// A case as a table row builds it.
using Construccion = std::function<void(brelto::generator_test::Formulario&)>;
Q_DECLARE_METATYPE(Construccion)
