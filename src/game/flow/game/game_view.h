// What the game screen shows around a level. Texts arrive as English keys and are shown translated.
#pragma once

#include <string>

#include "engine/animation/tween.h"
#include "engine/ui/groups.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/foundation/prelude.h"
#include "game/services/game_level_data.h"

namespace Game::Scripts::SceneController::Game {

class GameView : public Component {
 public:
  static void Describe(Schema<GameView>& schema);

  void SetUpGameView(const Data::LevelData& level, int secondsLeft);
  void CountdownTime(int secondsLeft);
  void TurnOnProgress(bool on) { progress->SetActive(on); }
  void SetProgress(int done, int total);
  void ShowWeight(int weight);

  // Both ignore an empty key. The banner holds for 3 s and fades for another 3.
  void ShowNoti(const std::string& key);
  void ShowHint(const std::string& key);
  void CloseHint() { hintPopup->SetActive(false); }
  bool IsHintOpen() const { return hintPopup->IsActive(); }

  void OpenWin(const Picture& icon);
  void OpenLose() { losePopup->SetActive(true); }

 protected:
  void OnCreate() override;

 private:
  Tween FadeBanner(float alpha, float seconds);

  Ref<Text> textCurrentLevel;
  Ref<Text> textCurrentLevelDetails;
  Ref<Text> textTimer;
  Ref<Object> progress;
  Ref<Text> progressText;
  Ref<Image> iconWin;
  Ref<Object> winPopup;
  Ref<Object> losePopup;
  Ref<CanvasGroup> notiGroup;
  Ref<Text> notiText;
  Ref<Object> hintPopup;
  Ref<Text> hintText;
  Ref<Object> weightGO;
  Ref<Text> weightText;
  std::string _time = "TIME";
};

}  // namespace Game::Scripts::SceneController::Game
