#pragma once
// Runs several data files of the data folder one after another.
#include "generator/platform_qt/file_lists.h"
#include "generator/platform_qt/form.h"

class Portada;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;

class frmvarias : public platform_qt::Form {
  Q_OBJECT
 public:
  frmvarias(QWidget* owner, Portada& portada);

  void btadd_Click();
  void btdel_Click();
  void btCancel_Click();
  void OKButton_Click();

  QLabel* Label1;
  platform_qt::FileList* File1;
  QLabel* Label2;
  QListWidget* List1;
  QPushButton* btadd;
  QPushButton* btdel;
  QPushButton* OKButton;
  QPushButton* btCancel;
  QProgressBar* pgbvarias;
  QLabel* lbactual;

 protected:
  // Closing during a batch stops it after the run in progress.
  void closeEvent(QCloseEvent* event) override;

 private:
  void Form_Load();
  void permite_edicion(bool permitida);

  Portada& portada_;
  bool ejecutando_ = false;
  bool cancelado_ = false;
};
