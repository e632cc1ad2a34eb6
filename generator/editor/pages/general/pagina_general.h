#pragma once
// The "General" page of the editing tabs: the data-file name, the
// integration method with its points, seed, Gaussians and integral file, the
// SCF treatment, the iteration control, the external potential, the
// single-integral request, the occupation frame and the run button. The
// settings live in these controls, which the page keeps to itself: it puts
// them into caso when the data set is checked, shows a case read from a
// file, and goes back to a new data set's values.
#include <QWidget>
#include <array>
#include <cstdint>
#include <optional>

#include "generator/lectura/metodo_integracion.h"
#include "generator/platform_qt/colours.h"
#include "generator/platform_qt/step_arrows.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace brelto {

class FuncionesDefinidas;
class MarcoOcupaciones;
class NucleosDefinidos;
struct CasoArchivo;
struct DatosCaso;

class PaginaGeneral : public QWidget {
  Q_OBJECT
 public:
  explicit PaginaGeneral(QWidget* parent);
  // The pages the method's rules and the occupations read.
  void enlaza(const NucleosDefinidos& nucleos, FuncionesDefinidas& funciones);

  // The main window's own controls that stand on this page.
  QLineEdit& caja_nombre() const { return *textfichdat; }
  QPushButton& boton_ejecutar() const { return *btejecutar; }
  MarcoOcupaciones& ocupaciones() const { return *frmnoc; }

  // A new data set's settings, the click handling of the chosen options run.
  void pon_valores_nuevos();

  // The checks of the data set on this page, each in its place of the
  // order: it fills its fields of caso and gives the message of the first
  // check that fails, empty when all pass.
  QString pon_nombres_y_metodo(DatosCaso& caso);  // names, method, iteration, treatment
  QString pon_integral(DatosCaso& caso) const;    // the single integral (after the functions' count)
  QString pon_potencial_y_puntos(DatosCaso& caso) const;

  // A case read from a file, in the reader's order.
  void muestra_metodo(const CasoArchivo& leido, DatosCaso& caso);
  void muestra_archivo_integrales(const QString& archivo);
  void muestra_gaussianas(std::int16_t gaussianas);
  void muestra_integral(const CasoArchivo& leido);
  void muestra_potencial(const CasoArchivo& leido);
  void muestra_puntos(const CasoArchivo& leido, DatosCaso& caso);

  // The method whose option is chosen; nothing with no option chosen.
  std::optional<MetodoIntegracion> metodo_elegido() const;
  // What the writer takes from this page's controls besides caso: "Calcular
  // una sola integral" checked, the iteration control other than "on
  // screen", the Gaussians box, the integral letter, the two-electron kind.
  bool pide_una_integral() const;
  bool itera_hasta_un_criterio() const;
  QString texto_gaussianas() const;
  QString letra_integral() const;
  bool integral_bielectronica() const;
  // The data-file name typed; a name of a data file gives its integral file
  // unless the user chose one.
  void nombre_cambiado(const QString& nombre);

  // The left column widens by what its grown boxes need, its frames with
  // it, and what stands in the right column moves along (the clip the main
  // window puts there too).
  void make_room_for_boxes();

 signals:
  // An edit of this page or its occupations marked the data set modified.
  void caso_modificado();

 private:
  platform_qt::CaptionFrame* marco_nombre;
  QLineEdit* textfichdat;
  QPushButton* btejecutar;

  platform_qt::CaptionFrame* frmintegra;
  std::array<QRadioButton*, 7> optint;  // by MetodoIntegracion
  QLineEdit* txtgss;
  platform_qt::StepArrows* UpDgss;
  QLineEdit* Textint;

  platform_qt::CaptionFrame* frmnpuntos;
  QLineEdit* Textnp;
  platform_qt::StepArrows* sbnpunt;

  platform_qt::CaptionFrame* frmsemilla;
  QLineEdit* txtsemilla;
  platform_qt::StepArrows* UpDsemilla;

  platform_qt::CaptionFrame* frmscf;
  std::array<QRadioButton*, 2> optscf;  // HF, MP2

  platform_qt::CaptionFrame* frmiterat;
  std::array<QRadioButton*, 3> optitmet;  // on screen, energy, coefficients
  QLabel* Label1;
  QLineEdit* textnivconverg;
  QCheckBox* chkamort;
  QLabel* lbfactor;
  QLineEdit* txtfactor;
  QLabel* lbini;
  QLineEdit* txtini;

  platform_qt::CaptionFrame* frmpotextern;
  QLineEdit* textptex;
  QLineEdit* textptey;
  QLineEdit* textptez;

  platform_qt::CaptionFrame* frmunasola;
  QCheckBox* chkunasola;
  std::array<QRadioButton*, 2> opttipoint;  // one-electron, two-electron
  QLabel* Lb;
  QComboBox* Cmbtipoint;
  std::array<QLabel*, 3> Lb1;          // "(", ")", "|"
  std::array<QLineEdit*, 5> txtint{};  // indices 1..4; 0 unused

  MarcoOcupaciones* frmnoc;

  // Handlers.
  void optint_Click(int Index);
  QRadioButton& opcion_de(MetodoIntegracion metodo) const { return *optint[static_cast<std::size_t>(metodo)]; }
  void optscf_Click(int Index);
  void optitmet_Click(int Index);
  void chkamort_Click();
  void UpDsemilla_DownClick();
  void UpDsemilla_UpClick();
  void UpDgss_DownClick();
  void UpDgss_UpClick();
  void sbnpunt_SpinDown();
  void sbnpunt_SpinUp();
  void chkunasola_Click();
  void opttipoint_Click(int Index);

  void create_name_and_run();
  void create_method_frame();
  void create_points_and_seed();
  void create_scf_and_iteration();
  void create_potential();
  void create_single_integral();
  // Every control named as the data set calls it, for tests to find it by.
  void name_controls();
  void connect_handlers();
  void connect_boxes();

  void marca_modificado();
  // A stepped count past its bound goes back to the bound, with a box naming it.
  void limita(QLineEdit& box, int bound, bool below, const char* aviso);

  const NucleosDefinidos* nucleos_ = nullptr;
  FuncionesDefinidas* funciones_ = nullptr;
};

}  // namespace brelto
