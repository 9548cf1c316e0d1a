#include <gmock/gmock.h>

#include "engine/graphics/offscreen.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/platform/files.h"
#include "engine/platform/platform.h"
#include "game/foundation/extensions/action_extentions.h"
#include "game/foundation/extensions/mask_extentions.h"
#include "game/foundation/extensions/object_serialization_extension.h"
#include "game/foundation/extensions/other_extentions.h"
#include "game/foundation/extensions/renderer_extensions.h"
#include "game/foundation/extensions/transform_extensions.h"
#include "game/foundation/extensions/ui_extentions.h"
#include "game/foundation/resource_manager.h"
#include "game/foundation/utils/device.h"
#include "game/foundation/utils/hierarchy.h"
#include "support/stage.h"
#include "support/temporary_folder.h"

namespace Corvel::Utils::Utils {

using testing::ElementsAre;
using testing::StartsWith;

struct ObjectUtils : testing::Test {
  ObjectUtils() {
    stage.content.files["art/tiles.svg"] =
        R"(<svg><symbol id="red" viewBox="0 -100 400 100"><rect y="-100" width="400" height="100" fill="#F00"/></symbol></svg>)";
    stage.content.files["things/tile.yaml"] =
        "{name: Tile, at: [1, 1], turn: 30, scale: 3, sprite: tiles/red}";
    stage.content.files["things/card.yaml"] = "{name: Card, at: [50, 50], Rect: {anchor: top}}";
    stage.Load(R"(
- name: House
  at: [2, 0]
  z: 1
  scale: 2
  sprite: tiles/red
  children:
    - {name: Hall, children: [{name: Key}, {name: Lamp, active: false, sprite: tiles/red}]}
    - {name: Key}
)");
  }

