#pragma once
// Counts every heap allocation of the binary: replaces the global operator
// new and delete. Include it in one source file of a test or benchmark
// binary only.
#include <atomic>
#include <cstdlib>
#include <new>

namespace eng::test {
inline std::atomic<long> gHeapAllocations{0};
// Allocations made so far by operator new in this binary.
inline long heapAllocations() { return gHeapAllocations.load(std::memory_order_relaxed); }
}  // namespace eng::test

// Kept out of line: inlined, g++ sees malloc() meet delete (or new meet free())
// and warns of a mismatch.
[[gnu::noinline]] void* operator new(std::size_t n) {
  ++eng::test::gHeapAllocations;
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
[[gnu::noinline]] void* operator new[](std::size_t n) { return operator new(n); }
[[gnu::noinline]] void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  ++eng::test::gHeapAllocations;
  return std::malloc(n ? n : 1);
}
[[gnu::noinline]] void* operator new[](std::size_t n, const std::nothrow_t& t) noexcept { return operator new(n, t); }
[[gnu::noinline]] void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
