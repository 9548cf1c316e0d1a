/*
 * Seeds the stream with the calendar's Unix milliseconds at the moment of construction.
 */
#include "game/foundation/own_random.h"

#include "engine/platform/platform.h"

namespace Corvel::Utils {

TimeSeededRandom::TimeSeededRandom()
    : RandomStream(static_cast<uint64_t>(Platform::Current().calendar->UnixMilliseconds())) {}

}  // namespace Corvel::Utils
