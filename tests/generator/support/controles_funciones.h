/*
 * Gathers, by object name, pointers to the widgets of the basis-function page and of its editor
 * window, so tests can type into, click or read them. Each struct resolves all its controls once,
 * in its constructor, through control_llamado and controles_llamados, and keeps raw pointers it
 * never deletes, so it is usable only while those widgets exist. ControlesFunciones nests
 * ControlesTablaFb, looked up inside the page's TablaFilasFb, and ControlesDatosFb, looked up
 * inside the page's DatosGeneralesFb. The controles_ functions just return these structs by value.
 */
#pragma once
// The controls of the "Funciones de Base" page and of its basis-function
// editor, found by their names as a user finds them on screen: what a test
// types into, clicks or looks at. The rows of the table come from
// TablaFilasFb::fila.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QToolButton>
#include <array>

#include "generator/editor/pages/funciones/datos_generales_fb.h"
#include "generator/editor/pages/funciones/frmfbase.h"
#include "generator/editor/pages/funciones/tabla_filas_fb.h"
#include "generator/platform_qt/colours.h"
#include "generator/platform_qt/step_arrows.h"
#include "generator/platform_qt/text_box.h"
#include "tests/generator/support/controles_general.h"

namespace brelto::generator_test {

// "Datos Generales": the kind, the cut-off box and the polygonals.
struct ControlesDatosFb {
  // marco is found in the page and every other control inside marco; members initialise in
  // declaration order, so marco must stay declared first or the later lookups would dereference an
  // unset pointer.
  explicit ControlesDatosFb(const QWidget& pagina)
      : marco(control_llamado<DatosGeneralesFb>(pagina, "datos")),
        frmtipofb(control_llamado<platform_qt::CaptionFrame>(*marco, "frmtipofb")),
        frmrecort(control_llamado<platform_qt::CaptionFrame>(*marco, "frmrecort")),
        frmpoli(control_llamado<platform_qt::CaptionFrame>(*marco, "frmpoli")),
        lbfe(control_llamado<QLabel>(*marco, "lbfe")), lbfg(control_llamado<QLabel>(*marco, "lbfg")),
        opttipofb(controles_llamados<QRadioButton, 2>(*marco, "opttipofb")),
        Lbrc(control_llamado<QLabel>(*marco, "Lbrc")), chkrc(controles_llamados<QCheckBox, 2>(*marco, "chkrc")),
        lbpoli(control_llamado<QLabel>(*marco, "lbpoli")), Lbnpoli(control_llamado<QLabel>(*marco, "Lbnpoli")),
        Textnpoli(control_llamado<QLineEdit>(*marco, "Textnpoli")),
        Upnpoli(control_llamado<platform_qt::StepArrows>(*marco, "Upnpoli")),
        Lbincrement(control_llamado<QLabel>(*marco, "Lbincrement")),
        textincrement(control_llamado<QLineEdit>(*marco, "textincrement")),
        upincrement(control_llamado<platform_qt::StepArrows>(*marco, "upincrement")),
        lbinifin(control_llamado<QLabel>(*marco, "lbinifin")), Textini(control_llamado<QLineEdit>(*marco, "Textini")),
        Textfin(control_llamado<QLineEdit>(*marco, "Textfin")) {}

  DatosGeneralesFb* marco;
  platform_qt::CaptionFrame* frmtipofb;
  platform_qt::CaptionFrame* frmrecort;
  platform_qt::CaptionFrame* frmpoli;
  QLabel* lbfe;
  QLabel* lbfg;
  std::array<QRadioButton*, 2> opttipofb;
  QLabel* Lbrc;
  std::array<QCheckBox*, 2> chkrc;
  QLabel* lbpoli;
  QLabel* Lbnpoli;
  QLineEdit* Textnpoli;
  platform_qt::StepArrows* Upnpoli;
  QLabel* Lbincrement;
  QLineEdit* textincrement;
  platform_qt::StepArrows* upincrement;
  QLabel* lbinifin;
  QLineEdit* Textini;
  QLineEdit* Textfin;
};

// The heading and the scrolling of the table of rows.
struct ControlesTablaFb {
  // Every control here is looked up inside the table widget passed in, not in the whole page.
  explicit ControlesTablaFb(const QWidget& tabla)
      : frmfondo1(control_llamado<QWidget>(tabla, "frmfondo1")),
        frmscroll1(control_llamado<QWidget>(tabla, "frmscroll1")),
        VScroll1(control_llamado<QScrollBar>(tabla, "VScroll1")),
        btcentrafb(control_llamado<QToolButton>(tabla, "btcentrafb")),
        btchain(control_llamado<QToolButton>(tabla, "btchain")), sstit1(controles_llamados<QLabel, 4>(tabla, "sstit1")),
        ssline1(controles_llamados<QFrame, 4>(tabla, "ssline1")) {}

