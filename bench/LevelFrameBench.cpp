// The game's work in one frame while a level's scripted solution plays: one benchmark per level file
// present (LevelFrame/level<N>, also above TotalLevel), each frame fed the solution's input as the
// level tests feed it. A frame includes building its draw list, as in the game (drawing it is
// DrawBench's part). When the solution is over, outside the measured time, the panels its
// completion opened are closed and the level is placed afresh to be played again. Offline (no
// request leaves the machine) and quiet (the log is dropped).
//
//   build/bench/LevelFrameBench --benchmark_filter=level12
#include <benchmark/benchmark.h>

#include <memory>

#include "BenchSupport.h"
#include "app/Autoplay.h"
#include "app/SolutionPlayer.h"
#include "core/LevelManager.h"
#include "core/SceneCalls.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/object/Scene.h"
#include "engine/platform/HeadlessRunner.h"
#include "engine/render/RenderModule.h"
#include "engine/ui/UiModule.h"

namespace {

using namespace game::autoplay;

struct Session {
  std::unique_ptr<engine::HeadlessRunner> run;
  std::unique_ptr<SolutionPlayer> player;

  bool Open(int level, const Play& play, std::string& why) {
    Close();
    run = std::make_unique<engine::HeadlessRunner>();
    engine::RenderModule::Get();  // headless runs build no draw list unless something draws
    bench::HoldAdsClock();
    if (!OpenLevel(*run, level, why)) return false;
    bench::AdsAnswered(*run);
    player = std::make_unique<SolutionPlayer>(play, PlacedLevel());
    return true;
  }
  // The level placed again, as a reload does, once the congratulations panel of a completion has
  // opened and been closed again.
  void Replay(const Play& play) {
    player.reset();
    run->StepSeconds(1.6f);  // the panel opens 1.5 s after a completion
    game::scene::HideAllPanels();
    run->StepSeconds(0.6f);  // and fades out
    if (auto* lm = engine::FindObjectOfType<game::LevelManager>()) lm->ReloadLevel();
    run->Step(2);
    player = std::make_unique<SolutionPlayer>(play, PlacedLevel());
  }
  void Close() {
    player.reset();
    if (run) run->engine().Shutdown();
    run.reset();
  }
};

void BM_LevelFrame(benchmark::State& state, int level) {
  bench::QuietOffline();
  std::vector<engine::ContentError> errors;
  auto solution = LoadSolution(level, errors);
  Session s;
  std::string why;
  if (!solution) {
    state.SkipWithError((errors.empty() ? "no solution" : errors[0].ToString()).c_str());
  } else if (!s.Open(level, solution->solution, why)) {
    state.SkipWithError(why.c_str());
  } else {
    int64_t plays = 1;
    auto& ui = engine::UiModule::Get();
    auto& render = engine::RenderModule::Get();
    uint64_t layouts = 0, builds = 0;
    for (auto _ : state) {
      if (s.player->finished()) {
        state.PauseTiming();
        s.Replay(solution->solution);
        state.ResumeTiming();
        if (!PlacedLevel()) {
          state.SkipWithError("the level was not placed again");
          break;
        }
        ++plays;
      }
      float t = engine::Time().unscaledTime;
      s.player->BeforeFrame(t, t + s.run->frameTime(), engine::Input());
      uint64_t l0 = ui.canvasLayouts(), b0 = render.worldBuilds();
      s.run->Step(1);
      layouts += ui.canvasLayouts() - l0, builds += render.worldBuilds() - b0;
    }
    state.counters["plays"] = static_cast<double>(plays);
    // How often a canvas was laid out again and the world's commands built again, per frame: what
    // still parts of a frame save.
    auto perFrame = [&](uint64_t n) { return static_cast<double>(n) / static_cast<double>(state.iterations()); };
    state.counters["canvas-layouts"] = perFrame(layouts);
    state.counters["world-builds"] = perFrame(builds);
  }
  s.Close();
}

const bool kRegistered = [] {
  for (int level : ListPlayableLevels())
    benchmark::RegisterBenchmark(("LevelFrame/level" + std::to_string(level)).c_str(), BM_LevelFrame, level)
        ->Unit(benchmark::kMicrosecond);
  return true;
}();

}  // namespace
