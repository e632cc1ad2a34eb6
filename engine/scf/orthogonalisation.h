#pragma once
// Symmetric (Löwdin) orthogonalisation of the basis: X = S^-1/2.
#include <vector>

#include "engine/common/matrix.h"
#include "engine/scf/continue_question.h"
#include "engine/text/text_file.h"

namespace kalp {

// Overlap eigenvalues at or below this make the basis nearly dependent.
inline constexpr double overlap_eigenvalue_floor = 1e-8;

// The overlap matrix of real functions has no negative eigenvalue. Rounding
// gives a sound basis's some 1e-16 below zero, well within the 1e-6 allowed
// here; sampled integrals move every element by up to their largest error,
// and by Weyl's inequality the eigenvalues by at most the norm of those
// errors, n times the largest. An eigenvalue below minus their sum comes
// from a damaged integral file or integrals too inaccurate to use.
double least_sound_overlap_eigenvalue(int n, double overlap_error_max);

// X = V diag(λ)^-1/2 Vᵀ from the eigen-pairs of the overlap matrix S, whose
// elements are each within overlap_error_max of a basis's. An eigenvalue
// below least_sound_overlap_eigenvalue is reported on the console and ends
// the case (FatalStop, no question). Each other eigenvalue at or below the
// floor, or negative, is reported and followed by the question of
// ask_to_continue (whose UserStop passes through); the eigenvalues so
// reported come back, ascending, for the case's files to carry. Eigenvalues
// below the floor are then replaced: the i-th in ascending order by
// i × floor, so X stays finite.
std::vector<double> inverse_sqrt_overlap(const PackedSymmetricMatrix& S, double overlap_error_max, SquareMatrix& X,
                                         LineSink& console, const ConsoleReader& read_answer);

// The warning of one such eigenvalue, as the console shows it.
void write_overlap_warning(double eigenvalue, LineSink& sink);

}  // namespace kalp
