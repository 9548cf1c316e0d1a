/*
 * Keeps the tree of objects: creation, moves between parents, transforms, visibility and
 * components. World values are derived by climbing the parents, and a move to another parent
 * rewrites the local values to keep the object's place. Changes of switch, parent or dormancy go
 * through Refresh, which first updates the shown flags of the branch and then tells the affected
 * components. Static counters mark changes of shape and visibility, so that what was worked out
 * from the tree can be kept until they move.
 */
#include "engine/core/object.h"

#include <algorithm>
#include <cmath>

#include "engine/core/changes.h"
#include "engine/core/component.h"
#include "engine/core/world.h"

namespace Engine {
namespace {

// A yaw of 60 halves the width; 180 gives -1, a mirror.
float Narrowing(float yaw) { return yaw == 0 ? 1 : std::cos(yaw / kDegreesPerRadian); }

// Measured on the y axis, which a mirror leaves alone.
float AngleOf(Vec2 yAxis) { return std::atan2(-yAxis.x, yAxis.y) * kDegreesPerRadian; }

}  // namespace

// Components go before children, as they always have; what was worked out from the tree is forgotten before
// and after.
Object::~Object() {
  ForgetFound();
  components_.clear();
  children_.clear();
  ++shapeEra_;
}

Object& Object::Create(std::string name) {
  return World::Current().ActiveScene().Root().CreateChild(std::move(name));
}

Object& Object::CreateChild(std::string childName) {
  Object& child = *children_.emplace_back(new Object);
  child.name = std::move(childName);
  child.parent_ = this;
  // Copied directly: the child is active and has no components to tell.
  child.shown_ = shown_;
  ++shownChanges_;
  Changes::Note();
  return child;
}

Object& Object::CreateDormantChild(std::string childName) {
  Object& child = CreateChild(std::move(childName));
  child.dormant_ = true;
  child.shown_ = false;
  return child;
}

void Object::Wake() {
  dormant_ = false;
  Changes::Note();
  Refresh();
}

void Object::Destroy() { World::Current().doomedObjects_.emplace_back(this); }

Affine Object::LocalTransform() const {
  return Affine::From(localPosition, localAngle, {localScale.x * Narrowing(localYaw), localScale.y});
}

void Object::SetLocalTransform(const Affine& local) {
  localPosition = local.origin;
  // A collapsed transform has no usable axes, so angle and scale stay as they were.
  if (local.Determinant() == 0) return;
  // The sign of the y scale is kept, since a flipped y axis would otherwise read as a half turn.
  const float upright = localScale.y < 0 ? -1 : 1;
  localAngle = AngleOf(local.y * upright);
  localScale.y = Length(local.y) * upright;
  // The determinant is the product of both scales and the narrowing: -6 with a y scale of 2 and no
  // yaw gives -3.
  localScale.x = local.Determinant() / localScale.y / Narrowing(localYaw);
}

Affine Object::WorldTransform() const {
  if (still_ == 0) return Parent() ? parent_->WorldTransform() * LocalTransform() : LocalTransform();
  // Each scope takes a new number, so a value kept in an earlier scope does not match.
  if (worldStill_ != still_) {
    world_ = Parent() ? parent_->WorldTransform() * LocalTransform() : LocalTransform();
    worldStill_ = still_;
  }
  return world_;
}

Object::StillScope::StillScope() : outer_(still_) { still_ = ++stillCount_; }

Object::StillScope::~StillScope() { still_ = outer_; }

Vec2 Object::Position() const { return Parent() ? parent_->WorldTransform() * localPosition : localPosition; }

void Object::SetPosition(Vec2 world) {
  localPosition = Parent() ? parent_->WorldTransform().Inverse() * world : world;
}

float Object::Angle() const { return Parent() ? AngleOf(WorldTransform().y) : localAngle; }

void Object::SetAngle(float world) {
  const Affine above = Parent() ? parent_->WorldTransform() : Affine{};
  // Below a mirror angles run backwards: with 30 above, a world angle of 50 needs 20, or -20 when
  // mirrored.
  localAngle = (world - AngleOf(above.y)) * (above.Mirrors() ? -1.0f : 1.0f);
}

void Object::SetActive(bool active) {
  if (active_ == active) return;
  active_ = active;
  Changes::Note();
  Refresh();
}

// The whole branch changes before any component hears of it.
void Object::Refresh() {
  std::vector<Component*> affected;
  UpdateShown(affected);
  for (Component* component : affected) component->Refresh();
}

void Object::UpdateShown(std::vector<Component*>& affected) {
  const bool shown = active_ && !dormant_ && (!parent_ || parent_->shown_);
  // Nothing below can change if this flag does not, so the walk stops here.
  if (shown == shown_) return;
  shown_ = shown;
  ++shownChanges_;
  for (const auto& component : components_) {
    if (!shown) component->StopRoutines();
    affected.push_back(component.get());
  }
  for (const auto& child : children_) child->UpdateShown(affected);
}

void Object::SetParent(Object* parent) { MoveUnder(parent ? *parent : GetScene().Root()); }

void Object::KeepAcrossScenes() {
  Scene& lasting = World::Current().LastingScene();
  if (&GetScene() != &lasting) MoveUnder(lasting.Root());
}

void Object::MoveUnder(Object& parent) {
  // Checked before anything changes, as a cycle would cut the branch off from its scene.
  if (parent.IsWithin(*this)) throw std::invalid_argument(name + " cannot be put below itself");
  // Must come before Detach and the new parent_, while WorldTransform still climbs the old line.
  SetLocalTransform(parent.WorldTransform().Inverse() * WorldTransform());
  parent.children_.push_back(Detach());
  parent_ = &parent;
  ++shapeEra_;
  Changes::Note();
  Refresh();
}

std::unique_ptr<Object> Object::Detach() {
  auto& siblings = parent_->children_;
  const auto place =
      std::find_if(siblings.begin(), siblings.end(), [this](auto& s) { return s.get() == this; });
  std::unique_ptr<Object> self = std::move(*place);
  siblings.erase(place);
  return self;
}

bool Object::IsWithin(const Object& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

std::string Object::Path() const { return Parent() ? parent_->Path() + "/" + name : name; }

Scene& Object::GetScene() const { return parent_ ? parent_->GetScene() : *scene_; }

void Object::ForgetFound() {
  found_.clear();
  ++shapeEra_;
  Changes::Note();
}

void Object::RemoveComponent(const Component& component) {
  const auto place = std::find_if(components_.begin(), components_.end(),
                                  [&](const auto& owned) { return owned.get() == &component; });
  if (place == components_.end()) return;
  // Held here so that the component is destroyed on return, after it has left the list and the
  // remembered answers.
  const std::unique_ptr<Component> removed = std::move(*place);
  components_.erase(place);
  ForgetFound();
}

Component& Object::Add(std::unique_ptr<Component> component) {
  // A remembered null may no longer be true once this component is in.
  ForgetFound();
  Component& added = *components_.emplace_back(std::move(component));
  added.object_ = this;
  if (added.GetRole() == Component::Role::Drawable) World::Current().newDrawables_.emplace_back(&added);
  added.Refresh();
  return added;
}

}  // namespace Engine
