// A one-key racing car: it drives by itself, and steers one way while its key is held and the other way while
// it is not. It counts a lap each time it passes forwards through a volume tagged "FinishLine".
#pragma once

#include "engine/graphics/drawable.h"
#include "engine/graphics/material.h"
#include "engine/input/input.h"
#include "engine/physics/point_mass.h"
#include "game/foundation/prelude.h"

namespace Halcyra::Scripts::SceneController::Game::Entity {

class CarScript : public Component, public VolumeListener {
 public:
  static void Describe(Schema<CarScript>& schema);

  // Gives the car its steering key, and a shake.
  void Login(Key steeringKey);
  // Until then the car does nothing.
  void Init() { _isInit = true; }
  // It rolls on, and its throttle closes over a second.
  void Pause() { _isPause = true; }
  void Resume() { _isPause = false; }

  int Lap() const { return _lap; }

  float speed = 0;
  float rotator = 0;  // the steering, from -5 to 5
  float rotatingSpeed = 1;
  Key key = Key::None;

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnVolumeEnter(TriggerVolume& volume) override;
  void OnVolumeLeave(TriggerVolume& volume) override;

  void Shake(float seconds);
  // Positive beyond the finish line, negative before it.
  float SideOfLine(Vec3 point) const;

  Ref<Object> ghostParticles;
  Ref<Object> thisTf;
  Ref<Object> myMesh;  // the part that shakes
  Ref<PointMass> myRigidbody;
  Ref<Object> _finishLineObj;

  // A scene may set these; nothing reads them.
  Ref<Drawable> myRender, lapDisplay;
  Ref<Material> dayCar, nightCar, customCar;
  Ref<Object> target, myDriver, explosion, _finishLineTf;
  float _idAppear = 0, _keyAppear = 0;

  Vec3 _enterPos{0}, _exitPos{0};
  float _forceRotate = 0;  // the throttle of both force and steering, from 0 to 1
  float _shake = 0;
  bool _isInit = false;
  bool _isPause = false;
  int _lap = 0;
};

}  // namespace Halcyra::Scripts::SceneController::Game::Entity
