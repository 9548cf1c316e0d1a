/*
 * Pairs two lists by index: collider `i` is what the racket hits, skeleton `i` is what then plays.
 * The first frame takes the total, and each drag call tests the colliders in turn and counts its
 * hits towards it.
 */
#include "game/levels/pack1/mosquito_racket.h"

#include "engine/scene/schema.h"
#include "game/levels/shared/scene_checks.h"

using namespace GameCore;
using namespace GameCore::Levels;

void MosquitoRacket::Describe(Schema<MosquitoRacket>& schema) {
  schema.Required("mosquitoes", &MosquitoRacket::mosquitoes);
  schema.Required("boxMosquitoes", &MosquitoRacket::boxMosquitoes);
  schema.Required("racketCollider", &MosquitoRacket::racketCollider);
  schema.Required("areaMosquito", &MosquitoRacket::areaMosquito);
}

void MosquitoRacket::OnValidate(Validation& validation) const {
  RequireCollider(validation, *this);
  // OnPointerDrag uses one index for both lists, so their lengths must agree.
  RequireCount(validation, "mosquitoes", mosquitoes.size(), boxMosquitoes.size());
  for (const auto& mosquito : mosquitoes) {
    if (mosquito) RequireAnimations(validation, mosquito, {"die"});
  }
}

void MosquitoRacket::OnPointerDrag() {
  Log::Info("Check");
  for (size_t i = 0; i < boxMosquitoes.size(); ++i) {
    if (!racketCollider->Touches(*boxMosquitoes[i])) continue;
    if (mosquitoes[i]) mosquitoes[i]->Play("die", false);
    boxMosquitoes[i]->SetEnabled(false);
    // One call can score several hits. With 3 colliders, the third hit switches the area on.
    if (++deadMosquitoesCount == totalMosquitoes) areaMosquito->SetEnabled(true);
  }
}
