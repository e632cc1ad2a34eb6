#pragma once
// The case storage of this tree and of a baseline engine, for the benchmarks
// the A/B scripts also build on a baseline commit (bench/baseline_build.sh
// copies this header beside them): there an engine from before the storage
// was three records (input, integral set, SCF state) holds every field in
// the storage itself, its counts among them.
#include <cstdint>
#include <vector>

#include "engine/case/case_storage.h"
#include "engine/correlation/mp2.h"
#include "engine/integrals/gaussian/gaussian_basis.h"
#include "engine/scf/scf_closed_shell.h"

namespace bench_layout {

template <class Storage>
constexpr bool has_records = requires(Storage& s) {
  s.input;
};

template <class Storage>
auto& input_of(Storage& s) {
  if constexpr (has_records<Storage>)
    return s.input;
  else
    return s;
}

template <class Storage>
auto& integrals_of(Storage& s) {
  if constexpr (has_records<Storage>)
    return s.integrals;
  else
    return s;
}

template <class Storage>
int basis_count_of(const Storage& s) {
  if constexpr (has_records<Storage>)
    return s.input.basis_count();
  else
    return s.basis_count;
}

template <class Storage>
std::int64_t two_electron_length_of(const Storage& s) {
  if constexpr (has_records<Storage>)
    return s.input.two_electron_length();
  else
    return s.two_electron_length;
}

// The basis expanded as the integral phase expands it: this tree's
// expand_basis reads the input and the count it is given, a baseline's the
// storage itself.
template <class Storage, class Console>
std::vector<kalp::ContractedGaussian> expand_basis_of(Storage& s, kalp::GaussianCountRule rule, Console& console) {
  if constexpr (has_records<Storage>)
    return kalp::expand_basis(s.input, s.input.gaussians_per_function, rule, console);
  else
    return kalp::expand_basis(s, rule, console);
}

// Arrays for a case of this many functions and nuclei, as the reader sizes
// them.
template <class Storage>
void allocate_case(Storage& s, int basis_count, int nucleus_count) {
  if constexpr (has_records<Storage>) {
    kalp::allocate_case_arrays(s, basis_count, nucleus_count);
  } else {
    s.basis_count = basis_count;
    s.nucleus_count = nucleus_count;
    kalp::allocate_case_arrays(s);
  }
}

// The settings a case gives its integral method: for a benchmark that calls
// the method itself, also as the integral phase hands them on.
template <class Storage, class Method>
void set_integral_settings(Storage& s, Method method, int gaussians, std::int64_t points) {
  if constexpr (has_records<Storage>) {
    s.input.integral_method = s.integrals.method = method;
    s.input.gaussians_per_function = s.integrals.gaussians_per_function = gaussians;
    s.input.point_count = s.integrals.point_count = points;
  } else {
    s.integral_method = method;
    s.gaussians_per_function = gaussians;
    s.point_count = points;
  }
}

// The closed-shell solver and its MP2, which take the records one by one
// where there are records.
template <class Storage, class Sink, class Console>
auto scf_closed_shell_of(Storage& s, Sink& case_file, Sink& summary, Console& console) {
  if constexpr (has_records<Storage>)
    return kalp::scf_closed_shell(s.case_number, s.input, s.integrals, s.scf, case_file, summary, console);
  else
    return kalp::scf_closed_shell(s, case_file, summary, console);
}

template <class Storage>
auto mp2_closed_shell_of(Storage& s) {
  if constexpr (has_records<Storage>)
    return kalp::mp2_closed_shell(s.input, s.integrals, s.scf);
  else
    return kalp::mp2_closed_shell(s);
}

template <class Storage>
auto integral_method_of(const Storage& s) {
  if constexpr (has_records<Storage>)
    return s.integrals.method;
  else
    return s.integral_method;
}

}  // namespace bench_layout
