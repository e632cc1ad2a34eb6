/*
 * Gives tests named handles on the nuclei page, the molecule drawing and the periodic table.
 * ControlesNucleos looks up the page-wide controls once and keeps a pointer to the page. atomo(k)
 * then looks up one tab's controls on demand, searching again on each call. ControlesMolecula and
 * ControlesTablaPeriodica are built from the drawing or table widget itself. Every lookup except
 * the table's timer stops the run when its control is missing.
 */
#pragma once
// The controls of the "Núcleos" page, found by their names as a user finds
// them on screen: what a test types into, clicks or looks at.
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <array>

#include "generator/editor/pages/nucleos/frmmolecula.h"
#include "generator/editor/pages/nucleos/pagina_nucleos.h"
#include "generator/platform_qt/line_canvas.h"
#include "generator/platform_qt/line_control.h"
#include "generator/platform_qt/step_arrows.h"
#include "tests/generator/support/controles_general.h"

namespace brelto::generator_test {

struct ControlesNucleos {
  // Keeps the address of pagina, so the page must outlive this object for as long as atomo is
  // called.
  explicit ControlesNucleos(const QWidget& pagina)
      : sstab2(control_llamado<QTabWidget>(pagina, "sstab2")),
        Textnnucleos(control_llamado<QLineEdit>(pagina, "Textnnucleos")),
        sbnnuc(control_llamado<platform_qt::StepArrows>(pagina, "sbnnuc")),
        opcoord(controles_llamados<QRadioButton, 2>(pagina, "opcoord")),
        molecula(control_llamado<frmmolecula>(pagina, "molecula")), pagina_(&pagina) {}

  // The controls of tab k ("Átomo k"), k = 1..5.
  PestanaAtomo atomo(int k) const {
    // Builds the tab-qualified name; for example, k = 2 turns "Textnombre" into "Textnombre(2)".
    const auto de_k = [k](const char* nombre) { return QString("%1(%2)").arg(nombre).arg(k); };
    // Filled field by field; each assignment stops the run if no control of that name and type
    // exists on the page.
    PestanaAtomo pestana;
    pestana.Textnombre = control_llamado<QLineEdit>(*pagina_, de_k("Textnombre"));
    pestana.Textmatomica = control_llamado<QLineEdit>(*pagina_, de_k("Textmatomica"));
    pestana.Textcnuclear = control_llamado<QLineEdit>(*pagina_, de_k("Textcnuclear"));
    pestana.Label5 = control_llamado<QLabel>(*pagina_, de_k("Label5"));
    pestana.imagen = control_llamado<QLabel>(*pagina_, de_k("imagen"));
    // The row helper adds a second index, so k = 2 looks up "cartesianas(2)(0)" through
    // "cartesianas(2)(2)", one box per axis.
    pestana.cartesianas = controles_llamados<QLineEdit, 3>(*pagina_, de_k("cartesianas"));
    pestana.esfericas = controles_llamados<QLineEdit, 3>(*pagina_, de_k("esfericas"));
    pestana.etiquetas_cartesianas = controles_llamados<QLabel, 3>(*pagina_, de_k("etiquetas_cartesianas"));
    pestana.etiquetas_esfericas = controles_llamados<QLabel, 3>(*pagina_, de_k("etiquetas_esfericas"));
    return pestana;
  }

  QTabWidget* sstab2;
  QLineEdit* Textnnucleos;
  platform_qt::StepArrows* sbnnuc;
  std::array<QRadioButton*, 2> opcoord;
  frmmolecula* molecula;

 private:
  // Not owned; read by atomo after construction.
  const QWidget* pagina_;
};

// The molecule drawing: its picture, markers, axes and view buttons.
struct ControlesMolecula {
  explicit ControlesMolecula(const QWidget& molecula)
      : dib3d(control_llamado<platform_qt::LineCanvas>(molecula, "dib3d")),
        atom(controles_llamados<MarcadorAtomo, 5>(molecula, "atom")),
        ejex(control_llamado<platform_qt::LineControl>(molecula, "ejex")),
        ejey(control_llamado<platform_qt::LineControl>(molecula, "ejey")),
        ejez(control_llamado<platform_qt::LineControl>(molecula, "ejez")),
        Label15(control_llamado<QLabel>(molecula, "Label15")), Label16(control_llamado<QLabel>(molecula, "Label16")),
        Label14(control_llamado<QLabel>(molecula, "Label14")), btxy(control_llamado<QPushButton>(molecula, "btxy")),
        btyz(control_llamado<QPushButton>(molecula, "btyz")), btxz(control_llamado<QPushButton>(molecula, "btxz")),
        btgrid(control_llamado<QPushButton>(molecula, "btgrid")),
        bt3dcaball(control_llamado<QPushButton>(molecula, "bt3dcaball")),
        bt3di(control_llamado<QPushButton>(molecula, "bt3di")),
        btsombra(control_llamado<QPushButton>(molecula, "btsombra")) {}

  platform_qt::LineCanvas* dib3d;
  std::array<MarcadorAtomo*, 5> atom;  // atom[k - 1] is nucleus k's
  platform_qt::LineControl* ejex;
  platform_qt::LineControl* ejey;
  platform_qt::LineControl* ejez;
  QLabel* Label15;
  QLabel* Label16;
  QLabel* Label14;
  QPushButton* btxy;
  QPushButton* btyz;
  QPushButton* btxz;
  QPushButton* btgrid;
  QPushButton* bt3dcaball;
  QPushButton* bt3di;
  QPushButton* btsombra;
};

// The periodic table beside the nuclei and its element window.
struct ControlesTablaPeriodica {
  // Searches the table widget passed in, so controls with the same names outside it are not
  // reached.
  explicit ControlesTablaPeriodica(const QWidget& tabla)
      : lbatomos(controles_llamados<QToolButton, 104>(tabla, "lbatomos", 1)),
        lbventana(control_llamado<QFrame>(tabla, "lbventana")),
        lbventnombre(control_llamado<QLabel>(tabla, "lbventnombre")),
        lbventsimb(control_llamado<QLabel>(tabla, "lbventsimb")), lbventcn(control_llamado<QLabel>(tabla, "lbventcn")),
        lbventmatom(control_llamado<QLabel>(tabla, "lbventmatom")),
        cmbotros(control_llamado<QComboBox>(tabla, "cmbotros")), Timer(tabla.findChild<QTimer*>("Timer")) {}

  std::array<QToolButton*, 104> lbatomos;  // 1..103
  QFrame* lbventana;
  QLabel* lbventnombre;
  QLabel* lbventsimb;
  QLabel* lbventcn;
  QLabel* lbventmatom;
  QComboBox* cmbotros;
  // Looked up with findChild directly rather than control_llamado, so it is nullptr, not a stopped
  // run, when no QTimer named Timer exists.
  QTimer* Timer;
};

// Builds the handles anew on each call, running every page-wide lookup again.
inline ControlesNucleos controles_nucleos(const QWidget& pagina) { return ControlesNucleos(pagina); }

}  // namespace brelto::generator_test
