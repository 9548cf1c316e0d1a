/*
 * Drives the audio manager through scene loads and direct calls, and reads what is playing and how
 * loud. The surroundings hold the sound device and the preferences and outlive the stage, so
 * Restart gives a new manager the old saved choices. Playing shows the present moment, while
 * TakeSounds lists the clips that were started. Idle sources are swept about five seconds after
 * the start, and several run times are chosen to fall just before or after that.
 */
#include "game/audio/audio_manager.h"

#include <gmock/gmock.h>

#include "engine/scene/scene_stack.h"
#include "support/services_stage.h"

namespace Corvel::Audio {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using enum AudioName;

MATCHER_P2(Heard, name, volume, "") {
  *result_listener << arg.name << " at " << arg.volume;
  // The margin of 0.04 absorbs the frame or so by which a fade can miss its exact value.
  return arg.name == std::string("audio/") + name && std::abs(arg.volume - volume) < 0.04;
}

class AudioManagerTest : public testing::Test {
 protected:
  // emplace destroys the old stage before it builds the new one, so the two do not overlap.
  void Restart() { stage.emplace(RuntimeSettings(), surroundings); }
  void Open(const std::string& scene) {
    stage->content.files["scenes/" + scene + ".yaml"] = "[]";
    SceneStack::Current().LoadNow("_Game/Scenes/" + scene);
  }
  void Run(double seconds) { stage->Run(seconds); }
  auto Playing() const { return surroundings.sound->Playing(); }
  static AudioManager& Audio() { return *AudioManager::Instance(); }

