#pragma once
// What a "LEE" case restored from its integral file and its method computes
// again from the file's data (the one-electron integrals and normalisation
// constants of the analytic and Gaussian methods). The two must agree: a
// file whose data were edited, or whose integrals are not its data's, once
// went into the SCF mixed with the values computed anew, without a word.
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/case/case_input.h"
#include "engine/case/case_storage.h"
#include "engine/case/integral_set.h"

namespace kalp {

// Values computed again agree with the file's when they differ by no more
// than this part of the largest of the matrix (of the constant itself): the
// same arithmetic gives the file's values back exactly, and 12 digits, those
// the file keeps of its two-electron integrals, leave room for sums taken in
// another order.
inline constexpr double restored_value_agreement = 1e-12;

class RestoredValues {
 public:
  // A copy of the matrices and constants the file's stage holds (nothing at
  // stage 0, a fresh case), with the case number and file a refusal names.
  RestoredValues(const CaseInput& input, const IntegralSet& restored, int case_number,
                 const IntegralProgress& progress);

  // Each restored one-electron matrix but the core Hamiltonian (which holds
  // the data file's field) against the storage's, computed again; then each
  // restored constant against the same function's in one of the lists
  // computed again (the analytic method checkpoints its radial constants
  // until its last checkpoint, which has the totals). A FatalStop naming the
  // case, the file, the first value that differs and both values (the first
  // list's).
  void require_one_electron_agreement(const IntegralSet& computed) const;
  void require_normalisation_agreement(std::initializer_list<std::vector<double>> accepted) const;

 private:
  [[noreturn]] void refuse(const std::string& what, double restored, double computed) const;

  int case_number_;
  std::filesystem::path file_path_;
  std::vector<PackedSymmetricMatrix> matrices_;  // in the file's order
  std::vector<double> constants_;
};

}  // namespace kalp
