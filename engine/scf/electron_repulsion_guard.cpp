#include "engine/scf/electron_repulsion_guard.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/common/errors.h"
#include "engine/text/layout.h"

namespace kalp {
namespace {

// How far below zero the integrals' error estimates let the repulsion of
// N electrons fall. With every integral off by at most e, the closed-shell
// repulsion 1/2 sum P(ij) P(kl) [(ij|kl) - (ik|jl)/2] moves by at most
// 3/4 e (sum |P|)^2, the unrestricted one by at most e (sum |P|)^2, and
// sum |P| is N for orbitals of functions that overlap little: so e N^2.
// The estimates come from the spread of the running means and are rough,
// hence three times the largest. A density that needs far larger
// coefficients than that is the nearly dependent basis this guards against.
constexpr double error_estimate_allowance = 3.0;

// The repulsion is the difference of two sums of n^2 terms of the order of
// the one-electron energy; their rounding, even where nearly dependent
// functions make the terms cancel, stays orders of magnitude below this
// fraction of that energy. The exact methods meet only this part.
constexpr double rounding_allowance = 1e-9;  // of the one-electron energy, at least 1 hartree

}  // namespace

ElectronRepulsionGuard::ElectronRepulsionGuard(int case_number, const CaseInput& input, const IntegralSet& integrals)
    : case_number_(case_number), sampling_tolerance_(error_estimate_allowance * integrals.two_electron_error_max *
                                                     input.electron_count * input.electron_count) {}

void ElectronRepulsionGuard::check(double electronic_energy, double one_electron_energy, int iteration) const {
  const double repulsion = electronic_energy - one_electron_energy;
  const double tolerance = sampling_tolerance_ + rounding_allowance * std::max(1.0, std::abs(one_electron_energy));
  if (!(repulsion < -tolerance)) return;
  throw case_stop(case_number_, "LA ENERGIA DE REPULSION ELECTRONICA DE LA ITERACION " + std::to_string(iteration) +
                                    " ES NEGATIVA (" + free_form_real(repulsion) +
                                    "): LAS INTEGRALES NUMERICAS NO SON BASTANTE PRECISAS PARA ESTA BASE "
                                    "(MAS PUNTOS, O MENOS FUNCIONES Y MENOS PARECIDAS)");
}

}  // namespace kalp
