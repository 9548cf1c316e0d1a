/*
 * Runs timed coroutines that swap pictures and remove barriers. The hammer's routine ends by
 * making the items droppable; each later one locks them, waits, removes a piece and unlocks them.
 * `countStep` is shared by the tools and the truck, so the pieces fall in list order whichever
 * comes next.
 */
#include "game/levels/pack2/level51.h"

#include <array>

#include "engine/scene/schema.h"
#include "game/levels/shared/scene_checks.h"
#include "game/levels/shared/scenery.h"

namespace Game::Scripts::GameCore::Levels {

void Level51::Describe(Schema<Level51>& schema) {
  schema.Base<SecondPackLevel>();
  schema.Required("menIdle", &Level51::menIdle);
  schema.Required("piecesArray", &Level51::piecesArray);
  schema.Required("firtPiece1", &Level51::firtPiece1);
  schema.Required("firtPiece2", &Level51::firtPiece2);
  schema.Required("firtPiece3", &Level51::firtPiece3);
  schema.Required("hammerVfx", &Level51::hammerVfx);
  schema.Required("gridMachineVfx", &Level51::gridMachineVfx);
  schema.Required("scubVfx", &Level51::scubVfx);
  schema.Required("menSupper", &Level51::menSupper);
  schema.Required("menCard", &Level51::menCard);
  schema.Required("menscrubMetal", &Level51::menscrubMetal);
  schema.Required("menBaoTay", &Level51::menBaoTay);
  schema.Required("voiNuoc", &Level51::voiNuoc);
  schema.Required("menGoiDien", &Level51::menGoiDien);
  schema.Required("xeCau", &Level51::xeCau);
  schema.Action("SetFinishFirtStep", &Level51::SetFinishFirtStep);
  // The check looks up the picture itself, so it fails for a number outside 2 to 8 and for a tool
  // whose picture is absent.
  schema.Action("BreakPieces", &Level51::BreakPieces, [](Level51& self, int id) {
    CheckThat(bool(self.ToolPicture(id)), "the tools are numbered 2 to 8");
  });
  schema.Action("Truck", &Level51::Truck);
}

void Level51::SetFinishFirtStep() {
  Show(dropAreas);
  StartRoutine(BreakFirtStep());
}

// Three stages of 0.5 s, so the items become droppable 1.5 s after the start, with the hammer in
// view throughout.
Routine Level51::BreakFirtStep() {
  Show(hammerVfx);
  co_await Seconds(0.5);
  Hide(firtPiece1);
  Show(firtPiece2);
  co_await Seconds(0.5);
  Hide(firtPiece2);
  Show(firtPiece3);
  co_await Seconds(0.5);
  Hide(firtPiece3, hammerVfx);
  finishFirtStep = true;
  SetDroppable(dragAndDrops, true);
}

Ref<Object> Level51::ToolPicture(int id) const {
  // The order is the tools' numbering: 2 gives index 0, `gridMachineVfx`, and 8 gives index 6,
  // `voiNuoc`.
  const std::array tools{gridMachineVfx, scubVfx, menSupper, menCard, menscrubMetal, menBaoTay, voiNuoc};
  return id >= 2 && id <= 8 ? tools[id - 2] : nullptr;
}

void Level51::BreakPieces(int id) {
  Log::Info("a");
  // Tool 8 passes false, which leaves `menIdle` in view beside its picture.
  if (const Ref<Object> picture = ToolPicture(id)) StartRoutine(BreakNextPiece({picture}, id != 8));
}

// `pictures` is taken by value so that the coroutine holds its own list across the wait; a
// reference to the caller's temporary would dangle.
Routine Level51::BreakNextPiece(List<Object> pictures, bool replacesMan) {
  // Comes before the lock, so a call with no piece left changes nothing.
  if (countStep >= piecesArray.size()) co_return;
  SetDroppable(dragAndDrops, false);
  if (replacesMan) Hide(menIdle);
  Show(pictures);
  co_await Seconds(1);
  SetNext(piecesArray, countStep, false);
  Show(menIdle);
  Hide(pictures);
  SetDroppable(dragAndDrops, true);
}

}  // namespace Game::Scripts::GameCore::Levels