  Testing::Stage stage;
};

TEST_F(ObjectUtils, SearchesPreferNearChildrenAndSkipTheObjectItself) {
  EXPECT_EQ(GetFullPath(FindChildWithName("Key", stage["House"])), "/House/Key");
  EXPECT_EQ(GetFullPath(FindChildWithName("Lamp", stage["House"])), "/House/Hall/Lamp");
  EXPECT_EQ(FindCompChildByName<SpriteRenderer>("House", stage["House"]), nullptr);
  EXPECT_EQ(FindComponentInParent<SpriteRenderer>(stage["Lamp"]), stage["House"].Find<SpriteRenderer>());
  EXPECT_EQ(FindComponentInParent<SpriteRenderer>(stage["House"]), nullptr);
  EXPECT_TRUE(TransformExtensions::CheckParent(stage["Lamp"], stage["House"]));
  EXPECT_FALSE(TransformExtensions::CheckParent(stage["House"], stage["House"]));
}

TEST_F(ObjectUtils, ChangesReachAWholeBranch) {
  SetLayerRecursively(&stage["House"], 3);
  SetSpriteLayerRecursively(&stage["House"], 33);
  EXPECT_EQ(stage["Hall"].layer, 3);
  EXPECT_TRUE(MaskExtentions::LayerInMask(0b10, stage["Lamp"].layer));

  OtherExtentions::SetActive(stage.Get<SpriteRenderer>("House"), false);
  EXPECT_FALSE(stage["Hall"].IsShown());

  const Ref<Object> lamp = stage["Lamp"];
  ClearAllChild(stage["House"]);
  EXPECT_TRUE(stage["House"].Children().empty());
  stage.Step();
  EXPECT_FALSE(lamp);
}

TEST_F(ObjectUtils, MovingOneWorldCoordinateCanTakeAnObjectOutOfSight) {
  const auto& lamp = stage.Get<SpriteRenderer>("Lamp");
  TransformExtensions::SetGlobalZ(stage["Lamp"], 5);
  TransformExtensions::SetGlobalY(stage["Lamp"], -11);
  EXPECT_EQ(Space::Position(stage["Lamp"]), Vec3(2, -11, 5));
  EXPECT_TRUE(RendererExtensions::IsVisibleFrom(lamp));
  TransformExtensions::SetGlobalY(stage["Lamp"], -12);
  EXPECT_FALSE(RendererExtensions::IsVisibleFrom(lamp));
}

TEST_F(ObjectUtils, CopiesOfATemplateAreStraightenedAndPlaced) {
  EXPECT_EQ(LoadGameObject("things/tile")->WorldTransform(), Affine());
  EXPECT_EQ(LoadGameObject(&stage["House"], "things/tile")->WorldTransform(),
            stage["House"].WorldTransform());
  EXPECT_EQ(
      CreateUIItem<SpriteRenderer>(Template("things/tile"), &stage["House"])->GetObject().WorldTransform(),
      Affine::From({1, 1}, 0, {2, 2}));
  EXPECT_EQ(InstantiateObject<SpriteRenderer>({}, &stage["House"]), nullptr);

  stage.Load("{name: Canvas, Canvas: {}}");
  EXPECT_EQ(InstantiateUI<Rect>(Template("things/card"), &stage["Canvas"])->AnchoredPosition(), Vec2(0));
}

TEST_F(ObjectUtils, MissingAndBrokenFilesComeBackEmpty) {
  stage.content.files["broken.png"] = "no picture";
  stage.content.files["broken.yaml"] = "{";
  stage.content.files["note.txt"] = "hello";
  EXPECT_EQ(LoadTextAsset("note"), "hello");
  EXPECT_FALSE(LoadTextAsset("none") || LoadTexture("none") || LoadGameObject("none") || GetSkillIcon(1));
  EXPECT_FALSE(LoadTexture("broken") || LoadPrefab("broken"));
  EXPECT_THAT(stage.TakeErrors(),
              ElementsAre("Cannot load prefab none", StartsWith("Cannot load texture brokenwith error "),
                          StartsWith("Cannot load prefab brokenwith error ")));

  std::vector<std::string> loaded;
  for (const char* path : {"things/tile", "note"}) {
    stage.Get<SpriteRenderer>("House").StartRoutine(LoadPrefabAsync<Template>(
        path, Unowned([&](const Template& found) { loaded.push_back(found.Name()); })));
  }
  EXPECT_TRUE(loaded.empty());
  stage.Step();
  EXPECT_THAT(loaded, ElementsAre("things/tile", ""));
}

TEST_F(ObjectUtils, OnlyTheFirstAtlasOfANameIsSearched) {
  stage.content.files["art/more.svg"] = R"(<svg><symbol id="blue" viewBox="0 0 1 1"></symbol></svg>)";
  stage.Load("{ResourceManager: {listAtlasData: [{name: Cards, atlas: tiles}, {name: Cards, atlas: more}]}}");
  const ResourceManager& manager = *ResourceManager::Instance();
  EXPECT_EQ(manager.GetSpriteByName(AtlasName::Cards, "red").Name(), "tiles/red");
  EXPECT_FALSE(manager.GetSpriteByName(AtlasName::Cards, "blue"));
  EXPECT_FALSE(manager.GetSpriteByName(AtlasName::Cars, "red"));
  EXPECT_THAT(stage.TakeErrors(),
              ElementsAre("Cannot find sprite blue in atlas Cards", "Cannot find atlas Cars"));
}

TEST_F(ObjectUtils, AScreenshotCountsFromTheBottomLeftAndCanBeShownAgain) {
  constexpr Pixel kRed = 0xFFFF0000;
  std::vector<Texture> shots;
  // The first has the house's lower left corner in its middle; the second leaves the screen.
  for (const Box& rect : {Box::Around(Camera::WorldToScreen({2, 0}), {20, 10}), Box{{530, 0}, {550, 10}}}) {
    Object::Create("Host").Add<Component>().StartRoutine(
        TakeScreenShotToTexture(rect, Unowned([&](Texture shot) { shots.push_back(shot); })));
  }
  stage.Run(0.9);
  EXPECT_TRUE(shots.empty());
  stage.Run(0.2);
  ASSERT_THAT(shots, ElementsAre(testing::NotNull(), nullptr));
  EXPECT_THAT(stage.TakeErrors(), ElementsAre(StartsWith("TakeScreenShotToTexture ERROR ")));
  EXPECT_EQ(shots[0]->Size(), Vec2(20, 10));
  EXPECT_EQ(shots[0]->Row(2)[15], kRed);
  EXPECT_NE(shots[0]->Row(7)[15], kRed);

  const Picture sprite = ConvertToSprite(shots[0]);
  EXPECT_EQ(GetPivot(sprite), Vec2(0));
  stage["House"].localScale = Vec2(10);
  stage.Get<SpriteRenderer>("House").SetPicture(sprite);
  const Bitmap screen = Photograph();
  const auto pixelAt = [&](Vec2 world) {
    const glm::ivec2 point(Camera::WorldToScreen(world));
    return screen.Row(screen.height - point.y)[point.x];
  };
  EXPECT_EQ(pixelAt({3.5f, 0.75f}), kRed);
  EXPECT_NE(pixelAt({3.5f, 0.25f}), kRed);
}

TEST_F(ObjectUtils, ASavedTextureLoadsAgainWithItsTransparency) {
  const TemporaryFolder folder;
  Platform::Current().dataFolder = folder.Path();
  Bitmap texture(3, 1);
  texture.pixels = {0xFF102030, 0x80800000, 0};
  SaveToFile(texture, "saved");
  stage.content.files["saved.png"] = ReadFile(folder / "saved.png");
  EXPECT_EQ(LoadTexture("saved")->pixels, texture.pixels);
}

TEST_F(ObjectUtils, OnlyStatusesFrom200To298CountAsConnected) {
  const auto network = std::make_shared<SimulatedNetwork>();
  network->answer = [](const std::string& url) { return WebResponse{std::stoi(url)}; };
  Platform::Current().network = network;
  for (const char* status : {"200", "298"}) EXPECT_TRUE(CheckNetworkConnection(status)) << status;
  for (const char* status : {"0", "199", "299", "404"})
    EXPECT_FALSE(CheckNetworkConnection(status)) << status;
}

TEST(Extensions, CallOnlyWhatIsSetAndWriteBytesThatReadBack) {
  const std::map<std::string, std::vector<int>> value{{"laps", {1, -2}}};
  std::vector<std::uint8_t> bytes;
  std::function<void(decltype(value))> write;
  Qz::ActionExtentions::SafeInvoke(write, value);
  write = [&](const auto& given) { bytes = ObjectSerializationExtension::SerializeToByteArray(given); };
  Qz::ActionExtentions::SafeInvoke(write, value);
  EXPECT_EQ(nlohmann::json::from_cbor(bytes).dump(), R"({"laps":[1,-2]})");
}

}  // namespace Corvel::Utils::Utils
