// One physics step of a level-sized scene (50 bodies, 20 trigger zones), and the point query under a
// finger that the gesture layer runs for every press.
#include <benchmark/benchmark.h>

#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/HeadlessRunner.h"
#include "engine/time/Random.h"

using namespace engine;

namespace {

// 30 dynamic boxes and circles tumbling in a walled room, 20 kinematic movers, 20 static trigger
// zones, ground and walls; settled for a second so contacts are ongoing.
void BuildScene() {
  auto wall = [](Vec2 pos, Vec2 size) {
    auto* o = GameObject::Create("wall");
    o->transform().localPosition = pos;
    o->AddComponent<BoxCollider2D>()->size = size;
  };
  wall({0, -4.5f}, {9, 0.5f});
  wall({-4.5f, 0}, {0.5f, 9});
  wall({4.5f, 0}, {0.5f, 9});
  for (int i = 0; i < 50; ++i) {
    auto* o = GameObject::Create("body" + std::to_string(i));
    o->transform().localPosition = {Random::Range(-4.f, 4.f), Random::Range(-4.f, 4.f), 0};
    auto* rb = o->AddComponent<Rigidbody2D>();
    if (i < 30) {
      if (i % 2)
        o->AddComponent<CircleCollider2D>()->radius = 0.2f;
      else
        o->AddComponent<BoxCollider2D>()->size = {0.4f, 0.4f};
    } else {
      rb->SetBodyType(RigidbodyType2D::Kinematic);
      rb->SetVelocity({Random::Range(-1.f, 1.f), 0});
      o->AddComponent<BoxCollider2D>()->size = {0.5f, 0.5f};
    }
  }
  for (int i = 0; i < 20; ++i) {
    auto* o = GameObject::Create("zone" + std::to_string(i));
    o->transform().localPosition = {-3.6f + 0.4f * i, Random::Range(-3.f, 3.f), 0};
    auto* c = o->AddComponent<BoxCollider2D>();
    c->size = {1, 1};
    c->isTrigger = true;
  }
}

void BM_PhysicsStep(benchmark::State& state) {
  HeadlessRunner run;
  run.engine().scenes.CreateEmptyScene("Bench");
  BuildScene();
  run.StepSeconds(1);
  PhysicsWorld& world = PhysicsWorld::Get();
  std::vector<Rigidbody2D*> movers;
  for (auto* s : Engine::Get().scenes.loadedScenes())
    for (auto& root : s->roots())
      if (auto* rb = root->GetComponent<Rigidbody2D>(); rb && rb->bodyType == RigidbodyType2D::Kinematic)
        movers.push_back(rb);
  int step = 0;
  for (auto _ : state) {
    // The movers pace back and forth through the zones, so the scene stays as busy as at the start.
    if (++step % 100 == 0)
      for (auto* rb : movers) rb->SetVelocity(rb->velocity() * -1.f);
    world.FixedStep(0.02f);
  }
  state.counters["bodies"] = world.bodyCount();
  state.counters["pairs"] = world.pairCount();
}
BENCHMARK(BM_PhysicsStep);

void BM_PointQuery(benchmark::State& state) {
  HeadlessRunner run;
  run.engine().scenes.CreateEmptyScene("Bench");
  BuildScene();
  run.StepSeconds(1);
  PhysicsWorld& world = PhysicsWorld::Get();
  size_t hits = 0;
  int i = 0;
  for (auto _ : state) {
    Vec2 p{-3.5f + 0.07f * static_cast<float>(i % 100), -3.5f + 0.07f * static_cast<float>((i * 37) % 100)};
    hits += world.OverlapPointAll(p).size();
    ++i;
  }
  state.counters["hits/query"] = static_cast<double>(hits) / static_cast<double>(std::max(i, 1));
}
BENCHMARK(BM_PointQuery);

}  // namespace
