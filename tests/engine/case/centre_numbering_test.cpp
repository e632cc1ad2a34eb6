/*
 * Checks number_centres, which gives each basis function the number of its centre. Distinct
 * centres are counted from 1 in the order they first appear, and coordinates are compared with
 * plain equality, so a one-bit difference makes a new centre and the two signed zeros match.
 */
#include "engine/case/centre_numbering.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kalp {
namespace {

// One parameter row: the centre of each function, the numbers expected for them, and a name for
// the generated test.
struct NumberingCase {
  const char* name;
  std::vector<std::array<double, 3>> centres;
  std::vector<int> numbers;
};

// Lets googletest print a failing row by its name.
void PrintTo(const NumberingCase& c, std::ostream* os) { *os << c.name; }

class CentreNumbering : public ::testing::TestWithParam<NumberingCase> {};

TEST_P(CentreNumbering, EqualCentresShareNumbersInOrderOfFirstAppearance) {
  std::vector<BasisFunctionRecord> functions(GetParam().centres.size());
  for (std::size_t k = 0; k < functions.size(); ++k) {
    functions[k].centre = GetParam().centres[k];
    functions[k].centre_number = 99;  // left by an earlier case
  }
  number_centres(functions);
  std::vector<int> numbers;
  for (const BasisFunctionRecord& f : functions) numbers.push_back(f.centre_number);
  EXPECT_EQ(numbers, GetParam().numbers);
}

// The next double above 1.0, which differs from it only in its last bit.
const double one_bit_above_one = std::nextafter(1.0, 2.0);

INSTANTIATE_TEST_SUITE_P(
    Bases, CentreNumbering,
    ::testing::Values(
        NumberingCase{"OneFunction", {{0, 0, 0}}, {1}},
        NumberingCase{"AllOnOnePoint", {{1, 2, 3}, {1, 2, 3}, {1, 2, 3}}, {1, 1, 1}},
        NumberingCase{"ReturnToEarlierCentre", {{0, 0, 1}, {0, 0, -1}, {0, 0, 1}, {0, 0, -1}}, {1, 2, 1, 2}},
        NumberingCase{"NewPointAfterOthers", {{0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {0, 0, 0}, {0, 1, 0}}, {1, 1, 2, 1, 3}},
        NumberingCase{"OneCoordinateDiffers", {{1, 1, 1}, {1, 1, 2}, {1, 2, 1}, {2, 1, 1}}, {1, 2, 3, 4}},
        NumberingCase{"LastBitMakesANewCentre", {{0, 0, 1.0}, {0, 0, one_bit_above_one}, {0, 0, 1.0}}, {1, 2, 1}},
        NumberingCase{"SignedZeroIsTheSamePoint", {{0.0, 0, 0}, {-0.0, 0, 0}}, {1, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

// An empty list must be accepted and left empty.
TEST(CentreNumberingEmpty, NoFunctionsIsNoWork) {
  std::vector<BasisFunctionRecord> functions;
  number_centres(functions);
  EXPECT_TRUE(functions.empty());
}

}  // namespace
}  // namespace kalp
