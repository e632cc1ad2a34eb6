#pragma once
// Scans a geometry between two data files.
#include "generator/platform_qt/form.h"

class frmscan : public platform_qt::Form {
  Q_OBJECT
 public:
  explicit frmscan(QWidget* owner);
};
