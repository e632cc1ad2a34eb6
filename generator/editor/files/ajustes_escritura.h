#pragma once
// What the writer of a data file reads of the window itself, at the moment
// of writing, beside the data set: the saving fills it from the pages.
#include <QString>

namespace brelto {

struct AjustesEscritura {
  bool con_criterios = true;   // the iteration control is not "on screen"
  QString gaussianas;          // the Gaussians box
  bool una_sola = false;       // "Calcular una sola integral" checked
  QString letra_integral;      // the integral-letter combo's text
  bool bielectronica = false;  // the two-electron option chosen
  bool centradas = false;      // the functions follow the nuclei (ribbon down)
};

}  // namespace brelto
