#pragma once
// What the other pages ask of the occupation numbers of the "General" page.
#include <cstdint>

class OcupacionesDefinidas {
 public:
  virtual ~OcupacionesDefinidas() = default;

  // Arrays and grids to the count of basis functions.
  virtual void redimensiona_noc() = 0;
  // What every arrow of the count of basis functions asks, after it has
  // stepped the count (cambiada) or stopped at a bound.
  virtual void cuenta_fb_pulsada(bool cambiada) = 0;
  // "Auto": the neutral molecule's electrons fill the orbitals.
  virtual void btautonoc_Click() = 0;
};
