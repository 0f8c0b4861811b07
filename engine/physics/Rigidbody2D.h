#pragma once
// Rigidbody2D: puts its object (and the colliders on it and on its children) under 2D physics.
//   Dynamic    moved by gravity, forces and collisions; writes its pose to the object each step.
//   Kinematic  moved only by its velocity or by whoever moves the object; pushes dynamic bodies.
//   Static     does not move by itself (an object with colliders and no Rigidbody2D is static too).
// The body lives from OnEnable to OnDisable. Moving the object (a script, a drag, a tween) teleports
// the body at the next step, keeping its velocity. The public fields may be changed at any time;
// they take effect at the next step (SetBodyType at once).
#include "engine/base/Math.h"
#include "engine/object/Component.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };

struct PhysicsBody;

class Rigidbody2D : public Component {
 public:
  RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
  float gravityScale = 1;
  float mass = 1;  // kg; the colliders' shapes only place the centre of mass
  float drag = 0;  // linear damping
  float angularDrag = 0.05f;
  bool freezeRotation = false;

  // Applies at once: a kinematic body made dynamic starts to fall in the next step.
  void SetBodyType(RigidbodyType2D type);
  void MakeDynamic() { SetBodyType(RigidbodyType2D::Dynamic); }
  void MakeKinematic() { SetBodyType(RigidbodyType2D::Kinematic); }
  void MakeStatic() { SetBodyType(RigidbodyType2D::Static); }

  Vec2 velocity() const;  // world units per second
  void SetVelocity(Vec2 v);
  float angularVelocity() const;  // degrees per second, counter-clockwise
  void SetAngularVelocity(float degreesPerSecond);
  // Force: acts during the next physics step only. Impulse: changes the velocity at once.
  void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
  // The body's position and rotation (degrees) as of the last step or teleport.
  Vec2 position() const;
  float rotation() const;
  // Not sleeping.
  bool IsAwake() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  friend struct PhysicsWorld::Impl;
  PhysicsBody* body_ = nullptr;
  // Held until the body exists (set before OnEnable, or while disabled).
  Vec2 velocity_;
  float angularVelocity_ = 0;
};

}  // namespace engine
