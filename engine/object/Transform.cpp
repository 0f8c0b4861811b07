/*
 * Converts between local and world space by walking up the parent links, and moves objects within
 * the tree. No world value is cached: each query composes the local values afresh, so its cost
 * grows with depth. The links themselves belong to GameObject and Scene, whose lists own the
 * objects; reordering or reparenting therefore means moving a unique_ptr from one place to
 * another.
 */
#include "engine/object/Transform.h"

#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/object/World.h"

namespace engine {

Transform* Transform::parent() const { return owner_->parent_ ? &owner_->parent_->transform_ : nullptr; }

int Transform::childCount() const { return static_cast<int>(owner_->children_.size()); }

Transform* Transform::GetChild(int i) const {
  if (i < 0 || i >= childCount()) return nullptr;
  return &owner_->children_[static_cast<size_t>(i)]->transform_;
}

// Walks one name per level, so "Body/Arm" looks for Arm only in the first child called Body. An
// empty path gives null, not this transform.
Transform* Transform::Find(std::string_view path) const {
  const Transform* at = this;
  while (!path.empty() && at) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (auto& ch : at->owner_->children_)
      if (ch->name == part) {
        next = &ch->transform_;
        break;
      }
    at = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Transform*>(at == this ? nullptr : at);
}

int Transform::GetSiblingIndex() const {
  const auto& list = owner_->parent_ ? owner_->parent_->children_ : owner_->scene_->roots();
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == owner_) return static_cast<int>(i);
  return -1;
}

void Transform::SetAsLastSibling() {
  // Roots have no parent list to reorder and stay where they are.
  if (!owner_->parent_) return;
  auto& list = owner_->parent_->children_;
  for (auto it = list.begin(); it != list.end(); ++it)
    if (it->get() == owner_) {
      auto keep = std::move(*it);
      list.erase(it);
      list.push_back(std::move(keep));
      return;
    }
}

Vec2 Transform::TransformPoint(Vec2 local) const {
  Vec2 p = local;
  // Scale, then rotate, then translate, at each level. Local (1,0) with scale 2, rotation 90 and
  // position (5,0) becomes (2,0), then (0,2), then (5,2).
  for (const Transform* t = this; t; t = t->parent()) {
    p = math::Rotate({p.x * t->localScale.x, p.y * t->localScale.y}, t->localRotation) + t->localPosition.xy();
  }
  return p;
}

// Undoes the steps of TransformPoint in reverse order, outermost parent first. An axis with zero
// scale cannot be inverted and gives 0.
Vec2 Transform::InverseTransformPoint(Vec2 world) const {
  Vec2 p = parent() ? parent()->InverseTransformPoint(world) : world;
  p = math::Rotate(p - localPosition.xy(), -localRotation);
  return {localScale.x != 0 ? p.x / localScale.x : 0, localScale.y != 0 ? p.y / localScale.y : 0};
}

Vec3 Transform::position() const {
  Transform* par = parent();
  if (!par) return localPosition;
  Vec2 p = par->TransformPoint(localPosition.xy());
  // Depth just adds up; parent rotation and scale do not touch it.
  return {p.x, p.y, par->position().z + localPosition.z};
}

void Transform::SetPosition(Vec3 world) {
  Transform* par = parent();
  if (!par) {
    localPosition = world;
    return;
  }
  Vec2 p = par->InverseTransformPoint(world.xy());
  localPosition = {p.x, p.y, world.z - par->position().z};
}

float Transform::rotation() const {
  float r = localRotation;
  for (Transform* t = parent(); t; t = t->parent()) r += t->localRotation;
  return r;
}

void Transform::SetRotation(float worldDegrees) {
  localRotation = worldDegrees - (parent() ? parent()->rotation() : 0.f);
}

Vec2 Transform::lossyScale() const {
  Vec2 s = localScale;
  for (Transform* t = parent(); t; t = t->parent()) s = {s.x * t->localScale.x, s.y * t->localScale.y};
  return s;
}

void Transform::SetLossyScale(Vec2 world) {
  Vec2 ps = parent() ? parent()->lossyScale() : Vec2{1, 1};
  // Under a parent with zero scale no local value can reach the requested one, so 0 is stored.
  localScale = {ps.x != 0 ? world.x / ps.x : 0, ps.y != 0 ? world.y / ps.y : 0};
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  GameObject* obj = owner_;
  if (newParent && (newParent->owner_ == obj->parent_)) return;
  if (!newParent && !obj->parent_) return;
  for (Transform* t = newParent; t; t = t->parent())
    if (t == this) return;  // would make a cycle

  // World values must be read before the object is unlinked, as they depend on the old parents.
  Vec3 wp = position();
  float wr = rotation();
  Vec2 ws = lossyScale();

  std::unique_ptr<GameObject> keep;
  if (obj->parent_) {
    auto& list = obj->parent_->children_;
    for (auto it = list.begin(); it != list.end(); ++it)
      if (it->get() == obj) {
        keep = std::move(*it);
        list.erase(it);
        break;
      }
  } else if (obj->scene_) {
    keep = obj->scene_->RemoveRoot(obj);
  }
  // No owner gave the object up, so the tree is still unchanged here.
  if (!keep) return;
  if (obj->parent_) obj->parent_->CountWorldDrawn(-obj->worldDrawnBelow_);

  if (newParent) {
    obj->parent_ = newParent->owner_;
    newParent->owner_->children_.push_back(std::move(keep));
    newParent->owner_->CountWorldDrawn(obj->worldDrawnBelow_);
    if (obj->scene_ != newParent->owner_->scene_) obj->SetSceneInTree(newParent->owner_->scene_);
  } else {
    obj->parent_ = nullptr;
    Scene* s = obj->scene_ ? obj->scene_ : World().activeScene();
    s->AddRoot(std::move(keep));
  }
  // Each setter works against the new parent chain, so the links have to be in place by now.
  if (worldPositionStays) {
    SetPosition(wp);
    SetRotation(wr);
    SetLossyScale(ws);
  }
  obj->RefreshActivation();
}

}  // namespace engine
