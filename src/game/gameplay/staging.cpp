/*
 * Holds short effects that run on after the call returns, by way of callbacks on a skeleton or a
 * tween.
 */
#include "game/gameplay/staging.h"

#include "engine/animation/skeleton.h"
#include "engine/animation/tween.h"
#include "engine/graphics/sprite_renderer.h"
#include "game/audio/audio_manager.h"

namespace Game::Scripts::GameCore {

using Corvel::Audio::AudioManager;
using Corvel::Audio::AudioName;

void PlayCorrectSound() { AudioManager::Instance()->PlaySFX(AudioName::Correct); }

void PlayWrongSound() { AudioManager::Instance()->PlaySFX(AudioName::Wrong); }

void PlayThen(Skeleton& skeleton, const std::string& first, std::string second, bool loopSecond) {
  // The callback runs after this function has returned, so it owns `second` instead of referring
  // to it.
  skeleton.Play(first, false, Bind(&skeleton, [&skeleton, second = std::move(second), loopSecond] {
                  skeleton.Play(second, loopSecond);
                }));
}

void WearCombinedSkin(Skeleton& skeleton, std::vector<std::string> parts,
                      const Callback<const std::string&>& onMissing) {
  std::erase_if(parts, [&](const std::string& part) {
    // Without `onMissing` nothing is filtered, and an unknown part goes on to SetSkins. With it,
    // {"Body/Body", "x"} on a skeleton without "x" reports "x" and wears the body alone.
    if (!onMissing || skeleton.HasSkin(part)) return false;
    onMissing(part);
    return true;
  });
  skeleton.SetSkins(std::move(parts));
  skeleton.ResetSlots();
}

void FlashIn(SpriteRenderer& flash, float seconds, Callback<> whenCovered) {
  flash.GetObject().SetActive(true);
  // Starts from nothing even if the flash was left opaque.
  flash.SetAlpha(0);
  Tween::Fade(flash, 1, seconds).OnComplete(std::move(whenCovered));
}

void FlashOut(SpriteRenderer& flash, float seconds) { Tween::Fade(flash, 0, seconds); }

void FlashCut(SpriteRenderer& flash, float seconds, Ref<Object> hide, Ref<Object> show, Callback<> atSwap) {
  // The swap waits until the flash covers the scene. With `seconds` at 0.5 it comes after half a
  // second, and the view is clear after a whole one.
  FlashIn(flash, seconds, Bind(&flash, [=, &flash] {
            hide->SetActive(false);
            show->SetActive(true);
            FlashOut(flash, seconds);
            atSwap();
          }));
}

}  // namespace Game::Scripts::GameCore
