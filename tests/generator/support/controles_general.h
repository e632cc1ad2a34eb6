/*
 * Gives a test named handles on the General page's controls and on its occupations frame.
 * control_llamado searches a widget's descendants for one object of the requested type and name,
 * and stops the run when there is none. controles_llamados does the same for a row of numbered
 * names. ControlesGeneral and ControlesOcupaciones gather these lookups in their constructors, so
 * building one checks that every listed control is present at that moment. controles builds a
 * fresh ControlesGeneral on each call.
 */
#pragma once
// The controls of the "General" page, found by their names as a user finds
// them on screen: what a test types into, clicks or looks at.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <array>

#include "generator/editor/pages/general/marco_ocupaciones.h"
#include "generator/platform_qt/colours.h"
#include "generator/platform_qt/step_arrows.h"

namespace brelto::generator_test {

// The control of that name; a test fails loudly on a name the page lacks.
template <typename Control>
Control* control_llamado(const QWidget& pagina, const QString& nombre) {
  // findChild searches all descendants, not only direct children. It also returns nullptr when the
  // name exists but the object is not a Control, so a wrong type fails the same way as a missing
  // name.
  auto* hallado = pagina.findChild<Control*>(nombre);
  // qFatal ends the process, so callers never receive nullptr and may dereference the result at
  // once.
  if (hallado == nullptr) qFatal("No control %s on the page", qPrintable(nombre));
  return hallado;
}

// Looks up the controls named nombre(desde) through nombre(n - 1), with slot i holding nombre(i);
// for example, n = 2 with "optnoc" gives "optnoc(0)" and "optnoc(1)".
template <typename Control, std::size_t n>
std::array<Control*, n> controles_llamados(const QWidget& pagina, const QString& nombre, std::size_t desde = 0) {
  // The braces set every slot to nullptr, so slots below desde stay null instead of holding
  // indeterminate pointers.
  std::array<Control*, n> hallados{};
  // With desde = 1 and n = 5, the names tried are (1) through (4), and slot 0 is never filled.
  for (std::size_t i = desde; i < n; ++i)
    hallados[i] = control_llamado<Control>(pagina, nombre + "(" + QString::number(i) + ")");
  return hallados;
}

// The frame of occupations and initial coefficients.
struct ControlesOcupaciones {
  // Searches only inside the frame, so controls with the same names elsewhere on the page are not
  // reached.
  explicit ControlesOcupaciones(const MarcoOcupaciones& marco)
      : optnoc(controles_llamados<QRadioButton, 2>(marco, "optnoc")), lbnoc(control_llamado<QLabel>(marco, "lbnoc")),
        btautonoc(control_llamado<QPushButton>(marco, "btautonoc")),
        gridnoc(control_llamado<platform_qt::FlexGrid>(marco, "gridnoc")),
        lbcoc(control_llamado<QLabel>(marco, "lbcoc")),
        gridcoc(control_llamado<platform_qt::FlexGrid>(marco, "gridcoc")),
        btmnula(control_llamado<QPushButton>(marco, "btmnula")),
        btmunidad(control_llamado<QPushButton>(marco, "btmunidad")),
        btleeres(control_llamado<QPushButton>(marco, "btleeres")), txtnoc(control_llamado<QLineEdit>(marco, "txtnoc")),
        txtcoc(control_llamado<QLineEdit>(marco, "txtcoc")) {}

