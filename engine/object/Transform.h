#pragma once
// Transform: an object's place in its tree. Local values are relative to the parent; world values
// compose translation, z rotation (degrees, counter-clockwise) and non-uniform scale down the tree.
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

class GameObject;

class Transform {
 public:
  Vec3 localPosition;
  float localRotation = 0;  // degrees about z
  Vec2 localScale{1, 1};

  GameObject* gameObject() const { return owner_; }
  Transform* parent() const;
  int childCount() const;
  Transform* GetChild(int i) const;
  // A child by name, or a path of names separated by '/'; includes inactive children.
  Transform* Find(std::string_view path) const;
  // Moves this object under `parent` (null: to the scene root). With worldPositionStays the world
  // position, rotation and scale are kept.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int GetSiblingIndex() const;
  void SetAsLastSibling();

  Vec3 position() const;
  void SetPosition(Vec3 world);
  float rotation() const;  // world z rotation in degrees
  void SetRotation(float worldDegrees);
  Vec2 lossyScale() const;
  void SetLossyScale(Vec2 world);

  Vec2 TransformPoint(Vec2 local) const;
  Vec2 InverseTransformPoint(Vec2 world) const;
  void Translate(Vec3 delta) { SetPosition(position() + delta); }

 private:
  friend class GameObject;
  GameObject* owner_ = nullptr;
};

}  // namespace engine
