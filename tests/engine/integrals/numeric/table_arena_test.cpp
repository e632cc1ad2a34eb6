// The point tables' memory: one piece while it lasts, then the heap.
#include "engine/integrals/numeric/table_arena.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace kalp {
namespace {

TEST(TableArena, HandsOutAlignedPiecesUntilUsedUpThenTheHeapTakesOver) {
  TableArena arena(1000);  // rounded up to a whole huge page
  std::vector<void*> pieces;
  while (void* piece = arena.allocate(100000)) {
    EXPECT_TRUE(arena.owns(piece));
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(piece) % 64, 0u);
    pieces.push_back(piece);
  }
  EXPECT_EQ(pieces.size(), (std::size_t{2} << 20) / TableArena::taken_for(100000));

  // A column past the arena's end lives on the heap and is given back there.
  std::vector<double, TableAllocator<double>> column{TableAllocator<double>(&arena)};
  column.assign(50000, 1.5);
  EXPECT_FALSE(arena.owns(column.data()));
  std::vector<double, TableAllocator<double>> small{TableAllocator<double>(&arena)};
  small.assign(10, 2.5);  // what is left of the arena still serves a small one
  EXPECT_TRUE(arena.owns(small.data()));
}

}  // namespace
}  // namespace kalp
