#pragma once
// Internal to engine/physics: the records that tie components to Box2D bodies and fixtures.
#include <box2d/box2d.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/object/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

// p' = M p + t: a collider's local space in its body's frame.
struct Affine2 {
  float a = 1, b = 0, c = 0, d = 1;
  Vec2 t;
  Vec2 Apply(Vec2 p) const { return {a * p.x + b * p.y + t.x, c * p.x + d * p.y + t.y}; }
  bool operator==(const Affine2&) const = default;
};

struct PhysicsShape;

// One Box2D body: a Rigidbody2D's, or the own static body of a collider without one.
struct PhysicsBody {
  b2Body* body = nullptr;
  GameObject* object = nullptr;  // whose pose the body follows
  Rigidbody2D* rb = nullptr;     // null: a static collider's own body
  std::vector<PhysicsShape*> shapes;
  Vec2 pos;       // the object's world pose as last seen or written
  float rot = 0;  // degrees
  // Settings as applied to Box2D.
  RigidbodyType2D type = RigidbodyType2D::Static;
  float gravityScale = 1, drag = 0, angularDrag = 0, mass = 0;
  bool freezeRotation = false;
  bool massDirty = true;
};

struct PhysicsShape {
  Collider2D* collider = nullptr;
  uint32_t id = 0;  // never reused, so pair keys never alias
  PhysicsBody* body = nullptr;
  std::vector<b2Fixture*> fixtures;
  // What the fixtures were built from.
  ShapeOutline outline;
  Affine2 toBody;
  bool trigger = false;
  float friction = 0, bounciness = 0;
};

// Pushes a Rigidbody2D's fields into its body (type, gravity scale, damping, mass, rotation lock).
void ApplyBodySettings(PhysicsBody& pb);

enum class ContactKind { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter, CollisionStay, CollisionExit };

struct PhysicsWorld::Impl {
  explicit Impl(PhysicsWorld& owner) : self(owner) {}

  struct Pair {
    Collider2D* a = nullptr;  // the lower id
    Collider2D* b = nullptr;
    bool trigger = false;
    Vec2 point;
  };
  struct Event {
    ContactKind kind;
    uint64_t key;
    Ref<Collider2D> a, b;
    Ref<Rigidbody2D> ra, rb;
    Vec2 point;
  };

  PhysicsWorld& self;
  b2World world{b2Vec2(0, -9.8f)};
  std::vector<std::unique_ptr<PhysicsBody>> bodies;
  std::vector<std::unique_ptr<PhysicsShape>> shapes;
  uint32_t nextId = 1;
  std::unordered_map<uint64_t, Pair> pairs, found;
  std::vector<Event> events, pendingExits;
  ShapeOutline scratch;
  std::vector<std::vector<Vec2>> pieces;
  int busy = 0;  // > 0 while the records are being changed: exits wait for the end

  static uint64_t Key(uint32_t x, uint32_t y, bool trigger);

  PhysicsBody* CreateBody(GameObject* obj, Rigidbody2D* rb);
  void DestroyBody(PhysicsBody* pb);
  PhysicsBody* Resolve(Collider2D* c);
  void Attach(PhysicsShape* s, PhysicsBody* pb);
  void Detach(PhysicsShape* s);
  void Build(PhysicsShape* s);
  void DestroyFixtures(PhysicsShape* s);
  void EndPairs(Collider2D* c);
  void Reattach(GameObject* root);

  void Sync();
  void WakeAround(PhysicsBody& pb);
  void WriteBack();
  void FindPairs();
  void Dispatch();
  void FlushExits();
  void Deliver(const Event& e, bool checkPair);
};

}  // namespace engine
