/*
 * Checks the sixteen six-byte angular labels, byte for byte and by length, and the question-mark
 * label for codes just outside the table.
 */
#include "engine/report/angular_labels.h"

#include <gtest/gtest.h>

namespace kalp {
namespace {

TEST(AngularLabels, AreSixCodePage1252Bytes) {
  // ² is 0xB2 and ³ is 0xB3 in code page 1252.
  const std::vector<std::string> expected{"S     ", "Px    ",    "Py    ",    "Pz    ",    "Dx\xB2-y\xB2", "Dxy   ",
                                          "Dxz   ", "Dyz   ",    "Dz\xB2   ", "Fx\xB3-3y", "Fy\xB3-3x",    "F(x\xB2-y",
                                          "Fxyz  ", "Fxr\xB2-5", "Fyr\xB2-5", "F5z\xB3-3"};
  for (int code = 0; code < 16; ++code) {
    EXPECT_EQ(angular_label(code), expected[static_cast<std::size_t>(code)]) << "code " << code;
    // Checking the length apart from the content names the code of any label whose padding is
    // wrong.
    EXPECT_EQ(angular_label(code).size(), 6u) << "code " << code;
  }
}

TEST(AngularLabels, CodeOutsideTheTableShowsQuestionMarks) {
  // Both neighbours of the range 0 to 15 are checked.
  EXPECT_EQ(angular_label(-1), "??????");
  EXPECT_EQ(angular_label(16), "??????");
}

}  // namespace
}  // namespace kalp
