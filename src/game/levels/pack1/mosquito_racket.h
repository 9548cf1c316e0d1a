// Sits on something that the player drags. Each of `boxMosquitoes` that `racketCollider` touches meanwhile
// is switched off, and its entry of `mosquitoes` plays "die". `areaMosquito` stays switched off until the
// last is gone. It does not heed the hint.
#pragma once

#include "engine/animation/skeleton.h"
#include "engine/input/pointer_delivery.h"
#include "engine/physics/collider.h"
#include "game/gameplay/goal.h"

class MosquitoRacket final : public Component, public PointerHandler {
 public:
  static void Describe(Schema<MosquitoRacket>& schema);

  void OnValidate(Validation& validation) const override;

 private:
  void OnPointerDrag() override;
  void OnFirstFrame() override {
    totalMosquitoes = boxMosquitoes.size();
    areaMosquito->SetEnabled(false);
  }

  GameCore::List<Skeleton> mosquitoes;
  GameCore::List<CircleCollider> boxMosquitoes;
  Ref<Collider> racketCollider, areaMosquito;
  size_t totalMosquitoes = 0;  // taken before the first frame
  size_t deadMosquitoesCount = 0;
};
