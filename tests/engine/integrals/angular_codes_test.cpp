/*
 * Checks that angular_l and angular_m give each code from 0 to 15 its degree and order, and that
 * codes outside that range stop with FatalStop.
 */
#include "engine/integrals/angular_codes.h"

#include <gtest/gtest.h>

#include "engine/common/errors.h"

namespace kalp {
namespace {

TEST(AngularCodes, GiveLAndMOfEveryCode) {
  struct Row {
    int code, l, m;
  };
  // Within each degree the codes run m = l, -l, l-1, -(l-1) and so on down to 0; for example, l =
  // 2 takes codes 4 to 8 as m = 2, -2, 1, -1, 0.
  const Row rows[] = {
      {0, 0, 0}, {1, 1, 1}, {2, 1, -1},  {3, 1, 0},  {4, 2, 2},   {5, 2, -2}, {6, 2, 1},   {7, 2, -1},
      {8, 2, 0}, {9, 3, 3}, {10, 3, -3}, {11, 3, 2}, {12, 3, -2}, {13, 3, 1}, {14, 3, -1}, {15, 3, 0},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(angular_l(row.code), row.l) << "code " << row.code;
    EXPECT_EQ(angular_m(row.code), row.m) << "code " << row.code;
  }
}

TEST(AngularCodes, CodeOutsideTheTableIsAFatalStop) {
  // The codes -1 and 16 sit just outside the table on either side, and 100 lies far past it.
  for (const int code : {-1, 16, 100}) {
    try {
      angular_l(code);
      FAIL() << "code " << code;
    } catch (const FatalStop& stop) {
      EXPECT_STREQ(stop.what(), " PARTE ANGULAR NO PREVISTA");
    }
    EXPECT_THROW(angular_m(code), FatalStop) << "code " << code;
  }
}

}  // namespace
}  // namespace kalp
