#pragma once
// An option chosen by code.
#include <QRadioButton>
#include <functional>

namespace platform_qt {

// The option's click handling runs also when it was the chosen one already:
// its colours and enabling are redone.
inline void elige(QRadioButton* opcion, const std::function<void()>& click) {
  if (opcion->isChecked())
    click();
  else
    opcion->setChecked(true);
}

}  // namespace platform_qt
