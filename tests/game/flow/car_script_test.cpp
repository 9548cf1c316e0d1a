/*
 * Drives a car through a small stage and checks its steering, its gain in speed and its lap count.
 * The fixture loads a finish line, a puddle and the car, then calls Init itself. From there a test
 * either hands the car its key through Login and lets the script drive, or leaves the key out and
 * moves the car through Roll.
 */
#include "game/flow/game/car_script.h"

#include <gtest/gtest.h>

#include "engine/physics/space.h"
#include "support/stage.h"

using Halcyra::Scripts::SceneController::Game::Entity::CarScript;

struct Car : testing::Test {
  Car() {
    stage.Load(R"(
- {name: Line, tag: FinishLine, z: 5, TriggerVolume: {size: [4, 2, 1]}}
- {name: Puddle, z: 8, TriggerVolume: {size: [4, 2, 1]}}
- name: Car
  PointMass: {}
  CarScript: {speed: 100, ghostParticles: Ghost, myMesh: Mesh, myRigidbody: self, _finishLineObj: Line}
  children: [{name: Ghost}, {name: Mesh}]
)");
    car = stage.Get<CarScript>("Car");
    car->Init();
  }
  // Without a key the script adds no motion, so the velocity set here holds: 5 a second for 1.04 s
  // covers 5.2.
  void Roll(Vec3 velocity, double seconds) {
    stage.Get<PointMass>("Car").velocity = velocity;
    stage.Run(seconds);
  }

  Testing::Stage stage;
  Ref<CarScript> car;
};

TEST_F(Car, StandsStillWithoutAKeyAndThenSteersByIt) {
  stage.Run(1);
  EXPECT_FALSE(stage["Ghost"].IsActive());
  EXPECT_EQ(Space::Position(stage["Car"]), Vec3(0));
  EXPECT_EQ(car->rotator, -5);

  car->Login(Key::Space);
  stage.Run(0.5);
  EXPECT_NE(stage["Mesh"].localPosition, Vec2(0));
  stage.Run(1.5);
  EXPECT_EQ(stage["Mesh"].localPosition, Vec2(0));
  // 50 degrees a second, at half throttle on average for the first second.
  EXPECT_NEAR(stage["Car"].localYaw, -75, 1);
  EXPECT_LT(Space::Position(stage["Car"]).x, -0.1f);

  // At the full 50 degrees a second, 4/3 s would turn the car back by about 67. The 50 expected
  // here leave a third of a second for the change of direction.
  Input::Current().PressKey(Key::Space);
  stage.Run(4 / 3.0);
  EXPECT_NEAR(stage["Car"].localYaw, -25, 2);
}

TEST_F(Car, GainsTheSameSpeedAtAnyFrameRateAndNoneWhilePaused) {
  const Vec3& velocity = stage.Get<PointMass>("Car").velocity;
  // With no turning, the whole gain in speed shows in z.
  car->rotatingSpeed = 0;
  car->Login(Key::Space);
  // The throttle still rises during the first second, so the measuring starts after it.
  stage.Run(1);
  for (const int frameRate : {30, 120}) {
    stage.frameRate = frameRate;
    const float before = velocity.z;
    stage.Run(1);
    EXPECT_NEAR(velocity.z - before, 2, 0.1) << frameRate;
  }
  car->Pause();
  stage.Run(1.1);
  const Vec3 rolling = velocity;
  stage.Run(1);
  EXPECT_EQ(velocity, rolling);
  EXPECT_EQ(car->rotator, 5);
}

TEST_F(Car, CountsOnlyWholePassesThroughTheFinishLine) {
  // The line fills z 4.5 to 5.5. The car stops inside it at 5.2 and backs out on the side it came
  // from, which is no lap.
  Roll({0, 0, 5}, 1.04);
  Roll({0, 0, -5}, 1.04);
  EXPECT_EQ(car->Lap(), 0);
  Roll({0, 0, 5}, 2);
  EXPECT_EQ(car->Lap(), 1);
  // A whole pass backwards takes the lap off again.
  Roll({0, 0, -5}, 2);
  EXPECT_EQ(car->Lap(), 0);
  // At x 3 the car is outside the line's half width of 2 and passes beside it.
  Roll({3, 0, 0}, 1);
  Roll({0, 0, 5}, 2);
  EXPECT_EQ(car->Lap(), 0);
}
