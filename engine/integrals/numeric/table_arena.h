#pragma once
// Memory for the point tables of a stage, taken in one piece that the
// kernel may back with huge pages. Every table is touched once, right after
// it is taken, and touching fresh memory a small page at a time can cost
// more than filling the table (most of all on virtual machines).
#include <atomic>
#include <cstddef>
#include <memory>

namespace kalp {

class TableArena {
 public:
  explicit TableArena(std::size_t bytes);
  ~TableArena();
  TableArena(const TableArena&) = delete;
  TableArena& operator=(const TableArena&) = delete;

  // Memory for `bytes` bytes, or nullptr once the arena is used up. Any
  // thread may ask.
  void* allocate(std::size_t bytes);
  bool owns(const void* p) const { return p >= begin_ && p < begin_ + size_; }
  // What a request for `bytes` bytes takes of an arena.
  static std::size_t taken_for(std::size_t bytes) { return (bytes + alignment - 1) / alignment * alignment; }

 private:
  static constexpr std::size_t alignment = 64;  // a cache line

  std::byte* begin_ = nullptr;
  std::size_t size_ = 0;
  std::atomic<std::size_t> used_{0};
};

// Takes from an arena while it lasts, then from the heap; with no arena,
// from the heap alone.
template <class T>
struct TableAllocator {
  using value_type = T;

  TableAllocator() = default;
  explicit TableAllocator(TableArena* arena) : arena(arena) {}
  template <class U>
  TableAllocator(const TableAllocator<U>& other) : arena(other.arena) {}

  T* allocate(std::size_t n) {
    if (arena)
      if (void* p = arena->allocate(n * sizeof(T))) return static_cast<T*>(p);
    return std::allocator<T>{}.allocate(n);
  }
  void deallocate(T* p, std::size_t n) {
    if (!arena || !arena->owns(p)) std::allocator<T>{}.deallocate(p, n);
  }
  friend bool operator==(const TableAllocator&, const TableAllocator&) = default;

  TableArena* arena = nullptr;
};

}  // namespace kalp
