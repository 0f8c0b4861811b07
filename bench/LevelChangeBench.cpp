// The game core's work on a level change (remove the level, hint and congratulations contents,
// place the next ones, then the frame that destroys the old ones) with every template already read,
// and the saved records' XML text both ways.
#include <benchmark/benchmark.h>

#include "bench/BenchSupport.h"
#include "core/LevelManager.h"
#include "persistence/Helper.h"
#include "persistence/PlayerData.h"

namespace {

void BM_LevelChange(benchmark::State& state) {
  bench::QuietOffline();
  engine::HeadlessRunner run;
  if (!bench::OpenLevel(run, 1, 0)) {
    state.SkipWithError("the game scene did not open");
    return;
  }
  game::LevelManager* lm = game::LevelManager::Instance();
  // Cycles through the levels: forward to the end content, then back to level 1.
  auto change = [&] {
    if (lm->CurrentLevelIndex > lm->TotalLevel) lm->CurrentLevelIndex = 0;
    lm->NextLevel();
    run.Step(1);
  };
  // One round untimed first: each engine's template cache starts empty, and in the game the next
  // level's templates are read ahead while a level is played, so a timed change finds them read.
  for (int i = 0; i <= lm->TotalLevel; ++i) change();
  for (auto _ : state) change();
  run.engine().Shutdown();
}
BENCHMARK(BM_LevelChange)->Unit(benchmark::kMicrosecond);

void BM_PlayerDataToXml(benchmark::State& state) {
  game::PlayerData p;
  p.LastCompletedLevel = 37;
  std::string err;
  for (auto _ : state) benchmark::DoNotOptimize(game::Helper::Serialize(p, err));
}
BENCHMARK(BM_PlayerDataToXml);

void BM_PlayerDataFromXml(benchmark::State& state) {
  game::PlayerData p;
  p.LastCompletedLevel = 37;
  std::string err;
  std::string text = *game::Helper::Serialize(p, err);
  std::vector<std::string> problems;
  for (auto _ : state) benchmark::DoNotOptimize(game::Helper::Deserialize<game::PlayerData>(text, problems));
}
BENCHMARK(BM_PlayerDataFromXml);

}  // namespace
