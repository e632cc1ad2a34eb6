#pragma once
// Controls named as the data set calls them, for tests to find them by.
#include <QString>
#include <QWidget>
#include <cstddef>
#include <initializer_list>
#include <utility>

namespace brelto {

// The controls of one array, "optint(0)", "optint(1)", ...; `desde` skips
// the unused first places.
template <typename Controles>
void nombra(const Controles& controles, const QString& nombre, std::size_t desde = 0) {
  for (std::size_t i = desde; i < controles.size(); ++i)
    controles[i]->setObjectName(nombre + "(" + QString::number(i) + ")");
}

inline void nombra(std::initializer_list<std::pair<QWidget*, const char*>> controles) {
  for (const auto& [control, nombre] : controles) control->setObjectName(nombre);
}

}  // namespace brelto
