#pragma once
// Plays the levels' scripted solutions in the game: `mindfold2 --autoplay [--headless]` plays every
// level's solution one after another and prints "level N: solved" or "level N: FAILED — why"; the
// level tests use the same pieces for each solution and wrong action.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/AutoplaySolution.h"
#include "app/SolutionPlayer.h"
#include "engine/platform/HeadlessRunner.h"
#include "engine/prefs/PreferenceStore.h"
#include "persistence/GameSetting.h"
#include "persistence/PlayerData.h"

namespace game::autoplay {

// Starts the game headless as a player does and opens level N from the main menu: any level with a
// template, also above TotalLevel. False, with the reason in `why`, when the level does not come up.
bool OpenLevel(engine::HeadlessRunner& run, int level, std::string& why);
// The level content placed now, or null.
engine::GameObject* PlacedLevel();

// Replays `play` on the level placed now, frame by frame, waits `settleSeconds` for late reports,
// and returns "" when it raised exactly the reports it expects, otherwise what went wrong.
std::string PlayHeadless(engine::HeadlessRunner& run, const Play& play, float settleSeconds = 0.5f);

// Plays the solution of every level present (ListPlayableLevels: also above TotalLevel and past gaps)
// in order, the first opened through the normal start, each next one through the congratulations
// panel's next-level request, then shows the end content, one frame at a time, so the same run works
// headless and in the window: call BeforeFrame before each engine frame until done(). Prints one line
// per level to `out`.
class AutoplayDriver {
 public:
  explicit AutoplayDriver(std::FILE* out);
  ~AutoplayDriver();

  // The level the game must start in (1 unless level 1 is missing).
  int firstLevel() const { return levels_.empty() ? 1 : levels_.front(); }

  // `frameStart` and `frameEnd`: the unscaled times the coming frame runs between.
  void BeforeFrame(float frameStart, float frameEnd);
  bool done() const { return state_ == Done; }
  // Waiting for a scene that loads in the background.
  bool waiting() const { return state_ == Opening; }
  // The level being opened or played.
  int level() const { return level_; }
  // A level has been asked for and has not come up yet.
  bool changing() const { return state_ == Opening && readyAt_ < 0; }
  // 0 only when every level was solved.
  int exitCode() const;

 private:
  enum State { Opening, Playing, Settling, Congrats, Ending, Done };
  void Report(const std::string& why);
  void Finish(float now);
  void OpenNext(float now);

  std::FILE* out_;
  State state_ = Opening;
  std::vector<int> levels_ = ListPlayableLevels();
  std::vector<int> templates_ = ListLevelTemplates();
  size_t next_ = 0;  // index in levels_ of the level being played
  int level_ = firstLevel();
  int solved_ = 0, failed_ = 0;
  float until_ = 0;
  float readyAt_ = -1;  // when the level came up; -1 while it has not
  std::chrono::steady_clock::time_point openDeadline_ =
      std::chrono::steady_clock::now() + std::chrono::seconds(20);
  std::optional<Solution> solution_;
  std::unique_ptr<SolutionPlayer> player_;
};

// `--autoplay --headless`: the driver on the headless engine; returns the exit code. In the window the
// front end's loop runs the driver. `store` (default: a fresh in-memory one, a first start) is the
// preference store the game runs on. With `profileSize` (width, height) each frame is also drawn on
// the software renderer at that size and timed (LevelProfile's lines go to `out`).
struct ProfileSize {
  int width = 1080, height = 1920;
};
int RunAutoplayHeadless(std::FILE* out = stdout, std::unique_ptr<engine::PreferenceStore> store = nullptr,
                        const ProfileSize* profileSize = nullptr);

// The real store in `dir` holding these two records, as an earlier run left them. Null when the
// store cannot be opened or written.
std::unique_ptr<engine::PreferenceStore> OpenStoreWithRecords(const std::filesystem::path& dir,
                                                              const PlayerData& player,
                                                              const GameSetting& setting);
// The same for a returning player: an earlier start, the language chosen, no level completed yet, so
// no first-start panel opens and every solved level is progress.
std::unique_ptr<engine::PreferenceStore> OpenReturningPlayerStore(const std::filesystem::path& dir);

}  // namespace game::autoplay
