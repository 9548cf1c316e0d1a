/*
 * Drives the car by adding force along its heading each frame, with the heading set directly from
 * a steering value. Nothing moves until Init, and the throttle opens only once Login has given a
 * key. Laps come from comparing the side of the finish line on which the car entered the tagged
 * volume with the side on which it left.
 */
#include "game/flow/game/car_script.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/core/random.h"
#include "engine/physics/space.h"
#include "engine/scene/schema.h"

namespace Halcyra::Scripts::SceneController::Game::Entity {
namespace {

constexpr std::string_view kFinishLineTag = "FinishLine";

// Draws points in the cube and rejects those outside the sphere, which keeps the spread even.
// About half the draws pass, so the loop is short.
Vec3 RandomPointInUnitSphere() {
  for (;;) {
    const Vec3 point{Random().Real(-1, 1), Random().Real(-1, 1), Random().Real(-1, 1)};
    if (glm::dot(point, point) <= 1) return point;
  }
}

}  // namespace

void CarScript::Describe(Schema<CarScript>& schema) {
  schema.Field("speed", &CarScript::speed);
  schema.Field("rotator", &CarScript::rotator);
  schema.Field("rotatingSpeed", &CarScript::rotatingSpeed);
  schema.Field("key", &CarScript::key);
  schema.Field("ghostParticles", &CarScript::ghostParticles);
  schema.Field("myMesh", &CarScript::myMesh);
  schema.Field("myRigidbody", &CarScript::myRigidbody);
  schema.Field("_finishLineObj", &CarScript::_finishLineObj);
  schema.Field("myRender", &CarScript::myRender);
  schema.Field("lapDisplay", &CarScript::lapDisplay);
  schema.Field("dayCar", &CarScript::dayCar);
  schema.Field("nightCar", &CarScript::nightCar);
  schema.Field("customCar", &CarScript::customCar);
  schema.Field("target", &CarScript::target);
  schema.Field("myDriver", &CarScript::myDriver);
  schema.Field("explosion", &CarScript::explosion);
  schema.Field("_finishLineTf", &CarScript::_finishLineTf);
  schema.Field("_idAppear", &CarScript::_idAppear);
  schema.Field("_keyAppear", &CarScript::_keyAppear);
  schema.Action("Login", &CarScript::Login);
  schema.Action("Init", &CarScript::Init);
  schema.Action("Pause", &CarScript::Pause);
  schema.Action("Resume", &CarScript::Resume);
}

void CarScript::Login(Key steeringKey) {
  key = steeringKey;
  _shake = 0.5f;
}

void CarScript::OnFirstFrame() {
  ghostParticles->SetActive(false);
  thisTf = GetObject();
}

void CarScript::OnFrame() {
  if (!_isInit) return;
  const float dt = Time::Delta();
  if (_shake > 0) Shake(dt);

  const bool driving = key != Key::None && !_isPause;
  // The throttle moves by one per second, so the car takes a second to reach full force and a
  // second to lose it.
  _forceRotate = std::clamp(_forceRotate + (driving ? dt : -dt), 0.f, 1.f);

  Space::SetYaw(*thisTf, Space::Yaw(*thisTf) + _forceRotate * rotatingSpeed * rotator * dt * 10);
  // The body is turned along with the car, so that both face the same way when the force is added.
  Space::SetYaw(myRigidbody->GetObject(), Space::Yaw(*thisTf));
  const bool steering = _isPause || Input::Current().IsKeyHeld(key);
  // Moves by 30 a second, so swinging from -5 to 5 takes a third of a second. A pause counts as a
  // held key.
  rotator = std::clamp(rotator + (steering ? 30 : -30) * dt, -5.f, 5.f);

  myRigidbody->AddForce(Space::Forward(*thisTf) * (speed * dt * _forceRotate));
  // Clears any spin picked up from collisions, leaving the heading to the steering alone.
  myRigidbody->angularVelocity = 0;
}

void CarScript::Shake(float seconds) {
  // Login sets 0.5 and this takes off 0.5 a second, so the shake lasts one second. Its last step
  // has zero strength and puts the mesh back at its origin.
  _shake = std::max(0.f, _shake - 0.5f * seconds);
  const Vec3 offset = RandomPointInUnitSphere() * (_shake * 0.08f);
  myMesh->localPosition = Vec2(offset);
  myMesh->localZ = offset.z;
}

void CarScript::OnVolumeEnter(TriggerVolume& volume) {
  if (volume.GetObject().tag == kFinishLineTag) _enterPos = Space::Position(GetObject());
}

void CarScript::OnVolumeLeave(TriggerVolume& volume) {
  if (volume.GetObject().tag != kFinishLineTag) return;
  _exitPos = Space::Position(GetObject());
  const float entered = SideOfLine(_enterPos), left = SideOfLine(_exitPos);
  // Entering at -2 and leaving at 3 adds a lap, and the same path backwards takes it away. Turning
  // round inside the volume and leaving on the entry side changes nothing. The count can drop
  // below zero, so reversing over the line first gains no lap.
  if (entered < 0 && left >= 0) ++_lap;
  if (entered > 0 && left <= 0) --_lap;
}

float CarScript::SideOfLine(Vec3 point) const {
  // The sign of the dot product with the line's forward direction tells the side, however far
  // along the line the point lies.
  const Vec3 offset = point - Space::Position(*_finishLineObj);
  // The line's very middle has no direction, and counts as beyond it.
  return glm::length(offset) < 1e-15f ? 1 : glm::dot(Space::Forward(*_finishLineObj), offset);
}

}  // namespace Halcyra::Scripts::SceneController::Game::Entity
