#pragma once
// Everything the engine knows about the current case, as three records: the
// input the readers fill, the integrals the integral phase computes, the
// SCF's state. One case is in memory at a time.
#include "engine/case/case_input.h"
#include "engine/case/integral_set.h"
#include "engine/case/scf_state.h"
#include "engine/common/packed_indices.h"

namespace kalp {

// The one case in memory.
struct CaseStorage {
  CaseInput input;
  IntegralSet integrals;
  ScfState scf;
  int case_number = 0;
};

// Replaces the previous case's arrays by new ones for basis_count
// functions, every element zero (records at their defaults), and empties the
// nuclei, which the reader adds as it reads their lines, so that a count the
// file does not hold touches no memory; nucleus_count sizes the memory check. Sizes are computed in 64 bits; what the
// counts need is checked against the machine's memory first, and memory that
// cannot be had is a fatal stop naming the count, as in
// "NO HAY MEMORIA SUFICIENTE PARA <n> FUNCIONES DE BASE" or
// "NO HAY MEMORIA SUFICIENTE PARA <N> NUCLEOS".
void allocate_case_arrays(CaseStorage& storage, int basis_count, int nucleus_count);

// The progress of the integral phase, passed between the case loop, the
// integral methods and the integral file: stage 0 nothing computed, 3 the
// one-electron integrals stored, 4 the two-electron phase entered; counter
// the number of two-electron integrals stored so far.
struct IntegralProgress {
  int integral_stage = 0;
  PackedIndex two_electron_counter = 0;
};

}  // namespace kalp
