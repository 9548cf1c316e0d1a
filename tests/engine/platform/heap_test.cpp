#include "engine/platform/heap.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include <cstdlib>

namespace Engine {
namespace {

// Seen from outside, so that the compiler keeps each block.
char* volatile held = nullptr;

// Of the blocks that are mapped one by one, in bytes, while a block of `size` is held.
std::size_t MappedWhileHolding(std::size_t size) {
  held = static_cast<char*>(std::malloc(size));
  const std::size_t mapped = mallinfo2().hblkhd;
  std::free(held);
  return mapped;
}

TEST(Heap, LargeBlocksGoBackToTheSystemEvenAfterOthersWereFreed) {
  SetUpHeap();
  constexpr std::size_t kRaster = 4 << 20;
  for (int round = 0; round < 3; round++) {
    const std::size_t mapped = mallinfo2().hblkhd;
    EXPECT_GE(MappedWhileHolding(kRaster), mapped + kRaster) << "round " << round;
    EXPECT_GE(MappedWhileHolding(kLargestHeapBlock), mapped + kLargestHeapBlock) << "round " << round;
  }
}

}  // namespace
}  // namespace Engine
