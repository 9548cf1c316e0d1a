/*
 * Registers the pack's eighteen level classes and one helper in a type table, each under the name
 * by which content asks for it.
 */
#include "game/levels/pack2/pack2_types.h"

#include "engine/scene/type_table.h"
#include "game/levels/pack2/clock.h"
#include "game/levels/pack2/level46.h"
#include "game/levels/pack2/level47.h"
#include "game/levels/pack2/level48.h"
#include "game/levels/pack2/level49.h"
#include "game/levels/pack2/level50.h"
#include "game/levels/pack2/level51.h"
#include "game/levels/pack2/level52.h"
#include "game/levels/pack2/level53.h"
#include "game/levels/pack2/level54.h"
#include "game/levels/pack2/level55.h"
#include "game/levels/pack2/level56.h"
#include "game/levels/pack2/level57.h"
#include "game/levels/pack2/level58.h"
#include "game/levels/pack2/level59.h"
#include "game/levels/pack2/level60.h"
#include "game/levels/pack2/level61.h"
#include "game/levels/pack2/level62.h"
#include "game/levels/pack2/level63.h"

namespace Game {

// A level added to the pack needs an entry here and its include above. The names are plain
// strings, separate from the class names: renaming a class leaves content working, but changing a
// string cuts off content that uses it. The bases SecondPackLevel and WalkerLevel have no entry;
// WalkerLevel could not be created by itself, since its WalkState is pure virtual.
void AddPack2Types(TypeTable& types) {
  using namespace GameCore::Levels;
  types.Add<Level46>("Level46");
  types.Add<Level47>("Level47");
  types.Add<Level48>("Level48");
  types.Add<Level49>("Level49");
  types.Add<Level50>("Level50");
  types.Add<Level51>("Level51");
  types.Add<Level52>("Level52");
  types.Add<Level53>("Level53");
  types.Add<Level54>("Level54");
  types.Add<Level55>("Level55");
  types.Add<Level56>("Level56");
  types.Add<Level57>("Level57");
  types.Add<Level58>("Level58");
  types.Add<Level59>("Level59");
  types.Add<Level60>("Level60");
  types.Add<Level61>("Level61");
  types.Add<Level62>("Level62");
  types.Add<Level63>("Level63");
  types.Add<Clock>("Clock");
}

}  // namespace Game
