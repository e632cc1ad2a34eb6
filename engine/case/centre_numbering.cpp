/*
 * Numbers basis centres by scanning, for each function, the functions before it for an equal
 * centre.
 */
#include "engine/case/centre_numbering.h"

#include <algorithm>

namespace kalp {

void number_centres(std::vector<BasisFunctionRecord>& functions) {
  int distinct_centres = 0;
  for (auto function = functions.begin(); function != functions.end(); ++function) {
    const auto earlier = std::find_if(functions.begin(), function, [&](const BasisFunctionRecord& other) {
      return other.centre == function->centre;
    });
    // A match reuses that number; otherwise the next is taken, so the first function gets 1.
    function->centre_number = earlier != function ? earlier->centre_number : ++distinct_centres;
  }
}

}  // namespace kalp
