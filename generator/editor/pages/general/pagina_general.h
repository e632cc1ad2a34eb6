#pragma once
// The "General" page of the editing tabs: the data-file name, the
// integration method with its points, seed, Gaussians and integral file, the
// SCF treatment, the iteration control, the external potential, the
// single-integral request, the occupation frame and the run button. The
// settings live in these controls until validation copies them into caso.
#include <QWidget>
#include <array>
#include <cstdint>

#include "generator/platform_qt/colours.h"
#include "generator/platform_qt/step_arrows.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class FuncionesDefinidas;
class MarcoOcupaciones;
class NucleosDefinidos;
class ServiciosPortada;

class PaginaGeneral : public QWidget {
  Q_OBJECT
 public:
  PaginaGeneral(ServiciosPortada& portada, QWidget* parent);
  // The pages the method's rules and the occupations read.
  void enlaza(const NucleosDefinidos& nucleos, FuncionesDefinidas& funciones);

  platform_qt::CaptionFrame* marco_nombre;
  QLineEdit* textfichdat;
  QPushButton* btejecutar;

  platform_qt::CaptionFrame* frmintegra;
  std::array<QRadioButton*, 7> optint;  // by method code: LEE, HAS, HAL, HAM, RND, ANL, GSS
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
  std::array<QLabel*, 3> Lb1;     // "(", ")", "|"
  std::array<QLineEdit*, 5> txtint{};  // indices 1..4; 0 unused

  MarcoOcupaciones* frmnoc;

  // Handlers.
  void optint_Click(int Index);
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

 private:
  void create_name_and_run();
  void create_method_frame();
  void create_points_and_seed();
  void create_scf_and_iteration();
  void create_potential();
  void create_single_integral();

 public:
  // The left column widens by what its grown boxes need, its frames with
  // it, and what stands in the right column moves along (the clip the main
  // window puts there too).
  void make_room_for_boxes();

 private:
  void connect_handlers();
  void connect_boxes();

  void marca_modificado();
  // A stepped count past its bound goes back to the bound, with a box naming it.
  void limita(QLineEdit& box, int bound, bool below, const char* aviso);

  ServiciosPortada& portada_;
  const NucleosDefinidos* nucleos_ = nullptr;
  FuncionesDefinidas* funciones_ = nullptr;
};
