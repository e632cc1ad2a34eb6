#pragma once
// What the other pages read of the nuclei editor, as its boxes hold it, and
// what the periodic table beside it uses of it.
#include <QString>
#include <array>

namespace brelto {

struct IdentidadNucleo;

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

  // The tab shown: 0 the "General" tab, k the atom tab of nucleus k.
  virtual int pestana_elegida() const = 0;
  virtual void pon_titulo(int k, const QString& titulo) = 0;
  virtual IdentidadNucleo& identidad(int k) = 0;
};

}  // namespace brelto
