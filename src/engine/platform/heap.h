// How the C library's allocator is set up for this program: once, at the start of main, before any thread.
#pragma once

#include <cstddef>

namespace Engine {

// Blocks at least this large are mapped from the system one by one and handed back as soon as they are
// freed. Rasters and decoded pictures are mostly larger, and come and go with the scenes.
inline constexpr std::size_t kLargestHeapBlock = 128 * 1024;

// Fixes the threshold above. Left to itself, the allocator raises it to the size of each large block that
// is freed, up to 32 MB, after which rasters are carved from the heap, which keeps the holes that they leave.
void SetUpHeap();

// Gives the system back the free pages inside the heap, which the allocator would otherwise keep for its
// next blocks. Worth its millisecond where much has just been freed and much is about to be made, as when
// one stage's pictures give way to the next one's.
void ReturnFreeHeap();

}  // namespace Engine
