/*
 * Reserves one huge-page-aligned block and hands out cache-line-rounded pieces of it to any thread
 * by bumping an atomic offset; no piece is given back before the arena is destroyed.
 */
#include "engine/integrals/numeric/table_arena.h"

#include <sys/mman.h>

#include <cstdlib>

namespace kalp {
namespace {

constexpr std::size_t huge_page = std::size_t{2} << 20;

}  // namespace

TableArena::TableArena(std::size_t bytes) {
  if (bytes == 0) return;
  // A request for 3 MiB is rounded up to 4 MiB, two huge pages.
  const std::size_t size = (bytes + huge_page - 1) / huge_page * huge_page;
  begin_ = static_cast<std::byte*>(std::aligned_alloc(huge_page, size));
  if (!begin_) return;  // the tables then come from the heap
  size_ = size;
  madvise(begin_, size_, MADV_HUGEPAGE);  // a hint: without it, small pages
}

TableArena::~TableArena() { std::free(begin_); }

void* TableArena::allocate(std::size_t bytes) {
  const std::size_t taken = taken_for(bytes);
  std::size_t used = used_.load();
  do {
    if (taken > size_ - used) return nullptr;
  } while (!used_.compare_exchange_weak(used, used + taken));
  return begin_ + used;
}

}  // namespace kalp
