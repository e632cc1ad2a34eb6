#pragma once
// The about box: title, version, description, credits and a web link under
// an animated logo, and the system-information tool on request.
#include <array>

#include "generator/platform_qt/animation.h"
#include "generator/platform_qt/form.h"

class QFrame;
class QLabel;
class QPushButton;

namespace brelto {

class frmAbout : public platform_qt::Form {
  Q_OBJECT
 public:
  explicit frmAbout(QWidget* owner);

  static const QString direccion_web;

  void cmdOK_Click();
  void cmdSysInfo_Click();
  void Label4_Click();
  // Starts the first system-information tool installed, else says none is.
  void StartSysInfo();

 protected:
  // cmdOK is the default and the cancel button: Enter and Esc close.
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Form_Load();

  platform_qt::Animation* Animation1;
  QLabel* lblTitle;
  QLabel* lblVersion;
  QLabel* lblDescription;
  std::array<QFrame*, 2> Line1;
  QLabel* lblDisclaimer;
  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  QLabel* Label4;
  QPushButton* cmdSysInfo;
  QPushButton* cmdOK;
};

}  // namespace brelto
