#include "game/foundation/utils/random.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

#include "game/foundation/extensions/array_extensions.h"
#include "game/foundation/utils/collections.h"
#include "support/stage.h"

namespace Corvel::Utils::Utils {

using testing::Each;
using testing::ElementsAre;

struct RandomUtils : testing::Test {
  static constexpr int kDraws = 6000;

  // The share of the draws that gave each result.
  template <class Draw>
  static auto Shares(Draw draw) {
    std::map<decltype(draw()), double> shares;
    for (int i = 0; i < kDraws; ++i) shares[draw()] += 1.0 / kDraws;
    return shares;
  }
  static auto About(double share) { return testing::DoubleNear(share, 0.025); }

  Testing::Stage stage;
};

TEST_F(RandomUtils, ShufflesGiveEveryOrderAlikeAndLeaveTheEnginesStreamAlone) {
  RandomStream untouched = Random();
  const auto orders = Shares([] { return ArrayExtensions::Shuffle(std::set{1, 2, 3}); });
  EXPECT_THAT(orders, testing::AllOf(testing::SizeIs(6), Each(testing::Pair(testing::_, About(1 / 6.0)))));
  std::vector<int> none;
  ShuffleList(none);
  EXPECT_EQ(Random().Real(0, 1), untouched.Real(0, 1));
}

TEST_F(RandomUtils, WeightsDecideTheShares) {
  const auto shares = Shares([] { return RandomByProbs(std::vector{1.f, 0.f, 3.f}); });
  EXPECT_THAT(shares, ElementsAre(testing::Pair(0, About(0.25)), testing::Pair(2, About(0.75))));
  const auto walked = Shares([] { return RandomByProbs(std::vector{2.f, 1.f, 1.f}); });
  EXPECT_THAT(walked, ElementsAre(testing::Pair(0, About(0.5)), testing::Pair(1, About(0.25)),
                                  testing::Pair(2, About(0.25))));
}

TEST_F(RandomUtils, PointsCoverTheDiscEvenly) {
  const auto rings = Shares([] {
    const Vec3 point = RandomPositionAroundPos({5, -5, 7}, 2);
    return point.z == 7 ? static_cast<int>(Distance(Vec2(point), {5, -5})) : -1;
  });
  EXPECT_THAT(rings, ElementsAre(testing::Pair(0, About(0.25)), testing::Pair(1, About(0.75))));
}

TEST_F(RandomUtils, ReadsARangeFromAText) {
  using testing::Key;
  EXPECT_THAT(Shares([] { return GetRandomFormDistance("5 -- 8"); }), ElementsAre(Key(5), Key(6), Key(7)));
  EXPECT_EQ(GetRandomFormDistance("7-7"), 7);
  EXPECT_EQ(GetRandomFormDistance("-2;-9", ",;"), -2);
  for (const char* text : {"abc", "5", "5-6x", ""}) {
    EXPECT_EQ(GetRandomFormDistance(text), 0);
    EXPECT_THAT(stage.TakeErrors(), ElementsAre(testing::StartsWith("GetRandomFormDistance Error:"))) << text;
  }
}

TEST_F(RandomUtils, PickingFromNothingGivesTheDefault) {
  for (const int index : {-1, 2}) EXPECT_EQ(ArrayExtensions::GetSafe(std::vector{4, 5}, index), 0);
  EXPECT_EQ(ArrayExtensions::RandomChoice(std::vector{4}), 4);
  EXPECT_EQ(ArrayExtensions::RandomChoice(std::vector<int>()), 0);
  EXPECT_THAT(stage.TakeErrors(), ElementsAre("List is null or empty"));
}

TEST(BubbleSort, SortsEveryOrder) {
  const std::vector sorted{1, 2, 2, 3};
  std::vector order = sorted;
  do {
    std::vector list = order;
    BubbleSort(list, [](int a, int b) { return a < b; });
    EXPECT_EQ(list, sorted);
  } while (std::next_permutation(order.begin(), order.end()));
}

}  // namespace Corvel::Utils::Utils
