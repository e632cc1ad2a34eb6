#pragma once
// Deletes the files that match a pattern in a folder, a folder tree or a drive.
#include "generator/platform_qt/form.h"

class frmpurgue : public platform_qt::Form {
  Q_OBJECT
 public:
  explicit frmpurgue(QWidget* owner);
};
