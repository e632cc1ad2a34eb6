#pragma once
// Symmetric (Löwdin) orthogonalisation of the basis: X = S^-1/2.
#include "engine/scf/continue_question.h"
#include "engine/common/matrix.h"
#include "engine/text/text_file.h"

namespace kalp {

// Overlap eigenvalues at or below this make the basis nearly dependent.
inline constexpr double overlap_eigenvalue_floor = 1e-8;

// X = V diag(λ)^-1/2 Vᵀ from the eigen-pairs of the overlap matrix S. Each
// eigenvalue at or below the floor, or negative, is reported on the console
// and followed by the question of ask_to_continue (whose UserStop passes
// through). Eigenvalues below the floor are then replaced: the i-th in
// ascending order by i × floor, so X stays finite.
void inverse_sqrt_overlap(const PackedSymmetricMatrix& S, SquareMatrix& X, LineSink& console,
                          const ConsoleReader& read_answer);

}  // namespace kalp
