#pragma once
// The unit converter with the tables of atomic units and physical constants.
#include "generator/platform_qt/form.h"

class Convert : public platform_qt::Form {
  Q_OBJECT
 public:
  explicit Convert(QWidget* owner);
};
