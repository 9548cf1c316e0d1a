// The whole game from its entry scene on, with a catalogue of small levels, played by pointer alone.
#pragma once

#include "game/foundation/prelude.h"
#include "support/hand.h"
#include "support/services_stage.h"

namespace Testing {

struct Conditions {
  bool ads = false;
  bool online = true;
  int frameRate = 60;
};

// Five levels, of which the third is withdrawn. In each, `Key` wins and `Trap` loses. The second has a
// progress counter and a weight, and its hint has no text.
class PlayedGame : public Surroundings, public Stage {
 public:
  // The entry scene's first frame has run. With the surroundings of an earlier game it is a restart.
  explicit PlayedGame(Conditions conditions = {}, Surroundings surroundings = {});

  // The object must be shown. What the tap opens or closes has done so afterwards.
  void Tap(const std::string& name);
  void Tap(Object& object);
  // Watches and closes the full-screen ad, if there is one.
  void SitThroughAd();
  // Lets a change of screen run its course. Offline, that includes closing the notice.
  void AwaitScreen();
  // From the first frame to the start of that level's countdown.
  void StartLevel(size_t tile);

  // The names of the open scenes from the bottom up, such as "MainScene Gift".
  std::string Scenes() const;
  bool Shows(std::string_view name) const { return (*this)[name].IsShown(); }
  std::string TextOf(std::string_view name) const;
  Object& Tile(size_t position) const;
  // Every tile's label, with a # after a locked one.
  std::string Tiles() const;

  const Conditions conditions;
  Hand hand{*this};
  int adsSeen = 0;
};

}  // namespace Testing
