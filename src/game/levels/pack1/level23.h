// A portrait drawn from six riddles (`hints`): face, eyes, nose, hair, mouth and make-up. Each has three
// pictures and three descriptions, of which index 2 is right; the buttons change places, and each calls
// ChooseAnswer with its own index. Descriptions are shown as written, but the hint, "Choose " and the right
// one, is translated.
//
// `drawGroup` slides up to anchored y -191, and `hand` plays "draw" and "idle". At the end `curtain` plays
// "change", and `girl` "change" and "end" in the skins picked: "Face", "Eye", "Noise", "Hair", "Mouth" and
// "Makeup", each with a number from 1 to 3. Only six right answers win.
#pragma once

#include "engine/animation/skeleton.h"
#include "engine/graphics/picture.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "game/gameplay/base_level.h"

namespace Game::Scripts::GameCore::Levels {

class Level23 final : public BaseLevel {
 public:
  static void Describe(Schema<Level23>& schema);

  void ChooseAnswer(int answer);

  void Hint() override;
  void OnValidate(Validation& validation) const override;

 private:
  void OnFirstFrame() override;
  struct Part {
    const std::vector<Picture>& pictures;
    const std::vector<std::string>& descriptions;
    Ref<Image> layer;
    std::string Level23::*skin;
  };

  Part PartAt(int index) const;
  Routine AnimStart();
  Routine StartQuestion();
  void Draw(int answer);
  void HandDraw();
  Routine CheckWin();

  List<Rect> buttons, positionButtons;
  List<Image> imgButtons;
  List<Text> textButtons;
  Ref<Object> buttonGroup;
  Ref<Rect> drawGroup;
  Ref<Image> bodyImg, faceImg, eyesImg, noseImg, hairUpImg, hairDownImg, lipsImg, makeupImg;
  Ref<Skeleton> hand, girl, curtain;
  std::vector<Picture> faces, eyes, noses, hairs, lips, makeups;
  // What is drawn for each hair, in front and behind; `~` for nothing behind.
  std::vector<Picture> hairUps, hairDowns;
  std::vector<std::string> facesDes, eyesDes, nosesDes, hairsDes, lipsDes, makeupsDes;
  std::vector<std::string> hints;
  std::string notiStart, notiRight, notiWrong;
  float timeFade = 0.3f;
  // Each gets the number of its answer appended.
  std::string currentFace = "Face", currentEyes = "Eye", currentNose = "Noise";
  std::string currentHair = "Hair", currentMouth = "Mouth", currentMakeup = "Makeup";
  int currentQuestion = 0;
  bool wrong = false;
};

}  // namespace Game::Scripts::GameCore::Levels
