#pragma once
// Numbers the distinct centres of a basis.
#include <vector>

#include "engine/case/case_storage.h"

namespace kalp {

// Sets centre_number of every function: functions whose centres are equal
// in all three coordinates (exactly, no tolerance) share a number, and
// numbers 1, 2, 3, ... go to the centres in order of first appearance.
void number_centres(std::vector<BasisFunctionRecord>& functions);

}  // namespace kalp
