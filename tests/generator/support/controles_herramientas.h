/*
 * Gives tests named handles on the controls of the frmpurgue window and of the Convert window,
 * reusing control_llamado and controles_llamados from the General helpers. Each struct looks up
 * all of its fields in its constructor. Building one from a window therefore either yields every
 * listed control or ends the run.
 */
#pragma once
// The controls of the tool windows "Purgue" and "Unidades", found by their
// names as a user finds them on screen: what a test types into, clicks or
// looks at.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <array>

#include "generator/platform_qt/file_lists.h"
#include "generator/platform_qt/flex_grid.h"
#include "generator/tools/convert.h"
#include "generator/tools/frmpurgue.h"
#include "tests/generator/support/controles_general.h"

namespace brelto::generator_test {

// The three options are separate names, Option1 to Option3, not a numbered row, so each is looked
// up on its own.
struct ControlesPurgue {
  // Every lookup searches the window's descendants; a missing control, or one of another type,
  // stops the run.
  explicit ControlesPurgue(const frmpurgue& ventana)
      : txtarchivos(control_llamado<QLineEdit>(ventana, "txtarchivos")),
        txtunidir(control_llamado<QLineEdit>(ventana, "txtunidir")),
        lstarchivos(control_llamado<platform_qt::FileList>(ventana, "lstarchivos")),
        lstdirectorio(control_llamado<platform_qt::FolderList>(ventana, "lstdirectorio")),
        Option1(control_llamado<QRadioButton>(ventana, "Option1")),
        Option2(control_llamado<QRadioButton>(ventana, "Option2")),
        Option3(control_llamado<QRadioButton>(ventana, "Option3")),
        cmbarchivos(control_llamado<QComboBox>(ventana, "cmbarchivos")),
        cmbunidad(control_llamado<platform_qt::DriveList>(ventana, "cmbunidad")),
        lstencuentrarchivo(control_llamado<QListWidget>(ventana, "lstencuentrarchivo")),
        lbcontador(control_llamado<QLabel>(ventana, "lbcontador")),
        btseleccionar(control_llamado<QPushButton>(ventana, "btseleccionar")),
        btEliminar(control_llamado<QPushButton>(ventana, "btEliminar")) {}

  QLineEdit* txtarchivos;
  QLineEdit* txtunidir;
  platform_qt::FileList* lstarchivos;
  platform_qt::FolderList* lstdirectorio;
  QRadioButton* Option1;
  QRadioButton* Option2;
  QRadioButton* Option3;
  QComboBox* cmbarchivos;
  // Typed as platform_qt::DriveList, so a plain combo box with this name would not be found.
  platform_qt::DriveList* cmbunidad;
  QListWidget* lstencuentrarchivo;
  QLabel* lbcontador;
  QPushButton* btseleccionar;
  QPushButton* btEliminar;
};

struct ControlesConvert {
  // The paired controls come from the names optunit(0)/(1), cmb(0)/(1) and txtunit(0)/(1), with
  // slot i holding the one numbered i.
  explicit ControlesConvert(const Convert& ventana)
      : st(control_llamado<QTabWidget>(ventana, "st")), grid(control_llamado<platform_qt::FlexGrid>(ventana, "grid")),
        lbua(control_llamado<QLabel>(ventana, "lbua")), grid1(control_llamado<platform_qt::FlexGrid>(ventana, "grid1")),
        lbcf(control_llamado<QLabel>(ventana, "lbcf")),
        optunit(controles_llamados<QRadioButton, 2>(ventana, "optunit")),
        cmb(controles_llamados<QComboBox, 2>(ventana, "cmb")),
        txtunit(controles_llamados<QLineEdit, 2>(ventana, "txtunit")),
        btigual(control_llamado<QPushButton>(ventana, "btigual")),
        lbcoment(control_llamado<QLabel>(ventana, "lbcoment")) {}

  QTabWidget* st;
  platform_qt::FlexGrid* grid;
  QLabel* lbua;
  platform_qt::FlexGrid* grid1;
  QLabel* lbcf;
  std::array<QRadioButton*, 2> optunit;
  std::array<QComboBox*, 2> cmb;
  std::array<QLineEdit*, 2> txtunit;
  QPushButton* btigual;
  QLabel* lbcoment;
};

}  // namespace brelto::generator_test
