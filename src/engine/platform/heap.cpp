/*
 * Fixes the allocator's threshold for mapped blocks and trims its free memory on request.
 */
#include "engine/platform/heap.h"

#include <malloc.h>

namespace Engine {

void SetUpHeap() { mallopt(M_MMAP_THRESHOLD, static_cast<int>(kLargestHeapBlock)); }

void ReturnFreeHeap() { malloc_trim(0); }

}  // namespace Engine
