#pragma once
// PhysicsWorld: the 2D physics of every loaded scene, over Box2D. An engine module, created on first
// use (the first enabled collider or rigid body, or PhysicsWorld::Get()).
//
// Each fixed step (0.02 s of game time, driven by the engine's accumulator):
//   1. objects → bodies: poses that scripts, drags or tweens changed since the last step are pushed
//      into their bodies (teleports; velocities are kept), field changes on Rigidbody2D and colliders
//      are applied, and colliders whose size, offset or object scale changed are rebuilt;
//   2. Box2D steps;
//   3. bodies → objects: dynamic and kinematic bodies write their pose back to their objects;
//   4. contacts: the pairs touching now are compared with the last step's; enter, stay and exit
//      callbacks go to every active component of both objects (and of the body's object when a
//      collider sits on a child of its body).
// Callbacks run after Box2D has finished, so a handler may destroy or deactivate objects, switch body
// types, flip trigger flags or change gravity.
//
// Contact rules: a trigger pair is any overlap of two colliders of which at least one is a trigger
// and at least one has a rigid body (any type: kinematic against static and kinematic against
// kinematic are found here, not by Box2D). A collision pair is a touching Box2D contact of two solid
// colliders (Box2D makes those only when one body is dynamic). Colliders of the same body never pair.
// A collider that is disabled, deactivated or destroyed ends its pairs at once with exit callbacks
// to the components still active (an object that is deactivated or being destroyed hears nothing;
// the other side does). Within a step, exits come first, then enters, then stays.
#include <memory>
#include <vector>

#include "engine/base/Math.h"
#include "engine/object/EngineModule.h"

namespace engine {

class Collider2D;
class Rigidbody2D;

class PhysicsWorld : public EngineModule {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;

  // The engine's physics world, created on first use.
  static PhysicsWorld& Get();

  Vec2 gravity() const;
  // Acts on every dynamic body from the next step; sleeping bodies are woken.
  void SetGravity(Vec2 g);

  // Enabled colliders (triggers included) whose shape contains the world point, top-most first:
  // by the sortingOrder of a Renderer2D on the collider's object (0 without one), then later in the
  // tree on top, as they are drawn.
  std::vector<Collider2D*> OverlapPointAll(Vec2 world);
  Collider2D* OverlapPoint(Vec2 world);

  // Pushes poses and settings changed since the last step into the bodies; every step and every
  // query does this first.
  void SyncTransforms();

  // Ongoing contact pairs (triggers and collisions) and live bodies, for tests and benchmarks.
  int pairCount() const;
  int bodyCount() const;

  int order() const override { return 0; }
  void FixedStep(float dt) override;

  struct Impl;

 private:
  friend class Collider2D;
  friend class Rigidbody2D;
  void Add(Collider2D* c);
  void Remove(Collider2D* c);
  void Add(Rigidbody2D* rb);
  void Remove(Rigidbody2D* rb);

  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
