/*
 * Checks that each three-letter code maps to its IntegralMethod through integral_method_named and
 * back through integral_method_code, and that other text maps to none.
 */
#include "engine/case/case_kinds.h"

#include <gtest/gtest.h>

#include <string>

namespace kalp {
namespace {

TEST(IntegralMethodCodes, EachCodeNamesItsMethodAndIsPrintedBack) {
  struct Row {
    const char* code;
    IntegralMethod method;
  };
  const Row rows[] = {
      {"LEE", IntegralMethod::read_back},  {"HAS", IntegralMethod::haselgrove}, {"HAL", IntegralMethod::halton},
      {"HAM", IntegralMethod::hammersley}, {"RND", IntegralMethod::random},     {"ANL", IntegralMethod::analytic},
      {"GSS", IntegralMethod::gaussian},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(integral_method_named(row.code), row.method) << row.code;
    EXPECT_EQ(integral_method_code(row.method), row.code);
  }
}

TEST(IntegralMethodCodes, OnlyTheCapitalCodesNameAMethod) {
  // Matching is exact: lowercase, a leading or trailing space, a two-letter prefix and the empty
  // string all give std::nullopt.
  for (const char* text : {"lee", "Gss", "AN", "ANL ", " ANL", "", "XYZ"})
    EXPECT_EQ(integral_method_named(text), std::nullopt) << '"' << text << '"';
}

}  // namespace
}  // namespace kalp