  std::array<QRadioButton*, 2> optnoc;
  QLabel* lbnoc;
  QPushButton* btautonoc;
  platform_qt::FlexGrid* gridnoc;
  QLabel* lbcoc;
  platform_qt::FlexGrid* gridcoc;
  QPushButton* btmnula;
  QPushButton* btmunidad;
  QPushButton* btleeres;
  QLineEdit* txtnoc;
  QLineEdit* txtcoc;
};

// Handles on every listed General control, found from the page root.
struct ControlesGeneral {
  // Members are initialized in declaration order, not in the order written here. So ocupaciones,
  // declared last, sees frmnoc already set; moving ocupaciones above frmnoc would dereference an
  // unset pointer.
  explicit ControlesGeneral(const QWidget& pagina)
      : marco_nombre(control_llamado<platform_qt::CaptionFrame>(pagina, "marco_nombre")),
        textfichdat(control_llamado<QLineEdit>(pagina, "textfichdat")),
        btejecutar(control_llamado<QPushButton>(pagina, "btejecutar")),
        frmintegra(control_llamado<platform_qt::CaptionFrame>(pagina, "frmintegra")),
        optint(controles_llamados<QRadioButton, 7>(pagina, "optint")),
        txtgss(control_llamado<QLineEdit>(pagina, "txtgss")),
        UpDgss(control_llamado<platform_qt::StepArrows>(pagina, "UpDgss")),
        Textint(control_llamado<QLineEdit>(pagina, "Textint")),
        frmnpuntos(control_llamado<platform_qt::CaptionFrame>(pagina, "frmnpuntos")),
        Textnp(control_llamado<QLineEdit>(pagina, "Textnp")),
        sbnpunt(control_llamado<platform_qt::StepArrows>(pagina, "sbnpunt")),
        frmsemilla(control_llamado<platform_qt::CaptionFrame>(pagina, "frmsemilla")),
        txtsemilla(control_llamado<QLineEdit>(pagina, "txtsemilla")),
        UpDsemilla(control_llamado<platform_qt::StepArrows>(pagina, "UpDsemilla")),
        frmscf(control_llamado<platform_qt::CaptionFrame>(pagina, "frmscf")),
        optscf(controles_llamados<QRadioButton, 2>(pagina, "optscf")),
        frmiterat(control_llamado<platform_qt::CaptionFrame>(pagina, "frmiterat")),
        optitmet(controles_llamados<QRadioButton, 3>(pagina, "optitmet")),
        Label1(control_llamado<QLabel>(pagina, "Label1")),
        textnivconverg(control_llamado<QLineEdit>(pagina, "textnivconverg")),
        chkamort(control_llamado<QCheckBox>(pagina, "chkamort")), lbfactor(control_llamado<QLabel>(pagina, "lbfactor")),
        txtfactor(control_llamado<QLineEdit>(pagina, "txtfactor")), lbini(control_llamado<QLabel>(pagina, "lbini")),
        txtini(control_llamado<QLineEdit>(pagina, "txtini")),
        frmpotextern(control_llamado<platform_qt::CaptionFrame>(pagina, "frmpotextern")),
        textptex(control_llamado<QLineEdit>(pagina, "textptex")),
        textptey(control_llamado<QLineEdit>(pagina, "textptey")),
        textptez(control_llamado<QLineEdit>(pagina, "textptez")),
        frmunasola(control_llamado<platform_qt::CaptionFrame>(pagina, "frmunasola")),
        chkunasola(control_llamado<QCheckBox>(pagina, "chkunasola")),
        opttipoint(controles_llamados<QRadioButton, 2>(pagina, "opttipoint")),
        Lb(control_llamado<QLabel>(pagina, "Lb")), Cmbtipoint(control_llamado<QComboBox>(pagina, "Cmbtipoint")),
        Lb1(controles_llamados<QLabel, 3>(pagina, "Lb1")),
        txtint(controles_llamados<QLineEdit, 5>(pagina, "txtint", 1)),
        frmnoc(control_llamado<MarcoOcupaciones>(pagina, "frmnoc")), ocupaciones(*frmnoc) {}

  platform_qt::CaptionFrame* marco_nombre;
  QLineEdit* textfichdat;
  QPushButton* btejecutar;
  platform_qt::CaptionFrame* frmintegra;
  // Slot i is the control named optint(i), seven options 0..6; Formulario::metodo indexes this
  // array with a Metodo value.
  std::array<QRadioButton*, 7> optint;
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
  std::array<QRadioButton*, 2> optscf;
  platform_qt::CaptionFrame* frmiterat;
  std::array<QRadioButton*, 3> optitmet;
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
  std::array<QRadioButton*, 2> opttipoint;
  QLabel* Lb;
  QComboBox* Cmbtipoint;
  std::array<QLabel*, 3> Lb1;
  std::array<QLineEdit*, 5> txtint;  // indices 1..4; 0 unused
  MarcoOcupaciones* frmnoc;
  // Built from the frame that frmnoc points to, so its lookups reach only controls inside that
  // frame.
  ControlesOcupaciones ocupaciones;
};

// Returns a new set of handles on each call, repeating every lookup; the pointers it holds do not
// own the controls.
inline ControlesGeneral controles(const QWidget& pagina) { return ControlesGeneral(pagina); }

}  // namespace brelto::generator_test
