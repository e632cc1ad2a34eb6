#pragma once
// Runs several data files one after another.
#include "generator/platform_qt/form.h"

class frmvarias : public platform_qt::Form {
  Q_OBJECT
 public:
  explicit frmvarias(QWidget* owner);
};
