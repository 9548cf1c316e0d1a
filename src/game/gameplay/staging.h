// The stagecraft that levels and their components share: sounds, skeleton steps, outfits and flash cuts.
#pragma once

#include <string>
#include <vector>

#include "game/foundation/prelude.h"

namespace Engine {
class Skeleton;
class SpriteRenderer;
}  // namespace Engine

namespace Game::Scripts::GameCore {

void PlayCorrectSound();
void PlayWrongSound();

// Plays `first` once and then `second`, which usually loops.
void PlayThen(Skeleton& skeleton, const std::string& first, std::string second, bool loopSecond = true);

// Dresses the skeleton in several skins at once, later ones over earlier ones, with its slots as they were
// set up. A part that it lacks throws or, if `onMissing` is given, is reported there and left out.
void WearCombinedSkin(Skeleton& skeleton, std::vector<std::string> parts,
                      const Callback<const std::string&>& onMissing = nullptr);

// Shows the flash and fades it in from nothing; `whenCovered` runs when it hides everything.
void FlashIn(SpriteRenderer& flash, float seconds, Callback<> whenCovered = nullptr);
// The flash stays shown, unseen.
void FlashOut(SpriteRenderer& flash, float seconds);
// Changes one scene for another behind the flash, `seconds` each way. `atSwap` runs as the flash starts to
// clear.
void FlashCut(SpriteRenderer& flash, float seconds, Ref<Object> hide, Ref<Object> show,
              Callback<> atSwap = nullptr);

}  // namespace Game::Scripts::GameCore
