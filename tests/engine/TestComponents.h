#pragma once
// Components the engine tests build from fixture content, and the fixture content root.
#include <string>
#include <vector>

#include "engine/anim/AlphaTarget.h"
#include "engine/content/Registry.h"
#include "engine/content/Resources.h"
#include "engine/object/GameObject.h"

namespace enginetest {

using namespace engine;

// Points resource loading at tests/fixtures/content.
struct FixtureContent {
  FixtureContent() { Resources::SetContentRoot(std::string(MF_SOURCE_DIR) + "/tests/fixtures/content"); }
};

enum class Mood { Calm, Angry };

// One field of every kind content can set, and operations for bindings.
class Probe : public Component {
 public:
  float speed = 0;
  int count = 0;
  bool flag = false;
  std::string text;
  Vec2 offset;
  Vec3 spot;
  Color tint;
  Mood mood = Mood::Calm;
  Ref<GameObject> other;
  Ref<Probe> peer;
  std::vector<int> numbers;
  Binding onFire;

  std::vector<std::string> calls;  // what the operations received
  void Fire() { calls.push_back("Fire"); }
  void Take(int v) { calls.push_back("Take " + std::to_string(v)); }
  void Say(const std::string& s) { calls.push_back("Say " + s); }
  void Tick() { calls.push_back("Tick"); }
};

// A component with a reference content must give.
class Needy : public Component {
 public:
  Ref<GameObject> partner;
};

// Something a fade can drive.
class FadeProbe : public Component, public AlphaTarget {
 public:
  float alpha = 1;
  float GetAlpha() const override { return alpha; }
  void SetAlpha(float a) override { alpha = a; }
};

}  // namespace enginetest
