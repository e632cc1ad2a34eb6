#pragma once
// What the integral methods share around their one-electron integrals: the
// seven values of one pair of functions and their storage into the case's
// packed matrices.
#include <array>

#include "engine/case/case_input.h"
#include "engine/case/integral_set.h"
#include "engine/text/text_file.h"

namespace kalp {

struct OneElectronValues {
  double S = 0.0;  // overlap
  double T = 0.0;  // kinetic energy
  double V = 0.0;  // attraction to the nuclei
  double H = 0.0;  // T + V, without the external potential
  double X = 0.0;  // moments x, y, z about the origin
  double Y = 0.0;
  double Z = 0.0;
};

// The value of one letter (either case): S, T, V, H, X, Y, Z; any other
// letter gives 0.
double one_electron_value(const OneElectronValues& values, char letter);

// H0 - (Cx x + Cy y + Cz z) with the pair's moments x, y, z, each component
// taken when |C| > tiny_value: the core Hamiltonian every method stores.
double with_external_potential(const std::array<double, 3>& potential, double H0, const std::array<double, 3>& moments);

// Element (i, j) of the seven matrices; the core Hamiltonian also holds the
// case's external potential.
void store_one_electron_values(const CaseInput& input, IntegralSet& integrals, int i, int j,
                               const OneElectronValues& values);

// The core Hamiltonian again from the kinetic, attraction and dipole
// matrices with the case's external potential: one-electron matrices read
// back from an integral file carry the field of the run that wrote them.
void rebuild_core_hamiltonian(const CaseInput& input, IntegralSet& integrals);

}  // namespace kalp
