#include "engine/platform/heap.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include <cstdlib>
#include <fstream>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define MUDDLES_OWN_ALLOCATOR 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MUDDLES_OWN_ALLOCATOR 0
#endif
#endif
#ifndef MUDDLES_OWN_ALLOCATOR
#define MUDDLES_OWN_ALLOCATOR 1
#endif

namespace Engine {
namespace {

// Seen from outside, so that the compiler keeps each block.
char* volatile held = nullptr;

// Whether a block of `size` is mapped on its own once the free space inside the heap is taken. The
// allocator carves a block from any hole that fits before it asks the system, whatever its threshold, and
// tests that ran before leave holes; so as many blocks are held as the free space could serve, and one more.
bool MappedOnceTheHeapIsFull(std::size_t size) {
  const std::size_t mapped = mallinfo2().hblkhd;
  std::vector<char*> blocks(mallinfo2().fordblks / size + 1);
  for (char*& block : blocks) {
    block = static_cast<char*>(std::malloc(size));
    held = block;
  }
  const bool result = mallinfo2().hblkhd >= mapped + size;
  for (char* block : blocks) std::free(block);
  return result;
}

std::size_t ResidentBytes() {
  std::size_t pages = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> pages >> resident;
  return resident * 4096;
}

class Heap : public testing::Test {
 protected:
  void SetUp() override {
    if (!MUDDLES_OWN_ALLOCATOR) GTEST_SKIP() << "the sanitiser's allocator stands in for the C library's";
    SetUpHeap();
  }
};

TEST_F(Heap, LargeBlocksGoBackToTheSystemEvenAfterOthersWereFreed) {
  constexpr std::size_t kRaster = 4 << 20;
  for (int round = 0; round < 3; round++) {
    EXPECT_TRUE(MappedOnceTheHeapIsFull(kRaster)) << "round " << round;
    EXPECT_TRUE(MappedOnceTheHeapIsFull(kLargestHeapBlock)) << "round " << round;
  }
}

TEST_F(Heap, TheFreePagesInsideTheHeapCanBeGivenBack) {
  constexpr std::size_t kBlock = kLargestHeapBlock / 2, kBlocks = 256;  // 16 MB of small rasters
  std::vector<char*> blocks;
  for (std::size_t index = 0; index < kBlocks; index++) {
    blocks.push_back(static_cast<char*>(std::malloc(kBlock)));
    for (std::size_t at = 0; at < kBlock; at += 4096) blocks.back()[at] = 1;
  }
  held = static_cast<char*>(std::malloc(64));  // keeps the freed blocks from the top of the heap
  for (char* block : blocks) std::free(block);

  const std::size_t before = ResidentBytes();
  ReturnFreeHeap();
  EXPECT_LT(ResidentBytes() + kBlock * kBlocks / 2, before);
  std::free(held);
}

}  // namespace
}  // namespace Engine
