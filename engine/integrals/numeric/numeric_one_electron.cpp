/*
 * Computes every one-electron integral of a numeric case pair by pair. integrate_pair switches the
 * shared context's operator before each call to integral_by_method, print_pair writes the console
 * lines, and store_pair writes the matrices. ErrorStatistics accumulates a running mean and
 * maximum of each operator's error, and these are stored into the IntegralSet once all pairs are
 * done. Progress is reported after each pair as a share of the whole integral phase.
 */
#include "engine/integrals/numeric/numeric_one_electron.h"

#include <array>

#include "engine/integrals/numeric/integral_by_method.h"
#include "engine/integrals/one_electron_values.h"

namespace kalp {
namespace {

// The mean and the largest of the error estimates folded in.
struct ErrorStatistics {
  double mean = 0.0;
  double max = 0.0;
  int count = 0;

  void fold(double error) {
    if (error > max) max = error;
    ++count;
    // This keeps a running mean: errors 2 then 4 give 2, then 2 + (4 - 2) / 2 = 3. With no folds,
    // mean and max both stay 0.
    mean += (error - mean) / count;
  }
  void store(double& mean_cell, double& max_cell) const {
    mean_cell = mean;
    max_cell = max;
  }
};

// Lines "     < i |op| j > = value  ( error )", one per operator label.
const Layout& pair_line(int label) {
  static const Layout lines[] = {
      Layout{R"x("     <",I2," |",I2," > = ",1P,E12.5,"  (",1P,E12.5," )")x"},
      Layout{R"x("     <",I2," |T|",I2," > = ",1P,E12.5,"  (",1P,E12.5," )")x"},
      Layout{R"x("     <",I2," |V|",I2," > = ",1P,E12.5,"  (",1P,E12.5," )")x"},
      Layout{R"x("     <",I2," |H|",I2," > = ",1P,E12.5,"  (",1P,E12.5," )")x"},
  };
  // label indexes the array, so PairLabel's order must match the order of these lines.
  return lines[label];
}
enum PairLabel { overlap_label, kinetic_label, attraction_label, core_label };

void use_operator(NumericContext& context, char letter) { context.current_operator_letter = letter; }

struct PairIntegrals {
  IntegralEstimate S, T, V, H;
  double core_with_potential = 0.0;
  std::array<double, 3> moments{};
};

PairIntegrals integrate_pair(NumericIntegration& integration, int i, int j) {
  PairIntegrals pair;
  if (i == j) {
    pair.S = {1.0, 0.0};  // the functions are normalised
  } else {
    use_operator(integration.context, 'S');
    pair.S = integral_by_method(integration, i, j);
  }
  // The context is shared, so the letter is set before each integral; integral_by_method reads it.
  use_operator(integration.context, 'T');
  pair.T = integral_by_method(integration, i, j);
  use_operator(integration.context, 'V');
  pair.V = integral_by_method(integration, i, j);
  // H adds the values of T and V, and adds their errors too.
  pair.H = {pair.T.value + pair.V.value, pair.T.error + pair.V.error};
  for (std::size_t c = 0; c < 3; ++c) {
    // Each call resets the moment and sets one Cartesian exponent, taking x, then y, then z.
    integration.context.use_moment_component(c);
    pair.moments[c] = integral_by_method(integration, i, j).value;
  }
  // The potential is folded in from the H value and the three moments just sampled.
  pair.core_with_potential = with_external_potential(integration.input.external_potential, pair.H.value, pair.moments);
  return pair;
}

void print_pair(LineSink& console, int i, int j, const PairIntegrals& pair) {
  console.write(pair_line(overlap_label), {i, j, pair.S.value, pair.S.error});
  console.write(pair_line(kinetic_label), {i, j, pair.T.value, pair.T.error});
  console.write(pair_line(attraction_label), {i, j, pair.V.value, pair.V.error});
  console.write(pair_line(core_label), {i, j, pair.H.value, pair.H.error});
}

void store_pair(IntegralSet& integrals, int i, int j, const PairIntegrals& pair) {
  integrals.overlap_matrix(i, j) = pair.S.value;
  integrals.kinetic_matrix(i, j) = pair.T.value;
  integrals.attraction_matrix(i, j) = pair.V.value;
  integrals.core_hamiltonian(i, j) = pair.core_with_potential;
  integrals.dipole_x_matrix(i, j) = pair.moments[0];
  integrals.dipole_y_matrix(i, j) = pair.moments[1];
  integrals.dipole_z_matrix(i, j) = pair.moments[2];
}

}  // namespace

void one_electron_integrals_numeric(NumericIntegration& integration, LineSink& console) {
  static const Layout progress_line{R"(/," TANTO POR CIENTO DE TRABAJO EFECTUADO:",F5.1,/)"};
  const CaseInput& input = integration.input;
  IntegralSet& integrals = integration.integrals;
  const int n = input.basis_count();
  // Work: 2 for each pair, 2.7 for each two-electron integral.
  double work = static_cast<double>(n) * (n + 1);
  if (input.electron_count > 1) work += 2.7 * static_cast<double>(input.two_electron_length());
  double done = 0.0;
  ErrorStatistics overlap, kinetic, attraction, core;

  // The diagonal first, then the pairs above it row by row.
  auto visit = [&](int i, int j) {
    const PairIntegrals pair = integrate_pair(integration, i, j);
    print_pair(console, i, j, pair);
    done += 2.0;
    console.write(progress_line, {100.0 * done / work});
    store_pair(integrals, i, j, pair);
    if (i != j) overlap.fold(pair.S.error);  // the diagonal is exact
    kinetic.fold(pair.T.error);
    attraction.fold(pair.V.error);
    core.fold(pair.H.error);
  };
  // With "HAM", the first integral sampled, the kinetic one of (1, 1), uses the full count; every
  // later one uses the rounded count.
  for (int i = 1; i <= n; ++i) visit(i, i);
  for (int i = 1; i < n; ++i)
    for (int j = i + 1; j <= n; ++j) visit(i, j);

  // For n = 1 there is no off-diagonal pair, so the overlap cells receive 0.
  overlap.store(integrals.overlap_error_mean, integrals.overlap_error_max);
  kinetic.store(integrals.kinetic_error_mean, integrals.kinetic_error_max);
  attraction.store(integrals.attraction_error_mean, integrals.attraction_error_max);
  core.store(integrals.core_error_mean, integrals.core_error_max);
}

}  // namespace kalp
