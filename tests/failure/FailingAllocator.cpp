#include "failure/FailingAllocator.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <utility>

namespace {

long live = 0;
int allocationsUntilFailure = 0;  // 0: none is to fail.

}  // namespace

void* operator new(std::size_t size, const std::nothrow_t& /*tag*/) noexcept {
  if (allocationsUntilFailure > 0 && --allocationsUntilFailure == 0) {
    return nullptr;
  }
  void* block = std::malloc(size > 0 ? size : 1);
  live += block != nullptr ? 1 : 0;
  return block;
}

void* operator new(std::size_t size) {
  void* block = operator new(size, std::nothrow);
  if (block == nullptr) {
    throw std::bad_alloc();
  }
  return block;
}

// Not inlined, or GCC sees free called on what it knows as the result of new, and warns.
[[gnu::noinline]] void operator delete(void* block) noexcept {
  live -= block != nullptr ? 1 : 0;
  std::free(block);
}

void operator delete(void* block, std::size_t /*size*/) noexcept {
  operator delete(block);
}

long LiveAllocations() {
  return live;
}

bool FailsAtAllocation(int n, const std::function<void()>& action) {
  allocationsUntilFailure = n;
  try {
    action();
  } catch (const std::bad_alloc&) {
    return true;
  }
  EXPECT_GT(std::exchange(allocationsUntilFailure, 0), 0) << "failure " << n << " was swallowed";
  return false;
}
