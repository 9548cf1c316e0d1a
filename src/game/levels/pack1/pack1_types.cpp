/*
 * Ties the names used by content to the classes of this pack, in one function that fills the table
 * it is given. Nothing here registers itself: a class joins by an include above and a line below.
 * The list holds finished classes; the bases StepsLevel and WeightLevel have no entry of their
 * own.
 */
#include "game/levels/pack1/pack1_types.h"

#include "engine/scene/type_table.h"
#include "game/levels/pack1/level10.h"
#include "game/levels/pack1/level11.h"
#include "game/levels/pack1/level12.h"
#include "game/levels/pack1/level13.h"
#include "game/levels/pack1/level14.h"
#include "game/levels/pack1/level15.h"
#include "game/levels/pack1/level16.h"
#include "game/levels/pack1/level17.h"
#include "game/levels/pack1/level18.h"
#include "game/levels/pack1/level19.h"
#include "game/levels/pack1/level2.h"
#include "game/levels/pack1/level20.h"
#include "game/levels/pack1/level21.h"
#include "game/levels/pack1/level22.h"
#include "game/levels/pack1/level23.h"
#include "game/levels/pack1/level24.h"
#include "game/levels/pack1/level25.h"
#include "game/levels/pack1/level26.h"
#include "game/levels/pack1/level27.h"
#include "game/levels/pack1/level28.h"
#include "game/levels/pack1/level29.h"
#include "game/levels/pack1/level30.h"
#include "game/levels/pack1/level31.h"
#include "game/levels/pack1/level32.h"
#include "game/levels/pack1/level33.h"
#include "game/levels/pack1/level34.h"
#include "game/levels/pack1/level35.h"
#include "game/levels/pack1/level36.h"
#include "game/levels/pack1/level37.h"
#include "game/levels/pack1/level38.h"
#include "game/levels/pack1/level39.h"
#include "game/levels/pack1/level4.h"
#include "game/levels/pack1/level40.h"
#include "game/levels/pack1/level41.h"
#include "game/levels/pack1/level42.h"
#include "game/levels/pack1/level43.h"
#include "game/levels/pack1/level44.h"
#include "game/levels/pack1/level45.h"
#include "game/levels/pack1/level5.h"
#include "game/levels/pack1/level6.h"
#include "game/levels/pack1/level7.h"
#include "game/levels/pack1/level8.h"
#include "game/levels/pack1/level9.h"
#include "game/levels/pack1/level_7.h"
#include "game/levels/pack1/mosquito_racket.h"
#include "game/levels/pack1/person.h"
#include "game/levels/pack1/row.h"

namespace Game {

// Keeps no state and writes only to `types`. `Add` is a template that takes the class itself, so a
// forward declaration in place of an include is not something to count on. The using directive
// sits inside the function, so the level names do not spill into the rest of the namespace.
void AddPack1Types(TypeTable& types) {
  using namespace GameCore::Levels;
  // The string is separate from the class name, and the compiler does not compare the two.
  // Renaming a class therefore must not change its string unless the content changes with it.
  // `Level_7` and `Level7` are two classes with two names, told apart by the underscore alone, so
  // a mix-up here would still compile.
  types.Add<Level_7>("Level_7");
  types.Add<Level2>("Level2");
  types.Add<Level4>("Level4");
  types.Add<Level5>("Level5");
  types.Add<Level6>("Level6");
  types.Add<Level7>("Level7");
  types.Add<Level8>("Level8");
  types.Add<Level9>("Level9");
  types.Add<Level10>("Level10");
  types.Add<Level11>("Level11");
  types.Add<Level12>("Level12");
  types.Add<Level13>("Level13");
  types.Add<Level14>("Level14");
  types.Add<Level15>("Level15");
  types.Add<Level16>("Level16");
  types.Add<Level17>("Level17");
  types.Add<Level18>("Level18");
  types.Add<Level19>("Level19");
  types.Add<Level20>("Level20");
  types.Add<Level21>("Level21");
  types.Add<Level22>("Level22");
  types.Add<Level23>("Level23");
  types.Add<Level24>("Level24");
  types.Add<Level25>("Level25");
  types.Add<Level26>("Level26");
  types.Add<Level27>("Level27");
  types.Add<Level28>("Level28");
  types.Add<Level29>("Level29");
  types.Add<Level30>("Level30");
  types.Add<Level31>("Level31");
  types.Add<Level32>("Level32");
  types.Add<Level33>("Level33");
  types.Add<Level34>("Level34");
  types.Add<Level35>("Level35");
  types.Add<Level36>("Level36");
  types.Add<Level37>("Level37");
  types.Add<Level38>("Level38");
  types.Add<Level39>("Level39");
  types.Add<Level40>("Level40");
  types.Add<Level41>("Level41");
  types.Add<Level42>("Level42");
  types.Add<Level43>("Level43");
  types.Add<Level44>("Level44");
  types.Add<Level45>("Level45");
  // These three are declared outside any namespace, unlike the levels, and need no using directive
  // to be found.
  types.Add<MosquitoRacket>("MosquitoRacket");
  types.Add<Person>("Person");
  types.Add<Row>("Row");
}

}  // namespace Game
