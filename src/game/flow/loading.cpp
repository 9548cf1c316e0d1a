/*
 * Fills a bar over timeLoading seconds while a routine turns the dots of the text, and then
 * unloads the scene it stands in. The tween and CloseInTime run for the same time and both end in
 * Close, where isClose lets only the first of them through.
 */
#include "game/flow/loading.h"

#include "engine/animation/tween.h"
#include "engine/scene/schema.h"
#include "game/flow/popup_helpers.h"
#include "game/services/resource_service.h"

void Loading::Describe(Schema<Loading>& schema) {
  schema.Field("fill", &Loading::fill);
  schema.Field("loadingText", &Loading::loadingText);
  schema.Field("timeLoading", &Loading::timeLoading);
}

void Loading::OnFirstFrame() {
  Tween::Kill(*fill);
  fill->fill = 0;
  Tween::Field(*fill, fill->fill, 1.f, timeLoading).With(Ease::Linear).OnComplete(Bind(this, [this] {
    Game::Scripts::Services::ResourceService::Instance()->OnLoadingEnded();
    Close();
  }));
  StartRoutine(CycleDots());
  StartRoutine(CloseInTime());
}

Routine Loading::CycleDots() {
  // Half a second a step: "Loading" bare, then with one, two and three dots, then bare again.
  for (size_t dots = 0;; dots = (dots + 1) % 4) {
    co_await Seconds(0.5);
    loadingText->text = "Loading" + std::string(dots, '.');
  }
}

// Should the bar's tween be stopped, the screen still goes.
Routine Loading::CloseInTime() {
  co_await Seconds(timeLoading);
  Close();
}

void Loading::Close() {
  if (std::exchange(isClose, true)) return;
  Utilities::PopupHelpers::Close(GetObject().GetScene());
}
