#pragma once
// Symmetric (Löwdin) orthogonalisation of the basis: X = S^-1/2.
#include <vector>

#include "engine/common/matrix.h"
#include "engine/scf/continue_question.h"
#include "engine/text/text_file.h"

namespace kalp {

// Overlap eigenvalues at or below this make the basis nearly dependent.
inline constexpr double overlap_eigenvalue_floor = 1e-8;

// X = V diag(λ)^-1/2 Vᵀ from the eigen-pairs of the overlap matrix S, whose
// elements are each within overlap_error_max of a basis's. An eigenvalue
// below -(1e-6 + n × overlap_error_max), n the basis's size, is reported on
// the console and ends the case (FatalStop, no question). Each other eigenvalue at or below the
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
