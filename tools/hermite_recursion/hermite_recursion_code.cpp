// Writes the Hermite Coulomb recursion of each order L = 7..9 as
// straight-line code, one file per order, so that the long functions
// compile side by side and the compiler never unrolls a table of their
// size: the steps are those of hermite_steps::steps<L>()
// (hermite_coulomb.h), each value from the same operations in the same
// order, so the code gives the bits of the recursion it replaces.
//
//   build/tool_hermite_recursion_code engine/integrals/gaussian
#include <cstdio>
#include <string>

#include "engine/integrals/gaussian/hermite_coulomb.h"

namespace {

template <int L>
bool write_order(const std::string& folder) {
  const std::string path = folder + "/hermite_recursion_" + std::to_string(L) + ".cpp";
  std::FILE* out = std::fopen(path.c_str(), "w");
  if (!out) return false;
  std::fprintf(out,
               "// The Hermite recursion of order %d as straight-line code, written by\n"
               "// tools/hermite_recursion/hermite_recursion_code.cpp: do not edit.\n"
               "#include \"engine/integrals/gaussian/hermite_recursion_long.h\"\n\n"
               "namespace kalp::hermite_steps {\n"
               "namespace {\n\n"
               "template <class Lanes>\n"
               "KALP_LANES_INLINE void straight_line(const Lanes& X, const Lanes& Y, const Lanes& Z, Lanes* r) {\n",
               L);
  static constexpr const char* axis_name[3]{"X", "Y", "Z"};
  for (const kalp::hermite_steps::Step& step : kalp::hermite_steps::steps<L>()) {
    if (step.factor == 0)
      std::fprintf(out, "  r[%u] = %s * r[%u];\n", unsigned{step.target}, axis_name[step.axis], unsigned{step.lower});
    else
      std::fprintf(out, "  r[%u] = %u.0 * r[%u] + %s * r[%u];\n", unsigned{step.target}, unsigned{step.factor},
                   unsigned{step.lowest}, axis_name[step.axis], unsigned{step.lower});
  }
  std::fprintf(out,
               "}\n\n"
               "}  // namespace\n\n"
               "void recurse_%d(const std::array<NarrowLanes, 3>& PQ, NarrowLanes* r) { "
               "straight_line(PQ[0], PQ[1], PQ[2], r); }\n\n"
               "#if KALP_HAS_AVX2_VARIANT\n"
               "[[gnu::target(\"avx2\")]] void recurse_%d(const std::array<WideLanes, 3>& PQ, WideLanes* r) {\n"
               "  straight_line(PQ[0], PQ[1], PQ[2], r);\n"
               "}\n"
               "#endif\n\n"
               "}  // namespace kalp::hermite_steps\n",
               L, L);
  return std::fclose(out) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
    return 2;
  }
  const std::string folder = argv[1];
  const bool written = write_order<7>(folder) && write_order<8>(folder) && write_order<9>(folder);
  if (!written) std::fprintf(stderr, "cannot write into %s\n", folder.c_str());
  return written ? 0 : 1;
}