  QWidget* frmfondo1;
  QWidget* frmscroll1;
  QScrollBar* VScroll1;
  QToolButton* btcentrafb;
  QToolButton* btchain;
  std::array<QLabel*, 4> sstit1;
  std::array<QFrame*, 4> ssline1;
};

struct ControlesFunciones {
  explicit ControlesFunciones(const QWidget& pagina)
      : SSTab3(control_llamado<QTabWidget>(pagina, "SSTab3")), textnfb(control_llamado<QLineEdit>(pagina, "textnfb")),
        sbfb(control_llamado<platform_qt::StepArrows>(pagina, "sbfb")),
        filas(control_llamado<TablaFilasFb>(pagina, "filas")), tabla(*filas), datos(pagina) {}

  QTabWidget* SSTab3;
  QLineEdit* textnfb;
  platform_qt::StepArrows* sbfb;
  TablaFilasFb* filas;
  ControlesTablaFb tabla;
  ControlesDatosFb datos;
};

// Returns the struct by value; a copy only copies pointers, so it refers to the same widgets.
inline ControlesFunciones controles_funciones(const QWidget& pagina) { return ControlesFunciones(pagina); }

// The basis-function editor, a window of the main window's.
inline frmfbase& editor_de_funciones(const QWidget& ventana_principal) {
  // The editor is a named child of the main window, handed back as a reference to the looked-up
  // object.
  return *control_llamado<frmfbase>(ventana_principal, "ventana_fbase");
}

// The editor's controls: the radial part's display, keypad, presets and
// n, a, b fields with their edit menu's entries; the angular and centre
// options; the three buttons.
struct ControlesFbase {
  // All lookups happen within the editor window, including its edit menu and that menu's copy and
  // paste actions.
  explicit ControlesFbase(const frmfbase& ventana)
      : textpantalla(control_llamado<QLineEdit>(ventana, "textpantalla")),
        btchain(control_llamado<QToolButton>(ventana, "btchain")),
        bt(controles_llamados<QPushButton, 34>(ventana, "bt")),
        cmbfbase(control_llamado<QComboBox>(ventana, "cmbfbase")),
        txtfbexp(controles_llamados<platform_qt::TextBox, 3>(ventana, "txtfbexp")),
        optangular(controles_llamados<QRadioButton, 16>(ventana, "optangular")),
        optcentro(controles_llamados<QRadioButton, 6>(ventana, "optcentro", 1)),
        btproxima(control_llamado<QPushButton>(ventana, "btproxima")),
        btCancel(control_llamado<QPushButton>(ventana, "btCancel")),
        btaceptar(control_llamado<QPushButton>(ventana, "btaceptar")),
        edicion(control_llamado<QMenu>(ventana, "edicion")),
        ediccopiar(control_llamado<QAction>(ventana, "ediccopiar")),
        edicpegar(control_llamado<QAction>(ventana, "edicpegar")) {}

  QLineEdit* textpantalla;
  QToolButton* btchain;
  std::array<QPushButton*, 34> bt;
  QComboBox* cmbfbase;
  std::array<platform_qt::TextBox*, 3> txtfbexp;
  std::array<QRadioButton*, 16> optangular;
  std::array<QRadioButton*, 6> optcentro;  // 1..5; 0 unused
  QPushButton* btproxima;
  QPushButton* btCancel;
  QPushButton* btaceptar;
  QMenu* edicion;
  QAction* ediccopiar;
  QAction* edicpegar;
};

// Same by-value convenience as controles_funciones, for the editor window.
inline ControlesFbase controles_fbase(const frmfbase& ventana) { return ControlesFbase(ventana); }

}  // namespace brelto::generator_test
