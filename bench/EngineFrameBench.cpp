// The cost of one engine frame for a level-sized scene: 200 objects with a small script each, 50
// running tweens and 20 repeating timers, on the headless runner at 60 frames per second.
#include <benchmark/benchmark.h>

#include "engine/anim/Tween.h"
#include "engine/object/Scene.h"
#include "engine/platform/HeadlessRunner.h"

using namespace engine;

namespace {

// What a simple level script does each frame: read its transform and nudge it.
class Bobber : public Component {
 public:
  float phase = 0;
  void Update() override {
    phase += Time().deltaTime;
    transform().localPosition.y = 0.01f * std::sin(phase);
  }
};

void BuildScene(HeadlessRunner& run, int tweens, int timers, int* fired) {
  run.engine().scenes.CreateEmptyScene("Bench");
  std::vector<GameObject*> objects;
  for (int r = 0; r < 20; ++r) {
    auto* root = GameObject::Create("root" + std::to_string(r));
    root->AddComponent<Bobber>();
    objects.push_back(root);
    for (int c = 0; c < 9; ++c) {
      auto* child = GameObject::Create("child" + std::to_string(c), &root->transform());
      child->AddComponent<Bobber>()->phase = static_cast<float>(c);
      objects.push_back(child);
    }
  }
  for (int i = 0; i < tweens; ++i) {
    GameObject* o = objects[static_cast<size_t>(i * 4 % 200)];
    // Long enough to run for the whole benchmark.
    if (i % 2)
      Tween::LocalMove(o, {5, 5, 0}, 1e6f, Ease::Smooth);
    else
      Tween::Scale(o, {2, 2}, 1e6f, Ease::OutBounce);
  }
  for (int i = 0; i < timers; ++i) {
    Component* owner = objects[static_cast<size_t>(i * 10)]->GetComponent<Bobber>();
    run.engine().timers.Repeat(
        owner, 0.05f + 0.01f * static_cast<float>(i), [fired] { ++*fired; }, "timer" + std::to_string(i));
  }
  run.Step(1);  // every component started
}

void BM_EngineFrame(benchmark::State& state) {
  HeadlessRunner run;
  int fired = 0;
  BuildScene(run, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), &fired);
  for (auto _ : state) run.Step(1);
  state.counters["timer calls/frame"] =
      benchmark::Counter(static_cast<double>(fired) / static_cast<double>(state.iterations() + 1));
}

}  // namespace

// 200 objects with 50 tweens and 20 timers; the object-only scene for comparison.
BENCHMARK(BM_EngineFrame)->Args({50, 20})->Args({0, 0})->Unit(benchmark::kMicrosecond);
