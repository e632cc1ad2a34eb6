#pragma once
// The about box.
#include "generator/platform_qt/form.h"

class frmAbout : public platform_qt::Form {
  Q_OBJECT
 public:
  explicit frmAbout(QWidget* owner);
};
