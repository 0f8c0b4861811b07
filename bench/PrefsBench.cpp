// The preference store on its real SQLite file: one Set (a committed transaction, as each save
// of a record is) and one Get of a record-sized value.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>

#include "engine/prefs/SqlitePreferenceStore.h"

namespace {

struct Folder {
  std::filesystem::path path;
  Folder() {
    std::string pattern = (std::filesystem::current_path() / "prefs-bench-XXXXXX").string();
    path = mkdtemp(pattern.data());
  }
  ~Folder() { std::filesystem::remove_all(path); }
};

// About the size of the saved player record as XML.
const std::string kRecord =
    "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<PlayerData xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
    "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\n  <TotalHint>2</TotalHint>\n  "
    "<RemainHeart>6</RemainHeart>\n  <TotalDeath>0</TotalDeath>\n  <PlayGameCount>12</PlayGameCount>\n  "
    "<LastCompletedLevel>37</LastCompletedLevel>\n  <IsDisableAds>false</IsDisableAds>\n</PlayerData>";

// The store in `folder`, or null with the benchmark marked as skipped.
std::unique_ptr<engine::SqlitePreferenceStore> OpenStore(const Folder& folder, benchmark::State& state) {
  std::string error;
  auto store = engine::SqlitePreferenceStore::Open(folder.path / engine::kPreferenceFileName, error);
  if (!store) state.SkipWithError(error.c_str());
  return store;
}

void BM_PrefsSet(benchmark::State& state) {
  Folder folder;
  auto store = OpenStore(folder, state);
  if (!store) return;
  std::string value = kRecord;
  int n = 0;
  for (auto _ : state) {
    value[value.size() - 20] = static_cast<char>('0' + n++ % 10);
    if (!store->Set("playerdata", value)) state.SkipWithError("Set failed");
  }
}
BENCHMARK(BM_PrefsSet)->Unit(benchmark::kMicrosecond);

void BM_PrefsGet(benchmark::State& state) {
  Folder folder;
  auto store = OpenStore(folder, state);
  if (!store) return;
  store->Set("playerdata", kRecord);
  for (auto _ : state) benchmark::DoNotOptimize(store->Get("playerdata"));
}
BENCHMARK(BM_PrefsGet)->Unit(benchmark::kMicrosecond);

}  // namespace
