#pragma once
// The analytic one-centre method "ANL": exact closed-form integrals for one
// atom whose basis functions R^n exp(-a R) S(theta, phi) all sit on its
// nucleus.
//
// `normalisation` holds the radial constant while integrals are computed and
// the total one (radial times angular) once the method has finished; the
// angular constant refers to P_l^|m|(cos theta) times cos(|m| phi),
// sin(|m| phi) or 1.
#include "engine/case/case_storage.h"
#include "engine/integral_file/checkpoint.h"
#include "engine/text/text_file.h"

namespace kalp {

// The whole method for the current case (engine/integrals/integral_method_frame.h).
// In single-integral mode only that integral, into single_integral_value:
// "J"/"j" gives (ij|kl), S T V H X Y Z (either case) <i|op|j>, any other
// letter 0; nothing printed, no checkpoint, the radial constants kept.
// Otherwise every one-electron matrix (always recomputed) and, for more
// than one electron, every two-electron integral past the counter of a
// restored stage-4 progress (the earlier serials keep their restored values).
void atomic_integrals_driver(const CaseInput& input, IntegralSet& integrals, int case_number,
                             IntegralProgress& progress, const CheckpointWriter& checkpoint, LineSink& console);

// The angular constant of a code,
// sqrt((2l+1) (l-|m|)! / (2 (l+|m|)!)) / sqrt(pi), or / sqrt(2 pi) for m = 0.
double angular_normalisation(int angular_code);
// Every `normalisation` times its angular constant.
void apply_angular_normalisation(const CaseInput& input, IntegralSet& integrals);

}  // namespace kalp
