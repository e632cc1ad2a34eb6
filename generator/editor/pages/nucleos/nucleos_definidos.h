#pragma once
// What the other pages read of the nuclei editor, as its boxes hold it.
#include <QString>
#include <array>

class NucleosDefinidos {
 public:
  static constexpr int max_nucleos = 5;

  virtual ~NucleosDefinidos() = default;

  // The count of nuclei as a number.
  virtual int numero_de_nucleos() const = 0;
  // Of nucleus k = 1..5: the charge box, the Cartesian boxes x, y, z and
  // the caption of its tab.
  virtual QString carga(int k) const = 0;
  virtual std::array<QString, 3> posicion(int k) const = 0;
  virtual QString titulo(int k) const = 0;
};
