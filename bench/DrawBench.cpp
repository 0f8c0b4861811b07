// One frame of drawing on the software renderer at 1080 × 1920, from building the draw list to the
// finished picture: every shipped level as the player sees it (the game scene's bars and the level),
// the same with the hint, settings or congratulations panel open over a level or opening, a level
// zoomed a step every frame, and a synthetic scene of 100 emoji sprites and 20 texts; and building that scene's draw list alone.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/AutoplaySolution.h"
#include "bench/BenchSupport.h"
#include "engine/content/Registry.h"
#include "engine/object/GameObject.h"
#include "engine/platform/HeadlessRunner.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderModule.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/sdl/SdlDrawBackend.h"
#include "engine/sdl/SdlFrontend.h"
#include "engine/time/Random.h"

using namespace engine;

namespace {

// Drawing on the software renderer is mostly memory traffic, which the machine's other work slows by
// up to 1.7x for seconds at a time (levels 15 and 41 most): with --benchmark_repetitions, the least of
// the repetitions is reported beside the median, as the figure that such load does not move.
double Least(const std::vector<double>& v) { return v.empty() ? 0 : *std::min_element(v.begin(), v.end()); }
void InMs(benchmark::internal::Benchmark* b) { b->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Least); }
void InUs(benchmark::internal::Benchmark* b) { b->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", Least); }

std::unique_ptr<SdlFrontend> SoftwareFrontend(benchmark::State& state) {
  FrontendOptions fo;
  fo.offscreen = true;
  std::string err;
  auto frontend = SdlFrontend::Create(fo, err);
  if (!frontend) state.SkipWithError(err.c_str());
  return frontend;
}

// Build and draw, after the frames that rasterise the emoji and texts and make the emoji's sized
// copies (once their sizes have held still for a few frames).
void DrawFrames(benchmark::State& state, SdlFrontend& frontend) {
  RenderModule& render = RenderModule::Get();
  render.Build();
  for (int i = 0; i < 4; ++i) frontend.Present(render.drawList());
  for (auto _ : state) {
    render.Build();
    frontend.Present(render.drawList());
  }
  state.counters["commands"] = static_cast<double>(render.drawList().commands.size());
}

void BM_DrawLevel(benchmark::State& state, int level) {
  bench::QuietOffline();
  HeadlessRunner run;
  auto frontend = SoftwareFrontend(state);
  if (!frontend) return;
  if (bench::OpenLevel(run, level))
    DrawFrames(state, *frontend);
  else
    state.SkipWithError("the game scene did not open");
  run.engine().Shutdown();
}

// A panel opened over the level as its button opens it (Type.Show), drawn once it has faded in, or
// part way through its fade (every box and text translucent); `direct` draws the level behind it
// every frame instead of keeping its picture, as before that was kept.
void BM_DrawPanel(benchmark::State& state, int level, const char* panel, float after = 1, bool direct = false) {
  bench::QuietOffline();
  HeadlessRunner run;
  auto frontend = SoftwareFrontend(state);
  if (!frontend) return;
  frontend->backend().SetBackdropCache(!direct);
  if (bench::OpenLevel(run, level)) {
    Binding show;
    show.type = ComponentRegistry::Get().Find(panel);
    show.op = show.type ? show.type->FindOp("Show") : nullptr;
    if (show.valid()) {
      show.Invoke();
      run.StepSeconds(after);
      DrawFrames(state, *frontend);
    } else {
      state.SkipWithError("no such panel");
    }
  } else {
    state.SkipWithError("the game scene did not open");
  }
  run.engine().Shutdown();
}
BENCHMARK_CAPTURE(BM_DrawPanel, hint_level1, 1, "HintPanel")->Apply(InMs);
BENCHMARK_CAPTURE(BM_DrawPanel, settings_level1, 1, "SettingPanel")->Apply(InMs);
BENCHMARK_CAPTURE(BM_DrawPanel, congrats_level1, 1, "CongratsPanel")->Apply(InMs);
BENCHMARK_CAPTURE(BM_DrawPanel, congrats_fading_level1, 1, "CongratsPanel", 0.1f)->Apply(InMs);
BENCHMARK_CAPTURE(BM_DrawPanel, hint_level1_direct, 1, "HintPanel", 1, true)->Apply(InMs);
BENCHMARK_CAPTURE(BM_DrawPanel, settings_level1_direct, 1, "SettingPanel", 1, true)->Apply(InMs);
BENCHMARK_CAPTURE(BM_DrawPanel, congrats_level1_direct, 1, "CongratsPanel", 1, true)->Apply(InMs);

// Every frame of a panel's opening in turn (its pop-in, its fade, the first still frames), each
// frame one game frame later: what a player sees each time a panel opens. Only the drawing list's
// building and the drawing are timed.
void BM_DrawPanelOpening(benchmark::State& state, int level, const char* panel, bool direct) {
  bench::QuietOffline();
  HeadlessRunner run;
  auto frontend = SoftwareFrontend(state);
  if (!frontend) return;
  frontend->backend().SetBackdropCache(!direct);
  Binding show;
  show.type = ComponentRegistry::Get().Find(panel);
  show.op = show.type ? show.type->FindOp("Show") : nullptr;
  if (!show.valid() || !bench::OpenLevel(run, level)) {
    state.SkipWithError("no such panel, or the game scene did not open");
    run.engine().Shutdown();
    return;
  }
  RenderModule& render = RenderModule::Get();
  constexpr int kFrames = 30;  // at 60 Hz, past the longest opening (0.3 s)
  int frame = 0;
  for (auto _ : state) {
    state.PauseTiming();
    if (frame++ % kFrames == 0) show.Invoke();
    run.Step(1);
    state.ResumeTiming();
    render.Build();
    frontend->Present(render.drawList());
  }
  run.engine().Shutdown();
}
BENCHMARK_CAPTURE(BM_DrawPanelOpening, hint_level1, 1, "HintPanel", false)->Apply(InMs);
BENCHMARK_CAPTURE(BM_DrawPanelOpening, congrats_level1, 1, "CongratsPanel", false)->Apply(InMs);
BENCHMARK_CAPTURE(BM_DrawPanelOpening, hint_level1_direct, 1, "HintPanel", true)->Apply(InMs);
BENCHMARK_CAPTURE(BM_DrawPanelOpening, congrats_level1_direct, 1, "CongratsPanel", true)->Apply(InMs);

// A level's picture zoomed in and out a step every frame, as two fingers zoom it (level 18's garden,
// 1 to 3.5 times and back over 120 frames): every emoji in it drawn at a new size each frame.
void BM_DrawZoom(benchmark::State& state, int level, const char* zoomed) {
  bench::QuietOffline();
  HeadlessRunner run;
  auto frontend = SoftwareFrontend(state);
  if (!frontend) return;
  GameObject* target = bench::OpenLevel(run, level) ? GameObject::Find(zoomed) : nullptr;
  if (!target) {
    state.SkipWithError("the game scene or the zoomed object did not open");
    run.engine().Shutdown();
    return;
  }
  RenderModule& render = RenderModule::Get();
  int frame = 0;
  for (auto _ : state) {
    float t = static_cast<float>(frame++ % 120) / 60.f;
    float scale = 1 + 2.5f * (t < 1 ? t : 2 - t);
    target->transform().localScale = {scale, scale};
    render.Build();
    frontend->Present(render.drawList());
  }
  state.counters["textures"] = static_cast<double>(frontend->backend().cachedTextures());
  run.engine().Shutdown();
}
BENCHMARK_CAPTURE(BM_DrawZoom, garden_level18, 18, "Garden")->Unit(benchmark::kMillisecond);

// One benchmark per level that has a scripted play, that is every shipped level.
const bool kLevelsRegistered = [] {
  for (int level : game::autoplay::ListSolutionLevels())
    benchmark::RegisterBenchmark(("BM_DrawLevel/" + std::to_string(level)).c_str(), BM_DrawLevel, level)
        ->Apply(InMs);
  return true;
}();

void BuildSpriteScene() {
  const char* emoji[] = {"🍎", "🐈", "🐕", "🚗", "🌳", "🥚", "🐥", "🍌", "⚽", "🧠"};
  GameObject::Create("Main Camera")->AddComponent<Camera>();
  for (int i = 0; i < 100; ++i) {
    auto* o = GameObject::Create("Sprite" + std::to_string(i));
    o->transform().localPosition = {Random::Range(-2.5f, 2.5f), Random::Range(-4.5f, 4.5f), 0};
    if (i % 7 == 0) o->transform().localRotation = Random::Range(-30.f, 30.f);
    if (i % 5 == 0) o->transform().localScale = {-1, 1};
    auto* s = o->AddComponent<SpriteRenderer>();
    s->sprite = emoji[i % 10];
    s->size = Random::Range(0.4f, 1.6f);
  }
  for (int i = 0; i < 20; ++i) {
    auto* o = GameObject::Create("Text" + std::to_string(i));
    o->transform().localPosition = {0, -4.5f + i * 0.45f, 0};
    auto* t = o->AddComponent<TextRenderer>();
    t->text = i % 4 == 0 ? "How many <b>eggs</b> have <color=#d03030>hatched</color>?"
                         : "Level " + std::to_string(i + 1);
    t->rich = i % 4 == 0;
    t->fontSize = 0.3f;
    t->size = {5, 0.4f};
  }
}

void BM_DrawSprites(benchmark::State& state) {
  HeadlessRunner run;
  run.engine().scenes.CreateEmptyScene("Bench");
  BuildSpriteScene();
  if (auto frontend = SoftwareFrontend(state)) DrawFrames(state, *frontend);
}
BENCHMARK(BM_DrawSprites)->Apply(InMs);

// The world's commands built from scratch each time (as after a change), and, for `still`, the
// check alone that finds nothing changed and keeps the last commands.
void BM_BuildDrawList(benchmark::State& state, bool still) {
  HeadlessRunner run;
  run.engine().scenes.CreateEmptyScene("Bench");
  BuildSpriteScene();
  RenderModule& render = RenderModule::Get();
  render.Build();
  uint64_t builds = render.worldBuilds();
  for (auto _ : state) {
    if (!still) render.Invalidate();
    render.Build();
    benchmark::DoNotOptimize(render.drawList().commands.data());
  }
  state.counters["world-builds"] =
      static_cast<double>(render.worldBuilds() - builds) / static_cast<double>(state.iterations());
}
BENCHMARK_CAPTURE(BM_BuildDrawList, changed, false)->Apply(InUs);
BENCHMARK_CAPTURE(BM_BuildDrawList, still, true)->Apply(InUs);

}  // namespace
