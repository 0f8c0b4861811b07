// The benchmarks' main: the game's content types are registered before any benchmark runs.
#include <benchmark/benchmark.h>

#include "app/GameTypes.h"
#include "engine/object/ComponentRegistry.h"

int main(int argc, char** argv) {
  engine::ComponentRegistry::AddTypeList(&game::RegisterGameTypes);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
