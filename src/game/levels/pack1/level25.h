// Seven tricks, in any order, each of which sends one group of admirers off by their Moving. A trick says
// its line, counts at once and keeps `block`, a blocker, up for about 3 s; `boy` idles in "begin" between
// them. After `steps` tricks, `chure2` and `codau2` replace `boy` and `codau1`, `chure2` plays "action",
// `codau2` loses the slot "khan_trum_4", and the level is won. The hint names the first trick not yet begun,
// in the order below.
#pragma once

#include "engine/animation/skeleton.h"
#include "engine/graphics/sprite_renderer.h"
#include "game/gameplay/base_level.h"
#include "game/gameplay/helpers/movers.h"

namespace Game::Scripts::GameCore::Levels {

class Level25 final : public BaseLevel {
 public:
  static void Describe(Schema<Level25>& schema);

  void Bald();
  // `boy` plays "action".
  void HoiChan();
  // `notiBankAcooutn` shows.
  void Credit();
  // `toi`, the dark, fades in and `boy` plays "action4".
  void Light();
  // `notiPhone` shows and `boy` plays "action3".
  void Phone();
  // The fan `quat` and `codauDen` play "action", `codauTrang` "action2", and both groups then "begin". Only
  // `codauTrang` leave, and `quatGO` is hidden.
  void Quat();
  // `boy` plays "action2".
  void SauRieng();

  void Hint() override;
  void OnValidate(Validation& validation) const override;

 private:
  void OnFirstFrame() override;
  void BeginTrick(bool& isBegun, const std::string& line);
  // An empty `animation` leaves the boy as he is.
  Routine PlayTrick(std::string animation, List<Moving> admirers, Callback<> tidyUp = nullptr);
  Routine DelayCredit();
  void SendOff(const List<Moving>& admirers);
  void CheckWin();
  Routine DelayWin();

  Ref<Skeleton> boy, quat, chure2, codau1, codau2;
  List<Skeleton> codauTrang, codauDen;
  List<Moving> gaiSaurieng, gaiCredit, gaiPhone, gaiLight, gaiHoiChan, gaiBald;
  Ref<Object> quatGO, block, notiBankAcooutn, notiPhone;
  Ref<SpriteRenderer> toi;
  Ref<Object> all;  // shrinks to fit a screen narrower than 9:16
  std::string notifirst, notiquat, notisaurieng, noticredit, notiphone, notilight, notichan, notibald;
  std::string hintquat, hintsaurieng, hintcredit, hintphone, hintlight, hintchan, hintbald;
  int steps = 7;
  int countStep = 0;
  bool bquat = false, bsaurieng = false, bcredit = false, bphone = false, blight = false, bchan = false,
       bbald = false;
};

}  // namespace Game::Scripts::GameCore::Levels
