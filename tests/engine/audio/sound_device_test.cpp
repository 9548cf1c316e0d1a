/*
 * Tests sound output through the real SDL mixer, with the driver chosen by name so that no
 * hardware is needed. The first two tests cover play without a device and the sharing of channels,
 * and the last decodes the game's sound files and measures their samples. Mixer state is global to
 * the process, which is why the tests can query SDL directly.
 */
#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include <cmath>
#include <cstdlib>
#include <span>

#include "engine/audio/sound_output.h"
#include "engine/core/log.h"
#include "engine/scene/content.h"

namespace Engine {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

// The variable must be set before SDL starts its audio, which happens with the first sound.
// Overwriting replaces the driver left by an earlier test.
std::unique_ptr<SoundOutput> OpenWithDriver(const char* driver) {
  setenv("SDL_AUDIODRIVER", driver, /*overwrite=*/1);
  return OpenSoundDevice();
}

TEST(SoundDevice, WithoutOneThereIsAWarningAndSilentPlay) {
  LogCapture log;
  const auto output = OpenWithDriver("none");
  const auto voice = output->Play(SoundClip::Open("audio/click"), {});
  EXPECT_FALSE(voice->HasEnded());
  // Silent voices still run on the clock, so one second outlasts the click and ends it.
  output->Advance(1);
  EXPECT_TRUE(voice->HasEnded());
  EXPECT_THAT(log.warnings, SizeIs(1));
  EXPECT_THAT(log.errors, IsEmpty());
}

TEST(SoundDevice, StreamsMusicAndGivesChannelsToWhatMattersMost) {
  LogCapture log;
  const auto output = OpenWithDriver("dummy");
  auto music = output->Play(SoundClip::Open("audio/menu"), {.loop = true});
  EXPECT_TRUE(Mix_PlayingMusic());

  const SoundClip click = SoundClip::Open("audio/click");
  std::vector<std::unique_ptr<Voice>> voices;
  // A lower number matters more. Each new voice ranks below those already playing, so once the
  // channels are full it is refused. The bound of 100 keeps the loop finite.
  while (voices.size() < 100) {
    auto voice = output->Play(click, {.loop = true, .priority = static_cast<int>(voices.size())});
    if (!voice) break;
    voices.push_back(std::move(voice));
  }
  ASSERT_THAT(voices, SizeIs(Mix_AllocateChannels(-1)));
  // Takes the channel of the last voice, which has the highest number; the first voice, equal at
  // 0, keeps its own.
  const auto urgent = output->Play(click, {.loop = true, .priority = 0});
  EXPECT_FALSE(voices.front()->HasEnded());
  EXPECT_TRUE(voices.back()->HasEnded());
  // The voice that lost its channel is destroyed here too, and must not stop the new owner.
  voices.clear();
  EXPECT_FALSE(urgent->HasEnded()) << "stopped by the voice whose channel it took";
  EXPECT_EQ(Mix_Playing(-1), 1);

  music.reset();
  EXPECT_FALSE(Mix_PlayingMusic());
  EXPECT_THAT(log.warnings, IsEmpty());
}

TEST(SoundFiles, NoneClipsAndTheLoopsJoinWithoutAStep) {
  const auto output = OpenWithDriver("dummy");
  // Mix_LoadWAV converts to the format of the open mixer, so the mixer has to be opened before the
  // files are decoded.
  ASSERT_TRUE(output->Play(SoundClip::Open("audio/click"), {})) << "the mixer opens with the first sound";
  const std::vector<std::string> files = Content::List(".ogg");
  ASSERT_FALSE(files.empty());
  for (const std::string& file : files) {
    SCOPED_TRACE(file);
    const SoundClip clip = SoundClip::Open(file.substr(0, file.rfind('.')));
    const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk(Mix_LoadWAV(clip.file.c_str()),
                                                                     Mix_FreeChunk);
    ASSERT_TRUE(chunk);
    const std::span stereo(reinterpret_cast<const int16_t*>(chunk->abuf), chunk->alen / sizeof(int16_t));
    // Left and right samples alternate, so 88,200 samples make one second.
    EXPECT_NEAR(clip.seconds, static_cast<double>(stereo.size()) / 2 / 44'100, 1e-4);
    int peak = 0;
    for (const int sample : stereo) peak = std::max(peak, std::abs(sample));
    EXPECT_GT(peak, 3'000);
    EXPECT_LT(peak, 30'000);
    // Clips of 30 seconds or more are taken for loops. Their first and last samples may differ by
    // a hundredth of the peak on each side: 200 for a peak of 20,000.
    if (clip.seconds >= 30) {
      EXPECT_NEAR(stereo[0], stereo[stereo.size() - 2], peak / 100);
      EXPECT_NEAR(stereo[1], stereo[stereo.size() - 1], peak / 100);
    }
  }
}

}  // namespace
}  // namespace Engine
