#pragma once
// What the editing pages use of the main window. The main window provides
// it. The calls are direct, so that a handler keeps its order: the data set
// marked modified first, then the title refreshed.
#include <QString>
#include <cstdint>

class ServiciosPortada {
 public:
  virtual ~ServiciosPortada() = default;

  // Caption and the enabling of save, run and view after an edit.
  virtual void cambia_titulo() = 0;
  // The decimal key filter; marks the data set modified unless the box was full.
  virtual void validanumfloat(std::int16_t nmax, std::int16_t& tecla, const QString& cadena) = 0;
  // "Definir" of basis-function row Index: opens the basis-function editor on it.
  virtual void btrada1_Click(std::int16_t Index) = 0;
  // "Lee *.res": the occupations and coefficients of a chosen result file.
  virtual void btleeres_Click() = 0;
  // Code of the chosen integration method, "" while none is chosen.
  virtual QString metodo_elegido() const = 0;
};
