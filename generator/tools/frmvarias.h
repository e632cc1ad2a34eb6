/*
 * Declares the batch window: the constructor builds the controls and fills the file list, the
 * button slots edit the run list and start the batch, and the motor and portada references it
 * holds must outlive the window.
 */
#pragma once
// Runs several data files of the data folder one after another.
#include "generator/platform_qt/file_lists.h"
#include "generator/tools/form_ejecucion.h"

class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QToolButton;

namespace brelto {

class Motor;
class Portada;

class frmvarias : public FormEjecucion {
  Q_OBJECT
 public:
  frmvarias(QWidget* owner, Motor& motor, Portada& portada);

  void btadd_Click();
  void btdel_Click();
  void btCancel_Click();
  void OKButton_Click();

 private:
  QLabel* Label1;
  platform_qt::FileList* File1;
  QLabel* Label2;
  QListWidget* List1;
  QToolButton* btadd;
  QToolButton* btdel;
  QPushButton* OKButton;
  QPushButton* btCancel;
  QProgressBar* pgbvarias;
  QLabel* lbactual;

  void closeEvent(QCloseEvent* event) override;
  void Form_Load();
  void permite_edicion(bool permitida);

  Motor& motor_;
  Portada& portada_;
};

}  // namespace brelto
