#pragma once
// What the other pages ask of the basis-function page: the count, which
// rows sit on which nucleus, whether the rows follow the nuclei, the origin
// boxes, the spin of the row count, the enabling of the cut-off boxes and
// the kinds of function the method allows.
#include <QString>
#include <cstdint>

class FuncionesDefinidas {
 public:
  virtual ~FuncionesDefinidas() = default;

  // The number of basis functions (the row count's box).
  virtual int num_filas() const = 0;
  // Nucleus 1..5 row i (1..num_filas) is centred on, 0 when free.
  virtual std::int16_t centro(int fila) const = 0;
  // The ribbon that centres the functions on the nuclei is down.
  virtual bool centradas_en_nucleos() const = 0;
  // Origin box of row i on axis 0 x, 1 y, 2 z.
  virtual void escribe_origen(int fila, int eje, const QString& texto) = 0;
  virtual void habilita_sbfb(bool habilitado) = 0;
  // Enables or disables the cut-off boxes as the ticked box says; typed
  // texts stay.
  virtual void refresca_habilitado_recorte() = 0;
  // Typed expressions allowed beside the generalised exponentials, or
  // not: then the exponentials are chosen.
  virtual void admite_expresiones(bool admitidas) = 0;
};
