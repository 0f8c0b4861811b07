/*
 * Gives a test a headless engine with an empty scene, and boxes that log what happens to them. The
 * fixture's runner is built before SetUp asks it for the scene, so MakeBox belongs in a test body,
 * once a scene exists. It returns plain pointers to the object and its components, and nothing
 * here deletes them. A test then steps the runner and reads the Recorder's strings, which stand in
 * the order the callbacks arrived.
 */
#pragma once
// Shared pieces of the physics and gesture tests: a headless engine with an empty scene, object
// makers, and a component that records the callbacks it hears.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/HeadlessRunner.h"
#include "engine/render/Camera.h"

namespace physics_test {

using namespace engine;

// Records "Kind:otherName" for contacts and "Down:finger" / "Up:finger" for pointer callbacks.
class Recorder : public Component {
 public:
  std::vector<std::string> calls;
  int fixedUpdates = 0;
  // Optional hooks, skipped while empty. They run after the contact is logged, so a hook already
  // finds its own entry in calls.
  std::function<void(Recorder&, const Contact2D&)> onTriggerEnter, onCollisionEnter;

  int Count(const std::string& what) const {
    int n = 0;
    // Each comparison adds 0 or 1. The whole string must match, so "TriggerEnter:a" does not count
    // "TriggerEnter:ab".
    for (auto& c : calls) n += c == what;
    return n;
  }
  void FixedUpdate() override { ++fixedUpdates; }
  void OnTriggerEnter2D(const Contact2D& c) override {
    Log("TriggerEnter", c);
    if (onTriggerEnter) onTriggerEnter(*this, c);
  }
  void OnTriggerStay2D(const Contact2D& c) override { Log("TriggerStay", c); }
  void OnTriggerExit2D(const Contact2D& c) override { Log("TriggerExit", c); }
  void OnCollisionEnter2D(const Contact2D& c) override {
    Log("CollisionEnter", c);
    if (onCollisionEnter) onCollisionEnter(*this, c);
  }
  void OnCollisionStay2D(const Contact2D& c) override { Log("CollisionStay", c); }
  void OnCollisionExit2D(const Contact2D& c) override { Log("CollisionExit", c); }
  void OnPointerDown(const PointerEvent& e) override { calls.push_back("Down:" + std::to_string(e.fingerId)); }
  void OnPointerUp(const PointerEvent& e) override { calls.push_back("Up:" + std::to_string(e.fingerId)); }

 private:
  void Log(const char* kind, const Contact2D& c) {
    // A contact without another object is logged with "?" as the name, for example
    // "TriggerExit:?".
    calls.push_back(std::string(kind) + ":" + (c.other ? c.other->name : "?"));
  }
};

enum class Body { None, Static, Kinematic, Dynamic };

inline const char* BodyName(Body b) {
  switch (b) {
    case Body::None:
      return "none";
    case Body::Static:
      return "static";
    case Body::Kinematic:
      return "kinematic";
    case Body::Dynamic:
      return "dynamic";
  }
  return "?";
}

struct Made {
  GameObject* obj;
  Rigidbody2D* rb;
  BoxCollider2D* box;
  Recorder* rec;
};

// An object at `pos` with a 1 × 1 box collider, an optional rigid body and a Recorder.
inline Made MakeBox(const std::string& name, Vec2 pos, Body body, bool trigger, Vec2 size = {1, 1}) {
  auto* o = GameObject::Create(name);
  o->transform().localPosition = {pos.x, pos.y, 0};
  // Stays null for Body::None, so a caller must not use Made::rb for a box made without a body.
  Rigidbody2D* rb = nullptr;
  if (body != Body::None) {
    rb = o->AddComponent<Rigidbody2D>();
    rb->SetBodyType(body == Body::Static      ? RigidbodyType2D::Static
                    : body == Body::Kinematic ? RigidbodyType2D::Kinematic
                                              : RigidbodyType2D::Dynamic);
  }
  auto* box = o->AddComponent<BoxCollider2D>();
  box->size = size;
  box->isTrigger = trigger;
  auto* rec = o->AddComponent<Recorder>();
  return {o, rb, box, rec};
}

inline Vec2 ToScreen(Vec2 world) { return Camera::MainView().WorldToScreen(world); }

class PhysicsFixture : public ::testing::Test {
 protected:
  void SetUp() override { run.engine().scenes.CreateEmptyScene("Test"); }
  PhysicsWorld& world() { return PhysicsWorld::Get(); }
  // A member, so each test gets its own runner, which lives until the fixture is destroyed.
  HeadlessRunner run;
};

}  // namespace physics_test
