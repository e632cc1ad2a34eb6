#pragma once
// The texts of a list box's entries, in order.
#include <QListWidget>
#include <QStringList>

namespace brelto::generator_test {

inline QStringList entries(const QListWidget& list) {
  QStringList texts;
  for (int i = 0; i < list.count(); ++i) texts << list.item(i)->text();
  return texts;
}

}  // namespace brelto::generator_test
