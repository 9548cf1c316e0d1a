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

  // Both ignore an empty key. The banner holds for 3 s and fades for another 3; a line said while the loading
  // screen still covers the game holds from the moment that the game comes into view.
  void ShowNoti(const std::string& key);
  // The loading screen has gone.
  void ComeIntoView();
  void ShowHint(const std::string& key);
  void CloseHint() { hintPopup->SetActive(false); }
  bool IsHintOpen() const { return hintPopup->IsActive(); }

  // Both popups open at once and take the pointer, but their cards come a little later. The win card waits
  // for the ending, `endingSeconds` of it at least, and until the banner's last line could be read.
  void OpenWin(const Picture& icon, float endingSeconds);
  // The card says why: the English `reason`, or else what the banner said just before.
  void OpenLose(const std::string& reason);

  // How long a line of the banner takes to read, in seconds.
  static float ReadingSeconds(std::string_view line);

 protected:
  void OnCreate() override;
  void OnFrame() override;

 private:
  Tween FadeBanner(float alpha, float seconds);
  void HoldBanner();
  // Fades the popup's shade in and shows its card, once the time has come.
  Routine Reveal(Ref<Object> popup, Ref<Object> card, Ticks notBefore, bool waitsForLine);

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
  Ref<Object> winCard;
  Ref<Object> loseCard;
  Ref<Text> loseReason;
  std::string _time = "TIME";

  bool isInView = false;
  // When the banner's line came into view, and when it will have been read.
  Ticks lineShownAt = 0, lineReadBy = 0;
  // When the player last let go of the screen.
  Ticks lastMoveAt = 0;
};

}  // namespace Game::Scripts::SceneController::Game