  // Declared before the stage, which is built from it and destroyed before it.
  Testing::Surroundings surroundings;
  std::optional<Testing::ServicesStage> stage{std::in_place, RuntimeSettings(), surroundings};
};

TEST_F(AudioManagerTest, EachScreenFadesInItsTrackAndStopsTheOthers) {
  Open("MainScene");
  Run(0.5);
  EXPECT_THAT(Playing(), ElementsAre(Heard("menu", 0.5)));
  Open("Loading");
  // Loading keeps the menu track, which has to last these 70 seconds without a stop or a new
  // start.
  Run(70);
  EXPECT_THAT(Playing(), ElementsAre(Heard("menu", 1)));
  EXPECT_THAT(stage->log.infos, Contains("OnSceneLoaded Loading"));

  for (int round = 0; round < 2; ++round) {
    // Loading the same scene again restarts its track: the volume is back at 0.25 after a quarter
    // of the one-second fade.
    Open("GameScene");
    Run(0.25);
    EXPECT_THAT(Playing(), ElementsAre(Heard("play", 0.25)));
    Run(3);
  }
  Open("MainScene");
  Run(1);
  EXPECT_THAT(Playing(), ElementsAre(Heard("menu", 1)));
  EXPECT_THAT(stage->TakeSounds(), ElementsAre("audio/menu", "audio/play", "audio/play", "audio/menu"));
}

TEST_F(AudioManagerTest, AFadeInDuringAnotherStartsPlainlyAndBlocksNoLaterOne) {
  Run(4.5);  // the idle sweep will take the menu's source in the middle of its fade
  Open("MainScene");
  Run(0.2);
  // The menu's fade is only 0.2 seconds old here, so the new track skips its own and stands at
  // full volume at once.
  Open("GameScene");
  EXPECT_THAT(Playing(), ElementsAre(Heard("play", 1)));
  EXPECT_THAT(
      stage->log.infos,
      Contains("Could not handle two fade ins at once: Services , Services! Played the music Services"));
  Run(3);
  // A normal fade works again, so the one that was broken off has left nothing locked.
  Open("MainScene");
  Run(0.5);
  EXPECT_THAT(Playing(), ElementsAre(Heard("menu", 0.5)));
}

TEST_F(AudioManagerTest, MuteChoicesOutliveARestartAndMutedMusicRunsUnheard) {
  Audio().Sound();
  Audio().Music();
  EXPECT_EQ(Prefs().GetInt("MuteSFX"), 1);
  EXPECT_EQ(Prefs().GetInt("MuteMusic"), 1);
  Restart();
  Open("MainScene");
  Audio().PlaySFX(Correct);
  Audio().PlayMusic(BGM_GAMEPLAY);
  Run(6);
  // The scene's own track runs at volume 0, while the muted effect and the track asked for
  // directly are not started at all.
  EXPECT_THAT(Playing(), ElementsAre(Heard("menu", 0)));

  Audio().Music();
  // The menu track is already running, so this starts nothing: the list below holds only the start
  // from the scene load.
  Audio().PlayMusic(BGM_Menu);
  EXPECT_THAT(Playing(), ElementsAre(Heard("menu", 1)));
  EXPECT_THAT(stage->TakeSounds(), ElementsAre("audio/menu"));
  EXPECT_TRUE(Audio().IsMuteAudio(AudioType::SFX));
}

TEST_F(AudioManagerTest, SavedMuteChoicesReachLiveSourcesOnlyWhenAskedTo) {
  int changes = 0;
  Audio().OnChangeSFX = Unowned([&] { ++changes; });
  Audio().MuteSfx();
  Audio().PlayMusic(BGM_Menu);
  Audio().PlaySFX(Correct);
  // These two save the choice only; playing sources follow when MuteSfx and MuteMusic are called.
  Audio().SetSound(true);
  Audio().SetMusic(true);
  EXPECT_THAT(Playing(), ElementsAre(Heard("menu", 1), Heard("correct", 1)));
  Audio().MuteSfx();
  EXPECT_THAT(Playing(), ElementsAre(Heard("menu", 1), Heard("correct", 0)));
  Audio().MuteMusic();
  EXPECT_THAT(Playing(), ElementsAre(Heard("menu", 0), Heard("correct", 0)));
  EXPECT_EQ(changes, 1);
}

TEST_F(AudioManagerTest, EffectsOverlapAndTheirIdleSourceIsSwept) {
  Audio().PlaySFX(Correct);
  Audio().PlaySFX(Correct);
  // StopMusic leaves effects alone, even when given the name of one.
  Audio().StopMusic(Correct);
  EXPECT_THAT(Playing(), ElementsAre(Heard("correct", 1), Heard("correct", 1)));
  // A Ref turns false once its object is gone, so the test can watch the sweep without keeping the
  // source alive.
  const Ref<SoundSource> source = Audio().GetAudioData(Correct)->Source;
  Run(4.9);
  EXPECT_THAT(Playing(), IsEmpty());
  EXPECT_TRUE(source);
  Run(0.2);
  EXPECT_FALSE(source);
}

TEST_F(AudioManagerTest, AnEffectInTheFrameOfTheSweepIsHeard) {
  Audio().PlaySFX(Correct);
  const Ref<SoundSource> source = Audio().GetAudioData(Correct)->Source;
  // The source is a parameter because a coroutine copies its parameters into its frame, while
  // captures would die with this temporary lambda. The loop ends once the sweep has disabled the
  // source but not yet removed it, and an effect played at that moment must not be lost with it.
  Audio().StartRoutine([](Ref<SoundSource> swept) -> Routine {
    while (swept->IsEnabled()) co_await NextFrame();
    Audio().PlaySFX(Correct);
  }(source));
  Run(5.2);
  EXPECT_THAT(Playing(), ElementsAre(Heard("correct", 1)));
}

TEST_F(AudioManagerTest, NamesWithoutAnEntryAreReported) {
  Audio().PlaySFX(NoSound);
  Audio().StopMusic(Track_1);
  Audio().FadeIn(Track_1, 1);
  Audio().PlaySFX(Track_1);
  Audio().PlayMusic(static_cast<AudioName>(77));
  // NoSound is passed over silently, the three calls with Track_1 give one error between them, and
  // a value without an enumerator is reported by its number.
  EXPECT_THAT(stage->TakeErrors(), ElementsAre("Sound nameTrack_1not found!", "Sound name77not found!"));
  EXPECT_THAT(stage->TakeSounds(), IsEmpty());
}

TEST_F(AudioManagerTest, MusicIsLoweredPausedAndFadedOutOnlyOnceItHasASource) {
  // No source exists yet, so these three calls have nothing to act on.
  Audio().FadeOut(BGM_Menu, 9);
  Audio().LowerVolume(BGM_Menu, 9);
  Audio().ResetVol();
  Audio().PlayMusic(BGM_Menu);

  Audio().LowerVolume(BGM_Menu, 1);
  Audio().LowerVolume(BGM_Menu, 1);
  Run(0.9);
  EXPECT_THAT(Playing(), ElementsAre(Heard("menu", 0.33)));
  Audio().PauseMusic(BGM_Menu);
  // The one-second lowering would end during this pause; resuming brings back full volume all the
  // same.
  Run(0.2);
  EXPECT_THAT(Playing(), IsEmpty());
  Audio().UnPauseMusic(BGM_Menu);
  EXPECT_THAT(Playing(), ElementsAre(Heard("menu", 1)));

  Audio().FadeOut(BGM_Menu, 2);
  Run(1);
  EXPECT_THAT(Playing(), ElementsAre(Heard("menu", 0.5)));
  Run(1.1);
  EXPECT_THAT(Playing(), IsEmpty());
}

TEST_F(AudioManagerTest, AnObjectsOwnSourceKeepsItsFirstClipAndFadesWithDistance) {
  Object& bell = Object::Create("Bell");
  bell.localPosition = {25.5, 0};
  auto& source = bell.Add<SoundSource>();
  Audio().GetAudioData(Wrong)->SpatialBlend = 1;
  Audio().PlaySoundFromSource(Wrong, &source, false);
  Audio().PlaySoundFromSource(Correct, &source, true);
  // Both plays give the first clip, although the second call names Correct. With a spatial blend
  // of 1, the distance of 25.5 leaves half the volume.
  EXPECT_THAT(Playing(), ElementsAre(Heard("wrong", 0.5), Heard("wrong", 0.5)));
  bell.SetActive(false);
  EXPECT_THAT(Playing(), IsEmpty());
}

TEST(AudioManager, EntriesThatPlayAtOnceObeyTheirOwnMute) {
  const Testing::Surroundings surroundings;
  // Saved before the stage is built, because the entries start playing as the scene loads.
  surroundings.preferences->SetInt("MuteMusic", 1);
  surroundings.preferences->SetInt("MuteSFX", 1);
  Testing::Stage stage(surroundings.Around());
  stage.Load(R"(
- name: Audio
  AudioManager:
    _database:
      - {AudioName: BGM_Menu, Type: BGM, AudioClip: audio/menu, PlayOnAwake: true}
      - {AudioName: AMB_GAMEPLAY, Type: AMB, AudioClip: audio/play, Volume: 0.6, PlayOnAwake: true}
)");
  // MuteMusic silences the BGM entry; the AMB entry keeps its 0.6 with both mutes on.
  EXPECT_THAT(surroundings.sound->Playing(), ElementsAre(Heard("menu", 0), Heard("play", 0.6)));
}

}  // namespace
}  // namespace Corvel::Audio
