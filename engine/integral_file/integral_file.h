#pragma once
// The integral file: the case's restart file, at input.integral_file_path.
// It holds the case's defining data, the one-electron matrices with their
// error estimates, the normalisation constants and, from stage 4 on, the
// first two_electron_counter two-electron integrals.
//
// Free-form numbers carry the shortest digits that read back as the same
// double, so a restore gives the matrices, centres and constants bit for
// bit; the cut-off sizes (F10.5), the error estimates (F10.6) and the
// two-electron values (G18.12) keep their layouts' digits. Generic
// expressions keep their blanks and commas: each stands on its own line (see
// integral_file_format.h). A point count, seed, counter or Gaussian count
// too long for its field widens its line instead of becoming asterisks.
#include "engine/case/case_storage.h"
#include "platform/atomic_file.h"

namespace kalp {

// Replaces the file whole (a temporary file renamed over it), so a crash
// leaves either the previous checkpoint or this one; Durability::on_disk
// makes that hold through a power cut too. Writes the first
// progress.two_electron_counter integrals when the stage is 4. FatalStop when
// the case names no integral file; FileError when it cannot be written.
void write_integral_file(const CaseInput& input, const IntegralSet& integrals, int case_number,
                         const IntegralProgress& progress,
                         platform::Durability durability = platform::Durability::on_disk);

// Restores the storage from the file for a "LEE" case whose data have been
// read and whose arrays are sized: method code, Gaussian count, points and
// seed, polygon, functions, nuclei, cut-offs, matrices, errors,
// normalisation constants and the stored two-electron integrals; the stage
// and counter go to progress, the counter 0 below stage 4, where the file
// holds no two-electron integral. A missing or malformed file is a FileError
// naming the line, and creates nothing; so is a status line naming a method
// that writes no such file ("LEE"). A file of another case (function or
// nucleus count, radial kind, cut-offs present or not) is a FatalStop naming
// the difference, as is a case without an integral-file name.
// The whole storage: the file restores parts of the input (method, counts,
// polygon, functions, nuclei, cut-offs) as well as the integral set.
void read_integral_file(CaseStorage& storage, IntegralProgress& progress);

}  // namespace kalp
