#pragma once
// What the "General" page asks of the basis-function page: the count and
// the kinds of function the method allows.

namespace brelto {

class FuncionesDefinidas {
 public:
  virtual ~FuncionesDefinidas() = default;

  // The number of basis functions (the row count's box).
  virtual int num_filas() const = 0;
  // Typed expressions allowed beside the generalised exponentials, or
  // not: then the exponentials are chosen.
  virtual void admite_expresiones(bool admitidas) = 0;
};

}  // namespace brelto
